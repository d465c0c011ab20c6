/*
 * Defines the fixed menu groups and screen list and builds Oturum::kabukDurumu, the one JSON
 * bundle the shell draws every screen from. Under the session lock it sorts the periods, resolves
 * the active and comparison period ids, and describes each period with counts and balance taken
 * from its resolution. It then places each screen under its group, enabling period-bound screens
 * only when a period exists, and adds the companies and the settings. Dates, counts and amounts
 * are formatted here in both languages, so the shell does no number formatting itself.
 */
#include "session/kabuk.h"
#include "session/gorunum_bicimi.h"

#include "analysis/bulgular.h"
#include "session/oturum.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tutar.h"

namespace dengemat {
using nlohmann::json;

namespace {
json secimli(const std::optional<std::string>& s) {
    // An absent value becomes JSON null rather than an empty string.
    return s ? json(*s) : json(nullptr);
}
} // namespace

const std::vector<MenuGrubu>& menuGruplari() {
    // Built once on first call; this order is the menu's group order.
    static const std::vector<MenuGrubu> gruplar = {
        {"gVeri", {"Veri", "Data"}},
        {"gTablolar", {"Mali tablolar", "Statements"}},
        {"gAnaliz", {"Analiz", "Analysis"}},
        {"gCikti", {"Çıktı ve bağlantı", "Output and access"}},
    };
    return gruplar;
}

const std::vector<EkranTanimi>& ekranTanimlari() {
    // Order here is the order within each group; donemGerekir marks screens that need a loaded
    // period.
    static const std::vector<EkranTanimi> ekranlar = {
        {"pano", {"Pano", "Dashboard"}, "gVeri", false},
        {"veri", {"Mizan yükle", "Load trial balance"}, "gVeri", false},
        {"donemler", {"Dönemler", "Periods"}, "gVeri", false},
        {"bilanco", {"Bilanço", "Balance sheet"}, "gTablolar", true},
        {"gelir", {"Gelir tablosu", "Income statement"}, "gTablolar", true},
        {"nakit", {"Nakit akış", "Cash flow"}, "gTablolar", true},
        {"oranlar", {"Oranlar", "Ratios"}, "gAnaliz", true},
        {"denetim", {"Denetim", "Checks"}, "gAnaliz", true},
        {"karsilastirma", {"Dönem karşılaştırma", "Period comparison"}, "gAnaliz", true},
        {"excel", {"Excel'e kaydet", "Save to Excel"}, "gCikti", true},
    };
    return ekranlar;
}

json Oturum::kabukDurumu() {
    // The whole bundle is read under kilit_, so periods, settings and companies come from one
    // state.
    const std::scoped_lock kilit(kilit_);
    const Dil dil = dilOku(ayarlar_.dil);
    const std::vector<Donem> sirali = donemSirala(aktifVeri_.donemler);
    // Active and comparison ids are resolved from the settings against the sorted list and may be
    // empty, which is sent as null.
    const auto aktif = aktifDonemKimligi(sirali, ayarlar_.aktif);
    const auto karsi = karsiDonemKimligi(sirali, aktif, ayarlar_.karsi);

    json donemler = json::array();
    for (const Donem& d : sirali) {
        const HesapCozumu& c = cozum(d);
        // denkMetni is "Balanced" when the balance total passes denkMi, otherwise that total
        // formatted in each language.
        const bool denk = denkMi(c.bakiyeToplami);
        donemler.push_back({{"id", d.id},
                            {"ad", d.ad},
                            {"bitis", d.bitis},
                            {"bitisMetni", tarihCifti(d.bitis)},
                            {"ay", donemAyi(d)},
                            {"kaynak", d.kaynak},
                            {"demo", d.demo},
                            {"eklenme", d.eklenme},
                            {"satirSayisi", d.satirlar.size()},
                            {"satirSayisiMetni", sayiCifti(static_cast<double>(d.satirlar.size()))},
                            {"yaprakSayisi", c.yapraklar.size()},
                            {"anaHesapSayisi", c.hesaplar.size()},
                            {"denk", denk},
                            {"bakiyeToplami", c.bakiyeToplami},
                            {"denkMetni", denk ? iki({"Denk", "Balanced"})
                                               : iki({tutarBicimle(c.bakiyeToplami, Dil::tr),
                                                      tutarBicimle(c.bakiyeToplami, Dil::en)})}});
    }

    json menu = json::array();
    for (const MenuGrubu& g : menuGruplari()) {
        json ekranlar = json::array();
        for (const EkranTanimi& e : ekranTanimlari()) {
            // Screens are placed by matching their group id; a screen with an unknown group never
            // appears, and a group with no screens is dropped below.
            if (e.grup != g.id) continue;
            json ekran = {{"id", e.id},
                          {"etiket", iki(e.etiket)},
                          {"donemGerekir", e.donemGerekir},
                          {"etkin", !e.donemGerekir || !sirali.empty()}};
            // A disabled screen carries the reason it cannot be opened.
            if (e.donemGerekir && sirali.empty())
                ekran["neden"] = iki({"Önce mizan yükleyin.", "Load a trial balance first."});
            // The periods entry's badge is the number of periods.
            if (e.id == "donemler") ekran["rozet"] = sirali.size();
            // Findings that need attention in the active period, in red.
            if (e.id == "denetim" && aktif) {
                const auto& hepsi = analizler();
                // The checks badge appears only when the active period has an analysis; it counts
                // the findings needing attention and is marked "uyari" only when that count is
                // above zero.
                if (const DonemAnalizi* a = analizBul(hepsi, *aktif)) {
                    const std::size_t n =
                        dikkatGerekenSayisi(bulgulariTopla(*a, oranTemeliKur(*a)));
                    ekran["rozet"] = n;
                    if (n > 0) ekran["rozetTuru"] = "uyari";
                }
            }
            ekranlar.push_back(std::move(ekran));
        }
        if (!ekranlar.empty())
            menu.push_back({{"id", g.id}, {"etiket", iki(g.etiket)}, {"ekranlar", ekranlar}});
    }

    json firmalar = json::array();
    for (const Firma& f : firmalar_) {
        json j = firmaJsona(f);
        // Each company carries whether it has changes not yet saved.
        j["kaydedilmedi"] = kaydedilmemisDegisiklikVar(f);
        firmalar.push_back(std::move(j));
    }
    json ayar = ayarlarJsona(ayarlar_);
    ayar.erase("apiAnahtar"); // a secret stays in the engine
    // Each recent entry gets its time formatted from "tarih", with an empty string when the key is
    // absent.
    for (json& son : ayar["sonAcilanlar"])
        son["tarihMetni"] = zamanCifti(son.value("tarih", ""));
    (void)dil;
    return {
        {"urun", "Dengemat"},
        {"urunSatiri",
         iki({"Mizan analizi · Excel Power Pivot", "Trial balance analysis · Excel Power Pivot"})},
        {"ayarlar", ayar},
        {"firmalar", firmalar},
        {"aktifFirma", secimli(aktifFirma_)},
        {"donemler", donemler},
        {"aktif", secimli(aktif)},
        {"karsi", secimli(karsi)},
        {"ornekVar", ornekVarMi(aktifVeri_.donemler)},
        {"ornekBandi", iki({"ÖRNEK VERİ (DEMO) — gerçek bir şirkete ait değildir",
                            "SAMPLE DATA (DEMO) — not a real company"})},
        {"menu", menu},
        {"depo",
         {{"rozet",
           iki({"🔒 Şifreli veritabanı (bu cihazda)", "🔒 Encrypted database on this device"})},
          {"isaret", iki({"Şifreli VT", "Encrypted DB"})}}},
        {"bilgiSatiri",
         iki({"Bilgilendirme amaçlıdır; mali müşavirlik, vergi ya da yatırım tavsiyesi değildir.",
              "For information only; not accounting, tax or investment advice."})}};
}

} // namespace dengemat
