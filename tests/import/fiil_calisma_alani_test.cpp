// The `coz` and `ornek` command-line verbs, on fixture files and on hostile ones.
#include "app/fiil_calisma_alani.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/gecici_klasor.h"

namespace dengemat {
namespace {

using nlohmann::json;

// The fixture root is the DENGEMAT_FIXTURES macro; the trailing slash lets file names be appended
// directly.
const std::string kFikstur = std::string(DENGEMAT_FIXTURES) + "/workspace/";

// Holds a verb's exit code and everything it wrote to stdout and stderr.
struct Cikti {
    int kod;
    std::string out;
    std::string err;
};

// Runs the resolve verb with string streams in place of the console, so the test can inspect both
// outputs.
Cikti coz(const std::string& yol, bool jsonCikti) {
    std::ostringstream out;
    std::ostringstream err;
    const int kod = fiilCoz(yol, jsonCikti, out, err);
    return {kod, out.str(), err.str()};
}

// Binary mode writes the bytes exactly, so invalid UTF-8 and line endings reach the reader
// unchanged.
void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::ofstream dosya(yol, std::ios::binary);
    dosya << icerik;
}

TEST(FiilCoz, JsonCiktisi) {
    const Cikti c = coz(kFikstur + "donem.json", true);
    ASSERT_EQ(c.kod, 0) << c.err;
    EXPECT_EQ(c.err, "");
    const json j = json::parse(c.out);
    EXPECT_EQ(j.at("hesaplar").size(), 3u);
    // Account 120's balance of 750 is the total of its two sub-accounts while its own row says
    // 700, which is the entry in tutarsizlik.
    EXPECT_EQ(j.at("hesaplar").at("120").at("bakiye"), 750.0);
    EXPECT_EQ(j.at("hesaplar").at("120").at("altlar").size(), 2u);
    EXPECT_EQ(j.at("hesaplar").at("320").at("ad"), "Satıcılar");
    EXPECT_EQ(j.at("tutarsizlik"),
              json::parse(R"([{"kod": "120", "ana": 700.0, "altToplam": 750.0}])"));
    EXPECT_EQ(j.at("toplamSatirlari").size(), 1u);
    EXPECT_EQ(j.at("tanimsiz").at(0).at("kod"), "ZZ9");
    EXPECT_EQ(j.at("bakiyeToplami"), 0.0);
}

TEST(FiilCoz, TabloCiktisi) {
    const Cikti c = coz(kFikstur + "donem.json", false);
    ASSERT_EQ(c.kod, 0) << c.err;
    EXPECT_NE(c.out.find("Alıcılar"), std::string::npos) << c.out;
    // The table prints amounts in Turkish format, with a dot for thousands and a comma for
    // decimals.
    EXPECT_NE(c.out.find("(1.000,00)"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("Denk / Balanced"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("Tutarsızlık / Mismatch 120"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("hesap planı dışı / outside the chart: 1"), std::string::npos) << c.out;
}

// Every bad input gives exit code 2, nothing on stdout and one bilingual line on stderr.
TEST(FiilCoz, BozukGirdiler) {
    const test::GeciciKlasor klasor;
    // A 100000-deep array must be refused as too deep.
    yaz(klasor / "derin.json", std::string(100000, '[') + std::string(100000, ']'));
    yaz(klasor / "utf8.json", "{\"ad\": \"\xFF\xFE\"}");
    yaz(klasor / "dizi.json", "[1, 2, 3]");
    yaz(klasor / "bos.json", "");
    {
        // More rows than any trial balance; empty objects keep the file small.
        std::string satirlar = "{\"satirlar\": [";
        // 500001 rows is one over the 500000 limit that the expected message reports.
        for (int i = 0; i < 500'001; ++i)
            satirlar += i == 0 ? "{}" : ",{}";
        yaz(klasor / "cok_satir.json", satirlar + "]}");
    }
    {
        // Too many values for the parser, long before rows are counted.
        std::string degerler = "{\"satirlar\": [0";
        for (int i = 0; i < 4'000'000; ++i)
            degerler += ",0";
        yaz(klasor / "cok_deger.json", degerler + "]}");
    }
    {
        // Just past the size limit; sparse, so it costs no disk.
        std::ofstream(klasor / "buyuk.json").put('{');
        // The size is 512 × 1024 × 1024 + 1 bytes, one byte more than 512 MiB.
        std::filesystem::resize_file(klasor / "buyuk.json", 512ull * 1024 * 1024 + 1);
    }

    // A directory path exists but cannot be read as a file, so it gets the read error rather than
    // the not-found one.
    const std::pair<std::string, std::string> ornekler[] = {
        {(klasor / "yok.json").string(), "Dosya bulunamadı / File not found: "},
        {klasor.yol().string(), "Dosya okunamadı / File could not be read: "},
        {kFikstur + "bozuk.json", "Dosya JSON olarak okunamadı / File is not valid JSON: "},
        {(klasor / "bos.json").string(), "Dosya JSON olarak okunamadı / File is not valid JSON: "},
        {(klasor / "utf8.json").string(), "Dosya JSON olarak okunamadı / File is not valid JSON: "},
        // What is wrong inside a document names the file, then the place.
        {kFikstur + "yanlis_tur.json",
         "Belgedeki bir değerin türü yanlış / A value in the document has the wrong type: " +
             kFikstur +
             "yanlis_tur.json: $.satirlar[0].bakiye: beklenen/expected number, "
             "gelen/found string"},
        {(klasor / "dizi.json").string(),
         "Belgedeki bir değerin türü yanlış / A value in the document has the wrong type: " +
             (klasor / "dizi.json").string() +
             ": $[0]: beklenen/expected object, gelen/found number"},
        {(klasor / "derin.json").string(), "Belge çok derin / Document is nested too deeply: "},
        {(klasor / "cok_satir.json").string(),
         "Dönemde çok fazla satır var / The period has too many rows: " +
             (klasor / "cok_satir.json").string() + ": 500001 > 500000"},
        {(klasor / "cok_deger.json").string(), "Belge çok büyük / Document is too large: "},
        {(klasor / "buyuk.json").string(), "Dosya çok büyük / File is too large: "},
    };
    for (const auto& [yol, beklenen] : ornekler) {
        for (const bool jsonCikti : {true, false}) {
            // Both output modes must refuse the same way.
            const Cikti c = coz(yol, jsonCikti);
            EXPECT_EQ(c.kod, 2) << yol;
            EXPECT_EQ(c.out, "") << yol;
            EXPECT_TRUE(c.err.starts_with(beklenen)) << yol << "\n" << c.err;
            // The message is exactly one line: its only newline is its last character.
            EXPECT_TRUE(c.err.ends_with("\n") && c.err.find('\n') == c.err.size() - 1) << c.err;
        }
    }
}

// A trial-balance file resolves like a period document: the import reads it.
TEST(FiilCoz, MizanDosyasi) {
    const test::GeciciKlasor klasor;
    yaz(klasor / "mizan_2025_06.csv",
        "Hesap Kodu;Hesap Adı;Borç;Alacak\n100;Kasa;1.500,00;500,00\n120.01;Alıcı A;250,00;0\n"
        "600;Yurt İçi Satışlar;0;1.250,00\n");
    yaz(klasor / "bozuk.xlsx", "PK\x03\x04 bu bir arşiv değil");
    const Cikti c = coz((klasor / "mizan_2025_06.csv").string(), true);
    ASSERT_EQ(c.kod, 0) << c.err;
    const json j = json::parse(c.out);
    // 100 nets 1.500,00 − 500,00 = 1000; 120.01 rolls up into 120 as 250; 600 is credit only, so
    // −1250; the three sum to 0.
    EXPECT_EQ(j.at("hesaplar").at("100").at("bakiye"), 1000.0);
    EXPECT_EQ(j.at("hesaplar").at("120").at("bakiye"), 250.0);
    EXPECT_EQ(j.at("hesaplar").at("600").at("bakiye"), -1250.0);
    EXPECT_EQ(j.at("bakiyeToplami"), 0.0);

    const Cikti bozuk = coz((klasor / "bozuk.xlsx").string(), false);
    EXPECT_EQ(bozuk.kod, 2);
    EXPECT_EQ(bozuk.out, "");
    // A file that starts with the zip signature but is no archive is refused at reading, with
    // wording unlike the directory case.
    EXPECT_TRUE(bozuk.err.starts_with("Dosya okunamadı / Could not read the file: ")) << bozuk.err;
}

TEST(FiilOrnek, JsonVeOzet) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(fiilOrnek(true, out, err), 0) << err.str();
    const json j = json::parse(out.str());
    ASSERT_EQ(j.size(), 2u);
    // The pattern accepts only lowercase version-4 UUIDs with the standard variant bits.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> kimlikler;
    for (const json& d : j) {
        EXPECT_EQ(d.at("demo"), true);
        EXPECT_EQ(d.at("kaynak"), "DEMO");
        EXPECT_TRUE(std::regex_match(d.at("id").get<std::string>(), uuid)) << d.at("id");
        kimlikler.insert(d.at("id").get<std::string>());
        EXPECT_GT(d.at("satirlar").size(), 40u);
    }
    // The set shows the two periods got distinct ids.
    EXPECT_EQ(kimlikler.size(), 2u);
    EXPECT_EQ(j.at(0).at("ad"), "2025/12");

    std::ostringstream ozet;
    // err is reused; summary mode must name both demo periods and report them balanced.
    ASSERT_EQ(fiilOrnek(false, ozet, err), 0) << err.str();
    EXPECT_NE(ozet.str().find("2025/12"), std::string::npos) << ozet.str();
    EXPECT_NE(ozet.str().find("2026/06"), std::string::npos) << ozet.str();
    EXPECT_NE(ozet.str().find("Denk / Balanced"), std::string::npos) << ozet.str();
}

} // namespace
} // namespace dengemat
