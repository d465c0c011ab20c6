// Our reader on one file, timed from the bytes on disk to rows of cells (and
// with --ice-aktarma on to trial-balance rows), with the process's peak
// memory. One file per run, so the peak belongs to that file alone; the heap
// is set up as the verbs set it up.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/yigin_ayari.h"
#include "base/dosya.h"
#include "formats/dosya_oku.h"
#include "import/sayfa_okuma.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "kullanım / usage: bench_okuma DOSYA [--ice-aktarma]\n");
        return 2;
    }
    const std::string yol = argv[1];
    const bool iceAktarma = argc > 2 && std::string(argv[2]) == "--ice-aktarma";
    dengemat::tekSeferlikYiginKur();
    const auto bas = std::chrono::steady_clock::now();
    const auto bayt = dengemat::dosyaOku(yol);
    if (!bayt) {
        std::fprintf(stderr, "%s\n", bayt.hata().metin().c_str());
        return 2;
    }
    const std::string ad = std::filesystem::path(yol).filename().string();
    const auto sayfalar = dengemat::dosyaSayfalariOku(ad, *bayt);
    if (!sayfalar) {
        std::fprintf(stderr, "%s\n", sayfalar.hata().metin().c_str());
        return 2;
    }
    std::size_t satir = 0;
    for (const auto& s : *sayfalar)
        satir += s.satirlar.size();
    if (iceAktarma) {
        const auto onizleme = dengemat::onizlemeHazirla(*sayfalar, std::nullopt, ad, {});
        satir = onizleme ? onizleme->okuma.kurulan.satirlar.size() : 0;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    std::printf("{\"ms\": %.1f, \"maxRssKB\": %ld, \"satir\": %zu}\n", ms, kullanim.ru_maxrss,
                satir);
    return 0;
}
