// The statement screens' data for the active company.
#include "analysis/alt_hesaplar.h"
#include "analysis/bilanco_gorunumu.h"
#include "analysis/gelir_gorunumu.h"
#include "analysis/karsilastirma_gorunumu.h"
#include "analysis/nakit_gorunumu.h"
#include "analysis/oran_gorunumu.h"
#include "analysis/pano_gorunumu.h"
#include "excel/olcu_katalogu.h"
#include "import/tutar_okuma.h"
#include "reports/hesap_karti.h"
#include "session/oturum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kod.h"
#include "workspace/unicode.h"

#include <algorithm>

namespace dengemat {
using nlohmann::json;

namespace {
// The error every statement screen returns when no active period is selected. The detail text is
// left empty.
const Hata donemYok{"yüklü dönem yok", "no period loaded", ""};
}

// Builds the analyses once and keeps them in analizler_. The cache is rebuilt only when it is
// empty and periods are loaded, so emptying analizler_ forces the next call to rebuild it. With no
// periods loaded, the empty vector is returned. This method takes no lock; every caller shown
// holds kilit_ first.
const std::vector<DonemAnalizi>& Oturum::analizler() {
    if (analizler_.empty() && !aktifVeri_.donemler.empty())
        analizler_ = donemleriAnalizEt(aktifVeri_.donemler);
    return analizler_;
}

// Resolves the active period id from the settings, then the comparison id relative to that active
// one. Each id is looked up among the analyses. A pointer stays null when its id does not resolve,
// so a comparison never appears without an active period.
Oturum::SeciliAnalizler Oturum::seciliAnalizler() {
    const auto& hepsi = analizler();
    const auto aktif = aktifDonemKimligi(aktifVeri_.donemler, ayarlar_.aktif);
    const auto karsi = karsiDonemKimligi(aktifVeri_.donemler, aktif, ayarlar_.karsi);
    return {hepsi, aktif ? analizBul(hepsi, *aktif) : nullptr,
            karsi ? analizBul(hepsi, *karsi) : nullptr};
}

Sonuc<json> Oturum::bilancoEkrani(bool tersBakiyeSinifla) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    return bilancoGorunumu(*s.aktif, s.karsi, dilOku(ayarlar_.dil), {tersBakiyeSinifla});
}

Sonuc<json> Oturum::gelirEkrani(std::optional<std::string> alislarMetni) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    const Dil dil = dilOku(ayarlar_.dil);
    std::optional<double> alislar;
    bool okunamadi = false;
    // Blank or whitespace-only text counts as not given. Otherwise the text is read in the
    // interface language's number format. When it does not parse, alislar stays empty, so the view
    // derives purchases, and okunamadi records that the input was rejected.
    if (alislarMetni && !kirp(*alislarMetni).empty()) {
        alislar = sayiMetniOku(*alislarMetni, dil == Dil::en ? "en" : "tr");
        okunamadi = !alislar;
    }
    json ekran =
        gelirGorunumu(s.hepsi, *s.aktif, s.karsi, {aktifVeri_.amortismanHesaplari, alislar}, dil);
    // The warning is attached only when the view produced an "smm" section to carry it.
    if (okunamadi && ekran.contains("smm"))
        ekran["smm"]["alislarGirdisi"]["hata"] =
            dil == Dil::en ? "Not an amount; purchases are derived instead."
                           : "Tutar olarak okunamadı; alışlar türetildi.";
    return ekran;
}

Sonuc<json> Oturum::karsilastirmaEkrani(const std::string& endeks) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    return karsilastirmaGorunumu(s.hepsi, s.aktif, s.karsi, dilOku(ayarlar_.dil), endeks);
}

