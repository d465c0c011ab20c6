// The limits on a DAX text: its length in characters and its nesting, at
// the exact edge and far past it, on a stack as small as a worker thread's.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "dax_yardimci.h"
#include "formula/dax/dax.h"
#include "formula/dax/parser.h"
#include "formula/dax/sinirlar.h"
#include "formula/dax/token.h"

namespace dengemat::dax {
namespace {

using test::hata;

const std::string cokUzun = "DAX: ifade çok uzun (en fazla 100.000 karakter)";
const std::string cokDerin = "DAX: ifade çok derin (en fazla 256 düzey iç içe)";

std::string tekrar(std::string_view parca, std::size_t kez) {
    std::string sonuc;
    sonuc.reserve(parca.size() * kez);
    for (std::size_t sayac = 0; sayac < kez; ++sayac)
        sonuc += parca;
    return sonuc;
}

// The length counts characters: 100,000 of them pass even when they take
// twice as many bytes, one more does not.
TEST(DaxSinir, MetinUzunlugu) {
    ASSERT_EQ(enUzunMetin, 100'000u);
    EXPECT_EQ(hata(std::string("\"").append(tekrar("ş", 99'998)) + "\"").substr(0, 10),
              "(hata yok)");
    EXPECT_EQ(hata(std::string("\"").append(tekrar("ş", 99'999)) + "\""), cokUzun);
    EXPECT_EQ(hata(std::string("1").append(tekrar(" ", 99'999))), "(hata yok) 1");
    EXPECT_EQ(hata(std::string("1").append(tekrar(" ", 100'000))), cokUzun);
}

// One shape of nesting: the text nested `duzey` levels deep.
struct IcIceSekil {
    std::string ad;
    std::function<std::string(std::size_t)> yaz;
};

const IcIceSekil sekiller[] = {
    {"parantez", [](std::size_t n) { return tekrar("(", n) + "1" + tekrar(")", n); }},
    {"cagri", [](std::size_t n) { return tekrar("f(", n) + "1" + tekrar(")", n); }},
    {"suslu", [](std::size_t n) { return tekrar("{", n) + "1" + tekrar("}", n); }},
    {"eksi", [](std::size_t n) { return tekrar("- ", n) + "1"; }},
    {"arti", [](std::size_t n) { return tekrar("+", n) + "1"; }},
    {"not", [](std::size_t n) { return tekrar("NOT ", n) + "1"; }},
    // The comparison is a level of the tree.
    {"islenen not",
     [](std::size_t n) { return std::string("1 = ").append(tekrar("NOT ", n - 1)) + "1"; }},
    {"us", [](std::size_t n) { return tekrar("2^", n) + "2"; }},
    {"var", [](std::size_t n) { return tekrar("VAR a = 1 RETURN ", n) + "a"; }},
    {"toplam zinciri", [](std::size_t n) { return std::string("1").append(tekrar("+1", n)); }},
    {"birlestirme zinciri",
     [](std::size_t n) { return std::string("1").append(tekrar(" & 1", n)); }},
    {"karma", [](std::size_t n) { return tekrar("-(", n / 2) + "1" + tekrar(")", n / 2); }},
};

// Every kind of nesting is allowed to 256 levels and refused at 257.
TEST(DaxSinir, IcIceSinirinda) {
    ASSERT_EQ(enDerinIcIce, 256);
    for (const IcIceSekil& sekil : sekiller) {
        EXPECT_EQ(hata(sekil.yaz(256)).substr(0, 10), "(hata yok)") << sekil.ad;
        EXPECT_EQ(hata(sekil.yaz(258)), cokDerin) << sekil.ad;
    }
    EXPECT_EQ(hata(sekiller[0].yaz(257)), cokDerin);
    EXPECT_EQ(hata(sekiller[9].yaz(257)), cokDerin);
}

// Runs `is` on a thread with a 256 KB stack (by default), a tenth of what a
// worker usually has: a parser that recursed once per level would overflow it.
void kucukYigindaCalistir(const std::function<void()>& is, std::size_t yigin = 256 * 1024) {
    pthread_attr_t ozellikler;
    ASSERT_EQ(pthread_attr_init(&ozellikler), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&ozellikler, yigin), 0);
    pthread_t is_parcacigi;
    const auto calistir = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&is_parcacigi, &ozellikler, calistir,
                             const_cast<std::function<void()>*>(&is)),
              0);
    pthread_join(is_parcacigi, nullptr);
    pthread_attr_destroy(&ozellikler);
}

// Far past the limit, on the small stack: through the entry point the
// length limit answers; the scanner and the parser driven directly (no
// length limit) answer with the nesting limit, without running out of
// stack. A million levels for parentheses (counted before parsing), prefix
// minus (counted while parsing) and a chain of "+" (the depth of the tree);
// the other shapes stop at the same 257th level, so ten thousand show it.
TEST(DaxSinir, MilyonDuzeyKucukYiginda) {
    for (const IcIceSekil& sekil : sekiller) {
        const bool milyon =
            sekil.ad == "parantez" || sekil.ad == "eksi" || sekil.ad == "toplam zinciri";
        const std::string metin = sekil.yaz(milyon ? 1'000'000 : 10'000);
        std::string girisMesaji;
        std::string parserMesaji;
        kucukYigindaCalistir([&] {
            girisMesaji = hata(metin);
            auto tokenler = tokenlaraAyir(metin);
            if (!tokenler) {
                parserMesaji = "tokenler: " + tokenler.hata().metin();
                return;
            }
            const auto sonuc = DaxParser(std::move(*tokenler)).parse();
            parserMesaji = sonuc ? "(hata yok)" : sonuc.hata().metin();
        });
        if (milyon) {
            EXPECT_EQ(girisMesaji, cokUzun) << sekil.ad;
        }
        EXPECT_EQ(parserMesaji, cokDerin) << sekil.ad;
    }
}

// A chain of measures, each adding one to the next, is evaluated to 64
// levels and refused beyond, on the 8 MB a thread gets by default (each
// level is several evaluator frames, far larger under the sanitizers).
TEST(DaxSinir, OlcuZinciri) {
    ASSERT_EQ(enDerinOlcuZinciri, 64);
    const auto zincir = [](int uzunluk) {
        DaxModelTanimi tanim;
        tanim.tables.push_back({"T", {"x"}, {{DaxDeger::sayi(1)}}});
        for (int i = 0; i < uzunluk; ++i)
            tanim.measures.emplace_back("m" + std::to_string(i),
                                        i + 1 < uzunluk ? "[m" + std::to_string(i + 1) + "] + 1"
                                                        : std::string("SUM(T[x])"));
        return *DaxModel::kur(std::move(tanim));
    };
    const DaxModel sinirda = zincir(64);
    const DaxModel uzun = zincir(1000);
    std::string sinirdaSonuc;
    std::string uzunSonuc;
    kucukYigindaCalistir(
        [&] {
            const auto a = evalDax("[m0]", sinirda);
            sinirdaSonuc = a.error ? *a.error : metne(a.value);
            const auto b = evalDax("[m0]", uzun);
            uzunSonuc = b.error ? *b.error : metne(b.value);
        },
        8 * 1024 * 1024);
    EXPECT_EQ(sinirdaSonuc, "64");
    EXPECT_EQ(uzunSonuc, "DAX: \"[m64]\" ölçü zinciri 64 düzeyi aşıyor");
}

} // namespace
} // namespace dengemat::dax
