/*
 * Two verbs over the same analysed periods: an account list with optional filter and sort, and one
 * account's card. analizlerle does the shared part inside korumali: the language check, reading
 * and analysing the periods, and choosing the active period. It then hands the analyses, the
 * active id and the language to the verb's body. Each body builds a JSON view from the report
 * functions and either dumps it or lays it out as fixed-width text.
 */
#include "app/fiil_hesap.h"

#include "app/fiil_analiz.h"
#include "app/fiil_ortak.h"
#include "app/metin_sutunu.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "reports/hesap_karti.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A name's index in this table is the column number passed to AramaOlcutu and AramaSiralamasi, so
// the order here decides which column is searched or sorted.
constexpr const char* kSutunlar[] = {"kod", "ad", "grup", "son", "sinif", "donemSayisi"};

// Exact, case-sensitive match: "Kod" finds nothing and comes back as nullopt.
std::optional<std::size_t> sutunNo(const std::string& ad) {
    for (std::size_t i = 0; i < std::size(kSutunlar); ++i)
        if (ad == kSutunlar[i]) return i;
    return std::nullopt;
}

// The detail is left empty; each use adds the offending text through ile.
const Hata kSutunHatasi{"Bilinmeyen sütun", "Unknown column", ""};

template <typename F>
int analizlerle(const std::vector<std::string>& dosyalar, const HesapFiiliSecenekleri& s,
                std::ostream& err, F govde) {
    return korumali(err, [&] {
        if (const auto h = dilHatasi(s.dil)) return hataVer(err, *h);
        auto donemler = analizDonemleriOku(dosyalar, {}, err, s.json);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        std::string aktifId;
        // --aktif is looked up by analizAdlaBul and refused with the typed text if it is not
        // found. Without it the last analysed period is used. With no periods at all, aktifId
        // stays empty and the body still runs.
        if (s.aktif) {
            const DonemAnalizi* a = analizAdlaBul(analizler, *s.aktif);
            if (a == nullptr)
                return hataVer(err, Hata{"Dönem bulunamadı", "Period not found", *s.aktif});
            aktifId = a->donem.id;
        } else if (!analizler.empty()) {
            aktifId = analizler.back().donem.id;
        }
        return govde(analizler, aktifId, dilOku(s.dil));
    });
}

// Prints the display-text fields (grupMetni, sonMetni), not the raw values the JSON output
// carries. The balance column is right-aligned, "not" appears only when it is non-null, and
// altbilgi always does.
void listeYaz(std::ostream& out, const json& g) {
    for (const json& s : g.at("satirlar"))
        out << sutun(s.at("kod").get<std::string>(), 8) << sutun(s.at("ad").get<std::string>(), 40)
            << sutun(s.at("grupMetni").get<std::string>(), 36)
            << sutun(s.at("sonMetni").get<std::string>(), 20, true) << "  "
            << s.at("donemSayisi").get<int>() << '\n';
    if (!g.at("not").is_null()) out << g.at("not").get<std::string>() << '\n';
    out << g.at("altbilgi").get<std::string>() << '\n';
}

// Labels follow the chosen language, while every value arrives already formatted in the card.
// Sections print in a fixed order, and an empty sub-account or findings list shows its "bos" text
// instead of rows.
void kartYaz(std::ostream& out, const json& k, Dil dil) {
    const bool en = dil == Dil::en;
    const json& g = k.at("genel");
    const auto satir = [&out](std::string_view etiket, const json& deger) {
        out << "  " << sutun(etiket, 30) << deger.get<std::string>() << '\n';
    };
    out << g.at("kod").get<std::string>() << " " << g.at("baslik").get<std::string>() << '\n';
    satir(en ? "Name in trial balance" : "Mizandaki adı", g.at("mizandakiAd"));
    satir(en ? "Chart of accounts name" : "Hesap planı adı", g.at("planAdi"));
    satir(en ? "Class" : "Sınıf", g.at("sinif"));
    satir(en ? "Normal balance" : "Normal bakiye", g.at("normalBakiye"));
    satir(en ? "Contra account" : "Düzenleyici hesap", g.at("tersMetni"));
    satir(en ? "Appears in" : "Tablodaki yeri", g.at("yeri"));
    satir((en ? "Balance · " : "Bakiye · ") + g.at("referansDonem").get<std::string>(),
          g.at("bakiyeMetni"));
    satir(en ? "Debit / credit totals" : "Borç / alacak toplamı", g.at("borcAlacakMetni"));
    out << (en ? "Period balances" : "Dönem bakiyeleri") << '\n';
    for (const json& d : k.at("donemBakiyeleri").at("satirlar"))
        out << "  " << sutun(d.at("ad").get<std::string>(), 20)
            << sutun(d.at("bakiyeMetni").get<std::string>(), 20, true)
            << sutun(d.at("degisimMetni").get<std::string>(), 10, true) << '\n';
    out << (en ? "Sub-accounts" : "Alt hesaplar") << '\n';
    const json& a = k.at("altHesaplar");
    if (!a.at("bos").is_null()) out << "  " << a.at("bos").get<std::string>() << '\n';
    for (const json& s : a.at("satirlar"))
        out << "  "
            << sutun(s.at("kod").get<std::string>() + " " + s.at("ad").get<std::string>(), 40)
            << sutun(s.at("bakiyeMetni").get<std::string>(), 20, true)
            << sutun(s.at("payMetni").get<std::string>(), 10, true) << '\n';
    if (!a.at("tutarsizlik").is_null())
        out << "  " << a.at("tutarsizlik").get<std::string>() << '\n';
    out << (en ? "Feeds the figure" : "Beslediği tutar") << '\n';
    for (const json& t : k.at("etki").at("tutarlar"))
        out << "  " << sutun(t.at("etiket").get<std::string>(), 40)
            << sutun(t.at("degerMetni").get<std::string>(), 20, true)
            << sutun(t.at("payMetni").get<std::string>(), 10, true) << '\n';
    out << (en ? "Ratios using it" : "Kullanan oranlar") << '\n';
    for (const json& o : k.at("etki").at("oranlar"))
        out << "  " << sutun(o.at("ad").get<std::string>(), 40)
            << sutun(o.at("degerMetni").get<std::string>(), 14, true) << "  "
            << o.at("formul").get<std::string>() << '\n';
    out << (en ? "Checks" : "Denetim") << '\n';
    const json& b = k.at("bulgular");
    if (!b.at("bos").is_null()) out << "  " << b.at("bos").get<std::string>() << '\n';
    for (const json& s : b.at("satirlar"))
        out << "  [" << s.at("seviyeAdi").get<std::string>() << "] "
            << s.at("baslik").get<std::string>() << " — " << s.at("aciklama").get<std::string>()
            << '\n';
}

} // namespace

