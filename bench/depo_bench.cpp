// Writing and reading back a company of 24 periods × 5,000 rows through the
// encrypted store: the whole-document write every change causes, and the
// read when a company is opened. Aim: under a second each.
#include "store/firma_deposu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The fixed seed 7 yields the same document each run: 24 periods of 5,000 rows with codes
// "120.<s/100>.<s>" (s=4321 gives "120.43.4321"). Debit, credit and balance are drawn
// independently from -1e6..1e6.
json buyukBelge() {
    std::mt19937 uretec(7);
    std::uniform_real_distribution<double> tutar(-1e6, 1e6);
    json donemler = json::array();
    for (int d = 0; d < 24; ++d) {
        json satirlar = json::array();
        for (int s = 0; s < 5000; ++s)
            satirlar.push_back({{"kod", "120." + std::to_string(s / 100) + "." + std::to_string(s)},
                                {"ad", "Müşteri hesabı " + std::to_string(s)},
                                {"borc", tutar(uretec)},
                                {"alacak", tutar(uretec)},
                                {"bakiye", tutar(uretec)}});
        // The month is not zero-padded and the year is fixed, so names repeat in the second year:
        // d=0 and d=12 are both "2025/1".
        donemler.push_back({{"id", "d" + std::to_string(d)},
                            {"ad", "2025/" + std::to_string(d % 12 + 1)},
                            {"bitis", "2025-12-31"},
                            {"ay", 12},
                            {"satirlar", std::move(satirlar)}});
    }
    return {{"donemler", std::move(donemler)}, {"aktif", "d23"}};
}

// Members initialize in declaration order, so klasor exists before depo loads or creates its key
// there. The store's clock always returns the same time. The destructor deletes the folder.
struct Ortam {
    fs::path klasor = fs::temp_directory_path() / "dengemat-depo-bench";
    json belge = buyukBelge();
    dengemat::FirmaDeposu depo;
    Ortam()
        : depo(klasor, *dengemat::KullaniciAnahtari::yukleVeyaOlustur(klasor / "ana-anahtar"),
               [] { return std::int64_t{1'700'000'000}; }) {}
    ~Ortam() { fs::remove_all(klasor); }
};

// A single shared environment is built on first use, so generating the document stays outside the
// timed loops of both benchmarks.
Ortam& ortam() {
    static Ortam o;
    return o;
}

void BM_FirmaYaz(benchmark::State& durum) {
    Ortam& o = ortam();
    for (auto _ : durum)
        if (!o.depo.yaz("bench", o.belge)) durum.SkipWithError("write failed");
    // Reports the 120,000 rows written per iteration.
    durum.counters["satir"] = 24 * 5000;
}

void BM_FirmaOku(benchmark::State& durum) {
    Ortam& o = ortam();
    // Writes once before timing, so the read has a document even when this benchmark runs alone.
    if (!o.depo.yaz("bench", o.belge)) durum.SkipWithError("write failed");
    for (auto _ : durum) {
        auto belge = o.depo.oku("bench");
        // Both the returned result and the value it holds must test true.
        if (!belge || !*belge) durum.SkipWithError("read failed");
        benchmark::DoNotOptimize(belge);
    }
}

// Each benchmark runs exactly three times, because one full write or read takes long.
BENCHMARK(BM_FirmaYaz)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirmaOku)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
