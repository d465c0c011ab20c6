/*
 * Tests the file-reading command: fiilMizanOku takes a path, an optional sheet name and a
 * JSON/text flag, writes its result to the first stream and its errors to the second, and returns
 * an exit code (0 on success, 2 for every failure listed here). JSON output is parsed back so the
 * header row, the column mapping, the period's rows and the error list can be checked, while text
 * output is only searched for summary lines. The last test checks that the streamed JSON matches
 * nlohmann's own dump byte for byte and matches the period that dosyaDonemleriOku builds from the
 * same file.
 */
#include "app/fiil_mizan_oku.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

#include "app/mizan_dosyasi.h"
#include "ortak/gecici_klasor.h"
#include "workspace/kayitlar_json.h"

namespace dengemat {
namespace {

// DENGEMAT_FIXTURES is a build-time macro naming the fixture root; the trailing slash lets file
// names be appended directly.
const std::string kFikstur = std::string(DENGEMAT_FIXTURES) + "/import/";

// The windows-1254 fixture end to end: mapping, rows, names decoded.
TEST(FiilMizanOku, ReadsACsvIntoAPeriod) {
    std::ostringstream out, err;
    // The true argument selects JSON output; err is streamed on failure so the reason shows in the
    // test log.
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_1254.csv", std::nullopt, true, out, err), 0)
        << err.str();
    const auto belge = nlohmann::json::parse(out.str());
    EXPECT_EQ(belge["tespit"]["baslikSatiri"], 0);
    // The mapping sends each field name to a zero-based column index; this file has separate debit
    // and credit columns.
    EXPECT_EQ(belge["esleme"], (nlohmann::json{{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}}));
    const auto& satirlar = belge["donem"]["satirlar"];
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[1]["ad"], "Satıcılar ĞİŞ ğış");
    EXPECT_EQ(satirlar[0]["bakiye"], 749.5);
    // Only the file name is kept as the source, not the fixture directory.
    EXPECT_EQ(belge["donem"]["kaynak"], "mizan_1254.csv");
    EXPECT_TRUE(belge["hatalar"].empty());
}

// "Unicode Text" with a single balance column, and the readable summary.
TEST(FiilMizanOku, ReadsUtf16TextAndPrintsASummary) {
    std::ostringstream out, err;
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_utf16le.txt", std::nullopt, true, out, err), 0)
        << err.str();
    const auto belge = nlohmann::json::parse(out.str());
    // Here a single balance column is mapped as bakiye, with no borc or alacak.
    EXPECT_EQ(belge["esleme"], (nlohmann::json{{"kod", 0}, {"ad", 1}, {"bakiye", 2}}));
    const auto& satirlar = belge["donem"]["satirlar"];
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0]["bakiye"], 1234.56);
    // A credit balance is kept as a negative number.
    EXPECT_EQ(satirlar[1]["bakiye"], -5000);
    EXPECT_EQ(satirlar[1]["ad"], "Yurt İçi Satışlar");

    std::ostringstream metin, metinHata;
    // false selects the readable text summary instead of JSON.
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_tirnakli.csv", std::nullopt, false, metin, metinHata),
              0);
    EXPECT_NE(metin.str().find("Header on row 1"), std::string::npos) << metin.str();
    EXPECT_NE(metin.str().find(": 3 satır / rows"), std::string::npos) << metin.str();
}

// Each case must return 2 and put its English message into err; the match is on a substring, so
// the Turkish half and any detail after the message are not pinned.
TEST(FiilMizanOku, FailuresAreBilingualAndNotSuccess) {
    const struct {
        std::string dosya;
        std::optional<std::string> sayfa;
        int kod;
        const char* hata;
    } durumlar[] = {
        {kFikstur + "ikili_cop.csv", std::nullopt, 2, "Could not read the file: Dosya metin değil"},
        {kFikstur + "bos.csv", std::nullopt, 2, "The file is empty"},
        {kFikstur + "yok.csv", std::nullopt, 2, "File not found"},
        {kFikstur + "mizan_1254.csv", "Sayfa2", 2, "Sheet not found: Sayfa2"},
        {kFikstur + "uret.py", std::nullopt, 2, "This file type cannot be read yet"},
    };
    for (const auto& d : durumlar) {
        std::ostringstream out, err;
        EXPECT_EQ(fiilMizanOku(d.dosya, d.sayfa, true, out, err), d.kod) << d.dosya;
        EXPECT_NE(err.str().find(d.hata), std::string::npos) << err.str();
    }
}

