// bilancoGorunumu.
#include "analysis/bilanco_gorunumu.h"

#include <cmath>
#include <optional>

#include "analysis/gorunum_ortak.h"
#include "analysis/oran.h"
#include "workspace/bicim.h"
#include "workspace/hesap_plani.h"
#include "workspace/tutar.h"

namespace dengemat {

using nlohmann::json;

namespace {

// dil is the language for every text. tarafToplami is the total of the side being written; every
// share on that side is taken against it.
struct Baglam {
    Dil dil;
    double tarafToplami;
};

// Each line, group, section and total row gets the same four fields. Without a comparison value,
// karsi is written from an empty optional and the change from a default Degisim. The change is
// computed with the comparison amount as the first argument and the current amount as the second.
void tutarlariYaz(json& j, double tutar, std::optional<double> karsi, const Baglam& b) {
    gorunum::tutarYaz(j, "tutar", tutar, b.dil);
    gorunum::yuzdeYaz(j, "pay", oranHesapla(tutar, b.tarafToplami), b.dil);
    gorunum::tutarYaz(j, "karsi", karsi, b.dil);
    gorunum::degisimYaz(j, "degisim", karsi ? degisimHesapla(*karsi, tutar) : Degisim{}, b.dil);
}

// These lookups accept null and pass it on. A section missing from the comparison period therefore
// makes its groups and accounts miss too, and each gets no comparison value.
const BilancoBolumu* bolumBul(const std::vector<BilancoBolumu>* bolumler,
                              const std::string& sinif) {
    if (bolumler == nullptr) return nullptr;
    for (const BilancoBolumu& b : *bolumler) {
        if (b.sinif == sinif) return &b;
    }
    return nullptr;
}

const BilancoGrubu* grupBul(const BilancoBolumu* bolum, const std::string& kod) {
    if (bolum == nullptr) return nullptr;
    for (const BilancoGrubu& g : bolum->gruplar) {
        if (g.kod == kod) return &g;
    }
    return nullptr;
}

const TabloHesabi* hesapBul(const BilancoGrubu* grup, const std::string& kod) {
    if (grup == nullptr) return nullptr;
    for (const TabloHesabi& h : grup->hesaplar) {
        if (h.kod == kod) return &h;
    }
    return nullptr;
}

// A missing record gives an empty optional, not 0, so "no counterpart" stays distinct from
// "counterpart at zero".
template <typename T> std::optional<double> tutari(const T* kayit) {
    return kayit == nullptr ? std::nullopt : std::optional<double>(kayit->tutar);
}

json hesapSatiri(const TabloHesabi& hesap, const TabloHesabi* karsi, const Baglam& b) {
    // The shown name is marked by tersIsaretli when the chart flags the account as contra; the
    // label joins the code and that marked name.
    const std::string ad = gorunum::tersIsaretli(gorunum::hesapAdi(hesap, b.dil), hesap.ters);
    json j = {{"kod", hesap.kod},
              {"ad", ad},
              {"etiket", hesap.kod + " " + ad},
              {"ters", hesap.ters},
              {"kart", hesap.kaynak.has_value()},
              {"acilir", gorunum::altHesaplariVar(hesap)}};
    tutarlariYaz(j, hesap.tutar, tutari(karsi), b);
    return j;
}

// Rows come from the current period only. Comparison figures are matched by class digit, then
// group code, then account code, so an entry that exists only in the comparison period is not
// shown.
json tarafGorunumu(std::string_view anahtar, const IkiDilliMetin& baslik,
                   const IkiDilliMetin& toplamEtiketi, const std::vector<BilancoBolumu>& bolumler,
                   double toplam, const std::vector<BilancoBolumu>* karsiBolumler,
                   std::optional<double> karsiToplam, Dil dil) {
    const Baglam b{dil, toplam};
    json bolumlerJson = json::array();
    for (const BilancoBolumu& bolum : bolumler) {
        const BilancoBolumu* kb = bolumBul(karsiBolumler, bolum.sinif);
        json gruplar = json::array();
        for (const BilancoGrubu& grup : bolum.gruplar) {
            const BilancoGrubu* kg = grupBul(kb, grup.kod);
            json hesaplar = json::array();
            for (const TabloHesabi& hesap : grup.hesaplar)
                hesaplar.push_back(hesapSatiri(hesap, hesapBul(kg, hesap.kod), b));
            const std::string ad = gorunum::sec(grup.tr, grup.en, dil);
            // The prefixes "g" and "s" keep group and section keys distinct from each other within
            // a side.
            json g = {{"anahtar", "g" + grup.kod},
                      {"kod", grup.kod},
                      {"ad", ad},
                      {"etiket", grup.kod + " " + ad}};
            tutarlariYaz(g, grup.tutar, tutari(kg), b);
            g["hesaplar"] = std::move(hesaplar);
            gruplar.push_back(std::move(g));
        }
        json s = {{"anahtar", "s" + bolum.sinif},
                  {"sinif", bolum.sinif},
                  {"etiket", bolum.sinif + " · " + gorunum::sec(bolum.tr, bolum.en, dil)}};
        tutarlariYaz(s, bolum.tutar, tutari(kb), b);
        s["gruplar"] = std::move(gruplar);
        bolumlerJson.push_back(std::move(s));
    }
    // The total row has its share taken against the side total itself, and its comparison value is
    // the whole comparison side total.
    json toplamSatiri = {{"etiket", gorunum::sec(toplamEtiketi, dil)}};
    tutarlariYaz(toplamSatiri, toplam, karsiToplam, b);
    return {{"anahtar", anahtar},
            {"baslik", gorunum::sec(baslik, dil)},
            {"bolumler", std::move(bolumlerJson)},
            {"toplamSatiri", std::move(toplamSatiri)}};
}

} // namespace

json bilancoGorunumu(const DonemAnalizi& aktif, const DonemAnalizi* karsi, Dil dil,
                     BilancoSecenekleri secenekler) {
    // The analyses hold the plain balance sheet; another presentation is
    // built here, for both periods alike.
    std::optional<Bilanco> yeniden, karsiYeniden;
    // The stored analyses hold the plain sheet, which has no reclassifications. Both periods are
    // therefore rebuilt from their resolutions with the same options, so a moved account is
    // compared with the same group in each period.
    if (secenekler.tersBakiyeSinifla) {
        yeniden = bilancoKur(aktif.cozum, secenekler);
        if (karsi != nullptr) karsiYeniden = bilancoKur(karsi->cozum, secenekler);
    }
    const Bilanco& b = yeniden ? *yeniden : aktif.bilanco;
    // kb is null exactly when there is no comparison period; the nested choice picks the rebuilt
    // comparison sheet when one was made.
    const Bilanco* kb = karsi == nullptr ? nullptr
                        : karsiYeniden   ? &*karsiYeniden
                                         : &karsi->bilanco;

    json rozetler = json::array();
    // The balance badge comes from fark of the sheet actually shown, so it follows the chosen
    // presentation.
    if (denkMi(b.fark)) {
        rozetler.push_back(gorunum::rozet(
            "denk", gorunum::sec("Bilanço denk", "Balance sheet balances", dil), "iyi"));
    } else {
        rozetler.push_back(gorunum::rozet(
            "fark", gorunum::sec("Fark ", "Difference ", dil) + tutarBicimle(b.fark, dil),
            "uyari"));
    }
    // This is the same sifirMi test bilancoKur uses before adding the result, so the badge appears
    // exactly when equity holds the result line.
    if (!sifirMi(b.donemKariEklenen)) {
        rozetler.push_back(
            gorunum::rozet("donemKari",
                           gorunum::sec("Kapanmamış 6–7. sınıf sonucu özkaynağa eklendi",
                                        "Unclosed class 6–7 result added to equity", dil) +
                               ": " + tutarBicimle(b.donemKariEklenen, dil),
                           "bilgi"));
    }

    // Without a comparison period, the comparison and change headers are null rather than empty
    // text.
    json sutunlar = {{"hesap", gorunum::sec("Hesap", "Account", dil)},
                     {"tutar", gorunum::sec("Tutar", "Amount", dil)},
                     {"pay", gorunum::sec("Pay", "% of total", dil)},
                     {"karsi", karsi == nullptr ? json(nullptr) : json(karsi->donem.ad)},
                     {"degisim", karsi == nullptr ? json(nullptr)
                                                  : json(gorunum::sec("Değişim", "Change", dil))}};

    json taraflar = json::array();
    taraflar.push_back(
        tarafGorunumu("aktif", {"Aktif", "Assets"}, {"AKTİF TOPLAM", "TOTAL ASSETS"}, b.aktif,
                      b.aktifToplam, kb == nullptr ? nullptr : &kb->aktif,
                      kb == nullptr ? std::nullopt : std::optional<double>(kb->aktifToplam), dil));
    taraflar.push_back(
        tarafGorunumu("pasif", {"Pasif", "Liabilities and equity"},
                      {"PASİF TOPLAM", "TOTAL LIABILITIES AND EQUITY"}, b.pasif, b.pasifToplam,
                      kb == nullptr ? nullptr : &kb->pasif,
                      kb == nullptr ? std::nullopt : std::optional<double>(kb->pasifToplam), dil));

    json notlar = json::array();
    // siniflananlar can be non-empty only for a sheet rebuilt with tersBakiyeSinifla, so this note
    // appears only in that presentation.
    if (!b.siniflananlar.empty()) {
        std::string liste;
        for (const TersSiniflama& t : b.siniflananlar) {
            const GrupTanimi grup = grupTanimiBul(t.hedefGrup);
            // Turkish text uses the account's resolved name; English text uses the chart's English
            // name for the code. Entries are joined with "; ", and each shows the target group and
            // the positive amount.
            liste += (liste.empty() ? "" : "; ") + t.kod + " " +
                     (dil == Dil::tr ? t.ad : hesapTanimiBul(t.kod).en) + " → " + grup.kod + " " +
                     (dil == Dil::tr ? grup.tr : grup.en) + " (" + tutarBicimle(t.tutar, dil) + ")";
        }
        notlar.push_back(
            gorunum::sec("Ters bakiyeli hesaplar karşı tarafta gösterildi: ",
                         "Accounts on the wrong side are shown on the other side: ", dil) +
            liste + ".");
    }

    // A null karsi pointer is passed to donemOzeti as it is, for the case with no comparison
    // period.
    return {{"donem", gorunum::donemOzeti(&aktif)},
            {"karsi", gorunum::donemOzeti(karsi)},
            {"tersBakiyeSinifla", secenekler.tersBakiyeSinifla},
            {"notlar", std::move(notlar)},
            {"rozetler", std::move(rozetler)},
            {"ipucu", gorunum::sec("Gruba tıklayın hesaplar açılsın; hesaba tıklayın alt hesaplar "
                                   "açılsın.",
                                   "Click a group to see accounts; click an account to see "
                                   "sub-accounts.",
                                   dil)},
            {"sutunlar", std::move(sutunlar)},
            {"taraflar", std::move(taraflar)}};
}

} // namespace dengemat
