// Content guess for headerless tables.
#include "import/icerik_tahmini.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "import/desenler.h"
#include "import/tutar_okuma.h"

namespace dengemat {

namespace {

// Only the first 60 rows are looked at.
constexpr std::size_t kTahminSatiri = 60;

// Rows shorter than the widest one read as empty cells in the missing columns.
const HucreDegeri& hucreAl(const HucreSatiri& satir, std::size_t sutun) {
    static const HucreDegeri bos;
    return sutun < satir.size() ? satir[sutun] : bos;
}

bool tutarMi(const HucreDegeri& hucre) {
    return mizanTutariOku(hucre).deger.has_value();
}

} // namespace

Esleme icerikTahmini(std::span<const HucreSatiri> satirlar) {
    const auto bakilan = satirlar.first(std::min(satirlar.size(), kTahminSatiri));
    // n counts every row looked at, blank ones too, so the thresholds below are shares of all of
    // them.
    const double n = static_cast<double>(bakilan.size());
    std::size_t genislik = 0;
    for (const HucreSatiri& satir : bakilan)
        genislik = std::max(genislik, satir.size());

    // Number of looked-at rows whose cell in `sutun` meets the condition.
    const auto say = [&](std::size_t sutun, auto&& kosul) {
        return static_cast<double>(std::ranges::count_if(
            bakilan, [&](const HucreSatiri& satir) { return kosul(hucreAl(satir, sutun)); }));
    };

    std::optional<std::size_t> kod;
    for (std::size_t sutun = 0; sutun < genislik && !kod; ++sutun)
        if (say(sutun, [](const HucreDegeri& h) { return hesapKoduHucresi(hucreMetni(h)); }) >=
            n * 0.5)
            kod = sutun;
    // Without a code column no other column is guessed.
    if (!kod) return {};

    Esleme esleme{{"kod", *kod}};
    std::optional<std::size_t> ad;
    for (std::size_t sutun = 0; sutun < genislik && !ad; ++sutun) {
        if (sutun == *kod) continue;
        const auto metinMi = [](const HucreDegeri& h) {
            return std::holds_alternative<std::string>(h) && !hucreMetni(h).empty() && !tutarMi(h);
        };
        if (say(sutun, metinMi) >= n * 0.5) ad = sutun;
    }
    if (ad) esleme["ad"] = *ad;

    std::vector<std::size_t> tutarlar;
    for (std::size_t sutun = 0; sutun < genislik; ++sutun) {
        if (sutun == *kod || (ad && sutun == *ad)) continue;
        const double tutar = say(sutun, tutarMi);
        const double bos = say(sutun, [](const HucreDegeri& h) { return hucreMetni(h).empty(); });
        // Example with n = 10: three amounts and five empties give 8 ≥ 8, so the column counts;
        // ten empties give no amount and it does not.
        if (tutar >= 1 && tutar + bos >= n * 0.8) tutarlar.push_back(sutun);
    }
    // Amount columns are taken left to right, so the debit is always the leftmost amount column.
    if (tutarlar.size() >= 4) {
        esleme["borc"] = tutarlar[0];
        esleme["alacak"] = tutarlar[1];
        esleme["borcBakiye"] = tutarlar[2];
        esleme["alacakBakiye"] = tutarlar[3];
    } else if (tutarlar.size() >= 2) {
        esleme["borc"] = tutarlar[0];
        esleme["alacak"] = tutarlar[1];
    } else if (tutarlar.size() == 1) {
        esleme["bakiye"] = tutarlar[0];
    }
    return esleme;
}

} // namespace dengemat
