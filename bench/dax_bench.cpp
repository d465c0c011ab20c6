// The DAX evaluator against SQLite over the analysis model: a trial balance
// of 1,000,000 rows with its accounts and periods. Each case runs a few
// times and the median counts; the table gives both times, SQLite's over
// ours, the aim and whether the two results agree within 0.005. Model build
// time and the process's peak memory after the build come first.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/dax/veri.h"
#include "formula/dax/dax.h"

namespace {

using namespace dengemat;
using Saat = std::chrono::steady_clock;

constexpr double tolerans = 0.005;

double msGecen(Saat::time_point bas) {
    return std::chrono::duration<double, std::milli>(Saat::now() - bas).count();
}

// The median of n runs, in milliseconds.
double medyan(int n, const std::function<void()>& is) {
    std::vector<double> sureler;
    for (int i = 0; i < n; ++i) {
        const auto bas = Saat::now();
        is();
        sureler.push_back(msGecen(bas));
    }
    std::sort(sureler.begin(), sureler.end());
    return sureler[sureler.size() / 2];
}

// CPU time of this thread in ms: on a shared machine it moves less than
// the wall clock.
double islemciMs() {
    timespec an{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &an);
    return static_cast<double>(an.tv_sec) * 1e3 + static_cast<double>(an.tv_nsec) / 1e6;
}

// Peak resident memory of the process so far, in MB.
double tepeBellekMb() {
    std::ifstream durum("/proc/self/status");
    std::string satir;
    while (std::getline(durum, satir))
        if (satir.rfind("VmHWM:", 0) == 0) return std::stod(satir.substr(6)) / 1024.0;
    return -1;
}

using Sonuclar = std::map<std::string, double>; // key → number

double sayisi(const dax::DaxDeger& d) {
    return d.sayiMi() ? d.sayiDegeri() : std::nan("");
}

Sonuclar daxSkaler(const dax::DaxModel& model, const std::string& ifade) {
    const auto sonuc = dax::evalDax(ifade, model);
    if (sonuc.error) {
        std::printf("  DAX hatası: %s\n", sonuc.error->c_str());
        return {};
    }
    return {{"", sayisi(sonuc.value)}};
}

// The rows of a table result keyed by their text columns, the last column
// the number.
Sonuclar daxTablo(const dax::DaxModel& model, const std::string& ifade) {
    const auto sonuc = dax::evalDaxTable(ifade, model);
    if (sonuc.error) {
        std::printf("  DAX hatası: %s\n", sonuc.error->c_str());
        return {};
    }
    Sonuclar s;
    for (const dax::DaxSatir& satir : sonuc.rows) {
        std::string anahtar;
        for (std::size_t i = 0; i + 1 < satir.size(); ++i)
            anahtar += (i == 0 ? "" : "|") + dax::metne(satir[i]);
        s[anahtar] = sayisi(satir.back());
    }
    return s;
}

// The same for a query whose last column is the number.
Sonuclar sqlSorgu(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::printf("  SQL hatası: %s\n", sqlite3_errmsg(db));
        return {};
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> sahip(stmt, sqlite3_finalize);
    Sonuclar s;
    const int n = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string anahtar;
        for (int i = 0; i + 1 < n; ++i) {
            const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            anahtar += (i == 0 ? "" : "|") + std::string(metin != nullptr ? metin : "");
        }
        s[anahtar] = sqlite3_column_type(stmt, n - 1) == SQLITE_NULL
                         ? std::nan("")
                         : sqlite3_column_double(stmt, n - 1);
    }
    return s;
}

// Whether both give the same keys and numbers; prints the first mismatch.
bool uyusur(const Sonuclar& bizim, const Sonuclar& sql) {
    if (bizim.empty() || bizim.size() != sql.size()) {
        std::printf("  UYUŞMAZLIK: %zu satır, SQLite %zu satır\n", bizim.size(), sql.size());
        return false;
    }
    for (const auto& [anahtar, deger] : bizim) {
        const auto yer = sql.find(anahtar);
        const bool ayni =
            yer != sql.end() && (std::isnan(deger) ? std::isnan(yer->second)
                                                   : std::abs(deger - yer->second) <= tolerans);
        if (!ayni) {
            std::printf("  UYUŞMAZLIK: [%s] %.6f, SQLite %.6f\n", anahtar.c_str(), deger,
                        yer != sql.end() ? yer->second : std::nan(""));
            return false;
        }
    }
    return true;
}

struct Karsilastirma {
    const char* ad;
    std::string daxIfadesi;
    bool tablo;
    std::string sql;
    double hedef; // SQLite time over ours at least this
    int tekrar;
};

