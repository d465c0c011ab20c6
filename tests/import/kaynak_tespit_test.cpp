/*
 * Tests recognition of accounting programs and of their column layouts. programIziBul finds
 * program marks in the file name, the sheet name and the title rows, and returns them as profile
 * entries. kaynakTespit builds on this to choose a layout and its mapping, decide whether to apply
 * it automatically, and record bilingual notes, a verification state, a confidence and the header
 * row. Three cases are covered: a verified layout applied straight from its signature, an
 * unverified layout applied only because the generic engine agrees, and the generic mapping kept
 * when no layout is known or when a saved mapping exists.
 */
#include "import/kaynak_tespit.h"

#include <gtest/gtest.h>

#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Reducing the marks to profile ids lets both order and membership be compared as one vector.
std::vector<std::string> izIdleri(const std::vector<ProgramIzi>& izler) {
    std::vector<std::string> idler;
    for (const ProgramIzi& iz : izler)
        idler.push_back(iz.profil->id);
    return idler;
}

// Searches every note for an exact Turkish text, since only the first note's position is fixed.
bool notVar(const KaynakTespiti& tespit, const std::string& tr) {
    for (const IkiDilliMetin& not_ : tespit.notlar)
        if (not_.tr == tr) return true;
    return false;
}

// Marks count only as whole words: "eta" needs a number after it, and a mark inside a longer word
// does not count. When both the sheet name and the file name carry a mark, the ids come in
// profile-table order, not in the order they were found.
TEST(ProgramIziBul, MarksInNameSheetAndTitleRows) {
    const struct {
        const char* neden;
        const char* dosya;
        const char* sayfa;
        std::vector<HucreSatiri> satirlar;
        std::vector<std::string> beklenen;
    } durumlar[] = {
        {"file name", "Logo_Tiger_mizan.xlsx", "Sayfa1", {}, {"logo"}},
        {"title cell", "m.xlsx", "", tablo({{"TDHP Hesap Özet"}}), {"korvesta"}},
        {"table order kept", "zirve.csv", "Netsis", {}, {"netsis", "zirve"}},
        {"eta with a number", "ETA 2025.csv", "", {}, {"eta"}},
        {"eta followed by a word is not ETA", "eta mizan.csv", "", {}, {}},
        {"a word inside another is no mark", "betamax logosuz.csv", "", {}, {}},
        {"go 3 as words", "go 3 mizan.csv", "", {}, {"logo"}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(izIdleri(programIziBul(d.satirlar, d.dosya, d.sayfa)), d.beklenen) << d.neden;
    const auto izler = programIziBul({}, "Logo_Tiger_mizan.xlsx", "");
    ASSERT_EQ(izler.size(), 1u);
    // The matched text is the name lowercased, with the underscores and the dot turned into
    // spaces.
    EXPECT_EQ(izler[0].metin, "logo tiger mizan xlsx");
}

// A verified program with its own layout: applied from the signature.
TEST(KaynakTespit, VerifiedProgramLayoutIsApplied) {
    // The closing TOPLAM totals row must not shift the header, which stays at row 0.
    const auto satirlar = tablo({{"hesap", "ad", "borc", "alacak", "bakiye"},
                                 {"100", "Kasa", "10", "0", "10"},
                                 {"TOPLAM", "", "10", "0", "10"}});
    const KaynakTespiti tespit = kaynakTespit(satirlar, "pelinor_mizan.xlsx", "Sayfa1", {});
    EXPECT_EQ(tespit.program, "pelinor");
    ASSERT_NE(tespit.duzen, nullptr);
    EXPECT_EQ(tespit.duzen->id, "anahtar5");
    EXPECT_TRUE(tespit.otomatikUygula);
    EXPECT_EQ(tespit.eslemeKaynagi, "program");
    // The signature's mapping covers five fields, with the balance in a single column.
    EXPECT_EQ(tespit.esleme,
              (Esleme{{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}, {"bakiye", 4}}));
    EXPECT_EQ(tespit.notlar.front().tr,
              "Kaynak program doğrulanmış imzayla tanındı (Pelinor (web)); sütun eşlemesi "
              "imzadan uygulandı.");
    EXPECT_EQ(tespit.dogrulama, "dogrulandi");
    EXPECT_EQ(tespit.baslikSatiri, 0);
}

// The final trial balance of an unverified program: the layout is found, the
// skipped column reported, and the layout applied because the engine agrees.
TEST(KaynakTespit, UnverifiedProgramNeedsTheEngineToAgree) {
    // A title row comes first, so the header is row 1, and the program name is read from the title
    // text rather than from the file name.
    const auto satirlar = tablo({{"LOGO TIGER", ""},
                                 {"Hesap Kodu", "Hesap Açıklaması", "Dahil Edilecek Hesaplar",
                                  "Borç Toplamı", "Alacak Toplamı", "Borç Kalanı", "Alacak Kalanı"},
                                 {"100", "Kasa", "", "10", "4", "6", ""},
                                 {"320", "Satıcı", "", "0", "4", "", "4"}});
    const KaynakTespiti tespit = kaynakTespit(satirlar, "mizan.xlsx", "", {});
    EXPECT_EQ(tespit.program, "logo");
    ASSERT_NE(tespit.duzen, nullptr);
    EXPECT_EQ(tespit.duzen->id, "kesinMizan");
    // Column 2 is skipped in the program mapping, and the note below reports it as unmapped.
    EXPECT_EQ(tespit.programEslemesi, (Esleme{{"kod", 0},
                                              {"ad", 1},
                                              {"borc", 3},
                                              {"alacak", 4},
                                              {"borcBakiye", 5},
                                              {"alacakBakiye", 6}}));
    EXPECT_TRUE(notVar(tespit, "Tanınan ama eşlenmeyen sütun(lar): 2 (ör. devir/açılış)."));
    EXPECT_TRUE(notVar(tespit, "Program adı \"logo tiger\" metninden okundu; bu programın sütun "
                               "düzeni Dengemat'da doğrulanmadı."));
    // "tam" means the generic engine found the same mapping, which is what allows automatic
    // application for an unverified layout.
    EXPECT_EQ(tespit.uyusma, "tam");
    EXPECT_TRUE(tespit.otomatikUygula);
    EXPECT_EQ(tespit.notlar.front().en,
              "The \"Logo (Tiger / GO / Wings / j-Guar)\" signature is NOT VERIFIED; the mapping "
              "was applied because the generic engine agrees.");
    EXPECT_EQ(tespit.esleme, tespit.programEslemesi);
    // Exact equality means the confidence parts must add up to exactly 0.85.
    EXPECT_EQ(tespit.guven, 0.85) << "0.55 x 1 + 0.15 unverified + 0.15 agreement";
    EXPECT_EQ(tespit.baslikSatiri, 1);
}

TEST(KaynakTespit, NoLayoutOrSavedMappingKeepsTheGenericMapping) {
    // These headers match no known layout.
    const auto bilinmeyen = tablo({{"Kod", "Tanım", "Tutar"}, {"100", "Kasa", "5"}});
    const KaynakTespiti yok = kaynakTespit(bilinmeyen, "x.csv", "", {});
    EXPECT_EQ(yok.program, "genel");
    EXPECT_EQ(yok.duzen, nullptr);
    EXPECT_FALSE(yok.otomatikUygula);
    EXPECT_EQ(yok.notlar.front().en,
              "No known trial-balance column layout was found; the generic mapping engine was "
              "used.");
    EXPECT_EQ(yok.esleme, yok.genelEsleme);

    const auto klasik = tablo({{"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Bakiye"},
                               {"100", "Kasa", "10", "0", "10"}});
    // The signature is the header normalized to lowercase ASCII and joined with '|'; the saved
    // mapping holds only kod and bakiye.
    const KayitliEsleme kayit{"hesap kodu|hesap adi|borc|alacak|bakiye",
                              "mizan",
                              {{"kod", 0}, {"bakiye", 4}},
                              {},
                              "eski",
                              ""};
    // The saved mapping takes priority and is used exactly as stored, even though it maps fewer
    // columns than the header offers, and it is not applied automatically.
    const KaynakTespiti kayitli = kaynakTespit(klasik, "x.csv", "", std::span(&kayit, 1));
    EXPECT_FALSE(kayitli.otomatikUygula);
    EXPECT_EQ(kayitli.notlar.front().tr,
              "Bu başlık imzası için kayıtlı eşleme var — kayıtlı eşleme önceliklidir.");
    EXPECT_EQ(kayitli.esleme, (Esleme{{"kod", 0}, {"bakiye", 4}}));
}

} // namespace
} // namespace dengemat
