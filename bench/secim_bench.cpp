// Choosing the active period of a company of 24 periods × 5,000 rows: the
// choice is stored without rewriting the rows. Aim: under 10 ms and a few
// hundred bytes of document per change (the journal and page writes of the
// encrypted stores come on top; `yazilan_bayt` counts every byte written).
#include "session/oturum.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace dengemat;

std::vector<Donem> buyukFirma() {
    std::mt19937 uretec(7);
    std::uniform_real_distribution<double> tutar(-1e6, 1e6);
    std::vector<Donem> donemler;
    for (int d = 0; d < 24; ++d) {
        Donem donem;
        donem.ad = std::to_string(2024 + d / 12) + "/" + std::to_string(d % 12 + 1);
        donem.bitis = std::to_string(2024 + d / 12) + "-" + (d % 12 < 9 ? "0" : "") +
                      std::to_string(d % 12 + 1) + "-28";
        donem.ay = d % 12 + 1;
        for (int s = 0; s < 5000; ++s)
            donem.satirlar.push_back({"120." + std::to_string(s / 100) + "." + std::to_string(s),
                                      "Müşteri hesabı " + std::to_string(s), tutar(uretec),
                                      tutar(uretec), tutar(uretec)});
        donemler.push_back(std::move(donem));
    }
    return donemler;
}

// Bytes this process has handed to write(2) so far.
std::int64_t yazilanBayt() {
    std::ifstream io("/proc/self/io");
    std::string ad;
    std::int64_t deger = 0;
    while (io >> ad >> deger)
        if (ad == "wchar:") return deger;
    return 0;
}

struct Ortam {
    fs::path klasor = fs::temp_directory_path() / "dengemat-secim-bench";
    std::unique_ptr<Oturum> oturum;
    std::vector<std::string> donemler;
    Ortam() {
        fs::remove_all(klasor);
        OturumBaglami b;
        b.veriKlasoru = klasor / "veri";
        b.belgelerKlasoru = klasor / "belgeler";
        b.saat = [] { return std::chrono::system_clock::now(); };
        b.rastgele = [](std::span<std::uint8_t> hedef) {
            static std::mt19937 u(1);
            for (auto& x : hedef)
                x = static_cast<std::uint8_t>(u());
        };
        auto ua = KullaniciAnahtari::yukleVeyaOlustur(klasor / "ana-anahtar");
        oturum = std::move(*Oturum::ac(std::move(b), std::move(*ua)));
        const std::string id = *oturum->aktifFirmaId();
        if (!oturum->donemleriEkle(id, buyukFirma())) std::abort();
        const Sonuc<FirmaVerisi> veri = oturum->firmaVerisi(id);
        if (!veri) std::abort();
        for (const Donem& d : veri->donemler)
            donemler.push_back(d.id);
    }
    ~Ortam() {
        oturum.reset();
        fs::remove_all(klasor);
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

// Runs `degistir(i)` once per iteration and counts the bytes written.
template <typename F> void olc(benchmark::State& durum, F degistir) {
    std::size_t i = 0;
    const std::int64_t once = yazilanBayt();
    for (auto _ : durum)
        if (!degistir(i++)) durum.SkipWithError("the change failed");
    durum.counters["yazilan_bayt"] = benchmark::Counter(static_cast<double>(yazilanBayt() - once),
                                                        benchmark::Counter::kAvgIterations);
}

void BM_AktifDonemSec(benchmark::State& durum) {
    Ortam& o = ortam();
    olc(durum,
        [&](std::size_t i) { return o.oturum->aktifDonemSec(o.donemler[i % o.donemler.size()]); });
}

void BM_KarsiDonemSec(benchmark::State& durum) {
    Ortam& o = ortam();
    olc(durum, [&](std::size_t i) { return o.oturum->karsiDonemSec(o.donemler[i % 2]); });
}

// For scale: renaming a period changes the period list, so the whole
// document is written as before.
void BM_DonemAdiDegistir(benchmark::State& durum) {
    Ortam& o = ortam();
    olc(durum, [&](std::size_t i) {
        return o.oturum->donemDegistir(o.donemler[0], "ad " + std::to_string(i), std::nullopt);
    });
}

BENCHMARK(BM_AktifDonemSec)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_KarsiDonemSec)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_DonemAdiDegistir)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
