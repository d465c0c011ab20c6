// View data for the screens: figures with their display texts, names per
// language, comparison columns and the drill-down sign rule.
#include <gtest/gtest.h>

#include "analysis/gorunum_ortak.h"

#include "analysis/alt_hesaplar.h"
#include "analysis/bilanco_gorunumu.h"
#include "analysis/gelir_gorunumu.h"
#include "analysis/karsilastirma_gorunumu.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using nlohmann::json;
using test::analiz;
using test::satir;

// Builds a trial-balance row with optional debit and credit totals beside the balance, in the
// field order kod, ad, borc, alacak, bakiye. A nullopt total stands for a total the row does not
// carry, which the sub-account texts below treat differently from a zero.
MizanSatiri satirBA(std::string kod, std::optional<double> borc, std::optional<double> alacak,
                    double bakiye, std::string ad = {}) {
    return {std::move(kod), std::move(ad), borc, alacak, bakiye};
}

// Searches depth-first through sides, sections, groups and accounts and returns the first account
// whose code matches. The result refers into the caller's json, so that json must outlive it. An
// unknown code throws, so the test fails with the code named instead of reading a missing element.
const json& hesapBul(const json& gorunum, const std::string& kod) {
    for (const json& taraf : gorunum.at("taraflar"))
        for (const json& bolum : taraf.at("bolumler"))
            for (const json& grup : bolum.at("gruplar"))
                for (const json& hesap : grup.at("hesaplar"))
                    if (hesap.at("kod") == kod) return hesap;
    throw std::runtime_error("no account " + kod);
}

// Keeps the badges in their order, so a comparison checks both the texts and their sequence.
std::vector<std::string> rozetMetinleri(const json& rozetler) {
    std::vector<std::string> sonuc;
    for (const json& r : rozetler)
        sonuc.push_back(r.at("metin"));
    return sonuc;
}

// Assets are 3,000 current (100) plus 1,000 − 400 non-current, 3,600 in all. Liabilities are
// 320.01 and 320.02 (1,000) and 500 (2,200). The unclosed 600/620 result of 1,000 − 600 = 400 goes
// to equity, so the other side is also 3,600 and the sheet balances.
const std::vector<MizanSatiri> kSimdiki = {satir("100", 3000, "Merkez Kasa"),
                                           satir("253", 1000),
                                           satir("257", -400),
                                           satir("320.01", -700, "Tedarikçi A"),
                                           satir("320.02", -300, "Tedarikçi B"),
                                           satir("500", -2200),
                                           satir("600", -1000),
                                           satir("620", 600)};
// The comparison period has no 257 and no 320 sub-accounts, which gives the "absent" and "100 %"
// cases below.
const std::vector<MizanSatiri> kOnceki = {satir("100", 2000), satir("320", -500),
                                          satir("500", -1500)};

