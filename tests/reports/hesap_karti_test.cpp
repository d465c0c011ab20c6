// The account card through `dengemat hesap --json` and the list through
// `dengemat hesaplar --json`, on three small periods.
#include "app/fiil_hesap.h"
#include "reports/hesap_karti.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analysis/yardimci.h"
#include "ortak/gecici_klasor.h"
#include "workspace/kayitlar_json.h"

namespace dengemat {
namespace {

using nlohmann::json;
using test::satir;

// 2024: an advance (159) that is gone later and a bank overdraft; 2025 and
// 2026 with sales, their cost, a receivable with its sub-accounts and a
// parent row that disagrees with them.
std::vector<Donem> donemler() {
    // Period ids are a, b and c, the last being the latest. In c, the parent 120 row says 1000,
    // while its sub-accounts sum to 300 + 500 = 800.
    return {
        test::donem({satir("102", -100), satir("159", 40), satir("500", 60)}, "a", "2024-12-31"),
        test::donem({satir("102", 50), satir("120.01", 300), satir("120.02", 500),
                     satir("257", -80), satir("253", 500), satir("320", -200), satir("500", -570)},
                    "b", "2025-12-31"),
        test::donem({satir("102", -20), satir("120", 1000, "ALICILAR"), satir("120.01", 300),
                     satir("120.02", 500), satir("257", -90), satir("253", 500), satir("320", -300),
                     satir("500", -590), satir("600", -1000), satir("621", 600), satir("740", 10),
                     satir("900", 5), satir("901", -5)},
                    "c", "2026-12-31"),
    };
}

// Writes each period as its own JSON file in a fresh folder and keeps the paths for the command
// functions.
class HesapFiili : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Donem& d : donemler()) {
            const auto yol = klasor / (d.id + ".json");
            std::ofstream(yol) << donemJsona(d).dump();
            dosyalar.push_back(yol.string());
        }
    }
    // Runs fiilHesap with JSON output for one code and an optional active period id. A nonzero
    // exit returns its error text and exit code in place of the parsed card.
    json kart(const std::string& kod, std::optional<std::string> aktif = std::nullopt) {
        HesapFiiliSecenekleri s;
        s.json = true;
        s.kod = kod;
        s.aktif = std::move(aktif);
        std::ostringstream out;
        std::ostringstream err;
        const int sonuc = fiilHesap(dosyalar, s, out, err);
        if (sonuc != 0) return {{"hata", err.str()}, {"kod", sonuc}};
        return json::parse(out.str());
    }
    // Declared before the file list, and it removes the files with the folder when the test ends.
    test::GeciciKlasor klasor;
    std::vector<std::string> dosyalar;
};

TEST_F(HesapFiili, GeneralFacts) {
    struct Durum {
        const char* kod;
        const char* normal;
        const char* yeri; // start of the place in the statements
    };
    // Each yeri is a prefix and is checked with rfind(..., 0) == 0, that is "starts with".
    for (const Durum& d : std::initializer_list<Durum>{
             {"120", "Borç", "Bilanço → Aktif → 1 Dönen Varlıklar → 12 Ticari Alacaklar"},
             {"320", "Alacak", "Bilanço → Pasif → 3 Kısa Vadeli Yabancı Kaynaklar → 32"},
             {"257", "Alacak", "Bilanço → Aktif → 2 Duran Varlıklar → 25 Maddi Duran Varlıklar"},
             {"621", "Borç", "Gelir tablosu → C. "},
             {"740", "Borç", "Maliyet hesapları (7) — yansıtılınca gelir tablosuna geçer"},
             {"900", "Alacak", "Tablo dışı"},
         }) {
        const json k = kart(d.kod);
        ASSERT_TRUE(k.contains("genel")) << d.kod << k.dump();
        EXPECT_EQ(k["genel"]["normalBakiye"], d.normal) << d.kod;
        EXPECT_EQ(k["genel"]["yeri"].get<std::string>().rfind(d.yeri, 0), 0u)
            << d.kod << ": " << k["genel"]["yeri"];
    }
    // Accounts the periods do not hold have no card; the rule still names them.
    struct Normal {
        const char* kod;
        const char* tr;
    };
    // normalBakiye is called directly, so accounts missing from the periods are covered too.
    for (const Normal& n : std::initializer_list<Normal>{{"120", "Borç"},
                                                         {"320", "Alacak"},
                                                         {"257", "Alacak"},
                                                         {"501", "Borç"},
                                                         {"580", "Borç"},
                                                         {"610", "Borç"},
                                                         {"632", "Borç"},
                                                         {"690", "Alacak"},
                                                         {"691", "Borç"},
                                                         {"711", "Alacak"}})
        EXPECT_EQ(normalBakiye(n.kod).tr, n.tr) << n.kod;
    EXPECT_EQ(tablodakiYeri("691", nullptr).tr.rfind("Gelir tablosu → K. ", 0), 0u);

    // The card for "120.01" is shown under its main account 120. Its balance 800 is 300 + 500 in
    // the last period, and 120 appears in 2 of the 3 periods.
    const json c = kart("120.01");
    EXPECT_EQ(c["genel"]["kod"], "120");
    EXPECT_EQ(c["genel"]["bakiyeMetni"], "800,00");
    EXPECT_EQ(c["genel"]["bulunduguDonemMetni"], "2 / 3");
    // Moving by main codes, 120 sits between 102 and 159, and the list runs from 102 to 901.
    EXPECT_EQ(c["gezinti"], json::parse(R"({"ilk":"102","onceki":"102","sonraki":"159",
                                            "son":"901"})"));
    // An empty code ends with exit code 2. An unknown code ends with a bilingual "not found"
    // error.
    EXPECT_EQ(kart("")["kod"], 2);
    EXPECT_EQ(
        kart("999")["hata"].get<std::string>().rfind("Hesap bulunamadı / Account not found", 0),
        0u);
}

