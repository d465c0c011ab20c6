// Name keys: the Turkish way of ignoring case, and ASCII upper case for
// function names.
#include "formula/dax/ad.h"

#include <gtest/gtest.h>

#include <string>

namespace dengemat::dax {
namespace {

struct AdDurumu {
    std::string ad;
    std::string anahtar;
};

// Turkish lower case, then ı read as i: dotted and dotless forms meet, in
// ASCII names and in names with Turkish or Cyrillic letters.
TEST(DaxAdAnahtari, TurkceKucukHarfVeNoktasizI) {
    const AdDurumu durumlar[] = {
        {"Gelir", "gelir"},       {"GELİR", "gelir"},
        {"gelır", "gelir"},       {"IŞIK", "işik"},
        {"ışık", "işik"},         {"KDV Iade", "kdv iade"},
        {"KDV İade", "kdv iade"}, {"ÇÖĞÜŞ Ä", "çöğüş ä"},
        {"ДОХОД", "доход"},       {"Net_Satış 2", "net_satiş 2"},
    };
    for (const AdDurumu& durum : durumlar)
        EXPECT_EQ(adAnahtari(durum.ad), durum.anahtar) << durum.ad;
}

// Function names are ASCII: only ASCII letters change.
TEST(DaxAdAnahtari, AsciiBuyukHarfYalnizAsciiDegistirir) {
    EXPECT_EQ(asciiBuyuk("stdev.s"), "STDEV.S");
    EXPECT_EQ(asciiBuyuk("şum_x1"), "şUM_X1");
    EXPECT_EQ(asciiBuyuk("ıi"), "ıI");
    EXPECT_TRUE(asciiEsit("Return", "RETURN"));
    EXPECT_FALSE(asciiEsit("ın", "IN"));
    EXPECT_FALSE(asciiEsit("INN", "IN"));
}

} // namespace
} // namespace dengemat::dax
