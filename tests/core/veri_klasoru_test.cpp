#include "core/veri_klasoru.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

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

} // namespace
} // namespace dengemat
