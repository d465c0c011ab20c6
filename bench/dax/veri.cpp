// Generated rows of the benchmark model, the same for the DAX model and
// for SQLite.
#include "bench/dax/veri.h"

#include <array>
#include <stdexcept>

namespace dengemat::bench {

namespace {

using dax::DaxDeger;

// A stateless mix of the row number, so row i is the same on every pass.
std::uint64_t karistir(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Pads one-digit non-negative numbers only: 7 gives "07", 12 stays "12".
std::string ikiHane(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Indexed by class minus one, so class 1 maps to the first entry and class 7 to the last.
const std::array<const char*, 7> bolumler = {"Dönen Varlıklar",
                                             "Duran Varlıklar",
                                             "Kısa Vadeli Yabancı Kaynaklar",
                                             "Uzun Vadeli Yabancı Kaynaklar",
                                             "Öz Kaynaklar",
                                             "Gelir Tablosu Hesapları",
                                             "Maliyet Hesapları"};

// One row of the Hesap table, with fields in that table's column order; the three GT fields stay
// empty outside class 6.
struct HesapKaydi {
    std::string kod;
    std::string ad;
    std::string grupKodu;
    std::string grup;
    std::string sinif;
    std::string bolum;
    std::string taraf;
    std::string gtKod;
    std::string gtKalem;
    std::string gtGrup;
    std::string duzenleyici;
};

// Account j: 100 per class, codes 100..799.
HesapKaydi hesapKaydi(std::size_t j) {
    // j below hesapSayisi (700) keeps the class within 1..7 and the bolumler index in range. For
    // example, j=315 gives class 4, order 15 and code "415", with group code "41" and class "4".
    const int sinif = static_cast<int>(j / 100) + 1;
    const int sira = static_cast<int>(j % 100);
    HesapKaydi h;
    h.kod = std::to_string(sinif * 100 + sira);
    h.ad = h.kod + " Hesap " + h.kod;
    h.grupKodu = h.kod.substr(0, 2);
    h.grup = "Grup " + h.grupKodu;
    h.sinif = h.kod.substr(0, 1);
    h.bolum = bolumler[static_cast<std::size_t>(sinif - 1)];
    h.taraf = sinif <= 2   ? "Aktif"
              : sinif <= 5 ? "Pasif"
              : sinif == 6 ? "Gelir Tablosu"
                           : "Maliyet";
    if (sinif == 6) {
        // Orders 0..99 map to letters A..J by tens, so order 37 gives "D" and "Kalem D7"; the
        // first fifty class-6 accounts are operating items.
        h.gtKod = std::string(1, static_cast<char>('A' + sira / 10));
        h.gtKalem = "Kalem " + h.gtKod + std::to_string(sira % 10);
        h.gtGrup = sira < 50 ? "Faaliyet" : "Faaliyet Dışı";
    }
    // Every account whose code ends in 9 is marked as a contra account.
    h.duzenleyici = sira % 10 == 9 ? "Evet" : "Hayır";
    return h;
}

std::string donemAdi(std::size_t d) {
    // d=0 gives "2024/01" and d=23 gives "2025/12", the period named in the comparison queries.
    return std::to_string(2024 + d / 12) + "/" + ikiHane(static_cast<int>(d % 12) + 1);
}

std::string donemSonu(std::size_t d) {
    const int yil = 2024 + static_cast<int>(d / 12);
    const int ay = static_cast<int>(d % 12) + 1;
    constexpr std::array<int, 12> gunler = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 is a leap year, so donemSonu(1) is "2024-02-29", while February 2025 ends on the 28th.
    const bool artik = yil % 4 == 0 && (yil % 100 != 0 || yil % 400 == 0);
    const int gun = ay == 2 && artik ? 29 : gunler[static_cast<std::size_t>(ay - 1)];
    return std::to_string(yil) + "-" + ikiHane(ay) + "-" + ikiHane(gun);
}

// Converts cents to lira: 123456 becomes 1234.56.
double tl(std::int64_t kurus) {
    return static_cast<double>(kurus) / 100.0;
}

// Classes 1 and 2 keep their balance, the others turn it round.
std::int64_t tutarKurus(const MizanKaydi& k) {
    // Codes start with '1'..'7', so only classes 1 and 2 keep debit minus credit. For code "305"
    // with 100 debit and 500 credit, the balance is -400 and the amount is 400.
    const std::int64_t bakiye = k.borcKurus - k.alacakKurus;
    return k.hesapKodu[0] <= '2' ? bakiye : -bakiye;
}

void calistir(sqlite3* db, const char* sql) {
    char* hata = nullptr;
    // The message is copied into a string before sqlite3_free releases it; a missing message
    // becomes "?".
    if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        const std::string mesaj = hata != nullptr ? hata : "?";
        sqlite3_free(hata);
        throw std::runtime_error(mesaj);
    }
}

// A prepared statement, finalized on every path.
class Komut {
public:
    Komut(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // Copying is deleted so that no two objects finalize the same statement.
    Komut(const Komut&) = delete;
    Komut& operator=(const Komut&) = delete;
    ~Komut() { sqlite3_finalize(stmt_); }

    void metin(int yer, const std::string& s) {
        // SQLITE_TRANSIENT makes SQLite keep its own copy, so temporaries such as donemAdi(d) may
        // end right after binding.
        sqlite3_bind_text(stmt_, yer, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void sayi(int yer, double x) { sqlite3_bind_double(stmt_, yer, x); }
    void yaz() {
        // An INSERT must finish with SQLITE_DONE. The reset lets the same statement be bound and
        // stepped again for the next row.
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        sqlite3_reset(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

MizanKaydi mizanKaydi(std::size_t i) {
    const std::uint64_t r = karistir(i);
    // Multiplying before dividing splits the rows into 24 consecutive runs. Row 41,666 gives
    // 999,984 / 1,000,000 = 0, and row 41,667 gives 1,000,008 / 1,000,000 = period 1.
    const std::size_t donem = i * donemSayisi / mizanSatirSayisi;
    // The whole account record is built, but only its code is read. Different bit ranges of r pick
    // the account, the sub-account (0..59) and the two amounts, each below 10,000,000 cents.
    const HesapKaydi hesap = hesapKaydi(r % hesapSayisi);
    const int alt = static_cast<int>((r >> 16) % 60);
    MizanKaydi k;
    k.donem = donemAdi(donem);
    k.hesapKodu = hesap.kod;
    k.altKod = hesap.kod + "." + ikiHane(alt);
    k.altAd = "Alt hesap " + k.altKod;
    k.borcKurus = static_cast<std::int64_t>((r >> 24) % 10'000'000);
    k.alacakKurus = static_cast<std::int64_t>((r >> 44) % 10'000'000);
    return k;
}

dax::DaxModelTanimi modelTanimi() {
    // Short helpers that wrap a string or a number as a DaxDeger cell.
    const auto m = [](std::string s) { return DaxDeger::metin(std::move(s)); };
    const auto s = [](double x) { return DaxDeger::sayi(x); };
    dax::DaxModelTanimi tanim;

    // This column order must match the cells pushed below and the columns of the SQLite mizan
    // table.
    dax::DaxTabloTanimi mizan{"Mizan",
                              {"Dönem", "Hesap Kodu", "Alt Hesap Kodu", "Alt Hesap Adı", "Borç",
                               "Alacak", "Bakiye", "Tutar", "Kaynak"},
                              {}};
    mizan.rows.reserve(mizanSatirSayisi);
    for (std::size_t i = 0; i < mizanSatirSayisi; ++i) {
        MizanKaydi k = mizanKaydi(i);
        // Computed before the move below, because tutarKurus reads hesapKodu, which is moved out.
        const std::int64_t tutar = tutarKurus(k);
        mizan.rows.push_back({m(std::move(k.donem)), m(std::move(k.hesapKodu)),
                              m(std::move(k.altKod)), m(std::move(k.altAd)), s(tl(k.borcKurus)),
                              s(tl(k.alacakKurus)), s(tl(k.borcKurus - k.alacakKurus)),
                              s(tl(tutar)), m("Mizan")});
    }
    tanim.tables.push_back(std::move(mizan));

    dax::DaxTabloTanimi hesap{"Hesap",
                              {"Hesap Kodu", "Hesap", "Grup Kodu", "Grup", "Sınıf", "Bölüm",
                               "Taraf", "GT Kod", "GT Kalem", "GT Grup", "Düzenleyici"},
                              {}};
    // One row per account index 0..699, so every code mizanKaydi can produce appears exactly once
    // as the relationship key.
    for (std::size_t j = 0; j < hesapSayisi; ++j) {
        HesapKaydi h = hesapKaydi(j);
        hesap.rows.push_back({m(h.kod), m(h.ad), m(h.grupKodu), m(h.grup), m(h.sinif), m(h.bolum),
                              m(h.taraf), m(h.gtKod), m(h.gtKalem), m(h.gtGrup), m(h.duzenleyici)});
    }
    tanim.tables.push_back(std::move(hesap));

    dax::DaxTabloTanimi donem{"Donem", {"Dönem", "Tarih", "Yıl", "Ay"}, {}};
    for (std::size_t d = 0; d < donemSayisi; ++d)
        donem.rows.push_back({m(donemAdi(d)), m(donemSonu(d)),
                              s(2024.0 + static_cast<double>(d / 12)),
                              s(static_cast<double>(d % 12 + 1))});
    tanim.tables.push_back(std::move(donem));

    // Filters on Hesap[Sınıf] and Donem[Dönem] reach Mizan through these two key relationships.
    tanim.relationships.push_back({"Mizan", "Hesap Kodu", "Hesap", "Hesap Kodu"});
    tanim.relationships.push_back({"Mizan", "Dönem", "Donem", "Dönem"});
    // Cari Oran removes any Hesap filter, so the class filters inside the two measures apply
    // alone. It returns blank unless exactly one period is in context.
    tanim.measures = {
        {"Tutar Toplamı", "SUM(Mizan[Tutar])"},
        {"Dönen Varlıklar", "CALCULATE([Tutar Toplamı], Hesap[Sınıf] = \"1\")"},
        {"Kısa Vadeli Yabancı Kaynaklar", "CALCULATE([Tutar Toplamı], Hesap[Sınıf] = \"3\")"},
        {"Cari Oran", "VAR dv = CALCULATE([Dönen Varlıklar], ALL(Hesap)) "
                      "VAR kv = CALCULATE([Kısa Vadeli Yabancı Kaynaklar], ALL(Hesap)) "
                      "RETURN IF(HASONEVALUE(Donem[Dönem]), DIVIDE(dv, kv), BLANK())"},
    };
    return tanim;
}

// Creates the three tables and loads every row in one transaction. It builds the indexes only
// afterwards, so the inserts never update them, and then gathers planner statistics with ANALYZE.
void sqliteDoldur(sqlite3* db) {
    calistir(db, "CREATE TABLE hesap (hesap_kodu TEXT PRIMARY KEY, hesap TEXT, grup_kodu TEXT, "
                 "grup TEXT, sinif TEXT, bolum TEXT, taraf TEXT, gt_kod TEXT, gt_kalem TEXT, "
                 "gt_grup TEXT, duzenleyici TEXT)");
    calistir(db, "CREATE TABLE donem (donem TEXT PRIMARY KEY, tarih TEXT, yil REAL, ay REAL)");
    calistir(db, "CREATE TABLE mizan (donem TEXT, hesap_kodu TEXT, alt_hesap_kodu TEXT, "
                 "alt_hesap_adi TEXT, borc REAL, alacak REAL, bakiye REAL, tutar REAL, "
                 "kaynak TEXT)");
    calistir(db, "BEGIN");
    {
        // Each statement lives in its own block and is finalized at the block's end, before the
        // COMMIT.
        Komut ekle(db, "INSERT INTO hesap VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t j = 0; j < hesapSayisi; ++j) {
            const HesapKaydi h = hesapKaydi(j);
            // Parameters are 1-based, hence the pre-increment. The pointer order follows the hesap
            // columns.
            int yer = 0;
            for (const std::string* alan :
                 {&h.kod, &h.ad, &h.grupKodu, &h.grup, &h.sinif, &h.bolum, &h.taraf, &h.gtKod,
                  &h.gtKalem, &h.gtGrup, &h.duzenleyici})
                ekle.metin(++yer, *alan);
            ekle.yaz();
        }
    }
    {
        Komut ekle(db, "INSERT INTO donem VALUES (?, ?, ?, ?)");
        for (std::size_t d = 0; d < donemSayisi; ++d) {
            ekle.metin(1, donemAdi(d));
            ekle.metin(2, donemSonu(d));
            ekle.sayi(3, 2024.0 + static_cast<double>(d / 12));
            ekle.sayi(4, static_cast<double>(d % 12 + 1));
            ekle.yaz();
        }
    }
    {
        // The source column is a literal, so only eight parameters are bound.
        Komut ekle(db, "INSERT INTO mizan VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Mizan')");
        for (std::size_t i = 0; i < mizanSatirSayisi; ++i) {
            const MizanKaydi k = mizanKaydi(i);
            ekle.metin(1, k.donem);
            ekle.metin(2, k.hesapKodu);
            ekle.metin(3, k.altKod);
            ekle.metin(4, k.altAd);
            ekle.sayi(5, tl(k.borcKurus));
            ekle.sayi(6, tl(k.alacakKurus));
            // Balance and amount are derived exactly as in the DAX model, so both stores hold
            // equal numbers.
            ekle.sayi(7, tl(k.borcKurus - k.alacakKurus));
            ekle.sayi(8, tl(tutarKurus(k)));
            ekle.yaz();
        }
    }
    calistir(db, "COMMIT");
    calistir(db, "CREATE INDEX mizan_hesap ON mizan (hesap_kodu)");
    calistir(db, "CREATE INDEX mizan_donem ON mizan (donem)");
    calistir(db, "CREATE INDEX hesap_sinif ON hesap (sinif)");
    calistir(db, "ANALYZE");
}

} // namespace dengemat::bench
