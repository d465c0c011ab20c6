// The finders' search: operators, Turkish lower case, numbers read in the
// interface language, literal text, the stable Turkish sort and the cap.
#include "reports/arama.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Code, name, balance.
std::vector<AramaSatiri> tablo() {
    // Code and name cells carry no number. The balance cell pairs its shown text with its value,
    // so a search can compare either.
    const auto satir = [](std::string kod, std::string ad, double bakiye, std::string metin) {
        return AramaSatiri{{std::move(kod), std::nullopt},
                           {std::move(ad), std::nullopt},
                           {std::move(metin), bakiye}};
    };
    // The order matters to the stable sort: 101, 100 and 103 all have balance 5, in this order.
    return {satir("120", "ALICILAR", 999, "999,00"),
            satir("121", "Alacak Senetleri", 1000.5, "1.000,50"),
            satir("320", "Satıcılar", 2500, "2.500,00"),
            satir("102", "Bankalar [TL]", -10, "(10,00)"),
            satir("101", "Çek", 5, "5,00"),
            satir("100", "Cari", 5, "5,00"),
            satir("103", "Dövme", 5, "5,00")};
}

// Maps the result's row indexes back to the codes in the table.
std::vector<std::string> kodlar(const std::vector<AramaSatiri>& t, const AramaSonucu& s) {
    std::vector<std::string> k;
    for (const std::size_t i : s.satirlar)
        k.push_back(t[i][0].metin);
    return k;
}

TEST(Arama, OperatorsCaseAndNumbers) {
    const std::vector<AramaSatiri> t = tablo();
    struct Durum {
        std::size_t sutun;
        AramaIslec islec;
        std::string metin;
        Dil dil;
        std::vector<std::string> beklenen;
    };
    // For numeric columns, buyuk and kucuk compare strictly against the text read in the case's
    // language. 1000.5 itself is therefore excluded at "1.000,5" and included at "1.000,4". An
    // empty text with icerir matches every row in table order.
    const Durum durumlar[] = {
        {0, AramaIslec::baslar, "12", Dil::tr, {"120", "121"}},
        {1, AramaIslec::icerir, "alı", Dil::tr, {"120"}}, // ALICILAR lowers to "alıcılar"
        {1, AramaIslec::icerir, "ALI", Dil::tr, {"120"}},
        {1, AramaIslec::esit, "satıcılar", Dil::tr, {"320"}},
        {1, AramaIslec::icerir, "[tl]", Dil::tr, {"102"}}, // literal, not a pattern
        {1, AramaIslec::icerir, ".*", Dil::tr, {}},
        {2, AramaIslec::buyuk, "1.000,5", Dil::tr, {"320"}},
        {2, AramaIslec::buyuk, "1,000.5", Dil::en, {"320"}},
        {2, AramaIslec::buyuk, "1.000,4", Dil::tr, {"121", "320"}},
        {2, AramaIslec::kucuk, "0", Dil::tr, {"102"}},
        {2, AramaIslec::buyuk, "bin", Dil::tr, {}}, // a text that is no number matches no number
        {0, AramaIslec::icerir, "", Dil::tr, {"120", "121", "320", "102", "101", "100", "103"}},
    };
    for (const Durum& d : durumlar) {
        const AramaSonucu s = ara(t, AramaOlcutu{d.sutun, d.islec, d.metin, d.dil}, std::nullopt);
        EXPECT_EQ(kodlar(t, s), d.beklenen) << d.metin;
        // toplam is always the table size, and eslesen counts the matches.
        EXPECT_EQ(s.toplam, t.size());
        EXPECT_EQ(s.eslesen, d.beklenen.size());
    }
}

TEST(Arama, SortIsStableNumericAndTurkish) {
    const std::vector<AramaSatiri> t = tablo();
    // Ascending by value: -10, then 5, 5, 5 in table order, then 999, 1000.5 and 2500.
    const AramaSonucu artan = ara(t, std::nullopt, AramaSiralamasi{2, false});
    // Equal balances keep their order: Çek, Cari, Dövme.
    EXPECT_EQ(kodlar(t, artan),
              (std::vector<std::string>{"102", "101", "100", "103", "120", "121", "320"}));
    const AramaSonucu azalan = ara(t, std::nullopt, AramaSiralamasi{2, true});
    EXPECT_EQ(kodlar(t, azalan).front(), "320");
    const AramaSonucu adlar =
        ara(t, AramaOlcutu{2, AramaIslec::baslar, "5", Dil::tr}, AramaSiralamasi{1, false});
    EXPECT_EQ(kodlar(t, adlar), (std::vector<std::string>{"100", "101", "103"}))
        << "Cari < Çek < Dövme";
}

// Codes 100000 to 101499 all start with "10": 1500 matches, of which 1000 are returned and kesildi
// is set.
TEST(Arama, AtMostAThousandRowsWithTheirNote) {
    std::vector<AramaSatiri> t;
    for (int i = 0; i < 1500; ++i)
        t.push_back({{std::to_string(100000 + i), std::nullopt}});
    const AramaSonucu s = ara(t, AramaOlcutu{0, AramaIslec::baslar, "10", Dil::tr}, std::nullopt);
    EXPECT_EQ(s.satirlar.size(), 1000u);
    EXPECT_EQ(s.eslesen, 1500u);
    EXPECT_TRUE(s.kesildi);
    // The footer shows matches over total, grouped in the language.
    EXPECT_EQ(aramaAltbilgisi(s, Dil::tr), "1.500 / 1.500 kayıt");
    EXPECT_EQ(aramaAltbilgisi(s, Dil::en), "1,500 / 1,500 records");
    EXPECT_EQ(aramaNotu(Dil::tr), "İlk 1.000 satır gösteriliyor — aramayı daraltın.");
    // "1010" matches only codes 101000 to 101099, 100 rows, which stays under the cap.
    EXPECT_FALSE(ara(t, AramaOlcutu{0, AramaIslec::baslar, "1010", Dil::tr}, std::nullopt).kesildi);
}

} // namespace
} // namespace dengemat