TEST(BilancoGorunumu, TurkceKarsilastirmali) {
    const DonemAnalizi simdiki = analiz(kSimdiki, "s", "2026-12-31");
    const DonemAnalizi onceki = analiz(kOnceki, "o", "2025-12-31");
    // The comparison column's label "2025/12" comes from the other period's end date.
    const json g = bilancoGorunumu(simdiki, &onceki, Dil::tr);

    // The second badge carries the 400 of unclosed class 6–7 result worked out above.
    EXPECT_EQ(rozetMetinleri(g.at("rozetler")),
              (std::vector<std::string>{"Bilanço denk",
                                        "Kapanmamış 6–7. sınıf sonucu özkaynağa eklendi: 400,00"}));
    EXPECT_EQ(g.at("sutunlar").at("karsi"), "2025/12");
    EXPECT_EQ(g.at("karsi").at("id"), "o");

    const json& aktif = g.at("taraflar").at(0);
    EXPECT_EQ(aktif.at("baslik"), "Aktif");
    const json& donen = aktif.at("bolumler").at(0);
    EXPECT_EQ(donen.at("etiket"), "1 · Dönen Varlıklar");
    EXPECT_EQ(donen.at("tutarMetni"), "3.000,00");
    // Current assets are 3,000 of the 3,600 total assets, which is 83.33 %. Turkish formatting
    // puts the percent sign first and uses a decimal comma.
    EXPECT_EQ(donen.at("payMetni"), "%83,3");
    EXPECT_EQ(donen.at("karsiMetni"), "2.000,00");
    // (3,000 − 2,000) / 2,000 = 50 %.
    EXPECT_EQ(donen.at("degisimMetni"), "%50,0");
    EXPECT_EQ(donen.at("gruplar").at(0).at("etiket"), "10 Hazır Değerler");

    // Account 100 has no sub-accounts, so it does not expand. Its own name from the trial balance
    // is shown in Turkish.
    const json& kasa = hesapBul(g, "100");
    EXPECT_EQ(kasa.at("ad"), "Merkez Kasa"); // own name in Turkish
    EXPECT_FALSE(kasa.at("acilir").get<bool>());
    EXPECT_TRUE(kasa.at("kart").get<bool>());
    // A contra account shows its amount in parentheses and carries the (−) marker in its label. It
    // has no prior figure, so both the comparison value and the change text are empty.
    const json& amortisman = hesapBul(g, "257");
    EXPECT_EQ(amortisman.at("etiket"), "257 Birikmiş Amortismanlar (−)");
    EXPECT_EQ(amortisman.at("tutarMetni"), "(400,00)");
    EXPECT_TRUE(amortisman.at("karsi").is_null()); // absent in the comparison period
    EXPECT_EQ(amortisman.at("degisimMetni"), "—");
    // The 320.01 and 320.02 rows make 320 expandable. Its liability figure goes from 500 to 1,000,
    // which is a change of 100 %.
    const json& saticilar = hesapBul(g, "320");
    EXPECT_TRUE(saticilar.at("acilir").get<bool>());
    EXPECT_EQ(saticilar.at("degisimMetni"), "%100,0");
    // 5DK is the line that carries the unclosed result into equity. It gets no card.
    const json& sonuc = hesapBul(g, "5DK");
    EXPECT_EQ(sonuc.at("ad"), "Dönem Kârı/Zararı (gelir tablosundan)");
    EXPECT_FALSE(sonuc.at("kart").get<bool>());

    EXPECT_EQ(aktif.at("toplamSatiri").at("etiket"), "AKTİF TOPLAM");
    EXPECT_EQ(aktif.at("toplamSatiri").at("payMetni"), "%100,0");
    EXPECT_EQ(g.at("taraflar").at(1).at("toplamSatiri").at("etiket"), "PASİF TOPLAM");
}

// Assets are 3,000. The other side is 320's 1,000 plus the 1,000 unclosed result, 2,000 in all, so
// the sheet shows a difference of 1,000. The 900 balance of 7 does not enter that difference.
TEST(BilancoGorunumu, IngilizceVeFark) {
    const DonemAnalizi a = analiz({satir("100", 3000, "Merkez Kasa"), satir("320", -1000),
                                   satir("600", -1000), satir("900", 7)});
    const json g = bilancoGorunumu(a, nullptr, Dil::en);
    EXPECT_EQ(rozetMetinleri(g.at("rozetler")),
              (std::vector<std::string>{"Difference 1,000.00",
                                        "Unclosed class 6–7 result added to equity: 1,000.00"}));
    // In English the chart's own name replaces the Turkish account name.
    EXPECT_EQ(hesapBul(g, "100").at("ad"), "Cash on Hand"); // the chart's name in English
    EXPECT_EQ(hesapBul(g, "5DK").at("ad"), "Profit/loss for the period (from income statement)");
    EXPECT_EQ(g.at("taraflar").at(1).at("toplamSatiri").at("etiket"),
              "TOTAL LIABILITIES AND EQUITY");
    // With no comparison period, the column header is null and each comparison text is "—".
    EXPECT_TRUE(g.at("sutunlar").at("karsi").is_null());
    EXPECT_EQ(hesapBul(g, "100").at("karsiMetni"), "—");
    // English formatting puts the percent sign last. Non-current assets are zero here, so their
    // share is 0.0 %.
    EXPECT_EQ(g.at("taraflar").at(0).at("bolumler").at(1).at("payMetni"), "0.0%");

    // With zero total assets there is no base to divide by, so the share text is "—" rather than a
    // percentage.
    const json bos = bilancoGorunumu(analiz({}), nullptr, Dil::tr);
    EXPECT_EQ(bos.at("taraflar").at(0).at("bolumler").at(0).at("payMetni"), "—");
}

