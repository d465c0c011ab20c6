// Resolution and statements of one large period: a generated trial balance
// of 100,000 rows (every chart account with its own row, customers,
// suppliers, stock items and expense lines as three-level sub-accounts).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/bulgular.h"
#include "analysis/donem_analizi.h"
#include "analysis/erken_uyari.h"
#include "analysis/nakit_akis.h"
#include "analysis/oranlar.h"
#include "analysis/pano.h"
#include "workspace/cozum.h"
#include "workspace/hesap_plani.h"
#include "workspace/tutar.h"

namespace dengemat {
namespace {

constexpr std::size_t kSatirSayisi = 100'000;

// A fixed pseudo-random sequence, so every run measures the same input.
class Uretec {
public:
    explicit Uretec(std::uint64_t tohum = 20260630) : durum_(tohum) {}
    std::uint64_t sonraki() {
        durum_ = durum_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return durum_ >> 33;
    }
    double kurus(std::uint64_t enCok) { return static_cast<double>(sonraki() % enCok) / 100.0; }

private:
    std::uint64_t durum_;
};

MizanSatiri satir(std::string kod, std::string ad, double bakiye, Uretec& u) {
    const double hareket = u.kurus(10'000'000);
    return {std::move(kod), std::move(ad), std::max(bakiye, 0.0) + hareket,
            std::max(-bakiye, 0.0) + hareket, bakiye};
}

std::string dolgulu(std::size_t sayi, std::size_t genislik) {
    std::string s = std::to_string(sayi);
    return std::string(genislik > s.size() ? genislik - s.size() : 0, '0') + s;
}

// Main-account rows for the whole chart, then sub-accounts "kod.gg.nnnnn"
// spread over the accounts that carry many of them in real books, then a
// 570 row that balances the period.
Donem buyukDonem(std::size_t satirSayisi = kSatirSayisi, std::uint64_t tohum = 20260630,
                 const std::string& bitis = "2026-06-30") {
    Uretec u(tohum);
    Donem d;
    d.id = "bench-" + bitis;
    d.ad = bitis.substr(0, 4) + "/" + bitis.substr(5, 2);
    d.bitis = bitis;
    d.ay = 6;
    d.kaynak = "bench";
    d.satirlar.reserve(satirSayisi);
    double toplam = 0;
    const auto ekle = [&](MizanSatiri s) {
        toplam = kurusaYuvarla(toplam + s.bakiye);
        d.satirlar.push_back(std::move(s));
    };
    for (const auto& [kod, tanim] : hesapTanimlari()) {
        if (kod == "570") continue;
        const double isaret = (kod[0] == '1' || kod[0] == '2' || kod[0] == '6' || kod[0] == '7')
                                  ? (tanim.ters ? -1.0 : 1.0)
                                  : (tanim.ters ? 1.0 : -1.0);
        ekle(satir(kod, tanim.tr, isaret * u.kurus(100'000'000), u));
    }
    const struct {
        const char* kod;
        const char* ad;
        double isaret;
    } yogun[] = {{"120", "Müşteri", 1},       {"320", "Satıcı", -1},    {"153", "Stok kalemi", 1},
                 {"600", "Satış kanalı", -1}, {"770", "Gider yeri", 1}, {"335", "Personel", -1},
                 {"102", "Banka hesabı", 1},  {"621", "Mal grubu", 1}};
    std::size_t sira = 0;
    while (d.satirlar.size() < satirSayisi - 1) {
        const auto& y = yogun[sira % std::size(yogun)];
        const std::size_t no = sira / std::size(yogun);
        ekle(satir(std::string(y.kod) + "." + dolgulu(no % 40 + 1, 2) + "." + dolgulu(no, 5),
                   std::string(y.ad) + " " + std::to_string(no) + " Ticaret Ltd. Şti.",
                   y.isaret * u.kurus(5'000'000), u));
        ++sira;
    }
    ekle(satir("570", "Geçmiş Yıllar Kârları", kurusaYuvarla(-toplam), u));
    return d;
}

const Donem& donem() {
    static const Donem d = buyukDonem();
    return d;
}

// The whole per-period analysis: resolution, balance sheet, income statement.
void BM_DonemAnalizi(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Donem kopya = donem();
        state.ResumeTiming();
        DonemAnalizi a = donemAnalizEt(std::move(kopya));
        benchmark::DoNotOptimize(a);
        state.PauseTiming();
        { const DonemAnalizi birak = std::move(a); } // freeing is not the analysis
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSatirSayisi));
}
BENCHMARK(BM_DonemAnalizi)->Unit(benchmark::kMillisecond);

