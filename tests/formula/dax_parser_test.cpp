// The DAX parser: what tree each written form gives. Trees are compared in
// their one-line form (yazdir.h): "(+ 1 (* 2 3))".
#include "formula/dax/parser.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "dax_yardimci.h"

namespace dengemat::dax {
namespace {

using test::agac;

struct AgacDurumu {
    std::string dax;
    std::string beklenen;
};

void denetle(std::span<const AgacDurumu> durumlar) {
    for (const AgacDurumu& durum : durumlar)
        EXPECT_EQ(agac(durum.dax), durum.beklenen) << durum.dax;
}

// Binding strength and associativity of the binary operators, loosest
// first: || && comparison (IN too) & + - * / ^.
TEST(DaxParser, IkiliIslecOnceligi) {
    const AgacDurumu durumlar[] = {
        {"1 + 2 * 3", "(+ 1 (* 2 3))"},
        {"(1 + 2) * 3", "(* (+ 1 2) 3)"},
        {"1 - 2 - 3", "(- (- 1 2) 3)"},
        {"8 / 4 / 2 * 3", "(* (/ (/ 8 4) 2) 3)"},
        {"2 ^ 3 ^ 2", "(^ 2 (^ 3 2))"},
        {"2 * 3 ^ 2", "(* 2 (^ 3 2))"},
        {"\"a\" & 1 + 2", "(& \"a\" (+ 1 2))"},
        {"\"a\" & \"b\" & \"c\"", "(& (& \"a\" \"b\") \"c\")"},
        {"1 + 2 = 3 & \"\"", "(= (+ 1 2) (& 3 \"\"))"},
        {"1 <> 2 <= 3 >= 4 > 5 < 6", "(< (> (>= (<= (<> 1 2) 3) 4) 5) 6)"},
        {"1 < 2 = TRUE", "(= (< 1 2) TRUE)"},
        {"TRUE || FALSE && FALSE", "(|| TRUE (&& FALSE FALSE))"},
        {"TRUE && FALSE || TRUE", "(|| (&& TRUE FALSE) TRUE)"},
        {"1 = 1 && 2 = 2", "(&& (= 1 1) (= 2 2))"},
        {"[a] || [b] || [c]", "(|| (|| [a] [b]) [c])"},
    };
    denetle(durumlar);
}

// Prefix operators: minus binds looser than ^ and tighter than * ; plus
// leaves nothing; NOT at the start of an operand of && or || takes the
// whole comparison, elsewhere the unary expression after it.
TEST(DaxParser, TekliIslecler) {
    const AgacDurumu durumlar[] = {
        {"-2 ^ 2", "(- (^ 2 2))"},
        {"2 ^ -1", "(^ 2 (- 1))"},
        {"-2 * 3", "(* (- 2) 3)"},
        {"- - 1", "(- (- 1))"},
        {"+5", "5"},
        {"+-+[a]", "(- [a])"},
        {"[a] - -[b]", "(- [a] (- [b]))"},
        {"NOT 1 = 2", "(NOT (= 1 2))"},
        {"NOT 1 + 1 = 2", "(NOT (= (+ 1 1) 2))"},
        {"NOT TRUE && FALSE", "(&& (NOT TRUE) FALSE)"},
        {"TRUE || NOT 1 < 2", "(|| TRUE (NOT (< 1 2)))"},
        {"NOT NOT TRUE", "(NOT (NOT TRUE))"},
        {"not(TRUE)", "(NOT TRUE)"},
        {"NOT(1) = 2", "(NOT (= 1 2))"},
        {"1 + NOT 0", "(+ 1 (NOT 0))"},
        {"1 = NOT 0 = 2", "(= (= 1 (NOT 0)) 2)"},
        {"-NOT 2 ^ 2", "(- (NOT (^ 2 2)))"},
    };
    denetle(durumlar);
}

// IN and NOT IN: comparison level, operands are concatenations, and NOT IN
// is NOT over IN.
TEST(DaxParser, InVeNotIn) {
    const AgacDurumu durumlar[] = {
        {"1 IN {1, 2}", "(__IN__ 1 (__ROWSET__ 1 2))"},
        {"'Hesap'[Kod] not in {\"100\"}", "(NOT (__IN__ 'Hesap'[Kod] (__ROWSET__ \"100\")))"},
        {"1 & 2 IN {\"12\"}", "(__IN__ (& 1 2) (__ROWSET__ \"12\"))"},
        {"[x] IN VALUES(T[c]) = TRUE", "(= (__IN__ [x] (VALUES 'T'[c])) TRUE)"},
        {"1 IN {1} && 2 NOT IN {1}",
         "(&& (__IN__ 1 (__ROWSET__ 1)) (NOT (__IN__ 2 (__ROWSET__ 1))))"},
        {"NOT 1 IN {2}", "(NOT (__IN__ 1 (__ROWSET__ 2)))"},
        {"T[c] IN T2", "(__IN__ 'T'[c] (__TABLE__ \"T2\"))"},
    };
    denetle(durumlar);
}

// Literals, calls and their arguments: function names upper-cased in ASCII,
// a left-out argument an empty text, TRUE() and FALSE() as booleans.
TEST(DaxParser, DegismezlerVeCagrilar) {
    const AgacDurumu durumlar[] = {
        {"1.50", "1.5"},
        {".5 + 1e3 + 2E-2", "(+ (+ 0.5 1000) 0.02)"},
        {"\"a\"\"b\"", "\"a\"\"b\""},
        {"\"\"", "\"\""},
        {"true", "TRUE"},
        {"TRUE() || false ( )", "(|| TRUE FALSE)"},
        {"sum(Hesap[Bakiye])", "(SUM 'Hesap'[Bakiye])"},
        {"stdev.s(T[c]) + Var.P(T[c])", "(+ (STDEV.S 'T'[c]) (VAR.P 'T'[c]))"},
        {"şum(1)", "(şUM 1)"},
        {"BLANK()", "(BLANK)"},
        {"f(1,,2)", "(F 1 \"\" 2)"},
        {"f(1,)", "(F 1 \"\")"},
        {"f(,)", "(F \"\" \"\")"},
        {"f(,1)", "(F \"\" 1)"},
        {"IF([a] > 0, [a], -[a])", "(IF (> [a] 0) [a] (- [a]))"},
        {"CALCULATE([m], ALL(Hesap), Hesap[Sınıf] = \"1\")",
         "(CALCULATE [m] (ALL (__TABLE__ \"Hesap\")) (= 'Hesap'[Sınıf] \"1\"))"},
    };
    denetle(durumlar);
}

// Table, column and measure references in every written form.
TEST(DaxParser, Referanslar) {
    const AgacDurumu durumlar[] = {
        {"'My Table'[Col]", "'My Table'[Col]"},
        {"Hesap[Bakiye]", "'Hesap'[Bakiye]"},
        {"Hesap [Bakiye]", "'Hesap'[Bakiye]"},
        {"'Gider ''Özel'''[Tutar]]x]", "'Gider ''Özel'''[Tutar]]x]"},
        {"[Toplam Satış]", "[Toplam Satış]"},
        {"[a]]b] + []", "(+ [a]]b] [])"},
        {"Hesap", "(__TABLE__ \"Hesap\")"},
        {"'Hesap Planı'", "(__TABLE__ \"Hesap Planı\")"},
        {"COUNTROWS('Hesap')", "(COUNTROWS (__TABLE__ \"Hesap\"))"},
        {"DATEADD(T[d], -1, Year)", "(DATEADD 'T'[d] (- 1) (__TABLE__ \"Year\"))"},
    };
    denetle(durumlar);
}

// An order word followed by BLANKS FIRST/LAST/DEFAULT becomes one upper-case
// bare word; alone it stays as written.
TEST(DaxParser, SiralamaKelimeleri) {
    const AgacDurumu durumlar[] = {
        {"ORDERBY(T[c], desc blanks last)", "(ORDERBY 'T'[c] (__TABLE__ \"DESC BLANKS LAST\"))"},
        {"ORDERBY(T[c], Ascending Blanks First, T[d], ASC BLANKS DEFAULT)",
         "(ORDERBY 'T'[c] (__TABLE__ \"ASCENDING BLANKS FIRST\") 'T'[d] "
         "(__TABLE__ \"ASC BLANKS DEFAULT\"))"},
        {"ORDERBY(T[c], Asc)", "(ORDERBY 'T'[c] (__TABLE__ \"Asc\"))"},
    };
    denetle(durumlar);
    EXPECT_EQ(agac("ORDERBY(T[c], ASC BLANKS LATER)"),
              "HATA: DAX: \")\" bekleniyordu, \"BLANKS\" bulundu");
}

// Table constructors: elements are whole expressions, nested braces rows.
TEST(DaxParser, TabloKuruculari) {
    const AgacDurumu durumlar[] = {
        {"{}", "(__ROWSET__)"},
        {"{1, \"a\", TRUE, [m], 1 + 2}", "(__ROWSET__ 1 \"a\" TRUE [m] (+ 1 2))"},
        {"{{1, \"a\"}, {2, \"b\"}}", "(__ROWSET__ (__ROWSET__ 1 \"a\") (__ROWSET__ 2 \"b\"))"},
        {"{{}}", "(__ROWSET__ (__ROWSET__))"},
        {"{VAR x = 1 RETURN x}", "(__ROWSET__ (let ((x 1)) (var x)))"},
        {"DATATABLE(\"Ad\", STRING, {{\"x\"}, {\"y\"}})",
         "(DATATABLE \"Ad\" (__TABLE__ \"STRING\") (__ROWSET__ (__ROWSET__ \"x\") "
         "(__ROWSET__ \"y\")))"},
    };
    denetle(durumlar);
}

// VAR blocks: each name is seen by the later definitions and the body, not
// by its own definition nor after the block; names match the Turkish way;
// a call or a column reference wins over a variable of the same name.
TEST(DaxParser, VarBloklari) {
    const AgacDurumu durumlar[] = {
        {"VAR a = 1 RETURN a", "(let ((a 1)) (var a))"},
        {"var a = 1 var b = a + 1 return a * b",
         "(let ((a 1) (b (+ (var a) 1))) (* (var a) (var b)))"},
        {"VAR Gelir = 1 RETURN GELİR", "(let ((Gelir 1)) (var GELİR))"},
        {"VAR İade = 1 RETURN IADE + iade", "(let ((İade 1)) (+ (var IADE) (var iade)))"},
        {"VAR a = a RETURN a", "(let ((a (__TABLE__ \"a\"))) (var a))"},
        {"(VAR a = 1 RETURN a) + a", "(+ (let ((a 1)) (var a)) (__TABLE__ \"a\"))"},
        {"VAR a = 1 RETURN VAR b = a RETURN b", "(let ((a 1)) (let ((b (var a))) (var b)))"},
        {"VAR a = (VAR b = 1 RETURN b) RETURN a + b",
         "(let ((a (let ((b 1)) (var b)))) (+ (var a) (__TABLE__ \"b\")))"},
        {"VAR a = 1 VAR a = a + 1 RETURN a", "(let ((a 1) (a (+ (var a) 1))) (var a))"},
        {"SUMX(T, VAR x = T[c] RETURN x * 2)",
         "(SUMX (__TABLE__ \"T\") (let ((x 'T'[c])) (* (var x) 2)))"},
        {"VAR Sum = 1 RETURN Sum(Sum)", "(let ((Sum 1)) (SUM (var Sum)))"},
        {"VAR t = 1 RETURN t[c]", "(let ((t 1)) 't'[c])"},
        {"VAR x = 1 RETURN 1 || 2 RETURN", "HATA: DAX: ifade sonunda beklenmeyen \"RETURN\""},
        {"VAR x = 1 || 2 RETURN x", "(let ((x (|| 1 2))) (var x))"},
    };
    denetle(durumlar);
}

// Each node keeps the character position of the token that made it.
TEST(DaxParser, DugumKonumlari) {
    const auto sonuc = daxCoz("\"ş\" & şirket[x] * -SUM(1)");
    ASSERT_TRUE(sonuc);
    const auto& birlestir = std::get<Binary>((*sonuc)->icerik);
    EXPECT_EQ((*sonuc)->konum, 4u);
    EXPECT_EQ(birlestir.left->konum, 0u);
    const auto& carpim = std::get<Binary>(birlestir.right->icerik);
    EXPECT_EQ(birlestir.right->konum, 16u);
    EXPECT_EQ(carpim.left->konum, 6u);
    EXPECT_EQ(carpim.right->konum, 18u);
    EXPECT_EQ(std::get<Unary>(carpim.right->icerik).operand->konum, 19u);
}

// The parser can be driven on its own token list; one without the end
// token is read as if it had one.
TEST(DaxParser, KendiTokenListesi) {
    std::vector<Token> tokenler = {Token{TokenTuru::sayi, "1", 1, 0},
                                   Token{TokenTuru::islec, "+", 0, 2},
                                   Token{TokenTuru::sayi, "2", 2, 4}};
    const auto sonuc = DaxParser(tokenler).parse();
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(yazdir(*sonuc), "(+ 1 2)");
    EXPECT_EQ(DaxParser({}).parse().hata().metin(), "DAX: beklenmeyen \"son\"");
}

} // namespace
} // namespace dengemat::dax
