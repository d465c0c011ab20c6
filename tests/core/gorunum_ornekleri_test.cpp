// The answers the screens read, taken from the real commands in
// representative states and written as <command>.<case>.json into the
// folder named by DENGEMAT_GORUNUM_ORNEKLERI. The front end's type check
// declares each against the view type it expects for that command, so a
// member renamed on either side fails the tests.
#include "komut_ortami.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace dengemat {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Without the variable the samples go to a folder of their own and are
// dropped, so the test also runs by hand.
fs::path ornekKlasoru() {
    // Runs the real commands in chosen states and writes each answer as <command>.<case>.json,
    // indented by 2, into one folder that a global environment empties before the tests. The tests
    // move through fixed sequences: a new start with companies and backups, the two-period sample
    // company, and imports of files and pasted rows. Later calls depend on state left by earlier
    // ones in the same test. The static fallback folder is made on the first call and kept for the
    // whole run, so every sample of a run lands in the same place.
    static const test::GeciciKlasor yedek;
    const char* ortam = std::getenv("DENGEMAT_GORUNUM_ORNEKLERI");
    // An empty variable counts as unset.
    return ortam != nullptr && *ortam != '\0' ? fs::path(ortam) : yedek.yol();
}

// Samples of an earlier run would be checked against the types of this one.
class KlasoruTemizle : public ::testing::Environment {
public:
    // Runs once before any test; remove_all followed by create_directories leaves an empty folder
    // whether or not one existed.
    void SetUp() override {
        fs::remove_all(ornekKlasoru());
        fs::create_directories(ornekKlasoru());
    }
};
// gtest takes ownership of the environment; the pointer is kept only so that the registration runs
// during static initialisation.
[[maybe_unused]] const auto* const temizlik =
    ::testing::AddGlobalTestEnvironment(new KlasoruTemizle);

// Headers the engine maps by itself; sub-accounts with both totals and a
// depreciation expense to suggest.
const std::string kMizanDosyasi = "Hesap Kodu;Hesap Adı;Borç;Alacak\n"
                                  "100;Kasa;1.000,00;250,00\n"
                                  "120.01;Müşteri A;800,00;300,00\n"
                                  "120.02;Müşteri B;400,00;100,00\n"
                                  "500;Sermaye;0;1.670,00\n"
                                  "770.05;Amortisman Giderleri;120,00;0\n";
// Amount columns no synonym names: the mapping is left to the user.
const std::string kEslenmemisDosya = "Kod;Açıklama;Tutar1;Tutar2\n"
                                     "100;Kasa;1.000,00;250,00\n"
                                     "320;Satıcılar;0;750,00\n";

class GorunumOrnekleri : public test::KomutOrtami {
protected:
    // On failure this records a non-fatal failure and returns null, so the test continues and the
    // sample for that case is written as null.
    json calistir(const std::string& ad, const KomutIstegi& istek) {
        auto sonuc = tablo.calistir(ad, istek);
        if (!sonuc) {
            ADD_FAILURE() << ad << ": " << sonuc.hata().metin();
            return nullptr;
        }
        // std::get throws if the command answered with raw bytes instead of JSON.
        return std::get<json>(*sonuc);
    }

    json cagir(const std::string& ad, json arg = json::object()) {
        return calistir(ad, KomutIstegi{std::move(arg), std::nullopt, {}});
    }

    // Keeps a command's answer as its sample `durum`.
    static json yaz(const std::string& ad, const std::string& durum, json cevap) {
        // The environment created the folder beforehand; without it the stream would fail and
        // good() below would report the case.
        std::ofstream dosya(ornekKlasoru() / (ad + "." + durum + ".json"));
        dosya << cevap.dump(2);
        EXPECT_TRUE(dosya.good()) << ad << "." << durum;
        return cevap;
    }

    json ornek(const std::string& ad, const std::string& durum, json arg = json::object()) {
        return yaz(ad, durum, cagir(ad, std::move(arg)));
    }

