/*
 * Builds the JSON for the ratios screen and the checks screen, with every figure formatted as it
 * is displayed. oranlarGorunumu computes the ratio set of the active period, and of the comparison
 * period when one is given. It then walks the groups in kOranGruplari order, pairing each ratio
 * with its comparison value and with the base fields it uses, and adds the DuPont breakdown and
 * the EBITDA card. denetimGorunumu gathers the active period's findings under the given rules and
 * lists them with their actions.
 */
#include "analysis/oran_gorunumu.h"

#include "analysis/favok.h"
#include "analysis/gelir_gorunumu.h"
#include "analysis/gorunum_ortak.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

using gorunum::sec;
using gorunum::secimliMetin;
using nlohmann::json;

// Replaces every "{ay}" with the month count, so "Flows are annualised ×12/{ay}." with ay 9 gives
// "×12/9". The search restarts from the beginning each time and still ends, because the inserted
// digits contain no placeholder.
std::string ayYerine(std::string metin, int ay) {
    const std::string yer = "{ay}";
    for (std::size_t i = metin.find(yer); i != std::string::npos; i = metin.find(yer))
        metin.replace(i, yer.size(), std::to_string(ay));
    return metin;
}

// A field of the base as "Figures used" shows it: months as a plain number,
// the rest as amounts.
std::string alanMetni(const TemelAlani& a, const OranTemeli& t, Dil dil) {
    if (a.id == "ay") return std::to_string(t.ay);
    return tutarBicimle(a.deger(t), dil);
}

} // namespace

json oranlarGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi& aktif,
                     const DonemAnalizi* karsi, std::span<const std::string> amortismanHesaplari,
                     Dil dil) {
    // The comparison set exists only when a comparison period is given; otherwise every comparison
    // text below is null.
    const OranSeti set = oranlariHesapla(aktif);
    const std::optional<OranSeti> karsiSet =
        karsi != nullptr ? std::optional<OranSeti>(oranlariHesapla(*karsi)) : std::nullopt;
    const int ay = set.temel.ay;

    json gruplar = json::array();
    // Ratios are listed group by group in kOranGruplari order, and inside a group they keep the
    // order of the ratio table.
    for (const std::string_view grup : kOranGruplari) {
        json oranlar = json::array();
        for (std::size_t i = 0; i < set.oranlar.size(); ++i) {
            const OranSonucu& o = set.oranlar[i];
            if (o.grup != grup) continue;
            // The computed ratio ids and oranBilgileri both come from the one ratio table, so this
            // lookup finds each computed ratio.
            const OranBilgisi* bilgi = oranBilgisi(o.id);
            json kullanilan = json::array();
            bool ayVar = false;
            for (const std::string_view alan : bilgi->kullanilan) {
                const TemelAlani* a = temelAlani(alan);
                // A field name that matches no base field is left out of the list.
                if (a == nullptr) continue;
                // Only ratios that use the month count get the annualisation note below.
                ayVar = ayVar || alan == "ay";
                kullanilan.push_back(
                    {{"alan", alan},
                     {"etiket", sec(a->etiket, dil)},
                     {"degerMetni", alanMetni(*a, set.temel, dil)},
                     {"karsiMetni",
                      karsiSet ? json(alanMetni(*a, karsiSet->temel, dil)) : json(nullptr)}});
            }
            // Index i points at the same ratio in both sets, since each set holds one result per
            // table entry, in table order.
            const OranSonucu* k = karsiSet ? &karsiSet->oranlar[i] : nullptr;
            // rozet is true only when the ratio has a value and a state other than notr. The
            // yillik note appears for month-based ratios when the income statement covers fewer
            // than 12 months; 6 months gives "×12/6".
            oranlar.push_back(
                {{"id", o.id},
                 {"ad", sec(o.ad, dil)},
                 {"grupAdi", sec(oranGrubuAdi(o.grup), dil)},
                 {"durum", o.durum},
                 {"durumAdi", sec(oranDurumuAdi(o.durum), dil)},
                 {"rozet", o.deger.has_value() && o.durum != "notr"},
                 {"degerMetni", birimliBicimle(o.deger, o.birim, dil)},
                 {"karsiMetni",
                  k != nullptr ? json(birimliBicimle(k->deger, k->birim, dil)) : json(nullptr)},
                 {"sebep", secimliMetin(o.sebep, dil)},
                 {"yorum", secimliMetin(o.yorum, dil)},
                 {"formul", sec(o.formul, dil)},
                 {"yillik", ayVar && ay < 12
                                ? json(ayYerine(sec("Akış kalemleri ×12/{ay} yıllıklandırıldı.",
                                                    "Flows are annualised ×12/{ay}.", dil),
                                                ay))
                                : json(nullptr)},
                 {"kullanilan", std::move(kullanilan)}});
        }
        gruplar.push_back({{"grup", grup},
                           {"ad", sec(oranGrubuAdi(grup), dil)},
                           {"oranlar", std::move(oranlar)}});
    }

    // DuPont is computed from the active period's base only; the comparison period is not broken
    // down.
    const DuPontSonucu d = duPontHesapla(set.temel);
    const json duPont = {
        {"baslik", "DuPont"},
        {"altBaslik", sec("ROE = Net kâr marjı × Aktif devir hızı × Özkaynak çarpanı",
                          "ROE = Net margin × Asset turnover × Equity multiplier", dil)},
        {"sebep", secimliMetin(d.sebep, dil)},
        {"netMarj", yuzdeBicimle(d.netMarj, dil, 2)},
        {"aktifDevir", sayiBicimle(d.aktifDevir, dil, 2)},
        {"ozkaynakCarpani", sayiBicimle(d.ozkaynakCarpani, dil, 2)},
        {"carpim", yuzdeBicimle(d.carpim, dil, 2)},
        {"roe", yuzdeBicimle(d.roe, dil, 2)},
        {"etiketler",
         {{"netMarj", sec("Net kâr marjı", "Net margin", dil)},
          {"aktifDevir", sec("Aktif devir", "Asset turnover", dil)},
          {"ozkaynakCarpani", sec("Özkaynak çarpanı", "Equity multiplier", dil)},
          {"saglama", sec("sağlama", "check", dil)}}}};

    // The EBITDA card compares the active period with its prior period found by id, not with the
    // comparison period chosen on the screen.
    const DonemAnalizi* onceki = oncekiDonemAnalizi(analizler, aktif.donem.id);
    const std::vector<std::string> hesaplar(amortismanHesaplari.begin(), amortismanHesaplari.end());
    const FavokSonucu favok = favokHesapla(aktif, {hesaplar, onceki});

    return {
        {"giris", ayYerine(sec("Bakiyeler dönem sonu tutarıdır. Akış kalemleri (satış, SMM, "
                               "kâr) devir ve getiri oranlarında ×12/{ay} yıllıklandırılır. "
                               "Aralıklar genel kabul görmüş değerlerdir, sektöre göre değişir.",
                               "Balances are period-end figures. Flows (sales, cost of sales, "
                               "profit) are annualised ×12/{ay} for turnover and return "
                               "ratios. Ranges are general rules of thumb and vary by sector.",
                               dil),
                           ay)},
        {"donem", aktif.donem.ad},
        {"karsiDonem", karsi != nullptr ? json(karsi->donem.ad) : json(nullptr)},
        {"dipnot", sec("Aralıklar genel kabul görmüş değerlerdir, sektöre göre değişir; "
                       "bilgilendirme amaçlıdır.",
                       "Ranges are general rules of thumb and vary by sector; for information "
                       "only.",
                       dil)},
        {"favok", favokKartiGorunumu(favok, aktif, amortismanHesaplari, dil)},
        {"gruplar", std::move(gruplar)},
        {"duPont", duPont}};
}