Sonuc<json> Oturum::oranlarEkrani() {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    const Dil dil = dilOku(ayarlar_.dil);
    json ekran = oranlarGorunumu(s.hepsi, *s.aktif, s.karsi, aktifVeri_.amortismanHesaplari, dil);
    // The workbook's measure of each ratio, as the Excel file writes it.
    const std::vector<Olcu> olculer = olculerKur(dil);
    // Matches each ratio to a catalogue measure by id, with a linear search per ratio. A ratio
    // without a measure gets a null "dax", so the field is always present.
    for (json& grup : ekran["gruplar"]) {
        for (json& oran : grup["oranlar"]) {
            const auto olcu = std::find_if(olculer.begin(), olculer.end(), [&](const Olcu& x) {
                return x.id == oran["id"].get<std::string>();
            });
            oran["dax"] =
                olcu == olculer.end() ? json(nullptr) : json(olcu->ad + " :=\n" + olcu->dax);
        }
    }
    return ekran;
}

// Patch rules join here once content patches exist.
Sonuc<json> Oturum::denetimEkrani() {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    const Dil dil = dilOku(ayarlar_.dil);
    // The empty second argument is passed with no content rules.
    json ekran = denetimGorunumu(*s.aktif, {}, dil);
    ekran["erken"] = erkenUyariKarti(s.hepsi, dil);
    return ekran;
}

Sonuc<json> Oturum::nakitAkisEkrani(const NakitSecimi& secim) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    return nakitAkisGorunumu(s.hepsi, s.aktif, s.karsi, secim, aktifVeri_.amortismanHesaplari,
                             dilOku(ayarlar_.dil));
}

// Unlike the other screens, this one does not refuse a missing active period; a null aktif goes to
// the dashboard view.
Sonuc<json> Oturum::panoEkrani() {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    return panoGorunumu(s.hepsi, s.aktif, {}, dilOku(ayarlar_.dil));
}

Sonuc<json> Oturum::hesapListesiEkrani(std::optional<AramaOlcutu> olcut,
                                       const std::optional<AramaSiralamasi>& siralama) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    const Dil dil = dilOku(ayarlar_.dil);
    // Numbers are typed in the interface language.
    if (olcut) olcut->dil = dil;
    // An empty period id stands for "no active period" when the listing is built.
    return hesapListesiGorunumu(s.hepsi, s.aktif != nullptr ? s.aktif->donem.id : "", olcut,
                                siralama, dil);
}

Sonuc<json> Oturum::hesapKartiEkrani(const std::string& kod) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    std::optional<json> kart =
        hesapKarti(s.hepsi, s.aktif != nullptr ? s.aktif->donem.id : "", kod, dilOku(ayarlar_.dil));
    // An empty result becomes an error that carries the requested code as its detail.
    if (!kart) return Hata{"Hesap bulunamadı", "Account not found", kod};
    return std::move(*kart);
}

Sonuc<json> Oturum::altHesapListesi(const std::string& kod) {
    const std::scoped_lock kilit(kilit_);
    const SeciliAnalizler s = seciliAnalizler();
    if (s.aktif == nullptr) return donemYok;
    return altHesaplar(*s.aktif, kod, dilOku(ayarlar_.dil));
}

// Codes are normalised, and empties and repeats are dropped, keeping first-seen order. For
// example, if two inputs normalise to the same code, only the first position keeps it. The cleaned
// list replaces the one in a copy of the active data, and the change goes through
// aktifVeriDegisti.
Durum Oturum::amortismanHesaplariDegistir(std::vector<std::string> kodlar) {
    const std::scoped_lock kilit(kilit_);
    // Normalised and once each, in the order given.
    std::vector<std::string> temiz;
    for (const std::string& k : kodlar) {
        std::string n = kodNormalle(k);
        if (!n.empty() && std::find(temiz.begin(), temiz.end(), n) == temiz.end())
            temiz.push_back(std::move(n));
    }
    FirmaVerisi yeni = aktifVeri_;
    yeni.amortismanHesaplari = std::move(temiz);
    return aktifVeriDegisti(std::move(yeni));
}

} // namespace dengemat
