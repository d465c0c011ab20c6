/*
 * Tests metinCoz, which turns file bytes into UTF-8. A byte-order mark decides first; otherwise
 * text that is already valid UTF-8 is kept, and anything else is read as windows-1254.
 * gecerliUtf8Mi is the validity check that decides the middle step.
 */
#include "formats/metin_coz.h"

#include <gtest/gtest.h>

#include <string>

namespace dengemat {
namespace {

// One invalid UTF-8 sequence sends the whole input through windows-1254, and bytes that code page
// leaves unassigned become U+FFFD. In UTF-16, a lone surrogate or an odd final byte also becomes
// U+FFFD.
TEST(MetinCoz, DecodesByMarkValidityOrTurkishCodePage) {
    using namespace std::string_literals;
    const struct {
        const char* neden;
        std::string baytlar;
        std::string beklenen;
    } durumlar[] = {
        {"plain ASCII", "100;Kasa", "100;Kasa"},
        {"UTF-8 kept", "Borç Ğİ", "Borç Ğİ"},
        {"UTF-8 BOM removed",
         "\xEF\xBB\xBF"
         "Kasa",
         "Kasa"},
        {"windows-1254 Turkish letters", "\xD0\xDD\xDE\xF0\xFD\xFE\xE7", "ĞİŞğışç"},
        {"windows-1254 euro and quotes", "\x80\x93x\x94", "€“x”"},
        {"unassigned 1254 byte",
         "a\x81"
         "b",
         "a\uFFFD"
         "b"},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF", "À¯"},
        {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", "í\u00A0€"},
        {"cut-off UTF-8 falls back", "Bor\xC3", "BorÃ"},
        {"UTF-16 LE with BOM",
         "\xFF\xFE"
         "A\0\x1F\x01"s,
         "Ağ"},
        {"UTF-16 BE with BOM", "\xFE\xFF\0A\x01\x1F"s, "Ağ"},
        {"UTF-16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\U0001F600"},
        {"UTF-16 lone surrogate",
         "\xFF\xFE\x3D\xD8"
         "A\0"s,
         "\uFFFDA"},
        {"UTF-16 odd last byte",
         "\xFF\xFE"
         "A\0B"s,
         "A\uFFFD"},
        {"empty", "", ""},
    };
    for (const auto& durum : durumlar)
        EXPECT_EQ(metinCoz(durum.baytlar), durum.beklenen) << durum.neden;
}

TEST(MetinCoz, Utf8ValidityAtTheEdges) {
    EXPECT_TRUE(gecerliUtf8Mi("\xF4\x8F\xBF\xBF")) << "U+10FFFF is the last scalar";
    EXPECT_FALSE(gecerliUtf8Mi("\xF4\x90\x80\x80")) << "past U+10FFFF";
    EXPECT_FALSE(gecerliUtf8Mi("\xE0\x9F\xBF")) << "overlong three-byte form";
    EXPECT_TRUE(gecerliUtf8Mi("\xEF\xBF\xBD"));
    EXPECT_FALSE(gecerliUtf8Mi("\x80")) << "lone continuation byte";
}

} // namespace
} // namespace dengemat