    // mizan_oku takes the file content as the raw body and the file name in the "dosya-adi"
    // header.
    json dosyaOku(const std::string& ad, const std::string& icerik, const std::string& durum) {
        return yaz("mizan_oku", durum,
                   calistir("mizan_oku", KomutIstegi{json::object(), icerik, {{"dosya-adi", ad}}}));
    }
};

TEST_F(GorunumOrnekleri, ShellCompaniesAndBackupsOfANewStart) {
    // A fresh shell has no periods; its active company id is reused for the saves, selections and
    // deletion below.
    const json kabuk = ornek("kabuk_durumu", "bos");
    EXPECT_TRUE(kabuk["donemler"].empty());
    const std::string id = kabuk["aktifFirma"];
    ornek("uygulama_bilgisi", "surum");
    // Cancelling job 99, which is not running, answers false.
    EXPECT_EQ(ornek("islem_iptal", "calismayan", {{"is", 99}}), false);
    ornek("ayar_degistir", "tema", {{"tema", "koyu"}});
    ornek("mizan_durumu", "bos");
    EXPECT_FALSE(ornek("pano_ekrani", "bos")["bos"].is_null());
    EXPECT_FALSE(ornek("parola_denetle", "zayif", {{"parola", "abcdefgh"}})["kural"].is_null());
    EXPECT_TRUE(
        ornek("parola_denetle", "guclu", {{"parola", "Mizan-2026-Analiz!"}})["kural"].is_null());

    ornek("firma_onerilen_yol", "ilk", {{"id", id}});
    // Saving without a path asks for one (yol_gerekli); the same call with a path saves
    // (kaydedildi), and that file is then opened.
    EXPECT_EQ(ornek("firma_kaydet", "yol_gerekli", {{"id", id}})["durum"], "yol_gerekli");
    const std::string yol = (klasor / "Firmam.dengemat").string();
    EXPECT_EQ(ornek("firma_kaydet", "kaydedildi", {{"id", id}, {"yol", yol}})["durum"],
              "kaydedildi");
    EXPECT_EQ(ornek("firma_dosyasi_ac", "acildi", {{"yol", yol}})["durum"], "acildi");

    const json yeni = ornek("firma_ekle", "yeni", {{"ad", "Yeni Ticaret"}, {"vkn", "1234567890"}});
    ASSERT_EQ(yeni["ad"], "Yeni Ticaret");
    ornek("firma_sec", "yeni", {{"id", yeni["id"]}});
    cagir("firma_sec", {{"id", id}});
    ornek("firma_sil", "yeni", {{"id", yeni["id"]}});
    // A database on disk the list does not name, next to the deleted one.
    cagir("vt_firma_yaz", {{"id", "disarida"}, {"json", R"({"donemler": []})"}});
    // After the deletion and the unlisted database write, the recovery list holds exactly one
    // deleted entry and one database not in the list.
    const json kurtarma = ornek("kurtarma_listesi", "dolu");
    ASSERT_EQ(kurtarma["silinenler"].size(), 1u);
    ASSERT_EQ(kurtarma["listedeYok"].size(), 1u);
    ornek("kurtarma_geri_getir", "silinen", {{"dosya", kurtarma["silinenler"][0]["id"]}});
    ornek("kurtarma_listeye_ekle", "disarida", {{"id", "disarida"}});

    ornek("yedek_ayarlari", "ilk");
    EXPECT_TRUE(ornek("otomatik_yedek", "kapali").is_null());
    ornek("yedek_ayarla", "otomatik",
          {{"otomatik", true}, {"klasor", (klasor / "Yedek").string()}, {"parolali", false}});
    // Taking a backup writes at least one file, after which the settings report a last backup.
    EXPECT_FALSE(ornek("yedek_al", "ilk")["yazilanlar"].empty());
    EXPECT_FALSE(ornek("yedek_ayarlari", "alinmis")["son"].is_null());
}