// A trial balance of a few thousand rows whose names need escaping (quotes,
// a backslash, a line break, Turkish letters) and whose amounts cover whole
// numbers, cents and large sums.
std::string zorMizanYaz(const std::filesystem::path& yol) {
    // The fixed seed of 7 makes the generated file the same on every run.
    std::mt19937 uretec(7);
    std::ofstream dosya(yol, std::ios::binary);
    dosya << "Hesap Kodu;Hesap Adı;Borç;Alacak\n";
    // Entries 1 and 4 are quoted CSV fields in which a doubled quote stands for one quote, and
    // entry 4 has a line break inside its quotes; entry 2 has a raw backslash.
    const char* adlar[] = {"Kasa", "\"\"\"Tırnaklı\"\" ad\"", "Ters \\ bölü", "Satıcılar ĞİŞ ğış",
                           "\"İki\nsatır\""};
    const auto tutar = [](long long kurus) {
        // Kuruş become lira with a comma decimal: the cents are padded to three digits by adding
        // 100 and then the first digit is dropped, so 12345 gives "123" + "," + "45" and 7 gives
        // "0,07".
        return std::to_string(kurus / 100) + "," + std::to_string(100 + kurus % 100).substr(1);
    };
    for (int i = 0; i < 3000; ++i) {
        // Amounts are non-negative multiples of 10 kuruş below 10^10 kuruş.
        const auto kurus = static_cast<long long>(uretec() % 1'000'000'000u) * 10;
        // Codes such as "100.0" and "101.1" stay distinct through the running index. Every fourth
        // debit is whole lira, the others gain i % 10 kuruş for odd cents, and the credit is a
        // third of the amount, truncated.
        dosya << 100 + i % 700 << "." << i << ";" << adlar[i % 5] << ";"
              << tutar(i % 4 == 0 ? kurus / 100 * 100 : kurus + i % 10) << ";" << tutar(kurus / 3)
              << "\n";
    }
    return yol.string();
}

// The rows are printed without a JSON tree; the text is still exactly what
// the tree would print (member order, layout, escapes, numbers), and the
// period is the one the other import path builds.
TEST(FiilMizanOku, JsonIsWhatTheTreeWouldPrint) {
    test::GeciciKlasor klasor;
    const std::string dosyalar[] = {kFikstur + "mizan_1254.csv", kFikstur + "mizan_utf16le.txt",
                                    kFikstur + "mizan_tirnakli.csv",
                                    zorMizanYaz(klasor / "zor_mizan.csv")};
    for (const std::string& dosya : dosyalar) {
        std::ostringstream out, err;
        ASSERT_EQ(fiilMizanOku(dosya, std::nullopt, true, out, err), 0) << dosya << err.str();
        const auto belge = nlohmann::json::parse(out.str());
        // The output must equal a two-space-indented dump, with invalid UTF-8 replaced, followed
        // by one newline.
        EXPECT_EQ(out.str(),
                  belge.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")
            << dosya;
        // The other import path reads the same file and must find exactly one period.
        auto okunan = dosyaDonemleriOku(dosya);
        ASSERT_TRUE(okunan) << okunan.hata().metin();
        ASSERT_EQ(okunan->donemler.size(), 1u);
        auto* donem = &okunan->donemler.front();
        // Each reading draws a fresh id and time stamp.
        donem->id = belge["donem"]["id"].get<std::string>();
        donem->eklenme = belge["donem"]["eklenme"].get<std::string>();
        EXPECT_EQ(belge["donem"], donemJsona(*donem)) << dosya;
        if (dosya.ends_with("zor_mizan.csv")) {
            ASSERT_EQ(belge["donem"]["satirlar"].size(), 3000u);
            // Row 1 holds the name with doubled quotes, so after the field is unescaped it reads
            // as the quoted text.
            EXPECT_EQ(belge["donem"]["satirlar"][1]["ad"], "\"Tırnaklı\" ad");
        }
    }
}

} // namespace
} // namespace dengemat
