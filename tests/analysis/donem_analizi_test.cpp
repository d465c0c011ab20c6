// The analysis bundle and the prior-period rule.
#include "analysis/donem_analizi.h"

#include <gtest/gtest.h>

#include "analysis/favok.h"
#include "analysis/smm_tablosu.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using test::analiz;
using test::kKurus;
using test::satir;

// One period with cash 400, a 1,000 credit on 600 and a 600 debit on 620: the result 1,000 − 600 =
// 400 shows both as the amount added to equity and as the netKar subtotal. The three balances sum
// to 400 − 1,000 + 600 = 0, so the balance sheet difference is zero.
TEST(DonemAnalizEt, CozumVeTablolar) {
    const DonemAnalizi a =
        analiz({satir("100", 400), satir("600", -1000), satir("620", 600)}, "d1");
    EXPECT_EQ(a.donem.id, "d1");
    EXPECT_EQ(a.cozum.hesaplar.size(), 3u);
    EXPECT_NEAR(a.bilanco.donemKariEklenen, 400, kKurus);
    EXPECT_NEAR(araToplamTutari(a.gelir, "netKar"), 400, kKurus);
    EXPECT_NEAR(a.bilanco.fark, 0, kKurus);
}

// The periods go in as c, a, b and come back as a, b, c, which is the order of their end dates
// 2025-12-31, 2026-03-31 and 2026-06-30.
TEST(DonemAnalizEt, HepsiDonemSirasinda) {
    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt(
        {test::donem({}, "c", "2026-06-30", 6), test::donem({}, "a", "2025-12-31"),
         test::donem({}, "b", "2026-03-31", 3)});
    ASSERT_EQ(hepsi.size(), 3u);
    EXPECT_EQ(hepsi[0].donem.id, "a");
    EXPECT_EQ(hepsi[1].donem.id, "b");
    EXPECT_EQ(hepsi[2].donem.id, "c");
}

// The prior period ends the month before the first month the period covers.
TEST(OncekiDonem, BitisTarihi) {
    // Each case gives an end date, the months the period covers (none when unknown) and the
    // expected prior end date, or none when the end date cannot be read. A June end over 6 months
    // covers January to June, so the prior ends 2025-12-31; over 3 months it covers April to June,
    // so 2026-03-31. With no month count the prior is a year back. One month ending 2024-03-31
    // gives the leap day 2024-02-29.
    const struct {
        const char* bitis;
        std::optional<int> ay;
        std::optional<std::string> beklenen;
    } ornekler[] = {
        {"2026-06-30", 6, "2025-12-31"},
        {"2026-03-31", 3, "2025-12-31"},
        {"2025-12-31", 12, "2024-12-31"},
        {"2026-06-30", 3, "2026-03-31"},
        {"2026-06-30", std::nullopt, "2025-06-30"},
        {"2024-03-31", 1, "2024-02-29"},
        {"2026-06-30", 40, "2025-06-30"}, // months are held to 12
        {"2026/06", 6, std::nullopt},
        {"", 6, std::nullopt},
        {"2026-13-31", 6, std::nullopt},
    };
    // A case without a month count prints its month as -1 in the failure message.
    for (const auto& o : ornekler) {
        EXPECT_EQ(oncekiDonemBitisi(test::donem({}, "d", o.bitis, o.ay)), o.beklenen)
            << o.bitis << " " << o.ay.value_or(-1);
    }
}

