#include "workspace/parola.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(Parola, RulesInOrderFirstFailureWins) {
    struct Durum {
        const char* parola;
        const char* kural; // Turkish text of the broken rule, or "" when it passes
    };
    const Durum durumlar[] = {
        {"Ab1!xyz", "Parola en az 8 karakter olmalı"},
        {"çşğüöıİÇ", ""},
        {"  PAROLA  ", "Bu parola çok yaygın; kırma programlarının ilk denediklerinden."},
        {"  ŞİFRE  ", "Bu parola çok yaygın; kırma programlarının ilk denediklerinden."},
        {"Sifre123 ", "Bu parola çok yaygın; kırma programlarının ilk denediklerinden."},
        {"ŞİFRE123", ""},
        // Turkish lower case: I becomes ı, so this is not the listed "sifre123".
        {"SIFRE123", ""},
        {"Qwertyuiop", "Bu parola çok yaygın; kırma programlarının ilk denediklerinden."},
        {"Dengemat", "Bu parola çok yaygın; kırma programlarının ilk denediklerinden."},
        {"aaaaaaaa", "Parola tek harfin tekrarı olamaz."},
        {"AaAaAaAa", "Parola tek harfin tekrarı olamaz."},
        // Only blanks: the trimmed text is empty, which counts as a run.
        {"          ", "Parola ardışık karakterlerden oluşamaz (1234…, abcd…)."},
        {"Abcdefgh", "Parola ardışık karakterlerden oluşamaz (1234…, abcd…)."},
        {"hgfedcba", "Parola ardışık karakterlerden oluşamaz (1234…, abcd…)."},
        {"23456789", "Parola ardışık karakterlerden oluşamaz (1234…, abcd…)."},
        {"abababab", "Parolada en az 4 farklı karakter olmalı."},
        {"aabbccaa", "Parolada en az 4 farklı karakter olmalı."},
        {"aabbccdd", ""},
        {"aabbccde", ""},
        {"mizan-2026!", ""},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = parolaKuraliDenetle(d.parola);
        if (*d.kural == '\0') {
            EXPECT_FALSE(sonuc.has_value()) << d.parola << " -> " << (sonuc ? sonuc->tr : "");
        } else {
            ASSERT_TRUE(sonuc.has_value()) << d.parola;
            EXPECT_EQ(sonuc->tr, d.kural) << d.parola;
        }
    }
    EXPECT_EQ(parolaKuraliDenetle("hgfedcba")->en,
              "The password cannot be a run of consecutive characters (1234…, abcd…).");
}

TEST(Parola, Strength) {
    const std::pair<const char*, int> durumlar[] = {
        {"Ab1!", 0},
        {"abcdefghij", 1},
        {"abcdefghijk1", 2},       // 12, two classes
        {"abcdefghijkl", 1},       // 12, one class
        {"Abcdefghijklmno1", 3},   // 16, three classes
        {"abcdefghijklmno1", 2},   // 16, two classes
        {"çalışmaŞİRKETİ2026", 3}, // Turkish letters count as letters
        {"abcdefgh_______1", 2},   // "_" is a word character, not "other"
        {"abcdefgh_______é", 2},   // "é" is other
    };
    for (const auto& [parola, guc] : durumlar)
        EXPECT_EQ(parolaGucu(parola), guc) << parola;
    EXPECT_EQ(parolaGucuAdi(3).tr, "güçlü");
    EXPECT_EQ(parolaGucuAdi(0).en, "too short");
}

} // namespace
} // namespace dengemat
