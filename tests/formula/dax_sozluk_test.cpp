// A column dictionary gives two values one code exactly when their text
// forms (anahtarMetni) are equal, and finds a code from its text form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "formula/dax/deger.h"
#include "formula/dax/sozluk.h"

namespace dengemat::dax {
namespace {

// The pairs in this list may or may not share a text form: a number and its digit spellings,
// signed zeros, blank beside empty text and bosAnahtar text, a boolean and its spellings, NaNs of
// either sign, infinity spellings, and trailing zeros. The test fixes no answer for any pair; it
// only requires codes to follow anahtarMetni.
std::vector<DaxDeger> karisikDegerler() {
    return {DaxDeger::sayi(5),
            DaxDeger::metin("5"),
            DaxDeger::metin("5.0"),
            DaxDeger::metin("05"),
            DaxDeger::sayi(0.0),
            DaxDeger::sayi(-0.0),
            DaxDeger::metin("0"),
            DaxDeger::metin("-0"),
            DaxDeger::bos(),
            DaxDeger::metin(""),
            DaxDeger::metin(std::string(bosAnahtar)),
            DaxDeger::mantik(true),
            DaxDeger::metin("TRUE"),
            DaxDeger::metin("true"),
            DaxDeger::sayi(0.1),
            DaxDeger::metin("0.1"),
            DaxDeger::sayi(1e21),
            DaxDeger::metin("1e+21"),
            DaxDeger::sayi(std::numeric_limits<double>::quiet_NaN()),
            DaxDeger::sayi(-std::numeric_limits<double>::quiet_NaN()),
            DaxDeger::metin("NaN"),
            DaxDeger::sayi(std::numeric_limits<double>::infinity()),
            DaxDeger::metin("Infinity"),
            DaxDeger::metin("inf"),
            DaxDeger::metin("100.07"),
            DaxDeger::sayi(100.07),
            DaxDeger::metin("100.10"),
            DaxDeger::metin("2024/01"),
            DaxDeger::metin("Kasa")};
}

TEST(DaxSozluk, AyniMetinBicimiAyniKod) {
    const std::vector<DaxDeger> degerler = karisikDegerler();
    SutunSozlugu sozluk;
    std::vector<std::uint32_t> kodlar;
    for (const DaxDeger& d : degerler) {
        // The key is built first and its digest is passed to ekle along with it. The check below
        // expects ekle to hand back the existing code when the key repeats.
        const SozlukAnahtari anahtar = sozlukAnahtari(d);
        kodlar.push_back(sozluk.ekle(anahtar, sozlukOzeti(anahtar)));
    }
    // Every ordered pair is checked, i == j included, in both directions: equal text forms must
    // share a code, and different ones must not. The list has 29 values, so this makes 841 checks.
    for (std::size_t i = 0; i < degerler.size(); ++i)
        for (std::size_t j = 0; j < degerler.size(); ++j)
            EXPECT_EQ(kodlar[i] == kodlar[j],
                      anahtarMetni(degerler[i]) == anahtarMetni(degerler[j]))
                << anahtarMetni(degerler[i]) << " / " << anahtarMetni(degerler[j]);
    // The code must also be reachable from the text form alone, with no value at hand. So ekle and
    // kodu must agree on how a text finds its code.
    for (std::size_t i = 0; i < degerler.size(); ++i)
        EXPECT_EQ(sozluk.kodu(anahtarMetni(degerler[i])), kodlar[i]) << anahtarMetni(degerler[i]);
    // kodu must report nothing for texts that were never added. "6" and "+5" are absent even
    // though the number 5 is present.
    EXPECT_FALSE(sozluk.kodu(""));
    EXPECT_FALSE(sozluk.kodu("6"));
    EXPECT_FALSE(sozluk.kodu("+5"));
}

// Codes handed out early must still be found after thousands more keys are added and the
// dictionary grows.
TEST(DaxSozluk, BuyurkenKodlarKorunur) {
    SutunSozlugu sozluk;
    std::vector<std::uint32_t> kodlar;
    for (int i = 0; i < 5000; ++i) {
        // The key views the value's text: the value must outlive it.
        const DaxDeger deger =
            i % 2 == 0 ? DaxDeger::sayi(i / 2) : DaxDeger::metin("m" + std::to_string(i / 2));
        const SozlukAnahtari anahtar = sozlukAnahtari(deger);
        kodlar.push_back(sozluk.ekle(anahtar, sozlukOzeti(anahtar)));
    }
    // Even i give the numbers 0 to 2499 and odd i give the texts "m0" to "m2499". None repeat, so
    // each of the 5000 adds is a new code.
    EXPECT_EQ(sozluk.kodSayisi(), 5000U);
    for (int i = 0; i < 5000; ++i) {
        // The expected text form of a whole number is its digits with no decimals: i = 6 adds
        // sayi(3), which is looked up as "3".
        const std::string metin = i % 2 == 0 ? std::to_string(i / 2) : "m" + std::to_string(i / 2);
        EXPECT_EQ(sozluk.kodu(metin), kodlar[static_cast<std::size_t>(i)]) << metin;
    }
}

} // namespace
} // namespace dengemat::dax
