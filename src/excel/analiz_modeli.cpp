/*
 * Turns a list of periods into a three-table analysis model: trial-balance lines (mizan), one row
 * per account (hesap) and one per period (donem), joined by account code and by period name.
 * modelKur first refuses periods whose trimmed, case-folded names coincide, then calls
 * modelTablolariKur and attaches the measures. modelTablolariKur resolves each period with
 * mizanCoz, writes its leaf lines, adds computed 5DK and 7NT lines, and collects every code seen
 * into a sorted map from which the hesap rows are built after all periods are read. All table,
 * column and fixed texts are localized through modelAdi for the chosen language.
 */
#include "excel/analiz_modeli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "analysis/gelir_tablosu.h"
#include "excel/model_adlari.h"
#include "excel/olcu_katalogu.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/hesap_plani.h"
#include "workspace/kod.h"
#include "workspace/metin.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// Every table, column and label name passes through here, so the names used in the relationships
// match those given to the tables.
std::string ad(std::string_view anahtar, Dil dil) {
    return std::string(modelAdi(anahtar, dil));
}

// Trims only space, tab, newline and carriage return.
std::string_view kirp(std::string_view s) {
    const auto bos = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && bos(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && bos(s.back()))
        s.remove_suffix(1);
    return s;
}

// A missing amount becomes an empty cell, not zero.
ModelHucresi sayiHucresi(std::optional<double> x) {
    if (!x) return std::monostate{};
    return *x;
}

// The side label of an account class.
std::string_view tarafAnahtari(char sinif) {
    // Decided by the code's first character; class 8 or any other character falls to "serbest".
    switch (sinif) {
    case '1':
    case '2':
        return "aktif";
    case '3':
    case '4':
    case '5':
        return "pasif";
    case '6':
        return "gelirTablosu";
    case '7':
        return "maliyet";
    case '9':
        return "nazim";
    default:
        return "serbest";
    }
}

// "1 Dönen Varlıklar"; the digit alone for a class the chart does not know.
std::string bolumMetni(const std::string& sinif, Dil dil) {
    if (sinifTanimlari().count(sinif) == 0) return sinif;
    return sinif + " " + sinifAdi(sinif, dil);
}

std::string grupMetni(const std::string& grupKodu, Dil dil) {
    const GrupTanimi g = grupTanimiBul(grupKodu);
    return grupKodu + " " + (dil == Dil::en ? g.en : g.tr);
}

// Hesap row: code, name, group code, group, class, section, side, IS letter,
// IS line, IS group, contra.
std::vector<ModelHucresi> hesapSatiri(const std::string& kod, const std::string& trAdi, Dil dil) {
    // The English name always comes from the chart; the Turkish one prefers the trial-balance name
    // and falls back to the chart's.
    const HesapTanimi tanim = hesapTanimiBul(kod);
    const std::string isim = dil == Dil::en ? tanim.en : (trAdi.empty() ? tanim.tr : trAdi);
    const std::string grupKodu = kod.substr(0, 2);
    const std::string sinif = kod.substr(0, 1);
    std::vector<ModelHucresi> satir{kod,
                                    kod + " " + isim,
                                    grupKodu,
                                    grupMetni(grupKodu, dil),
                                    sinif,
                                    bolumMetni(sinif, dil),
                                    ad(tarafAnahtari(kod.front()), dil)};
    // The three income-statement cells are filled only for accounts mapped to a line; otherwise
    // three empty cells keep the row at the table's eleven columns.
    if (const auto kalem = hesabinGelirKalemi(kod)) {
        satir.emplace_back(std::string(kalem->kod));
        satir.emplace_back(std::string(kalem->kod) + " " +
                           std::string(dil == Dil::en ? kalem->en : kalem->tr));
        satir.emplace_back(std::string(gtGrubu(kalem->kod, dil).value_or("")));
    } else {
        satir.insert(satir.end(), 3, std::monostate{});
    }
    // The last column says whether the chart marks the account as contra.
    satir.emplace_back(ad(tanim.ters ? "evet" : "hayir", dil));
    return satir;
}

// Fixed hesap row for the computed period result: group 59, class 5, liability side, and no
// income-statement line.
std::vector<ModelHucresi> donemKarRow(Dil dil) {
    const std::string isim = dil == Dil::en
                                 ? "5DK Profit/Loss for the Period (from income statement)"
                                 : "5DK Dönem Kârı/Zararı (gelir tablosundan)";
    return {std::string("5DK"), isim,
            std::string("59"),  grupMetni("59", dil),
            std::string("5"),   bolumMetni("5", dil),
            ad("pasif", dil),   std::monostate{},
            std::monostate{},   std::monostate{},
            ad("hayir", dil)};
}

