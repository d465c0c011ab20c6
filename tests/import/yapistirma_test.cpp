// The paste grid: where a pasted block lands and which rows the grid gives.
#include "import/yapistirma.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Fills cells from column 0 in order, and the remaining cells keep their default.
MizanIzgaraSatiri satir(std::initializer_list<const char*> hucreler) {
    MizanIzgaraSatiri s;
    std::size_t i = 0;
    for (const char* h : hucreler)
        s[i++] = h;
    return s;
}

TEST(Yapistirma, BlockPlacement) {
    struct Durum {
        const char* ad;
        std::string metin;
        std::size_t satir, sutun;
        MizanIzgarasi beklenen;
    };
    // In the expected rows, column 0 is the code, 2 the debit, 3 the credit and 5 the credit
    // balance. The "a b c" block from column 4 puts a and b in the last two columns, and c is
    // dropped.
    const Durum durumlar[] = {
        {"titles in another order place by name and drop the title row",
         "Alacak\tHesap Kodu\tBorç\n5\t100\t7\n", 0, 0, {satir({"100", "", "7", "5"})}},
        {"titles compared without blanks, marks and case",
         "HESAP_KODU\tborc\talacak bakiye\n100\t1\t2\n", 0, 0,
         {satir({"100", "", "1", "", "", "2"})}},
        {"one title among three filled cells is too few: by position",
         "Hesap Kodu\tx\ty\n", 0, 0, {satir({"Hesap Kodu", "x", "y"})}},
        {"by position from the selected cell; cells past the last column dropped",
         "a\tb\tc\n", 1, 4, {satir({}), satir({"", "", "", "", "a", "b"})}},
        {"the copied range's final line break adds no row", "100\tKasa\r\n\r\n", 0, 0,
         {satir({"100", "Kasa"})}},
    };
    for (const Durum& d : durumlar) {
        // Each paste starts on a one-row empty grid. Pasting at row 1 adds the second row that the
        // expected grid shows.
        const auto izgara = izgarayaYapistir(MizanIzgarasi(1), d.metin, d.satir, d.sutun);
        ASSERT_TRUE(izgara) << d.ad;
        EXPECT_EQ(*izgara, d.beklenen) << d.ad;
    }
    // Row 2,000,000 makes the paste fail as a whole and returns no grid.
    EXPECT_FALSE(izgarayaYapistir({}, "1\t2", 2'000'000, 0)) << "beyond any sheet";
}

// 1.000,50 - 0,50 = 1000. The empty row and the row without a code give neither a row nor an
// error.
TEST(Yapistirma, RowsFromTheGrid) {
    // Without balance columns the balance is debit minus credit.
    const auto toplamlar = izgaraSatirlari({satir({"100", "Kasa", "1.000,50", "0,50"}), satir({}),
                                            satir({"", "adsız", "5", ""})});
    ASSERT_EQ(toplamlar.satirlar.size(), 1u);
    EXPECT_EQ(toplamlar.satirlar[0].bakiye, 1000.0);

    // One row with a balance column makes the balance columns decide for all.
    const auto bakiyeli = izgaraSatirlari(
        {satir({"100", "Kasa", "10", "0", "4", ""}), satir({"320", "Satıcılar", "0", "10", "", ""})});
    ASSERT_EQ(bakiyeli.satirlar.size(), 2u);
    EXPECT_EQ(bakiyeli.satirlar[0].bakiye, 4.0);
    // "320" has no balance cell, so it gets 0 rather than 0 - 10 = -10, because another row has a
    // balance column.
    EXPECT_EQ(bakiyeli.satirlar[1].bakiye, 0.0);

    const auto hatali = izgaraSatirlari({satir({"100", "Kasa", "on bin", "0"})});
    EXPECT_TRUE(hatali.satirlar.empty());
    ASSERT_EQ(hatali.hatalar.size(), 1u);
    // The error names the one-based grid row.
    EXPECT_EQ(hatali.hatalar[0].satir, 1u);
}

} // namespace
} // namespace dengemat
