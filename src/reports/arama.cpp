/*
 * Filters, sorts and counts report rows for a search. aramaIslecOku turns an operator name into
 * AramaIslec; ara lower-cases the search text once in Turkish and, where it reads as a number in
 * the interface language, keeps that number too, collects the indices of matching rows,
 * stable-sorts them by a column when asked, then cuts them to sinir. aramaNotu and aramaAltbilgisi
 * give the note for a cut list and the footer count.
 */
#include "reports/arama.h"

#include <algorithm>
#include <numeric>

#include "import/tutar_okuma.h"
#include "workspace/bicim.h"
#include "workspace/metin.h"

namespace dengemat {

std::optional<AramaIslec> aramaIslecOku(std::string_view ad) {
    if (ad == "baslar") return AramaIslec::baslar;
    if (ad == "icerir") return AramaIslec::icerir;
    if (ad == "esit") return AramaIslec::esit;
    if (ad == "buyuk") return AramaIslec::buyuk;
    if (ad == "kucuk") return AramaIslec::kucuk;
    // Unknown names give none rather than a default.
    return std::nullopt;
}

namespace {

// The search text prepared once for all rows.
struct Aranan {
    AramaIslec islec;
    std::size_t sutun;
    std::string kucuk;
    std::optional<double> sayi; // read in the interface language
};

bool eslesir(const Aranan& a, const AramaSatiri& satir) {
    // A row shorter than the searched column never matches.
    if (a.sutun >= satir.size()) return false;
    const AramaHucresi& h = satir[a.sutun];
    if (a.islec == AramaIslec::buyuk || a.islec == AramaIslec::kucuk) {
        // A number cell is compared only with a number; text with text.
        if (h.sayi) {
            if (!a.sayi) return false;
            return a.islec == AramaIslec::buyuk ? *h.sayi > *a.sayi : *h.sayi < *a.sayi;
        }
        const std::string deger = turkceKucukHarf(h.metin);
        return a.islec == AramaIslec::buyuk ? deger > a.kucuk : deger < a.kucuk;
    }
    const std::string deger = turkceKucukHarf(h.metin);
    switch (a.islec) {
    case AramaIslec::baslar:
        return deger.starts_with(a.kucuk);
    case AramaIslec::icerir:
        return deger.find(a.kucuk) != std::string::npos;
    // Only esit reaches here, as buyuk and kucuk returned above.
    default:
        return deger == a.kucuk;
    }
}

} // namespace

AramaSonucu ara(std::span<const AramaSatiri> satirlar, const std::optional<AramaOlcutu>& olcut,
                const std::optional<AramaSiralamasi>& siralama, std::size_t sinir) {
    AramaSonucu sonuc;
    sonuc.toplam = satirlar.size();
    std::vector<std::size_t> eslesenler;
    // An empty search text keeps every row in order.
    if (olcut && !olcut->metin.empty()) {
        const Aranan a{olcut->islec, olcut->sutun, turkceKucukHarf(olcut->metin),
                       sayiMetniOku(olcut->metin, olcut->dil == Dil::en ? "en" : "tr")};
        for (std::size_t i = 0; i < satirlar.size(); ++i)
            if (eslesir(a, satirlar[i])) eslesenler.push_back(i);
    } else {
        eslesenler.resize(satirlar.size());
        std::iota(eslesenler.begin(), eslesenler.end(), std::size_t{0});
    }
    if (siralama) {
        const TurkceSiralayici turkce;
        const std::size_t s = siralama->sutun;
        const auto hucre = [&](std::size_t i) -> const AramaHucresi* {
            return s < satirlar[i].size() ? &satirlar[i][s] : nullptr;
        };
        // Numbers before texts, numbers by value, texts by Turkish collation.
        const auto once = [&](std::size_t x, std::size_t y) {
            const AramaHucresi* a = hucre(x);
            const AramaHucresi* b = hucre(y);
            // Rows without the column go last ascending and first descending, since descending
            // only swaps the arguments.
            if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
            if (a->sayi && b->sayi) return *a->sayi < *b->sayi;
            if (a->sayi || b->sayi) return a->sayi.has_value();
            return turkce.karsilastir(a->metin, b->metin) < 0;
        };
        // Being stable, rows with equal cells keep their row order in either direction.
        std::stable_sort(eslesenler.begin(), eslesenler.end(), [&](std::size_t x, std::size_t y) {
            return siralama->azalan ? once(y, x) : once(x, y);
        });
    }
    sonuc.eslesen = eslesenler.size();
    // Exactly sinir matches is not a cut; eslesen keeps the count from before the cut.
    sonuc.kesildi = eslesenler.size() > sinir;
    if (sonuc.kesildi) eslesenler.resize(sinir);
    sonuc.satirlar = std::move(eslesenler);
    return sonuc;
}

std::string aramaNotu(Dil dil) {
    return dil == Dil::en ? "First 1,000 rows shown — narrow the search."
                          : "İlk 1.000 satır gösteriliyor — aramayı daraltın.";
}

std::string aramaAltbilgisi(const AramaSonucu& sonuc, Dil dil) {
    // Counts all matches, not only those shown, against every row.
    return sayiBicimle(static_cast<double>(sonuc.eslesen), dil, 0) + " / " +
           sayiBicimle(static_cast<double>(sonuc.toplam), dil, 0) +
           (dil == Dil::en ? " records" : " kayıt");
}

} // namespace dengemat