// Fixed hesap row for net class-7 costs not yet moved to class 6, shown on income-statement line
// E.
std::vector<ModelHucresi> maliyetRow(Dil dil) {
    const bool en = dil == Dil::en;
    const auto e = gelirKalemiAdi("E");
    return {std::string("7NT"),
            std::string(en ? "7NT Unallocated class-7 costs (net)"
                           : "7NT Yansıtılmamış 7. sınıf maliyet (net)"),
            std::string("7N"),
            std::string(en ? "7N Unallocated costs" : "7N Yansıtılmamış maliyet"),
            std::string("7"),
            bolumMetni("7", dil),
            ad("gelirTablosu", dil),
            std::string("E"),
            "E " + std::string(en ? e->en : e->tr),
            std::string(gtGrubu("E", dil).value_or("")),
            ad("hayir", dil)};
}

// Year from the first four characters of the end date: "2023-12-31" gives 2023; non-digits there,
// or a parsed zero, give an empty cell.
ModelHucresi yilHucresi(const std::string& bitis) {
    int yil = 0;
    const char* son = bitis.data() + std::min<std::size_t>(4, bitis.size());
    const auto [p, hata] = std::from_chars(bitis.data(), son, yil);
    if (hata != std::errc() || p != son || yil == 0) return std::monostate{};
    return static_cast<double>(yil);
}

ModelTablosu tabloYap(std::string_view anahtar, Dil dil,
                      std::initializer_list<std::pair<std::string_view, SutunTuru>> sutunlar) {
    ModelTablosu t{ad(anahtar, dil), {}, {}};
    for (const auto& [s, tur] : sutunlar)
        t.sutunlar.push_back({ad(s, dil), tur});
    return t;
}

} // namespace

