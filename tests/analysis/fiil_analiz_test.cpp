// The `analiz` command-line verb on fixture files and on bad input.
#include "app/fiil_analiz.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/gecici_klasor.h"

namespace dengemat {
namespace {

using nlohmann::json;

// The fixture root comes from the DENGEMAT_FIXTURES compile definition.
const std::string kFikstur = std::string(DENGEMAT_FIXTURES) + "/analysis/";

struct Cikti {
    int kod;
    std::string out;
    std::string err;
};

// The options go in the order: JSON flag, language, period setting, and whether wrong-side
// balances move to the other side.
Cikti calistir(const std::vector<std::string>& dosyalar, bool jsonCikti,
               const std::string& dil = "tr", DonemAyari ayar = {},
               bool tersBakiyeSinifla = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int kod =
        fiilAnaliz(dosyalar, {jsonCikti, dil, std::move(ayar), tersBakiyeSinifla}, out, err);
    return {kod, out.str(), err.str()};
}

// Binary mode writes the content byte for byte with no newline translation.
void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::ofstream dosya(yol, std::ios::binary);
    dosya << icerik;
}

// Every period of every file, in period order, analysed together.
TEST(FiilAnaliz, JsonCiktisi) {
    // The files are given out of period order; 2026.json holds two periods, so the output has
    // three, sorted by period.
    const Cikti c = calistir({kFikstur + "2026.json", kFikstur + "2025_12.json"}, true);
    ASSERT_EQ(c.kod, 0) << c.err;
    EXPECT_EQ(c.err, "");
    const json j = json::parse(c.out);
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].at("donem"), json::parse(R"({"id": "d2025", "ad": "2025/12",
        "bitis": "2025-12-31", "ay": 12, "kaynak": "2025_12.json"})"));
    EXPECT_EQ(j[1].at("donem").at("id"), "d2026-03");
    EXPECT_EQ(j[1].at("donem").at("kaynak"), "2026.json");
    EXPECT_EQ(j[2].at("donem").at("kaynak"), "haziran.xlsx");

    const json& bilanco = j[2].at("bilanco");
    EXPECT_EQ(bilanco.at("aktifToplam"), 1300.0);
    EXPECT_EQ(bilanco.at("pasifToplam"), 1300.0);
    EXPECT_EQ(bilanco.at("fark"), 0.0);
    // The period profit added to the balance sheet is the 200 net profit of the income statement.
    EXPECT_EQ(bilanco.at("donemKariEklenen"), 200.0);
    const json& g10 = bilanco.at("aktif").at(0).at("gruplar").at(0);
    EXPECT_EQ(g10.at("kod"), "10");
    EXPECT_EQ(g10.at("hesaplar").at(1).at("kod"), "102");
    EXPECT_EQ(g10.at("hesaplar").at(1).at("tutar"), -100.0);
    EXPECT_EQ(g10.at("hesaplar").at(1).at("kaynak").at("altlar").at(0).at("kod"), "102.01");
    const json& g59 = bilanco.at("pasif").at(2).at("gruplar").back();
    // The last account of this group has no source rows, so its source is null.
    EXPECT_EQ(g59.at("hesaplar").at(0).at("kod"), "5DK");
    EXPECT_TRUE(g59.at("hesaplar").at(0).at("kaynak").is_null());

    const json& gelir = j[2].at("gelir");
    EXPECT_EQ(gelir.at("kalemler").size(), 12u);
    EXPECT_EQ(gelir.at("araToplamlar").at("netKar").at("tutar"), 200.0);
    EXPECT_EQ(gelir.at("sira").at(2), json::parse(R"({"tur": "ara", "ara": "netSatis"})"));
    EXPECT_EQ(gelir.at("kapanisYapilmis"), false);

    // Ratios and findings of each period, empty values as null.
    const json& oranlar = j[2].at("oranlar");
    EXPECT_EQ(oranlar.at("temel").at("toplamAktif"), 1300.0);
    EXPECT_EQ(oranlar.at("temel").at("ay"), 6);
    ASSERT_EQ(oranlar.at("oranlar").size(), 22u);
    for (const json& o : oranlar.at("oranlar")) {
        EXPECT_TRUE(o.at("ad").contains("tr") && o.at("ad").contains("en"));
        // Each ratio has either a value or a reason object, never both and never neither.
        EXPECT_EQ(o.at("deger").is_null(), o.at("sebep").is_object()) << o.at("id");
    }
    EXPECT_TRUE(oranlar.at("duPont").contains("carpim"));
    // The fixture's bank account 102 is in credit.
    const json& bulgular = j[2].at("bulgular");
    const auto banka = std::find_if(bulgular.begin(), bulgular.end(),
                                    [](const json& b) { return b.at("id") == "bankaAlacak"; });
    ASSERT_NE(banka, bulgular.end()) << bulgular.dump();
    EXPECT_EQ(banka->at("hesap"), "102");
    EXPECT_EQ(banka->at("eylemler").at(0), json::parse(R"({"tur": "hesap", "kod": "102"})"));
}