TEST_F(GorunumOrnekleri, StatementsOfTheSampleCompany) {
    ornek("ornek_yukle", "iki");
    const json kabuk = ornek("kabuk_durumu", "ornek");
    ASSERT_EQ(kabuk["donemler"].size(), 2u);
    // donemler[0] is used as the prior period and [1] as the later one throughout.
    const std::string onceki = kabuk["donemler"][0]["id"];
    const std::string sonraki = kabuk["donemler"][1]["id"];

    // Until a comparison period is chosen, the balance sheet has a null karsi.
    EXPECT_TRUE(ornek("bilanco_ekrani", "tekDonem")["karsi"].is_null());
    // The unreadable purchases "abc" come back as an error under alislarGirdisi, not as a failed
    // command.
    const json gelir = ornek("gelir_ekrani", "okunamayanAlislar", {{"alislar", "abc"}});
    EXPECT_TRUE(gelir["smm"]["alislarGirdisi"].contains("hata"));
    EXPECT_EQ(ornek("karsilastirma_ekrani", "secim")["durum"], "secim");
    EXPECT_FALSE(ornek("alt_hesaplar", "altHesapli", {{"kod", "102"}}).empty());
    EXPECT_EQ(ornek("oranlar_ekrani", "ornek")["gruplar"].size(), 4u);
    EXPECT_TRUE(ornek("denetim_ekrani", "ornek")["erken"]["yetersizMetni"].is_null());
    const json nakit = ornek("nakit_akis_ekrani", "ornek");
    EXPECT_EQ(nakit["donemler"]["onceki"], onceki);
    EXPECT_FALSE(nakit["tablo"].is_null());
    EXPECT_FALSE(ornek("nakit_akis_ekrani", "ayni", {{"onceki", sonraki}, {"simdiki", sonraki}})
                     ["ayni"]
                         .is_null());
    EXPECT_EQ(ornek("pano_ekrani", "ornek")["kutular"].size(), 8u);
    const json excel = ornek("excel_ekrani", "ornek", {{"firma", "A/B*C"}, {"dil", "en"}});
    // The "/" and "*" in the company name become spaces in the English file name.
    EXPECT_EQ(excel["dosyaAdi"], "A B C_FinancialAnalysis_2026-06.xlsx");
    EXPECT_FALSE(excel["demoNotu"].is_null());
    EXPECT_GT(ornek("hesap_listesi", "hepsi")["satirlar"].size(), 10u);
    // Rows whose column 1 contains "alı", sorted by column 3 in descending order, put 120 first.
    EXPECT_EQ(ornek("hesap_listesi", "arama",
                    {{"arama", {{"sutun", 1}, {"islec", "icerir"}, {"metin", "alı"}}},
                     {"siralama", {{"sutun", 3}, {"azalan", true}}}})["satirlar"][0]["kod"],
              "120");
    // The card of sub-account 120.01 reports its main account 120 under genel.
    EXPECT_EQ(ornek("hesap_karti", "alici", {{"kod", "120.01"}})["genel"]["kod"], "120");
    ornek("donem_karti", "ornek", {{"id", onceki}});
    ornek("donem_degistir", "ad", {{"id", onceki}, {"ad", "2025 yılsonu"}, {"ay", 12}});
    ornek("aktif_donem_sec", "son", {{"id", sonraki}});

    ornek("karsi_donem_sec", "onceki", {{"id", onceki}});
    EXPECT_FALSE(ornek("bilanco_ekrani", "karsilastirmali")["karsi"].is_null());
    EXPECT_TRUE(
        ornek("bilanco_ekrani", "tersBakiye", {{"tersBakiyeSinifla", true}})["tersBakiyeSinifla"]
            .get<bool>());
    EXPECT_FALSE(
        ornek("gelir_ekrani", "karsilastirmali", {{"alislar", "1.000.000,00"}})["karsi"].is_null());
    EXPECT_EQ(ornek("karsilastirma_ekrani", "hazir")["durum"], "hazir");
    EXPECT_EQ(ornek("karsilastirma_ekrani", "tufe", {{"endeks", "tufe"}})["enflasyon"]["seri"],
              "tufe");

    // One row left: the period is not compared after this.
    ornek("donem_satirlari_kaydet", "tekSatir",
          {{"id", onceki},
           {"satirlar", json::array({{{"kod", "100"},
                                      {"ad", "Kasa"},
                                      {"borc", "1.000,00"},
                                      {"alacak", 0},
                                      {"bakiye", 1000}}})}});
    // The prior period is cut to one row and then deleted; the screens below are expected to show
    // their single-period states.
    ornek("donem_sil", "onceki", {{"id", onceki}});
    EXPECT_EQ(ornek("karsilastirma_ekrani", "tekDonem")["durum"], "tekDonem");
    EXPECT_FALSE(ornek("nakit_akis_ekrani", "tekDonem")["yetersiz"].is_null());
    EXPECT_FALSE(ornek("denetim_ekrani", "tekDonem")["erken"]["yetersizMetni"].is_null());
    ornek("ornek_kaldir", "hepsi");
}

