// Inflation restatement through the verb's JSON: the worked Yİ-ÜFE case and
// its TÜFE twin, months outside or missing from a table, deflation, periods
// of different lengths, a zero earlier amount, a manual coefficient and a
// user index, and refused input; the compiled tables against their file.
#include "analysis/endeks.h"
#include "analysis/enflasyon.h"
#include "app/fiil_enflasyon.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/gecici_klasor.h"
#include "workspace/kayitlar_json.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using nlohmann::json;
using test::satir;

// The verb's exit code and its error stream text. The JSON is parsed only when the code is 0 and
// is null otherwise.
struct Cikti {
    int kod;
    json j;
    std::string err;
};

// Each run writes two periods into a temporary folder that belongs to the fixture, then runs the
// inflation verb on those files.
class EnflasyonFiili : public ::testing::Test {
protected:
    // Cash 1,000,000 at the earlier end; receivables appear only later.
    Cikti calistir(const std::string& oncekiBitis, int oncekiAy, const std::string& simdikiBitis,
                   int simdikiAy, EnflasyonFiiliSecenekleri s) {
        // Writes the period's JSON to a file named after its id and returns the path.
        const auto yaz = [this](const Donem& d) {
            const auto yol = klasor / (d.id + ".json");
            std::ofstream(yol) << donemJsona(d).dump();
            return yol.string();
        };
        // Both periods balance. a holds 1,000,000 on 100 against 500. b adds 300,000 on 120, so
        // b's first-class assets total 1,500,000, and the row keyed s1 later shows 1,000,000
        // before and 1,500,000 now.
        const std::vector<std::string> dosyalar = {
            yaz(test::donem({satir("100", 1'000'000), satir("500", -1'000'000)}, "a", oncekiBitis,
                            oncekiAy)),
            yaz(test::donem(
                {satir("100", 1'200'000), satir("120", 300'000), satir("500", -1'500'000)}, "b",
                simdikiBitis, simdikiAy))};
        // JSON output is forced on, whatever the case asked for, so that stdout can be parsed.
        s.json = true;
        std::ostringstream out;
        std::ostringstream err;
        const int kod = fiilEnflasyon(dosyalar, s, out, err);
        return {kod, kod == 0 ? json::parse(out.str()) : json(), err.str()};
    }
    test::GeciciKlasor klasor;
};

// Searches rows by their "anahtar" key. A miss records a non-fatal failure and returns a static
// null value, so the returned reference stays valid.
const json& satirBul(const json& liste, const std::string& anahtar) {
    for (const json& s : liste)
        if (s.at("anahtar") == anahtar) return s;
    static const json yok;
    ADD_FAILURE() << "no row " << anahtar;
    return yok;
}

TEST_F(EnflasyonFiili, CasesThroughTheVerb) {
    struct Durum {
        const char* ad;
        std::string oncekiBitis;
        int oncekiAy;
        std::string simdikiBitis;
        int simdikiAy;
        // Series code, an optional manual coefficient as text, and user index entries written
        // "YYYY-AA=value".
        std::string seri;
        std::optional<std::string> katsayi;
        std::vector<std::string> ozel;
        std::optional<double> katsayiBeklenen; // to 4 decimals; none: switched off
        std::optional<double> kasa;            // restated earlier cash
        std::vector<std::string> uyarilar;     // starts of the expected warnings, in order
    };
    // Worked case: Yİ-ÜFE 2024-12 is 3,746.52 and 2025-12 is 4,783.04, a ratio of about
    // 1.27666208, so 1,000,000 is restated as 1,276,662.08. 2026-09 lies after the table's last
    // month 2026-08, 2026-07 is missing from TÜFE and 2019-12 is before 2020-01; each of these
    // switches the coefficient off. Unequal lengths only warn: Yİ-ÜFE still gives 1.1786 for 12
    // against 7 months. A user index going from 200 to 100 gives 0.5. A manual 1.25 is used as
    // given.
    const Durum durumlar[] = {
        {"Yİ-ÜFE worked case",
         "2024-12-31",
         12,
         "2025-12-31",
         12,
         "yiufe",
         {},
         {},
         1.2767,
         1'276'662.08,
         {}},
        {"TÜFE 2003=100", "2024-12-31", 12, "2025-12-31", 12, "tufe", {}, {}, 1.3089, {}, {}},
        {"after the table",
         "2025-12-31",
         12,
         "2026-09-30",
         9,
         "yiufe",
         {},
         {},
         {},
         {},
         {"Yİ-ÜFE — Yurt İçi Üretici Fiyat Endeksi tablosunda 2026-09 ayı yok (tablo 2020-01 – "
          "2026-08)",
          "Gelir tablosu dönemleri farklı uzunlukta (12 ay ↔ 9 ay)",
          "Cari dönem ayı (2026-09) endeks tablosunun dışında; tablo 2020-01 – 2026-08 arasını "
          "kapsar (alınma: 2026-12-15)"}},
        {"the month TÜFE lacks",
         "2025-12-31",
         12,
         "2026-07-31",
         7,
         "tufe",
         {},
         {},
         {},
         {},
         {"TÜFE — Tüketici Fiyat Endeksi (2003=100) tablosunda 2026-07 ayı yok",
          "Gelir tablosu dönemleri farklı uzunlukta", "Cari dönem ayı (2026-07)"}},
        {"the same month in Yİ-ÜFE",
         "2025-12-31",
         12,
         "2026-07-31",
         7,
         "yiufe",
         {},
         {},
         1.1786,
         {},
         {"Gelir tablosu dönemleri farklı uzunlukta (12 ay ↔ 7 ay)"}},
        {"before the table",
         "2019-12-31",
         12,
         "2020-12-31",
         12,
         "yiufe",
         {},
         {},
         {},
         {},
         {"Yİ-ÜFE — Yurt İçi Üretici Fiyat Endeksi tablosunda 2019-12 ayı yok"}},
        {"deflation by a user index",
         "2024-12-31",
         12,
         "2025-12-31",
         12,
         "yiufe",
         {},
         {"2024-12=200", "2025-12=100"},
         0.5,
         500'000,
         {"Seçilen endeks iki dönem arasında DÜŞMÜŞ", "Kullanıcı endeksi kullanıldı"}},
        {"manual coefficient",
         "2024-12-31",
         12,
         "2025-06-30",
         6,
         "yiufe",
         "1.25",
         {},
         1.25,
         1'250'000,
         {"Gelir tablosu dönemleri farklı uzunlukta (12 ay ↔ 6 ay)",
          "Düzeltme katsayısı elle verildi: 1,2500."}},
    };
    for (const Durum& d : durumlar) {
        // Failure messages carry the case name.
        SCOPED_TRACE(d.ad);
        EnflasyonFiiliSecenekleri s;
        s.seri = d.seri;
        s.katsayi = d.katsayi;
        s.ozelEndeks = d.ozel;
        const Cikti c = calistir(d.oncekiBitis, d.oncekiAy, d.simdikiBitis, d.simdikiAy, s);
        ASSERT_EQ(c.kod, 0) << c.err;
        // "kullanilabilir" is true exactly when a coefficient is expected.
        EXPECT_EQ(c.j.at("kullanilabilir"), d.katsayiBeklenen.has_value());
        if (d.katsayiBeklenen) {
            EXPECT_NEAR(c.j.at("katsayi").get<double>(), *d.katsayiBeklenen, 5e-5);
        } else {
            // When unusable, there is no coefficient, a reason is given, and the restated earlier
            // amounts are null.
            EXPECT_TRUE(c.j.at("katsayi").is_null());
            EXPECT_FALSE(c.j.at("sebep").is_null());
            EXPECT_TRUE(satirBul(c.j.at("aktif"), "s1").at("duzeltilmisOnceki").is_null());
        }
        if (d.kasa) {
            EXPECT_EQ(satirBul(c.j.at("aktif"), "s1").at("duzeltilmisOnceki"), *d.kasa);
        }
        // The warning count must match exactly before each warning is checked. dump(1) prints the
        // whole list on failure.
        ASSERT_EQ(c.j.at("uyarilar").size(), d.uyarilar.size()) << c.j.at("uyarilar").dump(1);
        // rfind(prefix, 0) == 0 checks that the Turkish text starts with the expected words.
        for (std::size_t i = 0; i < d.uyarilar.size(); ++i)
            EXPECT_EQ(c.j.at("uyarilar")[i].at("tr").get<std::string>().rfind(d.uyarilar[i], 0), 0u)
                << c.j.at("uyarilar")[i].at("tr");
        // Every output carries the analytical note, whether or not the coefficient is usable.
        EXPECT_EQ(c.j.at("not").at("en").get<std::string>().rfind("This is an analytical", 0), 0u);
    }
}

// With default options the earlier month is 2024-12 and the index values are the Yİ-ÜFE ones of
// the worked case.
TEST_F(EnflasyonFiili, RowsOfTheWorkedCase) {
    const Cikti c = calistir("2024-12-31", 12, "2025-12-31", 12, {});
    ASSERT_EQ(c.kod, 0) << c.err;
    EXPECT_EQ(c.j.at("ayOnceki"), "2024-12");
    EXPECT_EQ(c.j.at("endeksOnceki"), 3746.52);
    EXPECT_EQ(c.j.at("endeksSimdiki"), 4783.04);
    EXPECT_NEAR(c.j.at("enflasyon").get<double>(), 0.2767, 5e-5);
    const json& kasa = satirBul(c.j.at("aktif"), "s1");
    EXPECT_EQ(kasa.at("nominalOnceki"), 1'000'000.0);
    EXPECT_EQ(kasa.at("simdiki"), 1'500'000.0);
    EXPECT_EQ(kasa.at("nominalFark"), 500'000.0);
    // 1,500,000 − 1,276,662.08 = 223,337.92, and the real percentage is that over the restated
    // amount, about 17.5%.
    EXPECT_EQ(kasa.at("reelFark"), 223'337.92);
    EXPECT_NEAR(kasa.at("reelYuzde").get<double>(), (1'500'000 - 1'276'662.08) / 1'276'662.08,
                1e-12);
    // Receivables were 0 before: a real change, but no real percentage.
    const json& alacak = satirBul(c.j.at("aktif"), "g12");
    // 0 restated stays 0, so the whole 300,000 is real change, and a percentage over zero is left
    // null.
    EXPECT_EQ(alacak.at("duzeltilmisOnceki"), 0.0);
    EXPECT_EQ(alacak.at("reelFark"), 300'000.0);
    EXPECT_TRUE(alacak.at("reelYuzde").is_null());
    // The side totals come last in each list.
    EXPECT_EQ(c.j.at("aktif").back().at("anahtar"), "aktifToplam");
    EXPECT_EQ(c.j.at("pasif").back().at("anahtar"), "pasifToplam");
    EXPECT_TRUE(c.j.at("uyarilar").empty());
}

// Each bad input ends with exit code 2 and an error starting with the given Turkish text: a
// coefficient that is negative, zero, not a number or infinite; a user month 13, a zero value or
// an entry without "=value"; and the unknown series code "ufe".
TEST_F(EnflasyonFiili, BadInputIsRefused) {
    struct Kotu {
        std::optional<std::string> katsayi;
        std::vector<std::string> ozel;
        std::string seri;
        const char* mesaj;
    };
    for (const Kotu& k : std::initializer_list<Kotu>{
             {"-1", {}, "yiufe", "Düzeltme katsayısı pozitif bir sayı olmalı"},
             {"0", {}, "yiufe", "Düzeltme katsayısı pozitif"},
             {"abc", {}, "yiufe", "Düzeltme katsayısı pozitif"},
             {"inf", {}, "yiufe", "Düzeltme katsayısı pozitif"},
             {{}, {"2024-13=5"}, "yiufe", "Endeks ayı YYYY-AA biçiminde olmalı"},
             {{}, {"2024-12=0"}, "yiufe", "Endeks değeri pozitif bir sayı olmalı"},
             {{}, {"2024-12"}, "yiufe", "Kullanıcı endeksi YYYY-AA=değer"},
             {{}, {}, "ufe", "Bilinmeyen endeks serisi"},
         }) {
        EnflasyonFiiliSecenekleri s;
        s.katsayi = k.katsayi;
        s.ozelEndeks = k.ozel;
        s.seri = k.seri;
        const Cikti c = calistir("2024-12-31", 12, "2025-12-31", 12, s);
        EXPECT_EQ(c.kod, 2) << k.mesaj;
        EXPECT_EQ(c.err.rfind(k.mesaj, 0), 0u) << c.err;
    }
}

// The tables compiled in are the data file's, rounded half up on the digits.
TEST(Endeks, CompiledSeriesEqualTheDataFile) {
    // DENGEMAT_ENDEKS_CSV is the data file's path. Its first line, the header, is read and
    // skipped.
    std::ifstream dosya(DENGEMAT_ENDEKS_CSV);
    ASSERT_TRUE(dosya.good());
    std::string satir;
    std::getline(dosya, satir);
    std::map<std::string, std::size_t> sayilar;
    while (std::getline(dosya, satir)) {
        // Stripping a trailing carriage return lets CRLF files compare the same, and blank lines
        // are skipped.
        if (!satir.empty() && satir.back() == '\r') satir.pop_back();
        if (satir.empty()) continue;
        std::istringstream alanlar(satir);
        std::string seriKodu, ay, deger;
        std::getline(alanlar, seriKodu, ',');
        std::getline(alanlar, ay, ',');
        std::getline(alanlar, deger, ',');
        const EndeksSerisi* seri = nullptr;
        for (const EndeksSerisi& s : endeksSerileri())
            if (s.seriKodu == seriKodu) seri = &s;
        ASSERT_NE(seri, nullptr) << seriKodu;
        // Each file row must exist in its compiled series and match the file value rounded to 2
        // decimals. For these positive values std::round rounds half up.
        ASSERT_TRUE(seri->degerler.contains(ay)) << seriKodu << " " << ay;
        // Half up to kuruş; no published value sits on a tie.
        EXPECT_NEAR(seri->degerler.at(ay), std::round(std::stod(deger) * 100) / 100, 1e-9)
            << seriKodu << " " << ay;
        ++sayilar[seriKodu];
    }
    // Row counts per series match, so the compiled tables hold no month the file lacks. Every
    // series spans 2020-01 to 2026-08.
    for (const EndeksSerisi& s : endeksSerileri()) {
        EXPECT_EQ(s.degerler.size(), sayilar[s.seriKodu]) << s.kod;
        EXPECT_EQ(s.ilkAy, "2020-01");
        EXPECT_EQ(s.sonAy, "2026-08");
    }
    // TÜFE's gap at 2026-07 is the one the "the month TÜFE lacks" case depends on.
    EXPECT_FALSE(endeksSerisi("tufe")->degerler.contains("2026-07"));
    EXPECT_EQ(endeksSerisi("tufe2025")->degerler.at("2020-01"), 14.03);
}

// endeksAyi takes only YYYY-MM-DD and returns YYYY-MM, otherwise an empty text. endeksDegeri
// prefers a positive user value, otherwise uses the table, and gives none for a month outside it.
TEST(Endeks, MonthsAndValues) {
    EXPECT_EQ(endeksAyi("2025-12-31"), "2025-12");
    EXPECT_EQ(endeksAyi("31.12.2025"), "");
    EXPECT_EQ(endeksAyi("2025-1"), "");
    const EndeksSerisi& y = *endeksSerisi("yiufe");
    const OzelEndeks ozel = {{"2025-12", 5000.0}, {"2024-12", -1.0}};
    EXPECT_EQ(endeksDegeri(y, "2025-12", &ozel), 5000.0);
    EXPECT_EQ(endeksDegeri(y, "2024-12", &ozel), 3746.52) << "a non-positive user value is ignored";
    EXPECT_FALSE(endeksDegeri(y, "2030-01").has_value());
}

} // namespace
} // namespace dengemat
