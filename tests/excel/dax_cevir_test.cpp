// Translating DAX texts between the model languages.
#include <gtest/gtest.h>

#include "excel/dax_cevir.h"

namespace dengemat {
namespace {

TEST(DaxCevir, Durumlar) {
    struct Durum {
        std::string metin;
        Dil hedef;
        std::string beklenen;
    };
    const Durum durumlar[] = {
        {"CALCULATE([Net Sales], Period[Period] = \"2026/06\")", Dil::tr,
         "CALCULATE([Net Satışlar], Donem[Dönem] = \"2026/06\")"},
        {"CALCULATE([Net Satışlar], Donem[Dönem] = \"2026/06\")", Dil::en,
         "CALCULATE([Net Sales], Period[Period] = \"2026/06\")"},
        // A user table and its columns stay as written.
        {"SUM('Ek Tablo'[Tutar]) - [Tutar Toplamı]", Dil::en,
         "SUM('Ek Tablo'[Tutar]) - [Amount Total]"},
        // Label values compared with a label column follow the language;
        // other literals and comments do not.
        {"CALCULATE([Tutar Toplamı], Hesap[Taraf] = \"Aktif\", Hesap[Sınıf] = \"Aktif\")", Dil::en,
         "CALCULATE([Amount Total], Account[Side] = \"Assets\", Account[Class] = \"Aktif\")"},
        {"CALCULATE([Tutar Toplamı], Hesap[GT Grup] IN {\"Satış\", \"SMM\"}) // [Net Satışlar]",
         Dil::en,
         "CALCULATE([Amount Total], Account[IS Group] IN {\"Sales\", \"COGS\"}) // "
         "[Net Satışlar]"},
        {"CALCULATE([Amount Total], Account[Contra] NOT IN {\"Yes\"}, \"Assets\")", Dil::tr,
         "CALCULATE([Tutar Toplamı], Hesap[Düzenleyici] NOT IN {\"Evet\"}, \"Assets\")"},
        {"\"[Net Sales]\" & /* Period[Period] */ [Unknown]", Dil::tr,
         "\"[Net Sales]\" & /* Period[Period] */ [Unknown]"},
        // A name holding "]" keeps it doubled; a column after a name is no measure.
        {"[a]]b] + TrialBalance[Amount]", Dil::tr, "[a]]b] + Mizan[Tutar]"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(daxCevir(d.metin, d.hedef), d.beklenen) << d.metin;
}

} // namespace
} // namespace dengemat