TEST(FiilAnaliz, TabloCiktisi) {
    // Turkish output writes thousands with a dot and decimals with a comma; English output uses
    // the reverse.
    const Cikti tr = calistir({kFikstur + "2025_12.json"}, false);
    ASSERT_EQ(tr.kod, 0) << tr.err;
    for (const char* parca :
         {"== Dönem: 2025/12 · 2025-12-31 · 12 ay · 2025_12.json ==", "BİLANÇO", "[Bilanço denk]",
          "1 · Dönen Varlıklar", "AKTİF TOPLAM", "GELİR TABLOSU", "A. Brüt Satışlar",
          "NET SATIŞLAR", "1.200,00", "%100,0"}) {
        EXPECT_NE(tr.out.find(parca), std::string::npos) << parca << "\n" << tr.out;
    }
    const Cikti en = calistir({kFikstur + "2025_12.json"}, false, "en");
    ASSERT_EQ(en.kod, 0) << en.err;
    for (const char* parca :
         {"== Period: 2025/12 · 2025-12-31 · 12 months", "BALANCE SHEET",
          "[Balance sheet balances]", "Cash on Hand", "NET SALES", "1,200.00"}) {
        EXPECT_NE(en.out.find(parca), std::string::npos) << parca << "\n" << en.out;
    }
}

// Bad input: one bilingual line naming the problem, exit code 2, nothing on out.
TEST(FiilAnaliz, HataliGirdi) {
    test::GeciciKlasor klasor;
    yaz(klasor / "bozuk.json", "{\"id\": ");
    yaz(klasor / "sayi.json", "42");
    yaz(klasor / "tur.json", R"({"id": "x", "satirlar": [{"kod": "100", "bakiye": "çok"}]})");
    // A hundred nested arrays reach the depth error before any period is read.
    yaz(klasor / "derin.json", std::string(100, '[') + std::string(100, ']'));
    // Two periods in one file share an id.
    yaz(klasor / "tekrar.json", R"([{"id": "x"}, {"id": "x"}])");
    const std::string yok = (klasor / "yok.json").string();
    const struct {
        std::vector<std::string> dosyalar;
        std::string dil;
        std::string baslangic;
        std::string icerir;
    } durumlar[] = {
        {{yok}, "tr", "Dosya bulunamadı / File not found: ", yok},
        {{klasor.yol().string()},
         "tr",
         "Dosya okunamadı / File could not be read: ",
         "not a regular file"},
        {{(klasor / "bozuk.json").string()},
         "tr",
         "Dosya JSON olarak okunamadı / File is not valid JSON: ",
         "bozuk.json"},
        {{(klasor / "sayi.json").string()},
         "tr",
         "Dönem belgesi bir dönem ya da dönem dizisi olmalı / A period document must be a period "
         "or an array of periods: ",
         "sayi.json"},
        {{(klasor / "tur.json").string()}, "tr", "", "$.satirlar[0].bakiye"},
        {{(klasor / "derin.json").string()},
         "tr",
         "Belge çok derin / Document is nested too deeply: ",
         "derin.json"},
        {{(klasor / "tekrar.json").string()},
         "tr",
         "Aynı dönem kimliği birden çok kez geçiyor / The same period id occurs more than once: ",
         "tekrar.json: x"},
        {{kFikstur + "2025_12.json", kFikstur + "2025_12.json"},
         "tr",
         "Aynı dönem kimliği",
         "d2025"},
        {{}, "tr", "Dönem dosyası verilmedi / No period file was given", ""},
        {{kFikstur + "2025_12.json"}, "de", "Bilinmeyen dil / Unknown language: de", ""},
    };
    // Every case must exit with 2, write nothing on out, and put one line on err that starts with
    // the given prefix and contains the given text; the type case has no prefix, so only the JSON
    // path of the bad field is checked.
    for (const auto& d : durumlar) {
        const Cikti c = calistir(d.dosyalar, true, d.dil);
        EXPECT_EQ(c.kod, 2) << c.err;
        EXPECT_EQ(c.out, "");
        EXPECT_EQ(c.err.rfind(d.baslangic, 0), 0u) << c.err;
        EXPECT_NE(c.err.find(d.icerir), std::string::npos) << c.err;
        EXPECT_EQ(std::count(c.err.begin(), c.err.end(), '\n'), 1) << c.err;
    }
}