int fiilHesaplar(const std::vector<std::string>& dosyalar, const HesapFiiliSecenekleri& s,
                 std::ostream& out, std::ostream& err) {
    return analizlerle(
        dosyalar, s, err,
        [&](const std::vector<DonemAnalizi>& a, const std::string& aktif, Dil dil) {
            std::optional<AramaOlcutu> olcut;
            // A filter is built if any of the three options is given, and missing parts take
            // defaults. For example, --ara kasa alone searches column ad with icerir.
            if (s.ara || s.sutun || s.islec) {
                const std::optional<std::size_t> no = sutunNo(s.sutun.value_or("ad"));
                // The default "ad" always matches, so this fails only when --sutun names an
                // unknown column.
                if (!no) return hataVer(err, kSutunHatasi.ile(s.sutun.value_or("")));
                const std::optional<AramaIslec> islec = aramaIslecOku(s.islec.value_or("icerir"));
                if (!islec)
                    return hataVer(
                        err, Hata{"Bilinmeyen işleç", "Unknown operator",
                                  s.islec.value_or("") + " (baslar, icerir, esit, buyuk, kucuk)"});
                olcut = AramaOlcutu{*no, *islec, s.ara.value_or(""), dil};
            }
            std::optional<AramaSiralamasi> siralama;
            if (s.sirala) {
                // Splits at the first colon. "son:azalan" sorts descending; "son", "son:" and
                // "son:artan" sort ascending; "son:yukari" is refused with the whole text.
                const std::size_t iki = s.sirala->find(':');
                const std::string ad = s.sirala->substr(0, iki);
                const std::string yon = iki == std::string::npos ? "" : s.sirala->substr(iki + 1);
                const std::optional<std::size_t> no = sutunNo(ad);
                if (!no || (!yon.empty() && yon != "azalan" && yon != "artan"))
                    return hataVer(err, kSutunHatasi.ile(*s.sirala));
                siralama = AramaSiralamasi{*no, yon == "azalan"};
            }
            const json g = hesapListesiGorunumu(a, aktif, olcut, siralama, dil);
            if (s.json) {
                // Keeps six raw fields per row. The replace handler substitutes invalid UTF-8 in
                // names instead of throwing during dump.
                json satirlar = json::array();
                for (const json& r : g.at("satirlar"))
                    satirlar.push_back({{"kod", r.at("kod")},
                                        {"ad", r.at("ad")},
                                        {"sinif", r.at("sinif")},
                                        {"grup", r.at("grup")},
                                        {"son", r.at("son")},
                                        {"donemSayisi", r.at("donemSayisi")}});
                out << satirlar.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
            } else {
                listeYaz(out, g);
            }
            return 0;
        });
}

int fiilHesap(const std::vector<std::string>& dosyalar, const HesapFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err) {
    return analizlerle(
        dosyalar, s, err,
        [&](const std::vector<DonemAnalizi>& a, const std::string& aktif, Dil dil) {
            // No card means the code is not in the analyses, and the typed code is reported as not
            // found.
            const std::optional<json> kart = hesapKarti(a, aktif, s.kod, dil);
            if (!kart) return hataVer(err, Hata{"Hesap bulunamadı", "Account not found", s.kod});
            if (s.json)
                out << kart->dump(2, ' ', false, json::error_handler_t::replace) << '\n';
            else
                kartYaz(out, *kart, dil);
            return 0;
        });
}

} // namespace dengemat