TEST_F(HesapFiili, AnAccountOnlyInAnEarlierPeriod) {
    // 159 exists only in period a, so the current balance is null and shown as "—".
    const json k = kart("159");
    EXPECT_EQ(k["genel"]["bakiyeMetni"], "—");
    EXPECT_TRUE(k["genel"]["bakiye"].is_null());
    EXPECT_EQ(k["altHesaplar"]["bos"], "Bu dönemde bakiye yok.");
    const json& satirlar = k["donemBakiyeleri"]["satirlar"];
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_EQ(satirlar[0]["bakiyeMetni"], "40,00");
    EXPECT_EQ(satirlar[1]["bakiyeMetni"], "—");
    // 40 to nothing is a -100 % change. The next step, from an absent balance, shows "—", and the
    // last row is marked as the reference.
    EXPECT_EQ(satirlar[1]["degisimMetni"], "%-100,0");
    EXPECT_EQ(satirlar[2]["degisimMetni"], "—") << "no change from zero";
    EXPECT_TRUE(satirlar[2]["referans"].get<bool>());
}

TEST_F(HesapFiili, HistorySubAccountsFiguresRatiosAndFindings) {
    // 102: -100 → 50 is +150 %, measured on the size of the negative start.
    const json banka = kart("102");
    const json& b = banka["donemBakiyeleri"]["satirlar"];
    // (50 - (-100)) / |-100| = 1.5.
    EXPECT_NEAR(b[1]["degisim"].get<double>(), 1.5, 1e-12);
    EXPECT_TRUE(b[0]["eksi"].get<bool>());
    // -100 is the largest size among -100, 50 and -20, so its bar is full at 1.0.
    EXPECT_DOUBLE_EQ(b[0]["cubuk"].get<double>(), 1.0);
    // The overdraft is a finding on the bank account.
    ASSERT_EQ(banka["bulgular"]["sayi"], 1u);
    // The one finding is a warning. In the latest period the bank balance is -20.
    EXPECT_EQ(banka["bulgular"]["satirlar"][0]["seviye"], "uyari");

    // The parent row says 1,000, its sub-accounts 800.
    const json alici = kart("120");
    EXPECT_EQ(alici["altHesaplar"]["sayi"], 2u);
    // The second sub-account holds 500 of 800, which is 62.5 %.
    EXPECT_EQ(alici["altHesaplar"]["satirlar"][1]["payMetni"], "%62,5");
    EXPECT_EQ(alici["altHesaplar"]["tutarsizlik"],
              "Mizandaki ana hesap satırı alt hesaplar toplamını tutmuyor: 1.000,00 ≠ 800,00");
    std::vector<std::string> alanlar;
    for (const json& t : alici["etki"]["tutarlar"])
        alanlar.push_back(t["alan"]);
    EXPECT_EQ(alanlar, (std::vector<std::string>{"ticariAlacak", "donenVarlik", "toplamAktif"}));
    EXPECT_EQ(alici["etki"]["sayi"], 10u);
    std::vector<std::string> oranlar;
    for (const json& o : alici["etki"]["oranlar"])
        oranlar.push_back(o["id"]);
    for (const char* id : {"cariOran", "asitTest", "alacakGun", "nakitDonusum"})
        EXPECT_NE(std::find(oranlar.begin(), oranlar.end(), id), oranlar.end()) << id;

    // The only cost-of-sales account carries all of it: 100 %, not −100 %.
    const json smm = kart("621");
    // Being the only cost-of-sales account, 621 holds the whole amount and its share is +100 %.
    EXPECT_EQ(smm["etki"]["sayi"], 11u);
    EXPECT_EQ(smm["etki"]["tutarlar"][0]["alan"], "smm");
    EXPECT_EQ(smm["etki"]["tutarlar"][0]["payMetni"], "%100,0");
    EXPECT_EQ(smm["bulgular"]["bos"], "Bu hesap için bulgu yok");
}

TEST_F(HesapFiili, TheListAndItsSearch) {
    HesapFiiliSecenekleri s;
    s.json = true;
    s.sutun = "son";
    s.islec = "buyuk";
    s.ara = "1.000,5";
    s.aktif = "b";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(fiilHesaplar(dosyalar, s, out, err), 0) << err.str();
    const json j = json::parse(out.str());
    // With period b active, no balance exceeds 1.000,5: the largest is 500.
    ASSERT_EQ(j.size(), 0u) << "2025's largest balance is 500" << j.dump();
    s.aktif.reset();
    // Without an active period the list uses the latest one. Over 500, 120 shows 800, the
    // sub-account sum and not the 1000 row, and 621 shows 600. 253 at exactly 500 is excluded.
    s.ara = "500";
    s.sirala = "son:azalan";
    std::ostringstream out2;
    ASSERT_EQ(fiilHesaplar(dosyalar, s, out2, err), 0) << err.str();
    const json j2 = json::parse(out2.str());
    ASSERT_EQ(j2.size(), 2u);
    EXPECT_EQ(j2[0]["kod"], "120");
    EXPECT_EQ(j2[0]["son"], 800.0);
    EXPECT_EQ(j2[0]["donemSayisi"], 2);
    EXPECT_EQ(j2[1]["kod"], "621");
    s.sutun = "yok";
    // An unknown column name ends with exit code 2.
    EXPECT_EQ(fiilHesaplar(dosyalar, s, out2, err), 2);
}

} // namespace
} // namespace dengemat