// Lists the active period's findings, gathered from its ratio base and the given rules, in the
// order bulgulariTopla returns them.
json denetimGorunumu(const DonemAnalizi& aktif, std::span<const YamaKurali> kurallar, Dil dil) {
    const std::vector<Bulgu> bulgular = bulgulariTopla(aktif, oranTemeliKur(aktif), kurallar);
    json liste = json::array();
    for (const Bulgu& b : bulgular) {
        json eylemler = json::array();
        for (const BulguEylemi& e : b.eylemler)
            eylemler.push_back({{"tur", e.tur},
                                {"ekran", e.ekran},
                                {"kod", e.kod},
                                {"etiket", sec(eylemEtiketi(e), dil)}});
        // A finding's solution is prefixed with "What you can do: " in the chosen language; a
        // missing solution or account becomes null.
        liste.push_back(
            {{"id", b.id},
             {"seviye", b.seviye},
             {"seviyeAdi", sec(bulguSeviyesiAdi(b.seviye), dil)},
             {"baslik", sec(b.baslik, dil)},
             {"aciklama", sec(b.aciklama, dil)},
             {"cozum",
              b.cozum ? json(sec("Ne yapılabilir: ", "What you can do: ", dil) + sec(*b.cozum, dil))
                      : json(nullptr)},
             {"hesap", b.hesap ? json(*b.hesap) : json(nullptr)},
             {"eylemler", std::move(eylemler)}});
    }
    return {{"baslik", sec("Denetim ve uyarılar", "Checks and alerts", dil)},
            {"altBaslik", sec("Önce veri denetimi (denge, ana/alt, ters bakiye), sonra finansal "
                              "göstergeler.",
                              "Data checks first (balance, parent/child, reverse balances), then "
                              "financial indicators.",
                              dil)},
            {"bosMetni", sec("Bulgu yok", "No findings", dil)},
            {"donem", aktif.donem.ad},
            {"bulgular", std::move(liste)},
            {"dikkatSayisi", dikkatGerekenSayisi(bulgular)}};
}

} // namespace dengemat