// Sub-rows read in the statement's direction: negated where the line's
// amount has the opposite sign to the account's balance.
// A contra line's name carries one marker, at the end, written one way.
TEST(TersIsaretli, OneMarkerWrittenOneWay) {
    // Each pair is an input name and the expected output. An ASCII "(-)" anywhere in the name
    // becomes a single "(−)" at the end, and a name with no marker gets one appended.
    const std::pair<const char*, const char*> durumlar[] = {
        {"Şüpheli Ticari Alacaklar Karşılığı (-)", "Şüpheli Ticari Alacaklar Karşılığı (−)"},
        {"Satış İndirimleri (-) — 612", "Satış İndirimleri — 612 (−)"},
        {"Birikmiş Amortismanlar (−)", "Birikmiş Amortismanlar (−)"},
        {"Accumulated Depreciation", "Accumulated Depreciation (−)"},
    };
    for (const auto& [ad, beklenen] : durumlar)
        EXPECT_EQ(gorunum::tersIsaretli(ad, true), beklenen);
    // When the flag is false the name is returned unchanged, ASCII marker included.
    EXPECT_EQ(gorunum::tersIsaretli("Kasa (-)", false), "Kasa (-)") << "only contra lines";
}

// Asset sub-accounts keep their balance's sign (800, −50; −1,500, 500). Liability and income
// sub-accounts are negated: 320's −700 and 300 become 700 and −300, and 600's −1,000 becomes
// 1,000.
TEST(AltHesaplar, IsaretKurali) {
    const DonemAnalizi a = analiz({
        satirBA("120.01", 900, 100, 800, "Müşteri A"),
        satirBA("120.02", std::nullopt, 50, -50, "Müşteri B"),
        satirBA("102.01", 0, 1500, -1500, "Banka A"),
        satirBA("102.02", 500, 0, 500, "Banka B"),
        satirBA("320.01", 100, 800, -700, "Tedarikçi A"),
        satirBA("320.02", 300, 0, 300, "Tedarikçi B"),
        satirBA("600.01", 0, 1000, -1000, "Yurt içi"),
        satirBA("330", 0, 0, 0),
        satirBA("330.01", 10, 10, 0),
    });
    // Collects the numeric amounts in row order.
    const auto tutarlar = [](const json& satirlar) {
        std::vector<double> sonuc;
        for (const json& s : satirlar)
            sonuc.push_back(s.at("tutar"));
        return sonuc;
    };
    EXPECT_EQ(tutarlar(altHesaplar(a, "120", Dil::tr)), (std::vector<double>{800, -50}));
    // An overdraft stays negative on the asset side: line and balance agree in sign.
    EXPECT_EQ(tutarlar(altHesaplar(a, "102", Dil::tr)), (std::vector<double>{-1500, 500}));
    EXPECT_EQ(tutarlar(altHesaplar(a, "320", Dil::tr)), (std::vector<double>{700, -300}));
    EXPECT_EQ(tutarlar(altHesaplar(a, "600", Dil::tr)), (std::vector<double>{1000}));
    // 330.01 nets its 10 debit against its 10 credit to zero and is still listed once. An unknown
    // code (999) and the synthetic 5DK both give an empty array.
    EXPECT_EQ(tutarlar(altHesaplar(a, "330", Dil::tr)), (std::vector<double>{0}));
    EXPECT_EQ(altHesaplar(a, "999", Dil::tr), json::array());
    EXPECT_EQ(altHesaplar(a, "5DK", Dil::tr), json::array());

    const json tr = altHesaplar(a, "320", Dil::tr).at(0);
    EXPECT_EQ(tr.at("ad"), "Tedarikçi A");
    EXPECT_EQ(tr.at("tutarMetni"), "700,00");
    // Turkish labels the debit and credit totals "B" and "A". English uses "Dr" and "Cr" with
    // English number format.
    EXPECT_EQ(tr.at("borcMetni"), "B 100,00");
    EXPECT_EQ(tr.at("alacakMetni"), "A 800,00");
    const json en = altHesaplar(a, "320", Dil::en).at(0);
    EXPECT_EQ(en.at("borcMetni"), "Dr 100.00");
    EXPECT_EQ(en.at("alacakMetni"), "Cr 800.00");
    // 120.02 has no debit total, so neither total text is given. Its −50 appears as (50,00).
    const json eksik = altHesaplar(a, "120", Dil::tr).at(1);
    EXPECT_TRUE(eksik.at("borcMetni").is_null()); // only shown when both totals exist
    EXPECT_EQ(eksik.at("tutarMetni"), "(50,00)");
}

