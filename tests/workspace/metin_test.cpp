// Turkish folding, header normalisation and the two similarity measures.
#include "workspace/metin.h"
#include "workspace/unicode.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(TurkceKatla, Vektorler) {
    const std::pair<const char*, const char*> ornekler[] = {
        {"İSTANBUL", "istanbul"},
        {"IŞIK", "isik"},
        {"Çağrı Öğün Şükrü", "cagri ogun sukru"},
        {"DIŞ TİCARET", "dis ticaret"},
        {"Kâr Payı", "kar payi"},
        {"ıi", "ii"},
        {"u\xCC\x88"
         "cret",
         "ucret"}, // already decomposed ü
        {"KDV 100.01", "kdv 100.01"},
        {"", ""},
    };
    for (const auto& [girdi, beklenen] : ornekler)
        EXPECT_EQ(turkceKatla(girdi), beklenen) << girdi;
    // Broken UTF-8 folds to a replacement character instead of failing.
    EXPECT_EQ(turkceKatla("A\xFF"
                          "B"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(BaslikNormal, Vektorler) {
    const std::pair<const char*, const char*> ornekler[] = {
        {"  Borç   Tutarı ", "borc tutari"},
        {"Hesap Kodu:", "hesap kodu"},
        {"Borç/Alacak", "borc/alacak"},
        {"BAKİYE (TL)", "bakiye tl"},
        {"Açıklama—Ad\t\tSoyad", "aciklama ad soyad"},
        {"Hesap_Adı_2024", "hesap adi 2024"},
        {"***", ""},
        {"", ""},
    };
    for (const auto& [girdi, beklenen] : ornekler)
        EXPECT_EQ(baslikNormal(girdi), beklenen) << girdi;
}

TEST(AdBenzerligi, Vektorler) {
    struct Ornek {
        const char* a;
        const char* b;
        double beklenen;
    };
    const Ornek ornekler[] = {
        {"Kasa", "KASA", 1.0},
        {"Birikmiş Amortismanlar (-)", "Birikmis Amortismanlar", 1.0},
        {"Şüpheli Ticari Alacaklar Karşılığı (-)", "Şüph. Tic. Alacak Kars.", 1.0},
        {"Menkul Kıymetler Değer Düşüklüğü Karşılığı (-)", "Menkul Kıymet Değ. Düş. Karş.", 1.0},
        {"Alıcılar Yurtiçi", "Alıcılar Yurtdışı", 0.5},
        {"Kasa", "Bankalar", 0.0},
        {"", "Kasa", 0.0},
        {"ve ile", "Kasa", 0.0}, // only filler words: an empty set
        {"Fin. Kir. Borçları", "Finansal Kiralama İşlemlerinden Borçlar", 1.0},
        // Three words of the first name match the one word of the second:
        // 3 / 1 by the formula, held to 1.
        {"Banka Bankalar Bankacılık", "Banka", 1.0},
    };
    for (const Ornek& o : ornekler) {
        EXPECT_DOUBLE_EQ(adBenzerligi(o.a, o.b), o.beklenen) << o.a << " | " << o.b;
    }
}

TEST(MetinBenzerligi, Vektorler) {
    struct Ornek {
        const char* a;
        const char* b;
        double beklenen;
    };
    const Ornek ornekler[] = {
        {"Borç", "BORÇ", 1.0},
        {"", "Borç", 0.0},
        {"***", "Borç", 0.0},
        {"Borç Bakiye", "Borç", 0.75},     // containment: 0.6 + 0.3 x 1/2
        {"Hesap Adı", "Hesap Kodu", 0.63}, // edit: 0.9 x (1 - 3/10)
        {"Tutar Borç", "Borç Tutar", 1.0}, // word overlap ignores order
        // A repeated word counts each time: 3 / 1 by the formula, held to 1.
        {"tutar tutar tutar", "tutar", 1.0},
    };
    for (const Ornek& o : ornekler) {
        EXPECT_NEAR(metinBenzerligi(o.a, o.b), o.beklenen, 1e-12) << o.a << " | " << o.b;
    }
}

// Distances count code points, so a Turkish letter is one edit, not two bytes.
TEST(DuzenlemeUzakligi, KodNoktalari) {
    EXPECT_EQ(duzenlemeUzakligi(U"kitten", U"sitting"), 3u);
    EXPECT_EQ(duzenlemeUzakligi(U"", U"abc"), 3u);
    EXPECT_EQ(duzenlemeUzakligi(U"abc", U""), 3u);
    EXPECT_EQ(duzenlemeUzakligi(kodNoktalari("çay"), kodNoktalari("cay")), 1u);
    EXPECT_EQ(duzenlemeUzakligi(U"adi", U"kodu"), 3u);
}

} // namespace
} // namespace dengemat
