// Sub-account rows of a statement line.
#include "analysis/alt_hesaplar.h"

#include "analysis/gorunum_ortak.h"
#include "workspace/bicim.h"
#include "workspace/tutar.h"

namespace dengemat {

using nlohmann::json;

namespace {

// Walks the asset side then the liability side, section by section and group by group, and returns
// the first account whose code matches, or nullptr.
const TabloHesabi* bilancodaBul(const Bilanco& bilanco, std::string_view kod) {
    for (const auto* taraf : {&bilanco.aktif, &bilanco.pasif}) {
        for (const BilancoBolumu& bolum : *taraf) {
            for (const BilancoGrubu& grup : bolum.gruplar) {
                for (const TabloHesabi& hesap : grup.hesaplar) {
                    if (hesap.kod == kod) return &hesap;
                }
            }
        }
    }
    return nullptr;
}

const TabloHesabi* gelirdeBul(const GelirTablosu& gelir, std::string_view kod) {
    for (const GelirKalemi& kalem : gelir.kalemler) {
        for (const TabloHesabi& hesap : kalem.hesaplar) {
            if (hesap.kod == kod) return &hesap;
        }
    }
    return nullptr;
}

} // namespace

json altHesaplar(const TabloHesabi& hesap, Dil dil) {
    json satirlar = json::array();
    if (!hesap.kaynak) return satirlar;
    // Rows are negated only when the line's amount is nonzero and its sign differs from the source
    // balance; a zero balance counts as not positive. A line of -500 over a balance of 500, say,
    // flips every row's sign.
    const bool ters = hesap.tutar != 0 && (hesap.tutar > 0) != (hesap.kaynak->bakiye > 0);
    const double isaret = ters ? -1.0 : 1.0;
    for (const MizanSatiri& alt : hesap.kaynak->altlar) {
        json j = {{"kod", alt.kod}, {"ad", alt.ad}};
        gorunum::tutarYaz(j, "tutar", kurusaYuvarla(alt.bakiye * isaret), dil);
        j["borc"] = alt.borc ? json(*alt.borc) : json(nullptr);
        j["alacak"] = alt.alacak ? json(*alt.alacak) : json(nullptr);
        // The labelled texts appear only when a row has both totals; otherwise both stay null
        // while the plain numbers are still written.
        const bool ikisiVar = alt.borc && alt.alacak;
        j["borcMetni"] = ikisiVar
                             ? json(gorunum::sec("B ", "Dr ", dil) + tutarBicimle(alt.borc, dil))
                             : json(nullptr);
        j["alacakMetni"] =
            ikisiVar ? json(gorunum::sec("A ", "Cr ", dil) + tutarBicimle(alt.alacak, dil))
                     : json(nullptr);
        satirlar.push_back(std::move(j));
    }
    return satirlar;
}

json altHesaplar(const DonemAnalizi& analiz, std::string_view kod, Dil dil) {
    const TabloHesabi* hesap = bilancodaBul(analiz.bilanco, kod);
    // The balance sheet is searched first, so a code found there is never looked up in the income
    // statement.
    if (hesap == nullptr) hesap = gelirdeBul(analiz.gelir, kod);
    return hesap == nullptr ? json::array() : altHesaplar(*hesap, dil);
}

} // namespace dengemat