TEST(GelirGorunumu, TabloVeRozetler) {
    // donemleriAnalizEt takes every period at once. Each donem carries an id, an end date and a
    // month count: 12 for "o" and 6 for "s".
    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt({
        test::donem({satir("600", -800), satir("620", 500)}, "o", "2025-12-31", 12),
        test::donem({satir("600", -1000), satir("620", 600), satir("690", 5), satir("710", 50)},
                    "s", "2026-06-30", 6),
    });
    // The current period is hepsi[1] and the prior period is hepsi[0]. The badges give the month
    // count, the closing entry from 690, class 7's 50 left unallocated, and the 6 / 12 mismatch.
    const json g = gelirGorunumu(hepsi, hepsi[1], &hepsi[0], {}, Dil::tr);
    EXPECT_EQ(rozetMetinleri(g.at("rozetler")),
              (std::vector<std::string>{
                  "6 ay · 2026/06", "Kapanış kaydı var (690/692)", "Yansıtılmamış 7. sınıf: 50,00",
                  "Dönemler farklı ay sayısında (6 / 12) — karşılaştırma dikkatle okunmalı"}));
    EXPECT_EQ(g.at("onceki").at("id"), "o");
    std::string anahtarlar;
    for (const json& s : g.at("gelir").at("satirlar"))
        anahtarlar += s.at("anahtar").get<std::string>() + " ";
    // Only lines holding accounts appear: A, C, E from 710 and L from 690. Every subtotal is
    // listed, including olaganKar even though no line F–H comes before it.
    EXPECT_EQ(anahtarlar,
              "kA netSatis kC brutKar kE faaliyetKari olaganKar kL vergiOncesi netKar ");
    const json& a = g.at("gelir").at("satirlar").at(0);
    EXPECT_EQ(a.at("etiket"), "A. Brüt Satışlar");
    // Shares are taken against the period's own net sales, here 1,000 / 1,000.
    EXPECT_EQ(a.at("payMetni"), "%100,0");
    EXPECT_EQ(a.at("karsiMetni"), "800,00");
    const json& c = g.at("gelir").at("satirlar").at(2);
    EXPECT_EQ(c.at("tutarMetni"), "(600,00)");
    // Cost −600 / 1,000 = −60 %. The prior period's share is −500 / 800 = −62.5 %.
    EXPECT_EQ(c.at("payMetni"), "%-60,0");
    EXPECT_EQ(c.at("karsiPayMetni"), "%-62,5");
    EXPECT_EQ(c.at("hesaplar").at(0).at("etiket"), "620 Satılan Mamuller Maliyeti (−)");
    EXPECT_EQ(c.at("hesaplar").at(0).at("karsiMetni"), "(500,00)");
    EXPECT_EQ(g.at("gelir").at("sutunlar").at("karsi"), "2025/12");
    EXPECT_EQ(g.at("sekmeler").at(1).at("baslik"), "Satışların maliyeti");
}

// The cost-of-sales tab and the EBITDA card inside the screen; without a
// prior period ending where the period starts, both say why first.
TEST(GelirGorunumu, MaliyetSekmesiVeFavokKarti) {
    // "mar" (3 months to 2026-03-31) does not end where "jun" (6 months to 2026-06-30) begins,
    // 2025-12-31, so it cannot serve as the prior period.
    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt({
        test::donem({satir("153", 130), satir("257", -1075)}, "mar", "2026-03-31", 3),
        test::donem({satir("153", 150), satir("621", 500), satir("600", -900), satir("257", -1150),
                     satir("770.01", 20, "Amortisman gideri")},
                    "jun", "2026-06-30", 6),
    });
    // No prior period is passed, and the first option holds no codes, so nothing is marked.
    const json g = gelirGorunumu(hepsi, hepsi[1], nullptr, {{}, std::nullopt}, Dil::en);
    EXPECT_TRUE(g.at("onceki").is_null());
    const json& smm = g.at("smm");
    EXPECT_EQ(rozetMetinleri(smm.at("rozetler")),
              (std::vector<std::string>{"2026/06", "No prior period: opening inventories unknown",
                                        "Ties to income statement group 62"}));
    const std::string neden = "Opening inventories and the change in accumulated depreciation need "
                              "the period ending 2025-12-31; 2026/03 (2026-03-31) does not end "
                              "where this period starts, so it was not used as the prior period.";
    EXPECT_EQ(smm.at("notlar").at(0), neden);
    EXPECT_EQ(smm.at("notlar").at(1),
              "Opening inventories are unknown because no prior period was provided.");
    EXPECT_EQ(smm.at("alislarGirdisi").at("yerTutucu"), "0.00");
    // The opening-inventories row has no figure: it shows "—" and an "unknown" chip. Row 0 is a
    // heading row.
    const json& acilis = smm.at("satirlar").at(1);
    EXPECT_EQ(acilis.at("id"), "ticariAcilis");
    EXPECT_EQ(acilis.at("tutarMetni"), "—");
    EXPECT_EQ(acilis.at("cipler"), json::array({"unknown"}));
    EXPECT_TRUE(smm.at("satirlar").at(0).at("baslik").get<bool>());

    const json& favok = g.at("favok");
    EXPECT_EQ(favok.at("notlar").at(0), neden);
    // With no marked depreciation account there is no EBITDA figure and the method is "yok". The
    // card offers 770.01, which carries the name "Amortisman gideri", as a suggestion.
    EXPECT_EQ(favok.at("favokMetni"), "—");
    EXPECT_EQ(favok.at("yontem"), "yok");
    EXPECT_TRUE(favok.at("rozetler").at(2).at("zayif").get<bool>());
    EXPECT_EQ(favok.at("isaretli").at("oneriler").at(0).at("kod"), "770.01");

    // Marked: the card shows the figures, badges and inputs.
    const json isaretli =
        gelirGorunumu(hepsi, hepsi[1], nullptr, {{"770.01"}, std::nullopt}, Dil::tr).at("favok");
    EXPECT_EQ(isaretli.at("favokMetni"), "400,00");
    EXPECT_EQ(isaretli.at("rozetler").at(0).at("deger"), "%44,44");
    EXPECT_EQ(isaretli.at("rozetler").at(1).at("metin"), "yıllık (×12/6)");
    EXPECT_EQ(isaretli.at("rozetler").at(1).at("deger"), "800,00");
    EXPECT_EQ(isaretli.at("tablo").back().at("etiket"), "770.01 Amortisman gideri");
    // Once 770.01 is marked it leaves the suggestions and is listed among the marked codes.
    EXPECT_TRUE(isaretli.at("isaretli").at("oneriler").empty());
    EXPECT_EQ(isaretli.at("isaretli").at("kodlar"), json::array({"770.01"}));
}

