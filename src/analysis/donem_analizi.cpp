// donemAnalizEt and the prior-period rule.
#include "analysis/donem_analizi.h"

#include <charconv>

#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/tarih.h"

namespace dengemat {

namespace {

// Only year and month are kept, so prior-period matching ignores the day.
struct YilAy {
    int yil = 0;
    int ay = 0;
    bool operator==(const YilAy&) const = default;
};

// Year and month of an ISO date "YYYY-MM-DD..."; none for anything else.
std::optional<YilAy> yilAyOku(std::string_view tarih) {
    // The string needs at least seven characters and a '-' at index 4; the day part is never read.
    // For example, "2024-06-30" gives 2024 and 6.
    if (tarih.size() < 7 || tarih[4] != '-') return std::nullopt;
    YilAy sonuc;
    const auto yil = std::from_chars(tarih.data(), tarih.data() + 4, sonuc.yil);
    const auto ay = std::from_chars(tarih.data() + 5, tarih.data() + 7, sonuc.ay);
    // Each number must use all of its digits, so "20a4-06" and "2024-6-" both fail. Months outside
    // 1 to 12 are rejected as well.
    if (yil.ec != std::errc() || yil.ptr != tarih.data() + 4 || ay.ec != std::errc() ||
        ay.ptr != tarih.data() + 7 || sonuc.ay < 1 || sonuc.ay > 12) {
        return std::nullopt;
    }
    return sonuc;
}

} // namespace

// The order matters: both statements are built from the resolution, so `cozum` must be filled
// before `bilancoKur` and `gelirTablosuKur` run.
DonemAnalizi donemAnalizEt(Donem donem, const HesapEslemeTablosu& tablo) {
    DonemAnalizi analiz{std::move(donem), {}, {}, {}};
    analiz.cozum = mizanCoz(analiz.donem.satirlar, tablo);
    analiz.bilanco = bilancoKur(analiz.cozum);
    analiz.gelir = gelirTablosuKur(analiz.cozum);
    return analiz;
}

std::vector<DonemAnalizi> donemleriAnalizEt(std::vector<Donem> donemler,
                                            const HesapEslemeTablosu& tablo) {
    std::vector<DonemAnalizi> analizler;
    analizler.reserve(donemler.size());
    // Periods are sorted by `donemSirala` before analysis, so the result is in that order.
    for (Donem& donem : donemSirala(std::move(donemler)))
        analizler.push_back(donemAnalizEt(std::move(donem), tablo));
    return analizler;
}

std::optional<std::string> oncekiDonemBitisi(const Donem& donem) {
    const std::optional<YilAy> bitis = yilAyOku(donem.bitis);
    if (!bitis) return std::nullopt;
    // The month given to `ayinSonGunu` can fall to zero or below. June with 6 months passes month
    // 0.
    return ayinSonGunu(bitis->yil, bitis->ay - donemAyi(donem));
}

const DonemAnalizi* analizBul(std::span<const DonemAnalizi> analizler, std::string_view donemId) {
    for (const DonemAnalizi& analiz : analizler) {
        if (analiz.donem.id == donemId) return &analiz;
    }
    return nullptr;
}

const DonemAnalizi* analizAdlaBul(std::span<const DonemAnalizi> analizler,
                                  std::string_view idVeyaAd) {
    // An id match wins over a name match.
    if (const DonemAnalizi* a = analizBul(analizler, idVeyaAd)) return a;
    for (const DonemAnalizi& analiz : analizler)
        if (analiz.donem.ad == idVeyaAd) return &analiz;
    return nullptr;
}

const DonemAnalizi* oncekiDonemAnalizi(std::span<const DonemAnalizi> analizler,
                                       std::string_view donemId) {
    const DonemAnalizi* bu = analizBul(analizler, donemId);
    if (bu == nullptr) return nullptr;
    const std::optional<std::string> gereken = oncekiDonemBitisi(bu->donem);
    if (!gereken) return nullptr;
    const std::optional<YilAy> gerekenAy = yilAyOku(*gereken);
    const DonemAnalizi* secilen = nullptr;
    for (const DonemAnalizi& aday : analizler) {
        // A period is never its own prior period, whether matched by address or by id.
        if (&aday == bu || aday.donem.id == bu->donem.id) continue;
        // Only year and month must match, so an end of "2023-12-30" still counts when "2023-12-31"
        // is needed.
        if (yilAyOku(aday.donem.bitis) != gerekenAy) continue;
        // Equal end dates: donemSirala puts the greater name, then the later one, last.
        if (secilen == nullptr || secilen->donem.ad <= aday.donem.ad) secilen = &aday;
    }
    return secilen;
}

std::optional<IkiDilliMetin> oncekiDonemUyarisi(std::span<const DonemAnalizi> analizler,
                                                std::string_view donemId) {
    const DonemAnalizi* bu = analizBul(analizler, donemId);
    // This warning is produced only when no period matched.
    if (bu == nullptr || oncekiDonemAnalizi(analizler, donemId) != nullptr) return std::nullopt;
    const std::optional<std::string> gereken = oncekiDonemBitisi(bu->donem);
    if (!gereken) return std::nullopt;
    const DonemAnalizi* sonEnErken = nullptr;
    for (const DonemAnalizi& aday : analizler) {
        // ISO dates compare in date order as strings. Only periods ending strictly before this one
        // count, and with equal ends the later one in the list is kept.
        if (aday.donem.id == bu->donem.id || aday.donem.bitis >= bu->donem.bitis) continue;
        if (sonEnErken == nullptr || sonEnErken->donem.bitis <= aday.donem.bitis)
            sonEnErken = &aday;
    }
    if (sonEnErken == nullptr) return std::nullopt;
    const Donem& d = sonEnErken->donem;
    return IkiDilliMetin{
        "Dönem başı stokları ve birikmiş amortisman farkı için " + *gereken +
            " tarihinde biten dönem gerekir; " + d.ad + " (" + d.bitis +
            ") bu dönemin başında bitmediği için önceki dönem olarak kullanılmadı.",
        "Opening inventories and the change in accumulated depreciation need the period ending " +
            *gereken + "; " + d.ad + " (" + d.bitis +
            ") does not end where this period starts, so it was not used as the prior period."};
}

} // namespace dengemat
