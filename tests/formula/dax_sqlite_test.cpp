// SQLite judges the engine: random small models (a fact table with two
// dimension tables, blanks and keys without a dimension row among the
// facts) are loaded into both, and grouped sums, counts, averages, extremes
// and filtered totals must agree with GROUP BY and WHERE over a join.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formula/dax/dax.h"
#include "formula/dax/model.h"

namespace dengemat::dax {
namespace {

// These deleters close the database and finalize statements when the owning pointer goes out of
// scope, including after a failed expectation.
struct VeritabaniKapat {
    void operator()(sqlite3* vt) const { sqlite3_close(vt); }
};
struct DeyimBitir {
    void operator()(sqlite3_stmt* d) const { sqlite3_finalize(d); }
};
using Veritabani = std::unique_ptr<sqlite3, VeritabaniKapat>;
using Deyim = std::unique_ptr<sqlite3_stmt, DeyimBitir>;

// A cell of either side: none for blank and NULL.
using Hucre = std::optional<std::string>;
using Satirlar = std::vector<std::vector<Hucre>>;

// Numbers compare by value, so both sides print them alike.
std::string sayiMetni(double x) {
    char tampon[64];
    // Six decimals on both sides make a DAX 0.75 and an SQLite 0.75 print as "0.750000". Any
    // magnitude under 5e-7 prints as zero, so -0.0 or a residue like -1e-9 gives "0.000000", never
    // "-0.000000".
    std::snprintf(tampon, sizeof tampon, "%.6f", std::fabs(x) < 5e-7 ? 0.0 : x);
    return tampon;
}

// A blank maps to nullopt, matching SQL NULL. Numbers go through sayiMetni, and everything else
// goes through metne.
Hucre daxHucresi(const DaxDeger& d) {
    if (d.bosMu()) return std::nullopt;
    if (d.sayiMi()) return sayiMetni(d.sayiDegeri());
    return metne(d);
}

Satirlar sqlSatirlari(sqlite3* vt, const std::string& sql) {
    sqlite3_stmt* ham = nullptr;
    // On a prepare error the expectation logs the message and the query. ham stays null, so the
    // loop below never steps and no rows are returned.
    EXPECT_EQ(sqlite3_prepare_v2(vt, sql.c_str(), -1, &ham, nullptr), SQLITE_OK)
        << sqlite3_errmsg(vt) << "\n"
        << sql;
    const Deyim deyim(ham);
    Satirlar satirlar;
    while (deyim && sqlite3_step(deyim.get()) == SQLITE_ROW) {
        std::vector<Hucre> satir;
        for (int i = 0; i < sqlite3_column_count(deyim.get()); ++i) {
            switch (sqlite3_column_type(deyim.get(), i)) {
            case SQLITE_NULL:
                satir.emplace_back();
                break;
            // Integer and real columns print alike, so COUNT(*) = 3 and a DAX count of 3 both
            // become "3.000000".
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                satir.emplace_back(sayiMetni(sqlite3_column_double(deyim.get(), i)));
                break;
            default:
                satir.emplace_back(
                    reinterpret_cast<const char*>(sqlite3_column_text(deyim.get(), i)));
            }
        }
        satirlar.push_back(std::move(satir));
    }
    // Neither engine's row order is compared, so both sides are sorted. Rows compare cell by cell,
    // and nullopt sorts before any text.
    std::sort(satirlar.begin(), satirlar.end());
    return satirlar;
}

Satirlar daxSatirlari(const DaxModel& model, const std::string& dax) {
    const DaxTabloSonuc sonuc = evalDaxTable(dax, model);
    // An evaluation error is logged, and the rows, whatever they are, are still compared.
    EXPECT_FALSE(sonuc.error) << dax << ": " << sonuc.error.value_or("");
    Satirlar satirlar;
    for (const DaxSatir& satir : sonuc.rows) {
        std::vector<Hucre> hucreler;
        for (const DaxDeger& d : satir)
            hucreler.push_back(daxHucresi(d));
        satirlar.push_back(std::move(hucreler));
    }
    std::sort(satirlar.begin(), satirlar.end());
    return satirlar;
}

std::string goster(const Satirlar& satirlar) {
    std::string metin;
    for (const auto& satir : satirlar) {
        for (const Hucre& h : satir)
            metin += (h ? *h : "∅") + "|";
        metin += "\n";
    }
    return metin;
}

// One random model in both engines: F(k1, k2, v, c) → D1(k1, a), D2(k2, b).
struct IkiMotor {
    DaxModel model;
    Veritabani vt;
};

IkiMotor kur(std::mt19937& rastgele) {
    // zar(n) gives a value from 0 to n - 1.
    const auto zar = [&](int n) { return static_cast<int>(rastgele() % static_cast<unsigned>(n)); };
    sqlite3* ham = nullptr;
    sqlite3_open(":memory:", &ham);
    Veritabani vt(ham);
    sqlite3_exec(vt.get(),
                 "CREATE TABLE F(k1 TEXT, k2 TEXT, v REAL, c TEXT);"
                 "CREATE TABLE D1(k1 TEXT, a TEXT); CREATE TABLE D2(k2 TEXT, b REAL);",
                 nullptr, nullptr, nullptr);
    const auto sql = [&](const std::string& metin) {
        // A failed ASSERT returns only from this lambda, so kur goes on building the model.
        ASSERT_EQ(sqlite3_exec(vt.get(), metin.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << metin;
    };

    DaxModelTanimi tanim;
    DaxTabloTanimi f{"F", {"k1", "k2", "v", "c"}, {}};
    DaxTabloTanimi d1{"D1", {"k1", "a"}, {}};
    DaxTabloTanimi d2{"D2", {"k2", "b"}, {}};
    // D1 gets 3 to 8 rows and D2 gets 2 to 5.
    const int n1 = 3 + zar(6);
    const int n2 = 2 + zar(4);
    // One label is non-ASCII, so grouping, IN and comparisons on multibyte text are covered too.
    const char* const etiketler[] = {"x", "y", "z", "ğ"};
    for (int i = 0; i < n1; ++i) {
        const std::string a = etiketler[zar(4)];
        d1.rows.push_back({DaxDeger::metin("k" + std::to_string(i)), DaxDeger::metin(a)});
        // Only the generated keys and labels are spliced into the SQL, and none of them holds a
        // quote.
        sql("INSERT INTO D1 VALUES('k" + std::to_string(i) + "', '" + a + "')");
    }
    for (int i = 0; i < n2; ++i) {
        const int b = 1 + zar(3);
        d2.rows.push_back({DaxDeger::metin("m" + std::to_string(i)), DaxDeger::sayi(b)});
        sql("INSERT INTO D2 VALUES('m" + std::to_string(i) + "', " + std::to_string(b) + ")");
    }
    // Each model has 20 to 169 facts.
    const int nf = 20 + zar(150);
    for (int i = 0; i < nf; ++i) {
        // One fact in twenty points at no dimension row.
        const std::string k1 = zar(20) == 0 ? "yok" : "k" + std::to_string(zar(n1));
        const std::string k2 = "m" + std::to_string(zar(n2));
        // One fact in eight has a blank v, which is inserted as SQL NULL.
        const bool bos = zar(8) == 0;
        // v runs from -250 to 250 in steps of 0.25: 1003 - 1000 = 3 gives 0.75. Quarters are exact
        // in binary, so sums agree digit for digit.
        const double v = (zar(2001) - 1000) / 4.0;
        // c is one of p, q or r.
        const std::string c = std::string(1, static_cast<char>('p' + zar(3)));
        f.rows.push_back({DaxDeger::metin(k1), DaxDeger::metin(k2),
                          bos ? DaxDeger::bos() : DaxDeger::sayi(v), DaxDeger::metin(c)});
        sql("INSERT INTO F VALUES('" + k1 + "', '" + k2 + "', " +
            (bos ? std::string("NULL") : sayiMetni(v)) + ", '" + c + "')");
    }
    tanim.tables = {std::move(f), std::move(d1), std::move(d2)};
    // Each relationship links a fact column to a dimension key. The single measure S sums v.
    tanim.relationships = {{"F", "k1", "D1", "k1"}, {"F", "k2", "D2", "k2"}};
    tanim.measures = {{"S", "SUM(F[v])"}};
    auto model = DaxModel::kur(std::move(tanim));
    EXPECT_TRUE(model);
    return IkiMotor{std::move(*model), std::move(vt)};
}

struct Karsilastirma {
    std::string dax;
    std::string sql;
};

// These are inner joins, so a fact without a dimension row has no place in any group.
constexpr const char* birlesim = " FROM F JOIN D1 ON F.k1 = D1.k1 JOIN D2 ON F.k2 = D2.k2 ";

TEST(DaxSqlite, RastgeleModellerdeAyniSonuc) {
    // clang-format off
    const Karsilastirma sorgular[] = {
        {"SUMMARIZECOLUMNS(D1[a], D2[b], \"S\", [S], \"N\", COUNTROWS(F), \"A\", AVERAGE(F[v]), "
         "\"Mn\", MIN(F[v]), \"Mx\", MAX(F[v]), \"D\", DISTINCTCOUNT(F[c]))",
         std::string("SELECT a, b, SUM(v), COUNT(*), AVG(v), MIN(v), MAX(v), COUNT(DISTINCT c)") +
             birlesim + "GROUP BY a, b"},
        {"SUMMARIZECOLUMNS(D1[a], FILTER(ALL(F[c]), F[c] <> \"p\"), \"S\", [S], \"N\", COUNT(F[v]))",
         std::string("SELECT a, SUM(v), NULLIF(COUNT(v), 0)") + birlesim +
             "WHERE c <> 'p' GROUP BY a HAVING COUNT(v) > 0"},
        {"SUMMARIZECOLUMNS(D2[b], F[c], \"S\", CALCULATE([S], D1[a] IN {\"x\", \"ğ\"}))",
         std::string("SELECT b, c, SUM(v)") + birlesim +
             "WHERE a IN ('x', 'ğ') GROUP BY b, c HAVING SUM(v) IS NOT NULL"},
        {"ROW(\"S\", CALCULATE([S], D1[a] <> \"y\", D2[b] >= 2, F[v] > 0))",
         std::string("SELECT SUM(v)") + birlesim + "WHERE a <> 'y' AND b >= 2 AND v > 0"},
        {"ROW(\"S\", CALCULATE([S], D1[a] = \"z\" || D1[a] = \"x\", NOT(D2[b] = 1)))",
         std::string("SELECT SUM(v)") + birlesim + "WHERE (a = 'z' OR a = 'x') AND b <> 1"},
        {"ROW(\"S\", SUMX(FILTER(F, F[c] = \"q\"), F[v] * 2), \"N\", COUNTROWS(FILTER(F, "
         "RELATED(D1[a]) = \"x\")) + 0)",
         "SELECT (SELECT SUM(v * 2) FROM F WHERE c = 'q'), "
         "(SELECT COUNT(*) FROM F JOIN D1 ON F.k1 = D1.k1 WHERE a = 'x')"},
        {"SUMMARIZECOLUMNS(D1[k1], \"P\", DIVIDE([S], CALCULATE([S], ALL(D1), D1[a] <> \"q\")))",
         "SELECT F.k1, SUM(v) / (SELECT SUM(v) FROM F JOIN D1 ON F.k1 = D1.k1 JOIN D2 "
         "ON F.k2 = D2.k2) FROM F JOIN D1 ON F.k1 = D1.k1 GROUP BY F.k1 HAVING SUM(v) IS NOT NULL"},
    };
    // clang-format on
    std::mt19937 rastgele(20261216);
    // The seed is fixed, so all 40 models are the same on every run, and a failure names the model
    // number.
    for (int tur = 0; tur < 40; ++tur) {
        const IkiMotor motor = kur(rastgele);
        for (const Karsilastirma& k : sorgular) {
            const Satirlar beklenen = sqlSatirlari(motor.vt.get(), k.sql);
            const Satirlar bulunan = daxSatirlari(motor.model, k.dax);
            // Comparing the printed forms shows both whole tables when they differ.
            EXPECT_EQ(goster(bulunan), goster(beklenen)) << "model " << tur << ": " << k.dax;
        }
    }
}

} // namespace
} // namespace dengemat::dax
