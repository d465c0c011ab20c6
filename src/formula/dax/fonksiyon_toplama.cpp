// Aggregates over a column (SUM, AVERAGE, MIN, MAX, COUNT, COUNTA,
// DISTINCTCOUNT), COUNTROWS, and the iterators SUMX, AVERAGEX, MINX, MAXX,
// COUNTX. Blank and "" values are skipped; an aggregate over nothing is
// blank. Dates are texts: MIN and MAX of a column of dates give a date.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"
#include "formula/dax/tarih.h"

namespace dengemat::dax {

namespace {

// Running figures over the non-empty values. Amounts with at most four
// decimals (every kuruş amount) are also summed exactly in ten-thousandths,
// as a fixed-decimal column would be: figures that cancel out give 0, not a
// remainder of binary rounding that a later division blows up.
struct Toplayici {
    double toplam = 0;
    std::int64_t ondalikToplam = 0;
    bool ondalikGecerli = true;
    double enKucuk = 0;
    double enBuyuk = 0;
    std::size_t sayi = 0;

    void ekle(double x) {
        enKucuk = sayi == 0 ? x : std::min(enKucuk, x);
        enBuyuk = sayi == 0 ? x : std::max(enBuyuk, x);
        toplam += x;
        ++sayi;
        if (!ondalikGecerli) return;
        const double n = std::nearbyint(x * 10000);
        ondalikGecerli =
            std::fabs(x) < 1e11 && n / 10000 == x &&
            !__builtin_add_overflow(ondalikToplam, static_cast<std::int64_t>(n), &ondalikToplam);
    }
    [[nodiscard]] double kesinToplam() const {
        return ondalikGecerli ? static_cast<double>(ondalikToplam) / 10000 : toplam;
    }
    [[nodiscard]] DaxDeger sonuc(std::string_view ad) const {
        if (sayi == 0) return DaxDeger::bos();
        if (ad == "SUM" || ad == "SUMX") return DaxDeger::sayi(kesinToplam());
        if (ad == "AVERAGE" || ad == "AVERAGEX")
            return DaxDeger::sayi(kesinToplam() / static_cast<double>(sayi));
        if (ad == "MIN" || ad == "MINX") return DaxDeger::sayi(enKucuk);
        if (ad == "MAX" || ad == "MAXX") return DaxDeger::sayi(enBuyuk);
        return DaxDeger::sayi(static_cast<double>(sayi));
    }
};

bool sutunToplamasi(std::string_view ad) {
    return ad == "SUM" || ad == "AVERAGE" || ad == "MIN" || ad == "MAX" || ad == "COUNT" ||
           ad == "COUNTA" || ad == "DISTINCTCOUNT";
}

bool yineleyici(std::string_view ad) {
    return ad == "SUMX" || ad == "AVERAGEX" || ad == "MINX" || ad == "MAXX" || ad == "COUNTX";
}

} // namespace

std::optional<DaxDeger> Degerlendirici::toplamaFonksiyonu(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;
    if ((ad == "MIN" || ad == "MAX") && a.size() == 2) {
        const double x = sayiya(skaler(a[0], kapsam));
        const double y = sayiya(skaler(a[1], kapsam));
        return DaxDeger::sayi(ad == "MIN" ? std::min(x, y) : std::max(x, y));
    }
    if (sutunToplamasi(ad)) {
        argumanSayisi(cagri, 1, 1);
        if (!sutunMu(a[0])) daxHata("DAX: bu toplama fonksiyonu Tablo[Sütun] bekliyor");
        const SutunYeri yer = sutunYeri(*a[0]);
        const ModelTablosu& t = model().tablo(yer.tablo);
        if (ad == "DISTINCTCOUNT") {
            const SutunSozlugu& sozluk = t.sozlukler[yer.sutun];
            const auto bosKod = sozluk.kodu(std::string(bosAnahtar));
            std::vector<char> gorulen(sozluk.kodSayisi(), 0);
            std::size_t farkli = 0;
            etkinSatirlarda(yer.tablo, kapsam, [&](std::uint32_t satir) {
                const std::uint32_t kod = sozluk.kodlar[satir];
                if (gorulen[kod] != 0 || kod == bosKod) return;
                gorulen[kod] = 1;
                ++farkli;
            });
            return farkli == 0 ? DaxDeger::bos() : DaxDeger::sayi(static_cast<double>(farkli));
        }
        Toplayici toplayici;
        // MIN and MAX over dates give the earliest or latest date itself.
        const bool tarihAranir = ad == "MIN" || ad == "MAX";
        bool tumuTarih = tarihAranir;
        std::optional<std::int64_t> enIyiGun;
        const DaxDeger* enIyiTarih = nullptr;
        etkinSatirlarda(yer.tablo, kapsam, [&](std::uint32_t satir) {
            const DaxDeger& deger = t.rows[satir][yer.sutun];
            if (deger.bosVeyaBosMetinMi()) return;
            if (ad == "COUNT" && deger.mantikMi()) return;
            toplayici.ekle(sayiya(deger));
            if (!tumuTarih) return;
            const auto gun = deger.metinMi() ? tarihGunu(deger.metinDegeri()) : std::nullopt;
            if (!gun) {
                tumuTarih = false;
            } else if (!enIyiGun || (ad == "MIN" ? *gun < *enIyiGun : *gun > *enIyiGun)) {
                enIyiGun = gun;
                enIyiTarih = &deger;
            }
        });
        if (tumuTarih && enIyiTarih != nullptr) return *enIyiTarih;
        return toplayici.sonuc(ad);
    }
    if (ad == "COUNTROWS") {
        argumanSayisi(cagri, 0, 1);
        std::size_t n = 0;
        if (a.empty()) {
            if (const auto birincil = model().primaryTable())
                etkinSatirlarda(*birincil, kapsam, [&](std::uint32_t) { ++n; });
        } else {
            n = tablo(a[0], kapsam)->satirSayisi();
        }
        return n == 0 ? DaxDeger::bos() : DaxDeger::sayi(static_cast<double>(n));
    }
    if (yineleyici(ad)) {
        argumanSayisi(cagri, 2, 2);
        const DaxTabloRef t = tablo(a[0], kapsam);
        Toplayici toplayici;
        dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
            const DaxDeger deger = skaler(a[1], satirKapsami);
            if (!deger.bosVeyaBosMetinMi()) toplayici.ekle(sayiya(deger));
        });
        return toplayici.sonuc(ad);
    }
    return std::nullopt;
}

} // namespace dengemat::dax