void BM_MizanCoz(benchmark::State& state) {
    for (auto _ : state) {
        HesapCozumu c = mizanCoz(donem().satirlar);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_MizanCoz)->Unit(benchmark::kMillisecond);

void BM_Tablolar(benchmark::State& state) {
    const HesapCozumu c = mizanCoz(donem().satirlar);
    for (auto _ : state) {
        Bilanco b = bilancoKur(c);
        GelirTablosu g = gelirTablosuKur(c);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_Tablolar)->Unit(benchmark::kMillisecond);

// Ratios, DuPont and findings of 24 periods read from their statements; they
// should cost far less than the statements themselves (BM_Tablolar, per
// period).
void BM_OranlarVeBulgular24(benchmark::State& state) {
    const DonemAnalizi a = donemAnalizEt(donem());
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) {
            const OranSeti set = oranlariHesapla(a);
            const DuPontSonucu d = duPontHesapla(set.temel);
            const std::vector<Bulgu> b = bulgulariTopla(a, set.temel);
            benchmark::DoNotOptimize(set);
            benchmark::DoNotOptimize(d);
            benchmark::DoNotOptimize(b);
        }
    }
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_OranlarVeBulgular24)->Unit(benchmark::kMillisecond);

// 24 monthly periods of 5,000 rows each, every one drawn afresh so that
// accounts move between periods.
const std::vector<DonemAnalizi>& yirmiDortDonem() {
    static const std::vector<DonemAnalizi> analizler = [] {
        std::vector<Donem> donemler;
        for (int i = 0; i < 24; ++i) {
            const int yil = 2025 + i / 12;
            const int ay = i % 12 + 1;
            const std::string bitis = std::to_string(yil) + "-" + dolgulu(ay, 2) + "-28";
            donemler.push_back(buyukDonem(5'000, 1000 + i, bitis));
        }
        return donemleriAnalizEt(std::move(donemler));
    }();
    return analizler;
}

// The statements the cash flow, warnings and dashboard read: 24 balance
// sheets and income statements of 5,000 rows.
void BM_Tablolar24(benchmark::State& state) {
    std::vector<HesapCozumu> cozumler;
    for (const DonemAnalizi& a : yirmiDortDonem())
        cozumler.push_back(a.cozum);
    for (auto _ : state) {
        for (const HesapCozumu& c : cozumler) {
            Bilanco b = bilancoKur(c);
            GelirTablosu g = gelirTablosuKur(c);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(g);
        }
    }
}
BENCHMARK(BM_Tablolar24)->Unit(benchmark::kMillisecond);

// The early warnings across the 24, the dashboard of the last and the cash
// flow of the last pair: they should cost less than BM_Tablolar24.
void BM_NakitUyariPano24(benchmark::State& state) {
    const std::vector<DonemAnalizi>& a = yirmiDortDonem();
    for (auto _ : state) {
        const std::vector<ErkenUyari> u = erkenUyarilar(a);
        const std::optional<ErkenUyari> e = enCokDegisenler(a);
        const PanoOzeti p = panoOzeti(a, a.back());
        const NakitAkisTablosu n = nakitAkisKur(a[a.size() - 2], a.back());
        benchmark::DoNotOptimize(u);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_NakitUyariPano24)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dengemat
