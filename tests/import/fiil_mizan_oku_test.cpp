#include "app/fiil_mizan_oku.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace dengemat {
namespace {

const std::string kFikstur = std::string(DENGEMAT_FIXTURES) + "/import/";

// The windows-1254 fixture end to end: mapping, rows, names decoded.
TEST(FiilMizanOku, ReadsACsvIntoAPeriod) {
    std::ostringstream out, err;
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_1254.csv", std::nullopt, true, out, err), 0)
        << err.str();
    const auto belge = nlohmann::json::parse(out.str());
    EXPECT_EQ(belge["tespit"]["baslikSatiri"], 0);
    EXPECT_EQ(belge["esleme"], (nlohmann::json{{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}}));
    const auto& satirlar = belge["donem"]["satirlar"];
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[1]["ad"], "Satıcılar ĞİŞ ğış");
    EXPECT_EQ(satirlar[0]["bakiye"], 749.5);
    EXPECT_EQ(belge["donem"]["kaynak"], "mizan_1254.csv");
    EXPECT_TRUE(belge["hatalar"].empty());
}

// "Unicode Text" with a single balance column, and the readable summary.
TEST(FiilMizanOku, ReadsUtf16TextAndPrintsASummary) {
    std::ostringstream out, err;
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_utf16le.txt", std::nullopt, true, out, err), 0)
        << err.str();
    const auto belge = nlohmann::json::parse(out.str());
    EXPECT_EQ(belge["esleme"], (nlohmann::json{{"kod", 0}, {"ad", 1}, {"bakiye", 2}}));
    const auto& satirlar = belge["donem"]["satirlar"];
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0]["bakiye"], 1234.56);
    EXPECT_EQ(satirlar[1]["bakiye"], -5000);
    EXPECT_EQ(satirlar[1]["ad"], "Yurt İçi Satışlar");

    std::ostringstream metin, metinHata;
    ASSERT_EQ(fiilMizanOku(kFikstur + "mizan_tirnakli.csv", std::nullopt, false, metin, metinHata),
              0);
    EXPECT_NE(metin.str().find("Header on row 1"), std::string::npos) << metin.str();
    EXPECT_NE(metin.str().find(": 3 satır / rows"), std::string::npos) << metin.str();
}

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

} // namespace
} // namespace dengemat