AnalizModeli modelTablolariKur(const std::vector<Donem>& donemler, Dil dil) {
    using enum SutunTuru;
    AnalizModeli model;
    model.dil = dil;
    // Periods are sorted first, so `sira` below is the position in this sorted order and later
    // periods' names overwrite earlier ones in `kodlar`.
    model.donemler = donemSirala(donemler);
    ModelTablosu mizan = tabloYap("mizan", dil,
                                  {{"mDonem", metin},
                                   {"hesapKodu", metin},
                                   {"altKod", metin},
                                   {"altAd", metin},
                                   {"borc", ondalik},
                                   {"alacak", ondalik},
                                   {"bakiye", ondalik},
                                   {"tutar", ondalik},
                                   {"kaynak", metin}});
    ModelTablosu hesap = tabloYap("hesap", dil,
                                  {{"hesapKodu", metin},
                                   {"hesapAd", metin},
                                   {"grupKodu", metin},
                                   {"grup", metin},
                                   {"sinif", metin},
                                   {"bolum", metin},
                                   {"taraf", metin},
                                   {"gtKod", metin},
                                   {"gtKalem", metin},
                                   {"gtGrup", metin},
                                   {"duzenleyici", metin}});
    ModelTablosu donem = tabloYap("donem", dil,
                                  {{"dDonem", metin},
                                   {"tarih", tarih},
                                   {"yil", tamsayi},
                                   {"ay", tamsayi},
                                   {"sira", tamsayi},
                                   {"demo", metin}});

    // Room for each period's input rows plus at most two computed lines; only a capacity hint.
    std::size_t satirSayisi = 0;
    for (const Donem& d : model.donemler)
        satirSayisi += d.satirlar.size() + 2;
    mizan.satirlar.reserve(satirSayisi);
    std::map<std::string, std::string> kodlar; // code → its Turkish name, latest period
    const std::string mizanKaynak = ad("mizanKaynak", dil);
    const std::string hesaplanan = ad("hesaplanan", dil);
    for (std::size_t sira = 0; sira < model.donemler.size(); ++sira) {
        const Donem& d = model.donemler[sira];
        const HesapCozumu cozum = mizanCoz(d.satirlar);
        double s6 = 0;
        double s7 = 0;
        for (const auto& [kod, h] : cozum.hesaplar) {
            // operator[] inserts the code even when its name is empty, so every account seen in
            // any period gets a hesap row.
            auto& isim = kodlar[kod];
            if (!h.ad.empty()) isim = h.ad;
            // Classes 1 and 2 keep the balance's sign and all others are flipped: a balance of
            // -1000 on a class-3 account gives a `tutar` of 1000.
            const double isaret = h.sinif == "1" || h.sinif == "2" ? 1.0 : -1.0;
            if (h.sinif == "6") s6 += h.bakiye;
            if (h.sinif == "7") s7 += h.bakiye;
            for (const MizanSatiri& yaprak : h.altlar) {
                // A leaf whose code, once dots are removed, equals the account shows the account
                // code; deeper sub-accounts keep their own code.
                const std::string altKod = kodNoktasiz(yaprak.kod) == kod ? kod : yaprak.kod;
                // A leaf without a name takes the account's name.
                mizan.satirlar.push_back({d.ad, kod, altKod, yaprak.ad.empty() ? h.ad : yaprak.ad,
                                          sayiHucresi(yaprak.borc), sayiHucresi(yaprak.alacak),
                                          yaprak.bakiye, kurusaYuvarla(yaprak.bakiye * isaret),
                                          mizanKaynak});
            }
        }
        // The result carried into equity while the income accounts are
        // still open, and the class-7 costs not yet moved to class 6.
        const double p = kurusaYuvarla(-(s6 + s7));
        // p is the negated sum of classes 6 and 7: s6 = -5000 and s7 = 1200 give p = 3800, written
        // as balance -3800 and amount 3800; sub-cent results are skipped.
        if (std::fabs(p) > 0.005) {
            mizan.satirlar.push_back({d.ad, std::string("5DK"), std::string("5DK"),
                                      std::monostate{}, std::monostate{}, std::monostate{}, -p, p,
                                      hesaplanan});
            // try_emplace adds the code once with an empty name and never overwrites, so a single
            // period with a result is enough for its hesap row.
            kodlar.try_emplace("5DK");
        }
        if (std::fabs(s7) > 0.005) {
            // s7 = 1200 gives q = -1200: balance 1200 and amount -1200.
            const double q = kurusaYuvarla(-s7);
            mizan.satirlar.push_back({d.ad, std::string("7NT"), std::string("7NT"),
                                      std::monostate{}, std::monostate{}, std::monostate{}, -q, q,
                                      hesaplanan});
            kodlar.try_emplace("7NT");
        }
        // A missing month or 0 means 12; other values are clamped into 1..12, so 15 gives 12 and
        // -3 gives 1.
        const int ay = std::clamp(d.ay.value_or(12) == 0 ? 12 : d.ay.value_or(12), 1, 12);
        // The order column is one-based: the first sorted period gets 1.
        donem.satirlar.push_back({d.ad, d.bitis, yilHucresi(d.bitis), static_cast<double>(ay),
                                  static_cast<double>(sira + 1),
                                  ad(d.demo ? "evet" : "hayir", dil)});
    }
    // Hesap rows follow the map's code order; 5DK and 7NT take their fixed rows instead of a chart
    // lookup.
    for (const auto& [kod, trAdi] : kodlar) {
        if (kod == "5DK") {
            hesap.satirlar.push_back(donemKarRow(dil));
        } else if (kod == "7NT") {
            hesap.satirlar.push_back(maliyetRow(dil));
        } else {
            hesap.satirlar.push_back(hesapSatiri(kod, trAdi, dil));
        }
    }
    // Links mizan to hesap by account code and to donem by period name; a duplicate period name
    // would therefore join two periods' lines to one donem row.
    model.iliskiler = {
        {mizan.ad, ad("hesapKodu", dil), hesap.ad, ad("hesapKodu", dil)},
        {mizan.ad, ad("mDonem", dil), donem.ad, ad("dDonem", dil)},
    };
    // Moved in one by one: a braced list would copy every row.
    model.tablolar.reserve(3);
    model.tablolar.push_back(std::move(mizan));
    model.tablolar.push_back(std::move(hesap));
    model.tablolar.push_back(std::move(donem));
    return model;
}

Sonuc<AnalizModeli> modelKur(const std::vector<Donem>& donemler, Dil dil) {
    // Keys are trimmed and Turkish-lower-cased, so "Ocak " and "ocak" collide; the error lists
    // them as "Ocak ", "ocak".
    std::map<std::string, std::vector<std::string>> katlanmis;
    for (const Donem& d : donemler)
        katlanmis[turkceKucukHarf(kirp(d.ad))].push_back(d.ad);
    for (const auto& [anahtar, adlar] : katlanmis)
        if (adlar.size() > 1) {
            std::string liste;
            for (const std::string& a : adlar)
                liste += (liste.empty() ? "\"" : ", \"") + a + "\"";
            return Hata{"Aynı adı taşıyan dönemler modelde birleşirdi; birini yeniden adlandırın",
                        "Periods of the same name would merge in the model; rename one", liste};
        }
    AnalizModeli model = modelTablolariKur(donemler, dil);
    // Measures are added after the tables, built only from the language.
    model.olculer = olculerKur(dil);
    return model;
}

} // namespace dengemat