TEST_F(GorunumOrnekleri, ImportOfFilesAndPastedRows) {
    // No synonym matches the amount columns, so eksik is not empty; borc is mapped to column 2 by
    // hand and the mapping is applied as general.
    const json eslenmemis = dosyaOku("Ocak.csv", kEslenmemisDosya, "eslenmemis");
    EXPECT_FALSE(eslenmemis["eksik"].empty());
    ornek("mizan_esleme", "elle", {{"alan", "borc"}, {"sutun", 2}});
    ornek("mizan_esleme_uygula", "genel", {{"kaynak", "genel"}});

    const json okuma = dosyaOku("mizan.csv", kMizanDosyasi, "tanindi");
    // Five data rows after the header.
    EXPECT_EQ(okuma["onizleme"]["satirSayisi"], 5);
    ornek("mizan_sayfa", "ayni", {{"sayfa", okuma["sayfa"]}});
    ornek("mizan_donem_tut", "elle",
          {{"yil", 2024}, {"ay", 12}, {"kapsam", 6}, {"ad", "Aralık"}, {"adElle", true}});
    EXPECT_EQ(ornek("mizan_durumu", "dosyali")["dosya"]["tutulanDonem"]["kapsam"], 6);
    const json ekleme = {{"kaynak", "dosya"}, {"ad", "2025/12"}, {"yil", 2025},
                         {"ay", 12},          {"kapsam", 12},    {"hatirla", true}};
    // ekleme has hatirla set; when the same file is read again and the same addition is sent, the
    // answer is onay_gerekli instead of eklendi.
    EXPECT_EQ(ornek("mizan_ekle", "eklendi", ekleme)["durum"], "eklendi");
    EXPECT_FALSE(ornek("alt_hesaplar", "borcAlacakli", {{"kod", "120"}})[0]["borcMetni"].is_null());
    // The depreciation account 770.05 is suggested; once it is marked, the income screen reports
    // the isaretli method.
    EXPECT_FALSE(
        ornek("gelir_ekrani", "amortismanOnerisi")["favok"]["isaretli"]["oneriler"].empty());
    ornek("amortisman_hesaplari", "onerilen", {{"kodlar", json::array({"770.05"})}});
    EXPECT_EQ(ornek("gelir_ekrani", "isaretliAmortisman")["favok"]["yontem"], "isaretli");

    dosyaOku("mizan.csv", kMizanDosyasi, "kayitliEsleme");
    EXPECT_EQ(ornek("mizan_ekle", "onay_gerekli", ekleme)["durum"], "onay_gerekli");

    // One empty row of six cells; two tab-separated lines are pasted at row 0, column 0, and the
    // grid that comes back is sent back on its own.
    const json bos = json::array({json::array({"", "", "", "", "", ""})});
    const json yapistirma = ornek("mizan_izgara", "yapistirma",
                                  {{"izgara", bos},
                                   {"metin", "102\tBankalar\t5000\t0\n500\tSermaye\t0\t5000"},
                                   {"satir", 0},
                                   {"sutun", 0}});
    ASSERT_TRUE(yapistirma.contains("izgara"));
    ornek("mizan_izgara", "izgara", {{"izgara", yapistirma["izgara"]}});
}

} // namespace
} // namespace dengemat
