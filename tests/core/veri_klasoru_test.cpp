/*
 * Tests how the data folder is chosen, created and checked. veriKlasoruSec takes the first usable
 * of four sources. veriKlasorunuHazirla creates missing folders with owner-only rights.
 * gizlilikUyarilari reports folder and key files that others can read without changing them.
 */
#include "core/veri_klasoru.h"

#include <gtest/gtest.h>

#include "ortak/gecici_klasor.h"

#include <fstream>

namespace dengemat {
namespace {

// Empty strings count as unset, like nullopt. The third source gets the app's folder name
// appended, and the fourth gets .local/share plus that name. A relative third source is skipped.
// With no source at all the choice fails.
TEST(VeriKlasoru, ChoosesTheFirstSourceThatIsSet) {
    struct Durum {
        VeriKlasoruKaynaklari kaynak;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {{"/a", "/b", "/x", "/h"}, "/a"},
        {{std::nullopt, "/b", "/x", "/h"}, "/b"},
        {{"", "", "/x", "/h"}, "/x/com.norvikon.dengemat"},
        {{std::nullopt, std::nullopt, std::nullopt, "/h"}, "/h/.local/share/com.norvikon.dengemat"},
        // a relative XDG_DATA_HOME is not valid and is ignored
        {{std::nullopt, std::nullopt, "rel", "/h"}, "/h/.local/share/com.norvikon.dengemat"},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = veriKlasoruSec(d.kaynak);
        ASSERT_TRUE(sonuc);
        EXPECT_EQ(sonuc->string(), d.beklenen);
    }
    EXPECT_FALSE(veriKlasoruSec({}));
}

// Leftovers from an earlier run are removed first, so the folder truly starts missing. The nested
// path requires parents to be made too. The permissions must be exactly owner read, write and
// execute.
TEST(VeriKlasoru, CreatesAMissingFolderPrivateToTheUser) {
    const auto kok = std::filesystem::temp_directory_path() / "dengemat-veri-testi";
    std::filesystem::remove_all(kok);
    const auto klasor = kok / "iç" / "veri";
    ASSERT_TRUE(veriKlasorunuHazirla(klasor));
    EXPECT_TRUE(std::filesystem::is_directory(klasor));
    EXPECT_EQ(std::filesystem::status(klasor).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(veriKlasorunuHazirla(klasor)) << "an existing folder is fine";
    std::filesystem::remove_all(kok);
}

// A data folder or master key that others may read is said, not changed.
TEST(GizlilikUyarilari, OpenFolderAndKeyAreReported) {
    // The key starts at owner read and write only, so neither file warns. The warnings then come
    // in order, folder first and key second.
    test::GeciciKlasor klasor;
    const auto veri = klasor / "veri";
    const auto anahtar = klasor / "ana-anahtar";
    ASSERT_TRUE(veriKlasorunuHazirla(veri));
    std::ofstream(anahtar) << "k";
    std::filesystem::permissions(anahtar, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_write);
    EXPECT_TRUE(gizlilikUyarilari(veri, anahtar).empty()) << "a new folder is private";

    std::filesystem::permissions(veri, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(anahtar, std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    const auto uyarilar = gizlilikUyarilari(veri, anahtar);
    ASSERT_EQ(uyarilar.size(), 2u);
    EXPECT_NE(uyarilar[0].en.find("data folder is open to other users"), std::string::npos);
    EXPECT_NE(uyarilar[1].en.find("master key file is open"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(veri).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read)
        << "nothing changed";
}

} // namespace
} // namespace dengemat
