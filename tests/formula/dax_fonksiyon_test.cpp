// Functions and operators through evalDax: aggregates, iterators, table
// functions, logic, and the edge cases the language is known for.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "dax_model_yardimci.h"
#include "formula/dax/coz.h"

namespace dengemat::dax {
namespace {

using test::deger;
using test::DegerDurumu;
using test::m;
using test::s;

// Runs each case through test::deger against the given model, which defaults to
// test::ornekModel(), and streams the DAX text on a mismatch so the failing case is named in the
// report. The span lets any fixed array of cases be passed in.
void denetle(std::span<const DegerDurumu> durumlar, const DaxModel& model = test::ornekModel()) {
    for (const DegerDurumu& durum : durumlar)
        EXPECT_EQ(deger(durum.dax, model), durum.beklenen) << durum.dax;
}

// Values 3, blank, -5 in group a; -3, blank in b; only blanks in c.
const DaxModel& sayilarModeli() {
    // The model is a function-local static built by the lambda on the first call, so every later
    // test that uses it shares the same instance.
    static const DaxModel model = [] {
        DaxModelTanimi t;
        // Group d holds the boolean TRUE and the text "7", so the COUNT and COUNTA cases below can
        // tell counting numbers apart from counting non-blank values (1 against 2). Group b's
        // second value is the empty text, not blank.
        t.tables.push_back({"Sayilar",
                            {"Grup", "Deger"},
                            {{m("a"), s(3)},
                             {m("a"), DaxDeger::bos()},
                             {m("a"), s(-5)},
                             {m("b"), s(-3)},
                             {m("b"), m("")},
                             {m("c"), DaxDeger::bos()},
                             {m("d"), DaxDeger::mantik(true)},
                             {m("d"), m("7")}}});
        // Tarih holds dates as texts in three spellings plus a blank row. Karisik mixes a date
        // text with the text "12", which the MAX case below expects back as the number 12.
        t.tables.push_back({"Tarihler",
                            {"Tarih", "Karisik"},
                            {{m("2026-03-01"), m("2026-03-01")},
                             {m("5.1.2026"), m("12")},
                             {m("2025/12/31"), m("2025-12-31")},
                             {DaxDeger::bos(), DaxDeger::bos()}}});
        // In binary, 0.1 + 0.2 - 0.3 leaves about 5.55e-17 rather than 0. The cases below expect
        // SUM, AVERAGE and SUMX to give exactly 0, and DIVIDE by that sum to give blank.
        t.tables.push_back({"Kuruslar", {"Tutar"}, {{s(0.1)}, {s(0.2)}, {s(-0.3)}}});
        // The definition is moved into DaxModel::kur and its result is dereferenced to get the
        // model.
        return *DaxModel::kur(std::move(t));
    }();
    return model;
}

// The edge cases of the language, as one table.
TEST(DaxFonksiyon, UcDurumlar) {
    // Each case pairs a DAX text with its expected shown form: "∅" for blank, or an s:, b: or m:
    // prefix. "2^3^2" giving 512 shows that power groups to the right (3^2 = 9, then 2^9);
    // grouping left would give 64. "-2^2" giving -4 shows negation is applied after the power. The
    // AVERAGE of group a skips the blank: (3 + -5) / 2 = -1. MIN(2, BLANK()) reads blank as 0.
    const DegerDurumu durumlar[] = {
        {"1 = BLANK()", "b:FALSE"},
        {"BLANK() = BLANK()", "b:TRUE"},
        {"BLANK() = 0", "b:TRUE"},
        {"BLANK() <> FALSE()", "b:FALSE"},
        {"\"\" = 0", "b:TRUE"},
        {"\"abc\" = \"ABC\"", "b:TRUE"},
        {"-2^2", "s:-4"},
        {"2^3^2", "s:512"},
        // The reader takes NOT looser than comparison: NOT (1 = 2).
        {"NOT 1 = 2", "b:TRUE"},
        {"DIVIDE(1, 0)", "∅"},
        {"1 / 0", "∅"},
        {"DIVIDE(1, 0, -1)", "s:-1"},
        {"DIVIDE(BLANK(), 4)", "∅"},
        {"BLANK() + BLANK()", "∅"},
        {"BLANK() - 1", "s:-1"},
        {"BLANK() * 2", "∅"},
        {"-BLANK()", "∅"},
        {"0.1 + 0.2", "s:0.30000000000000004"},
        // Kuruş amounts that cancel sum to 0, not to a remainder of binary
        // rounding that a division would blow up.
        {"SUM(Kuruslar[Tutar])", "s:0"},
        {"DIVIDE(1, SUM(Kuruslar[Tutar]))", "∅"},
        {"AVERAGE(Kuruslar[Tutar])", "s:0"},
        {"SUMX(Kuruslar, Kuruslar[Tutar])", "s:0"},
        {"CALCULATE(SUM(Sayilar[Deger]), Sayilar[Grup] = \"c\")", "∅"},
        {"CALCULATE(MAX(Sayilar[Deger]), Sayilar[Grup] = \"a\")", "s:3"},
        {"CALCULATE(MAX(Sayilar[Deger]), Sayilar[Grup] = \"b\")", "s:-3"},
        {"CALCULATE(MIN(Sayilar[Deger]), Sayilar[Grup] = \"a\")", "s:-5"},
        {"CALCULATE(AVERAGE(Sayilar[Deger]), Sayilar[Grup] = \"a\")", "s:-1"},
        {"CALCULATE(COUNT(Sayilar[Deger]), Sayilar[Grup] = \"d\")", "s:1"},
        {"CALCULATE(COUNTA(Sayilar[Deger]), Sayilar[Grup] = \"d\")", "s:2"},
        {"CALCULATE(COUNT(Sayilar[Deger]), Sayilar[Grup] = \"c\")", "∅"},
        {"DISTINCTCOUNT(Sayilar[Deger])", "s:5"},
        {"MIN(2, BLANK())", "s:0"},
        // Dates are texts: MIN and MAX of dates give the date as written.
        {"MIN(Tarihler[Tarih])", "m:2025/12/31"},
        {"MAX(Tarihler[Tarih])", "m:2026-03-01"},
        {"MAX(Tarihler[Karisik])", "s:12"},
        {"MAX(2, 7)", "s:7"},
    };
    denetle(durumlar, sayilarModeli());
}

// On the sample model, COUNT over Hareket[Tutar] gives 7 while COUNTROWS gives 8, and COUNTBLANK
// gives 1 further down, so one movement has a blank amount. COUNTROWS of an empty FILTER is blank,
// not 0. The AVERAGEX of lengths is (4 + 8 + 9 + 8) / 4 = 7.25, and doubling every amount gives 2
// × -325 = -650.
TEST(DaxFonksiyon, ToplamalarVeYineleyiciler) {
    const DegerDurumu durumlar[] = {
        {"COUNT(Hareket[Tutar])", "s:7"},
        {"COUNTROWS(Hareket)", "s:8"},
        {"COUNTROWS()", "s:8"},
        {"COUNTROWS(FILTER(Hareket, Hareket[Tutar] > 1000))", "∅"},
        {"DISTINCTCOUNT(Hareket[Kod])", "s:5"},
        {"CALCULATE(AVERAGE(Hareket[Tutar]), Hesap[Sınıf] = \"1\")", "s:37.5"},
        {"SUMX(Hareket, Hareket[Tutar] * 2)", "s:-650"},
        {"COUNTX(Hareket, Hareket[Tutar])", "s:7"},
        // Lengths count letters, not bytes: 4, 8, 9 and 8.
        {"AVERAGEX(Hesap, LEN(Hesap[Ad]))", "s:7.25"},
        {"MINX(Hareket, Hareket[Tutar])", "s:-320"},
        {"MAXX(FILTER(Hareket, Hareket[Kod] = \"600\"), Hareket[Tutar])", "s:-320"},
        {"SUMX(FILTER(Hareket, Hareket[Kod] = \"600\"), Hareket[Tutar] + 0)", "s:-320"},
        {"SUMX(Hareket, IF(RELATED(Hesap[Sınıf]) = \"1\", Hareket[Tutar]))", "s:150"},
        {"COUNTX(Hareket, RELATED(Hesap[Ad]))", "s:7"},
        {"SUMX(Hesap, RELATED(Hareket[Tutar]))",
         "HATA: DAX: RELATED için \"Hareket\" ilişkisi bulunamadı"},
        {"SUM(1)", "HATA: DAX: bu toplama fonksiyonu Tablo[Sütun] bekliyor"},
        {"SUMX(1, 2)", "HATA: DAX: tablo bekleniyordu ama skaler değer geldi"},
    };
    denetle(durumlar);
}

// IF(TRUE(), 1, [Döngü1]) giving 1 shows the untaken branch is never evaluated; otherwise the
// cycle error would surface. SWITCH(BLANK(), 0, …) matches because blank equals 0. Inside
// CALCULATE, x keeps the value 1 from outside, so the result is 1 + (-160) = -159. SUMX of a
// comparison adds TRUE as 1 once, for the single row with code "100".
TEST(DaxFonksiyon, MantikVeTablolar) {
    const DegerDurumu durumlar[] = {
        {"IF([Toplam] < 0, \"eksi\", \"artı\")", "m:eksi"},
        {"IF(FALSE(), 1)", "∅"},
        {"IF(TRUE(), 1, [Döngü1])", "s:1"},
        {"SWITCH(TRUE(), [Toplam] > 0, \"artı\", [Toplam] < 0, \"eksi\", \"sıfır\")", "m:eksi"},
        {"SWITCH(BLANK(), 0, \"sıfır\", \"diğer\")", "m:sıfır"},
        {"SWITCH(3, 1, \"bir\")", "∅"},
        {"AND(1, \"\")", "b:FALSE"},
        {"OR(0, \"x\")", "b:TRUE"},
        {"NOT(BLANK())", "b:TRUE"},
        {"ISBLANK(\"\")", "b:TRUE"},
        {"ISBLANK(0)", "b:FALSE"},
        {"ABS(-2.5)", "s:2.5"},
        {"ABS(BLANK())", "∅"},
        {"1 IN {1, 2}", "b:TRUE"},
        {"\"2\" IN {1, 2}", "b:TRUE"},
        {"3 NOT IN {1, 2}", "b:TRUE"},
        {"COUNTROWS(VALUES(Hesap[Sınıf]))", "s:3"},
        {"COUNTROWS(DISTINCT(Hareket[Donem]))", "s:3"},
        {"COUNTROWS(VALUES(Hesap))", "s:4"},
        {"VAR x = [Toplam] VAR y = x * 2 RETURN y - x", "s:-325"},
        {"VAR x = 1 RETURN CALCULATE(x + [Toplam], Hesap[Sınıf] = \"3\")", "s:-159"},
        {"[Kur] * 2", "s:65"},
        {"SUMX(Hesap, [Kod] = \"100\")", "s:1"},
        {"[Yok]", "HATA: DAX: \"[Yok]\" ne ölçü ne de satır bağlamında sütun"},
        {"FOO(1)", "HATA: DAX: desteklenmeyen fonksiyon \"FOO()\""},
        {"IF(1)", "HATA: DAX: IF 2–3 argüman bekliyor, 1 verildi"},
        {"Bilinmeyen", "HATA: DAX: \"Bilinmeyen\" tablosu bulunamadı"},
        {"CALCULATETABLE(1)", "HATA: DAX: CALCULATETABLE tablo döndürmeli"},
        {"USERELATIONSHIP(Hareket[Kod], Hesap[Kod])",
         "HATA: DAX: USERELATIONSHIP yalnız CALCULATE/CALCULATETABLE içinde kullanılır"},
        {"CALCULATE(1, CROSSFILTER(Hareket[Kod], Donem[Donem]))",
         "HATA: DAX: CROSSFILTER için ilişki bulunamadı: Hareket[Kod] ↔ Donem[Donem]"},
    };
    denetle(durumlar);
}

// What the context holds: one value, filters, earlier row contexts; and
// the fallbacks COALESCE and IFERROR.
TEST(DaxFonksiyon, BilgiFonksiyonlari) {
    // With no outer row context, EARLIER gives blank. In the SUMX case, each account counts the
    // accounts whose code is not above its own, so the four codes give 1 + 2 + 3 + 4 = 10.
    const DegerDurumu durumlar[] = {
        {"CALCULATE(SELECTEDVALUE(Hesap[Sınıf]), Hesap[Kod] = \"100\")", "m:1"},
        {"SELECTEDVALUE(Hesap[Sınıf], \"çok\")", "m:çok"},
        {"CALCULATE(HASONEVALUE(Hesap[Tür]), Hesap[Sınıf] = \"1\")", "b:TRUE"},
        {"HASONEVALUE(Hesap[Tür])", "b:FALSE"},
        {"ISFILTERED(Hesap)", "b:FALSE"},
        {"CALCULATE(ISFILTERED(Hesap[Kod]), Hesap[Sınıf] = \"1\")", "b:TRUE"},
        {"CALCULATE(ISFILTERED(Hareket), Hesap[Sınıf] = \"1\")", "b:FALSE"},
        {"CALCULATE(ISCROSSFILTERED(Hareket), Hesap[Sınıf] = \"1\")", "b:TRUE"},
        {"ISEMPTY(FILTER(Hesap, Hesap[Sınıf] = \"9\"))", "b:TRUE"},
        {"ISEMPTY(Hesap)", "b:FALSE"},
        {"SUMX(Hesap, COUNTROWS(FILTER(Hesap, Hesap[Kod] <= EARLIER(Hesap[Kod]))))", "s:10"},
        {"EARLIER(Hesap[Kod])", "∅"},
        {"COALESCE(BLANK(), \"\", 3)", "s:3"},
        {"IFERROR(1 / 0, 7)", "s:7"},
        {"IFERROR([Döngü1], \"hata\")", "m:hata"},
        {"ISERROR(FOO())", "b:TRUE"},
        {"ISERROR(1)", "b:FALSE"},
        {"COUNTBLANK(Hareket[Tutar])", "s:1"},
    };
    denetle(durumlar);
}

// ROUND takes halves upward: 2.5 gives 3 and -2.5 gives -2. 0.125 is exact in binary, so it rounds
// to 0.13. MOD keeps the sign of the dividend (-7 mod 3 = -1), and QUOTIENT truncates toward zero
// (-7 / 2 = -3). EVEN and ODD round away from zero, so EVEN(-1.5) is -2 and ODD(0) is 1. FIND
// counts characters, not bytes: in "Ağaçlık ş" the ş is the ninth character. SEARCH ignores case
// and matches "I" against the "i" at position 2.
TEST(DaxFonksiyon, MatematikVeMetin) {
    const DegerDurumu durumlar[] = {
        {"ROUND(2.5, 0)", "s:3"},
        {"ROUND(-2.5, 0)", "s:-2"},
        {"ROUND(1234.5678, -2)", "s:1200"},
        // Half up on the binary value, as amounts are rounded everywhere:
        // 1.005 is 1.00499999999999989… .
        {"ROUND(1.005, 2)", "s:1"},
        {"ROUND(0.125, 2)", "s:0.13"},
        {"ROUNDUP(1.1, 1)", "s:1.1"},
        {"ROUNDUP(-1.11, 1)", "s:-1.2"},
        {"ROUNDDOWN(-1.19, 1)", "s:-1.1"},
        {"ROUNDUP(0, 2)", "s:0"},
        {"INT(-1.5)", "s:-2"},
        {"TRUNC(-1.5)", "s:-1"},
        {"MOD(-7, 3)", "s:-1"},
        {"MOD(7, 0)", "∅"},
        {"QUOTIENT(-7, 2)", "s:-3"},
        {"SQRT(-1)", "∅"},
        {"LOG(1000)", "s:" + metne(DaxDeger::sayi(std::log(1000.0) / std::log(10.0)))},
        {"LOG(8, 2)", "s:3"},
        {"LN(0)", "∅"},
        {"EVEN(0)", "s:2"},
        {"EVEN(-1.5)", "s:-2"},
        {"EVEN(3)", "s:4"},
        {"ODD(0)", "s:1"},
        {"ODD(2)", "s:3"},
        {"ODD(-0.5)", "s:-1"},
        {"GCD(12, -18, 30)", "s:6"},
        {"LCM(4, 6)", "s:12"},
        {"LCM(4, 0)", "s:0"},
        {"SIGN(-0.1)", "s:-1"},
        {"CEILING(1.2)", "s:2"},
        {"FLOOR(-1.2)", "s:-2"},
        {"LEFT(\"Şırnak\", 2)", "m:Şı"},
        {"RIGHT(\"Şırnak\", 3)", "m:nak"},
        {"RIGHT(\"ab\", 5)", "m:ab"},
        {"MID(\"çağdaş\", 2, 3)", "m:ağd"},
        {"MID(\"abc\", 0, 1)", "m:"},
        {"UPPER(\"istanbul ılık\")", "m:İSTANBUL ILIK"},
        {"LOWER(\"İZMİR IRMAK\")", "m:izmir ırmak"},
        {"TRIM(\"  a  b \")", "m:a  b"},
        {"SUBSTITUTE(\"a-b-c\", \"-\", \"--\")", "m:a--b--c"},
        {"VALUE(\"12,5\")", "s:12.5"},
        {"FIND(\"ş\", \"Ağaçlık ş\")", "s:9"},
        {"FIND(\"A\", \"banana\")", "∅"},
        {"FIND(\"A\", \"banana\", 1, 0)", "s:0"},
        {"SEARCH(\"I\", \"kişi\")", "s:2"},
        {"CONCATENATE(1.5, TRUE())", "m:1.5TRUE"},
        {"UNICHAR(351)", "m:ş"},
        {"UNICHAR(0)", "m:"},
        {"UNICODE(\"ğ\")", "s:287"},
        {"UNICODE(\"\")", "s:0"},
    };
    denetle(durumlar);
}

// Built tables, and what reads across tables. Account totals: 100 → 30,
// 120 → 120, 320 → -160, 600 → -320.
TEST(DaxFonksiyon, TabloKurma) {
    // TOPN(2) by total picks 120 (120) and then 100 (30). RANKX in the default order ranks 120,
    // 100, 320 and 600 as 1 to 4. ASC reverses that, which in table order (100, 120, 320, 600)
    // gives 3, 4, 2, 1. SUMMARIZE puts movements with no matching account under a blank class,
    // totalling 5, and 150 - 160 - 320 + 5 = -325. GENERATESERIES(10, 1, -2) yields 10, 8, 6, 4,
    // 2, which is five rows. A step of 0 yields no rows, so COUNTROWS gives blank.
    const DegerDurumu durumlar[] = {
        {"COUNTROWS(ADDCOLUMNS(Hesap, \"İki\", 2))", "s:4"},
        {"SUMX(ADDCOLUMNS(Hesap, \"T\", [Toplam]), [T])", "s:-330"},
        {"CONCATENATEX(SELECTCOLUMNS(Hesap, \"A\", Hesap[Kod] & \"-\" & Hesap[Sınıf]), [A], "
         "\",\")",
         "m:100-1,120-1,320-3,600-6"},
        {"CONCATENATEX(TOPN(2, Hesap, [Toplam]), Hesap[Kod], \",\")", "m:120,100"},
        {"CONCATENATEX(TOPN(1, Hesap, [Toplam], ASC), Hesap[Kod])", "m:600"},
        {"CALCULATE([Toplam], TOPN(2, Hesap, [Toplam]))", "s:150"},
        {"CONCATENATEX(SUMMARIZE(Hareket, Hesap[Sınıf], \"T\", SUM(Hareket[Tutar])), "
         "Hesap[Sınıf] & \":\" & [T], \";\")",
         "m:1:150;3:-160;6:-320;:5"},
        {"COUNTROWS(SUMMARIZE(Hareket, Hareket[Donem]))", "s:3"},
        {"SUMX(Hesap, COUNTROWS(RELATEDTABLE(Hareket)))", "s:7"},
        {"CALCULATE(SUMX(Hesap, COUNTROWS(RELATEDTABLE(Hareket))), Donem[Yil] = 2026)", "s:6"},
        {"LOOKUPVALUE(Hesap[Ad], Hesap[Kod], \"320\")", "m:Satıcılar"},
        {"LOOKUPVALUE(Hesap[Ad], Hesap[Kod], 100)", "m:Kasa"},
        {"LOOKUPVALUE(Hesap[Ad], Hesap[Kod], \"999\", \"yok\")", "m:yok"},
        {"LOOKUPVALUE(Hesap[Ad], Hesap[Sınıf], \"1\", Hesap[Tür], \"Aktif\")", "m:Kasa"},
        {"CONCATENATEX(Hesap, Hesap[Kod] & \"=\" & RANKX(ALL(Hesap), [Toplam]), \",\")",
         "m:100=2,120=1,320=3,600=4"},
        {"CONCATENATEX(Hesap, RANKX(ALL(Hesap), [Toplam], , ASC), \",\")", "m:3,4,2,1"},
        {"RANKX(ALL(Donem), Donem[Yil], 2025)", "s:3"},
        {"RANKX(ALL(Donem), Donem[Yil], 2025, DESC, DENSE)", "s:2"},
        {"RANKX(ALL(Donem), Donem[Yil], 2025, ASC)", "s:1"},
        {"COUNTROWS(UNION(VALUES(Hesap[Sınıf]), VALUES(Hesap[Sınıf])))", "s:6"},
        {"CONCATENATEX(ROW(\"a\", 1, \"b\", \"x\"), [a] & [b])", "m:1x"},
        {"SUMX(GENERATESERIES(1, 10), [Value])", "s:55"},
        {"COUNTROWS(GENERATESERIES(10, 1, -2))", "s:5"},
        {"COUNTROWS(GENERATESERIES(1, 10, 0))", "∅"},
    };
    denetle(durumlar);
}

// Measures: a cycle names the first measure met twice; a measure that does
// not parse reports its own message when used, and only then.
TEST(DaxFonksiyon, Olculer) {
    // Both cycles report [Döngü1]'s own reference: [Döngü2] reaches the cycle, and the message
    // names the first measure met twice.
    EXPECT_EQ(deger("[Döngü1]"), "HATA: DAX: \"[Döngü1]\" döngüsel ölçü referansı");
    EXPECT_EQ(deger("[Döngü2] * 2"), "HATA: DAX: \"[Döngü2]\" döngüsel ölçü referansı");
    // The expected message is taken from daxCoz on the same unclosed call. That ties [Bozuk]'s
    // error to the reader's own wording instead of a copy of it.
    const auto bozuk = daxCoz("SUM(Hareket[Tutar]");
    ASSERT_FALSE(bozuk);
    EXPECT_EQ(deger("[Bozuk] + 1"), "HATA: " + bozuk.hata().metin());
    // After the failures above, an ordinary measure still evaluates. This shows a broken or cyclic
    // measure only fails the expressions that use it.
    EXPECT_EQ(deger("[Toplam]"), "s:-325");
    EXPECT_EQ(deger("1 +"), "HATA: DAX: beklenmeyen \"son\"");
}

// The table entry gives rows and columns; a scalar there is an error, and a
// table at the scalar entry gives its row count.
TEST(DaxFonksiyon, TabloGirisi) {
    // evalDaxTable returns column names, rows and an optional error. The error text is streamed so
    // a failed assertion shows it.
    const DaxTabloSonuc filtre =
        evalDaxTable("FILTER(Hesap, Hesap[Sınıf] = \"1\")", test::ornekModel());
    ASSERT_FALSE(filtre.error) << *filtre.error;
    // FILTER keeps every column of Hesap, in table order.
    EXPECT_EQ(filtre.columns, (std::vector<std::string>{"Kod", "Ad", "Sınıf", "Tür"}));
    ASSERT_EQ(filtre.rows.size(), 2U);
    EXPECT_EQ(metne(filtre.rows[1][1]), "Alıcılar");

    const DaxTabloSonuc degerler =
        evalDaxTable("CALCULATETABLE(VALUES(Hareket[Kod]), Donem[Yil] = 2026)", test::ornekModel());
    ASSERT_FALSE(degerler.error) << *degerler.error;
    EXPECT_EQ(degerler.columns, (std::vector<std::string>{"Kod"}));
    std::vector<std::string> kodlar;
    for (const DaxSatir& satir : degerler.rows)
        kodlar.push_back(metne(satir[0]));
    // VALUES lists "999", a movement code with no account row, so the column comes from Hareket
    // itself and not from the related Hesap table.
    EXPECT_EQ(kodlar, (std::vector<std::string>{"100", "120", "320", "600", "999"}));

    // An expression that yields a scalar at the table entry gives this error and no rows.
    const DaxTabloSonuc skaler = evalDaxTable("1 + 1", test::ornekModel());
    EXPECT_EQ(skaler.error, "DAX: ifade tablo döndürmedi (skaler sonuç için evalDax kullanın)");
    EXPECT_TRUE(skaler.rows.empty());
    // At the scalar entry a table is reduced to its row count: five movements have a positive
    // amount.
    EXPECT_EQ(deger("FILTER(Hareket, Hareket[Tutar] > 0)"), "s:5");
}

} // namespace
} // namespace dengemat::dax