// Periods without ids get one each; the reader is usable on its own.
TEST(FiilAnaliz, KimliksizDonemler) {
    test::GeciciKlasor klasor;
    yaz(klasor / "iki.json",
        R"([{"ad": "A", "bitis": "2026-01-31"}, {"ad": "B", "bitis": "2026-02-28", "kaynak": "k"}])");
    std::ostringstream err;
    const Sonuc<std::vector<Donem>> donemler =
        analizDonemleriOku({(klasor / "iki.json").string()}, {}, err);
    ASSERT_TRUE(donemler) << donemler.hata().metin();
    ASSERT_EQ(donemler->size(), 2u);
    // Ids are given by position as donem-1, donem-2, and the source falls back to the file name
    // unless the period names one.
    EXPECT_EQ((*donemler)[0].id, "donem-1");
    EXPECT_EQ((*donemler)[1].id, "donem-2");
    EXPECT_EQ((*donemler)[0].kaynak, "iki.json");
    EXPECT_EQ((*donemler)[1].kaynak, "k");
}

// Trial-balance files go straight in, next to period documents, named as
// the import screen names them; --donem and --ay name a single file's
// period; a file that cannot be read stops the verb.
TEST(FiilAnaliz, TrialBalanceFilesAndTheirPeriods) {
    test::GeciciKlasor klasor;
    // Debit minus credit per row gives 1,000, −250, −750, −400 and 400, which sum to zero; row 7
    // has a non-numeric debit and is left out with a notice on err.
    yaz(klasor / "mizan_2025_06.csv",
        "Hesap Kodu;Hesap Adı;Borç;Alacak\n100;Kasa;1.500,00;500,00\n102;Banka;0;250,00\n"
        "320;Satıcılar;100,00;850,00\n600;Satışlar;0;400,00\n770;Giderler;400,00;0\n"
        "999;Bozuk;on;0\n");
    const std::string csv = (klasor / "mizan_2025_06.csv").string();
    const Cikti c = calistir({csv, kFikstur + "2025_12.json"}, true);
    ASSERT_EQ(c.kod, 0) << c.err;
    EXPECT_NE(c.err.find("mizan_2025_06.csv: Satır 7: "), std::string::npos)
        << "a left-out row is said: " << c.err;
    const json j = json::parse(c.out);
    ASSERT_EQ(j.size(), 2u);
    // Name and end date come from the file name, ending on the last day of its month.
    EXPECT_EQ(j[0].at("donem").at("ad"), "2025/06");
    EXPECT_EQ(j[0].at("donem").at("bitis"), "2025-06-30");
    EXPECT_EQ(j[0].at("donem").at("kaynak"), "mizan_2025_06.csv");
    EXPECT_EQ(j[0].at("bilanco").at("fark"), 0.0);

    // A period name and a month count given for one file override what the file name implies.
    const Cikti adli = calistir({csv}, true, "tr", {"2025/09", 9});
    ASSERT_EQ(adli.kod, 0) << adli.err;
    const json d = json::parse(adli.out)[0].at("donem");
    EXPECT_EQ(d.at("ad"), "2025/09");
    EXPECT_EQ(d.at("bitis"), "2025-09-30");
    EXPECT_EQ(d.at("ay"), 9);

    // Even a name alone, with no month count, is refused when more than one file is given.
    const Cikti ikiDosya = calistir({csv, csv}, true, "tr", {"X", {}});
    EXPECT_EQ(ikiDosya.kod, 2);
    EXPECT_NE(ikiDosya.err.find("--donem and --ay go with a single file"), std::string::npos);

    yaz(klasor / "bos.csv", "a;b\nc;d\n");
    // One unreadable file stops the whole run even though the other file is valid.
    const Cikti bos = calistir({csv, (klasor / "bos.csv").string()}, true);
    EXPECT_EQ(bos.kod, 2);
    EXPECT_EQ(bos.out, "");
    EXPECT_NE(bos.err.find("Hiç satır okunamadı / No rows could be read: bos.csv"),
              std::string::npos)
        << bos.err;

    // The bank in credit goes under financial debt when asked.
    const Cikti sinifli = calistir({csv}, false, "en", {}, true);
    ASSERT_EQ(sinifli.kod, 0) << sinifli.err;
    EXPECT_NE(sinifli.out.find("Accounts on the wrong side are shown on the other side: 102"),
              std::string::npos)
        << sinifli.out;
}

} // namespace
} // namespace dengemat