// Left-aligned in a field of n characters, UTF-8 letters counted once.
std::string hizala(const std::string& metin, std::size_t n) {
    const auto harf = static_cast<std::size_t>(
        std::count_if(metin.begin(), metin.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return metin + std::string(n > harf ? n - harf : 0, ' ');
}

void satirYaz(const std::string& ad, double bizim, double sqlite, double oran,
              const std::string& hedef, bool tutuyor, const char* not_) {
    std::printf("%s %10.2f %10.2f %8.2fx %s %-5s %s\n", hizala(ad, 32).c_str(), bizim, sqlite, oran,
                hizala(hedef, 6).c_str(), tutuyor ? "ok" : "MISS", not_);
}

} // namespace

int main() {
    std::printf("Model kuruluyor (%zu Mizan satırı)...\n", bench::mizanSatirSayisi);
    auto bas = Saat::now();
    dax::DaxModelTanimi tanim = bench::modelTanimi();
    const double uretim = msGecen(bas);
    bas = Saat::now();
    const double islemciBas = islemciMs();
    auto kurulan = dax::DaxModel::kur(std::move(tanim));
    const double kurulum = msGecen(bas);
    const double kurulumIslemci = islemciMs() - islemciBas;
    if (!kurulan) {
        std::printf("Model kurulamadı: %s\n", kurulan.hata().metin().c_str());
        return 1;
    }
    const dax::DaxModel model = std::move(*kurulan);
    const double tepe = tepeBellekMb();
    std::printf("veri üretimi %.0f ms; model kurulumu %.0f ms, işlemci %.0f ms (hedef < 1000) %s; "
                "tepe bellek %.0f MB (hedef < 250) %s\n",
                uretim, kurulum, kurulumIslemci, kurulum < 1000 ? "ok" : "MISS", tepe,
                tepe < 250 ? "ok" : "MISS");

    sqlite3* ham = nullptr;
    if (sqlite3_open(":memory:", &ham) != SQLITE_OK) return 1;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(ham, sqlite3_close);
    bas = Saat::now();
    bench::sqliteDoldur(db.get());
    std::printf("SQLite doldurma %.0f ms\n\n", msGecen(bas));

    const std::string sqlJoin = " FROM mizan m JOIN hesap h ON h.hesap_kodu = m.hesap_kodu "
                                "JOIN donem d ON d.donem = m.donem ";
    const std::vector<Karsilastirma> durumlar = {
        {"1 CALCULATE iki filtre",
         "CALCULATE(SUM(Mizan[Tutar]), Hesap[Sınıf] = \"1\", Donem[Dönem] = \"2025/12\")", false,
         "SELECT SUM(m.tutar)" + sqlJoin + "WHERE h.sinif = '1' AND d.donem = '2025/12'", 10, 7},
        {"2 SUMMARIZECOLUMNS dönem×sınıf",
         "SUMMARIZECOLUMNS(Donem[Dönem], Hesap[Sınıf], \"T\", SUM(Mizan[Tutar]))", true,
         "SELECT d.donem, h.sinif, SUM(m.tutar)" + sqlJoin + "GROUP BY d.donem, h.sinif", 10, 5},
        {"3 SUMX Borç-Alacak", "SUMX(Mizan, Mizan[Borç] - Mizan[Alacak])", false,
         "SELECT SUM(borc - alacak) FROM mizan", 1, 5},
        {"4 Cari Oran dönem başına", "SUMMARIZECOLUMNS(Donem[Dönem], \"Cari\", [Cari Oran])", true,
         "SELECT d.donem, SUM(CASE WHEN h.sinif = '1' THEN m.tutar END) / "
         "SUM(CASE WHEN h.sinif = '3' THEN m.tutar END)" +
             sqlJoin + "GROUP BY d.donem",
         10, 5},
    };

    std::printf("%s %10s %10s %9s %s %-5s %s\n", hizala("durum", 32).c_str(), "bizim ms",
                "SQLite ms", "oran", hizala("hedef", 6).c_str(), "", "sonuç");
    bool hepsiUyusur = true;
    for (const Karsilastirma& d : durumlar) {
        Sonuclar bizim;
        Sonuclar sql;
        const double bizimMs = medyan(d.tekrar, [&] {
            bizim = d.tablo ? daxTablo(model, d.daxIfadesi) : daxSkaler(model, d.daxIfadesi);
        });
        const double sqlMs = medyan(d.tekrar, [&] { sql = sqlSorgu(db.get(), d.sql); });
        const bool uyum = uyusur(bizim, sql);
        hepsiUyusur = hepsiUyusur && uyum;
        const std::string hedef = "≥" + std::to_string(static_cast<int>(d.hedef)) + "x";
        satirYaz(d.ad, bizimMs, sqlMs, sqlMs / bizimMs, hedef, sqlMs / bizimMs >= d.hedef,
                 uyum ? "uyuşuyor" : "UYUŞMUYOR");
    }

    // 5. Case 2 on two threads at once against one thread, same work each.
    const std::string ozet = durumlar[1].daxIfadesi;
    constexpr int tekrar = 4;
    const auto calis = [&] {
        for (int i = 0; i < tekrar; ++i)
            if (dax::evalDaxTable(ozet, model).error) std::printf("  DAX hatası (iş parçacığı)\n");
    };
    bas = Saat::now();
    calis();
    const double tekMs = msGecen(bas);
    bas = Saat::now();
    {
        std::jthread bir(calis);
        std::jthread iki(calis);
    }
    const double ciftMs = msGecen(bas);
    const double verim = 2 * tekMs / ciftMs;
    // Here the two times are ms per run on one thread and on two, the ratio the throughput gain.
    satirYaz("5 durum 2, iki iş parçacığı", tekMs / tekrar, ciftMs / (2 * tekrar), verim, "≥1.7x",
             verim >= 1.7, "(tek / çift iş parçacığı, iş başına ms; iş ortağı yükü etkiler)");

    if (!hepsiUyusur) std::printf("\nSONUÇLAR UYUŞMUYOR\n");
    return hepsiUyusur ? 0 : 2;
}