// Cumulative interim trial balances: the prior of a 6-month June is last
// December, not March; without a period ending there, none and a note.
TEST(OncekiDonem, KumulatifAraDonemler) {
    // Both jun (6 months) and mar (3 months) start in January 2026, so both need a prior ending
    // 2025-12-31. dec covers all of 2025 and would need 2024-12-31, which is absent, so it has
    // none. An unknown id also gives none.
    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt(
        {test::donem({}, "dec", "2025-12-31", 12), test::donem({}, "mar", "2026-03-31", 3),
         test::donem({}, "jun", "2026-06-30", 6)});
    ASSERT_NE(oncekiDonemAnalizi(hepsi, "jun"), nullptr);
    EXPECT_EQ(oncekiDonemAnalizi(hepsi, "jun")->donem.id, "dec");
    EXPECT_EQ(oncekiDonemAnalizi(hepsi, "mar")->donem.id, "dec");
    EXPECT_EQ(oncekiDonemAnalizi(hepsi, "dec"), nullptr);
    EXPECT_EQ(oncekiDonemAnalizi(hepsi, "yok"), nullptr);
    // jun finds its prior, so there is no warning. dec has no earlier period at all, so there is
    // no warning either.
    EXPECT_FALSE(oncekiDonemUyarisi(hepsi, "jun"));
    EXPECT_FALSE(oncekiDonemUyarisi(hepsi, "dec")); // nothing earlier: nothing to explain

    // Without December, jun's needed end 2025-12-31 is missing. The earlier March period is not
    // used in its place, and the warning names both the date needed and the period it passed over.
    const std::vector<DonemAnalizi> aralikYok = donemleriAnalizEt(
        {test::donem({}, "mar", "2026-03-31", 3), test::donem({}, "jun", "2026-06-30", 6)});
    EXPECT_EQ(oncekiDonemAnalizi(aralikYok, "jun"), nullptr);
    const std::optional<IkiDilliMetin> uyari = oncekiDonemUyarisi(aralikYok, "jun");
    ASSERT_TRUE(uyari);
    EXPECT_EQ(uyari->tr,
              "Dönem başı stokları ve birikmiş amortisman farkı için 2025-12-31 tarihinde "
              "biten dönem gerekir; 2026/03 (2026-03-31) bu dönemin başında bitmediği "
              "için önceki dönem olarak kullanılmadı.");
    EXPECT_EQ(uyari->en, "Opening inventories and the change in accumulated depreciation need the "
                         "period ending 2025-12-31; 2026/03 (2026-03-31) does not end where this "
                         "period starts, so it was not used as the prior period.");
}

// With the right prior, purchases and depreciation cover the same six
// months as the June statement; March as prior would have halved them.
TEST(OncekiDonem, MaliyetVeFavokAyniSureyiKapsar) {
    // Account 153 moves 100 → 130 → 150, 257 moves −1,000 → −1,075 → −1,150, and 621 reaches 500
    // by June.
    const std::vector<DonemAnalizi> hepsi = donemleriAnalizEt({
        test::donem({satir("153", 100), satir("257", -1000)}, "dec", "2025-12-31", 12),
        test::donem({satir("153", 130), satir("257", -1075), satir("621", 240)}, "mar",
                    "2026-03-31", 3),
        test::donem({satir("153", 150), satir("257", -1150), satir("621", 500), satir("600", -900)},
                    "jun", "2026-06-30", 6),
    });
    const DonemAnalizi& haziran = hepsi[2];
    const DonemAnalizi* onceki = oncekiDonemAnalizi(hepsi, "jun");
    ASSERT_NE(onceki, nullptr);
    const SmmTablosu smm = smmTablosuKur(haziran, onceki);
    ASSERT_TRUE(smm.alislar);
    // 550 = 500 on 621 + closing 150 − opening 150's prior 100, taken from December and not from
    // March's 130.
    EXPECT_NEAR(*smm.alislar, 550, kKurus);
    // The prior period is named as year/month.
    EXPECT_EQ(smm.oncekiDonem, "2025/12");
    // The second member passes the prior analysis. Depreciation is the change in 257 from
    // December: 1,150 − 1,000 = 150. With March as prior it would be 75.
    const FavokSonucu favok = favokHesapla(haziran, {{}, onceki});
    ASSERT_TRUE(favok.amortisman);
    EXPECT_NEAR(*favok.amortisman, 150, kKurus);
}

} // namespace
} // namespace dengemat