TEST(KarsilastirmaGorunumu, Durumlar) {
    const std::vector<DonemAnalizi> tek = donemleriAnalizEt({test::donem({}, "a")});
    // With a single period there is nothing to compare, and a message takes the place of the
    // tables.
    EXPECT_EQ(karsilastirmaGorunumu(tek, &tek[0], nullptr, Dil::en).at("mesaj"),
              "Load a second trial balance to compare periods.");

    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt({
        test::donem({satir("100", 100), satir("600", -100)}, "a", "2025-12-31", 12),
        test::donem({satir("100", 300), satir("600", -300)}, "b", "2026-06-30", 6),
        test::donem({}, "c", "2026-09-30", 9),
    });
    // With no second period chosen, the state is "secim" and the options list the other two
    // periods.
    const json secim = karsilastirmaGorunumu(hepsi, &hepsi[1], nullptr, Dil::tr);
    EXPECT_EQ(secim.at("durum"), "secim");
    EXPECT_EQ(secim.at("mesaj"), "Karşılaştırılacak dönemi seçin");
    EXPECT_EQ(secim.at("secenekler").size(), 2u);

    // The periods are passed with "a" first, yet "a" ends earlier and so is reported as the prior.
    // The warning names the months in the order prior, current: 12 and 6.
    const json hazir = karsilastirmaGorunumu(hepsi, &hepsi[0], &hepsi[1], Dil::tr);
    EXPECT_EQ(hazir.at("durum"), "hazir");
    EXPECT_EQ(hazir.at("onceki").at("id"), "a");
    EXPECT_EQ(hazir.at("uyari"), "Gelir tabloları 12 ve 6 ayı kapsıyor — gelir kalemlerinin yatay "
                                 "değişimi aynı süreyi karşılaştırmıyor.");
    // The tables come in the order assets, liabilities, income statement. Balance-sheet shares are
    // headed "% TA" and income shares "% NS".
    const json& aktif = hazir.at("tablolar").at(0);
    EXPECT_EQ(aktif.at("baslik"), "Aktif — yatay ve dikey");
    EXPECT_EQ(aktif.at("sutunlar").at("dikeySimdiki"), "% TA 2026/06");
    EXPECT_EQ(aktif.at("satirlar").back().at("anahtar"), "aktifToplam");
    EXPECT_EQ(hazir.at("tablolar").at(1).at("satirlar").back().at("anahtar"), "pasifToplam");
    const json& gelir = hazir.at("tablolar").at(2);
    EXPECT_EQ(gelir.at("sutunlar").at("dikeyOnceki"), "% NS 2025/12");
    const json& a = gelir.at("satirlar").at(0);
    EXPECT_EQ(a.at("ad"), "A. Brüt Satışlar");
    // Gross sales go from 100 to 300: a difference of 200, or 200 %.
    EXPECT_EQ(a.at("farkMetni"), "200,00");
    EXPECT_EQ(a.at("degisimMetni"), "%200,0");
}

} // namespace
} // namespace dengemat
