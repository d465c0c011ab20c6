/*
 * Tests sayfaSec, which chooses one sheet of a workbook to import. It scores each sheet by how
 * well it maps, keeps the earlier sheet on a tie, and passes over hidden sheets while a visible
 * one exists. A given name restricts the choice to that sheet, and a saved mapping whose key
 * matches raises the score.
 */
#include "import/sayfa_secimi.h"

#include <gtest/gtest.h>

#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Sheets 1 and 2 are identical, so only the tie rule separates them. Sheet 3 has no header and
// must be mapped from its contents.
const std::vector<Sayfa> kSayfalar = {
    {"Kapak", tablo({{"Firma", "Örnek A.Ş."}, {"Dönem", "2025/06"}})},
    {"Mizan", tablo({{"Hesap Kodu", "Hesap Adı", "Borç", "Alacak"}, {"100", "Kasa", "5", "0"}})},
    {"Mizan2", tablo({{"Hesap Kodu", "Hesap Adı", "Borç", "Alacak"}, {"100", "Kasa", "5", "0"}})},
    {"Başlıksız", tablo({{"100", "Kasa", "5", "0"}, {"320", "Satıcı", "0", "5"}})},
};

TEST(SayfaSec, BestMappedSheetWinsEarlierOnTies) {
    const auto secim = sayfaSec(kSayfalar, std::nullopt, {});
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->sayfa, 1u) << "header and four fields beat the cover and the headerless copy";
    // The expected score is written as its parts: 4 for the four mapped fields, plus 3, plus 2.0 /
    // 50.
    EXPECT_EQ(secim->puan, 4 + 3 + 2.0 / 50);
}

TEST(SayfaSec, AHiddenSheetLosesToAnyVisibleOneUnlessNamed) {
    std::vector<Sayfa> sayfalar = kSayfalar;
    sayfalar[1].gizli = true; // the best-mapped sheet, hidden
    sayfalar[2].gizli = true;
    const auto secim = sayfaSec(sayfalar, std::nullopt, {});
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->sayfa, 3u) << "the visible headerless sheet, not the hidden ones";
    const auto adla = sayfaSec(sayfalar, "Mizan2", {});
    ASSERT_TRUE(adla);
    EXPECT_EQ(adla->sayfa, 2u);
    for (Sayfa& s : sayfalar)
        s.gizli = true;
    // When every sheet is hidden, the hidden rule no longer separates them and the best-mapped
    // sheet, index 1, wins again.
    EXPECT_EQ(sayfaSec(sayfalar, std::nullopt, {})->sayfa, 1u) << "all hidden: best one";
}

TEST(SayfaSec, NamedSheetOnlyAndNoneWithoutSheets) {
    const auto baslksiz = sayfaSec(kSayfalar, "Başlıksız", {});
    ASSERT_TRUE(baslksiz);
    EXPECT_EQ(baslksiz->sayfa, 3u);
    EXPECT_TRUE(baslksiz->icerikten);
    EXPECT_TRUE(baslksiz->eksik.empty());
    // An unknown name yields no choice instead of falling back to another sheet.
    EXPECT_FALSE(sayfaSec(kSayfalar, "Yok", {}));
    EXPECT_FALSE(sayfaSec({}, std::nullopt, {}));
}

TEST(SayfaSec, SavedMappingAddsFive) {
    // The key is Mizan2's titles in lower case without Turkish letters, joined by '|'. The saved
    // mapping covers only kod and borc.
    const KayitliEsleme kayit{
        "hesap kodu|hesap adi|borc|alacak", "mizan", {{"kod", 0}, {"borc", 2}}, {}, "eski", ""};
    const auto secim =
        sayfaSec(std::span(kSayfalar).subspan(2, 1), std::nullopt, std::span(&kayit, 1));
    ASSERT_TRUE(secim);
    EXPECT_TRUE(secim->motor.kayitli);
    // Two mapped fields give 2 in place of 4, and the matching saved mapping adds 5.
    EXPECT_EQ(secim->puan, 2 + 3 + 5 + 2.0 / 50);
}

} // namespace
} // namespace dengemat
