// The workbook writer on a large company's model tables (24 periods of
// 5,000 rows: sheets, tables, parts, zip; no measure is evaluated), beside
// libxlsxwriter writing the same cells. Both read the tables from one dump,
// so each process holds the same data; excel/calistir.sh runs them under
// bench_olc and prints time, peak memory, file size and the ratios.
//
//   bench_excel dokum DIR       writes the tables as DIR/<n>.tsv
//   bench_excel yaz DIR OUT     reads them and writes OUT with our writer
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/sayi_metni.h"
#include "buyuk_sirket.h"
#include "excel/analiz_modeli.h"
#include "excel/paket_yazici.h"

namespace {

using namespace dengemat;
namespace fs = std::filesystem;

// Gives the single type letter written in a dump's third line; yaz below and the C writer map 'o',
// 't' and 'd' back, and read any other letter as text.
char turHarfi(SutunTuru t) {
    switch (t) {
    case SutunTuru::metin:
        return 'm';
    case SutunTuru::ondalik:
        return 'o';
    case SutunTuru::tamsayi:
        return 't';
    case SutunTuru::tarih:
        return 'd';
    }
    return 'm';
}

// Builds the large company's model in Turkish and writes each table as a tab-separated file: its
// name, the column names, the type letters, then one line per row. Returns 2 when the model cannot
// be built.
int dokum(const fs::path& klasor) {
    const auto model = modelKur(buyukSirket(), Dil::tr);
    if (!model) return 2;
    fs::create_directories(klasor);
    for (std::size_t i = 0; i < model->tablolar.size(); ++i) {
        const ModelTablosu& t = model->tablolar[i];
        // Files are numbered from 1 because both readers probe 1.tsv, 2.tsv and so on and stop at
        // the first gap.
        std::ofstream f(klasor / (std::to_string(i + 1) + ".tsv"));
        f << t.ad << '\n';
        for (std::size_t c = 0; c < t.sutunlar.size(); ++c)
            f << (c ? "\t" : "") << t.sutunlar[c].ad;
        f << '\n';
        for (std::size_t c = 0; c < t.sutunlar.size(); ++c)
            f << (c ? "\t" : "") << turHarfi(t.sutunlar[c].tur);
        f << '\n';
        for (const auto& satir : t.satirlar) {
            for (std::size_t c = 0; c < satir.size(); ++c) {
                if (c) f << '\t';
                // A double goes through sayiMetni and a string as it is; a cell holding neither
                // leaves its field empty, which the readers take as no value.
                if (const auto* x = std::get_if<double>(&satir[c])) f << sayiMetni(*x);
                if (const auto* m = std::get_if<std::string>(&satir[c])) f << *m;
            }
            f << '\n';
        }
    }
    return 0;
}

// getline yields no field after a trailing tab, so one empty field is added back: "a\t" gives "a"
// and "" while "a" gives just "a"; an empty line gives no fields at all.
std::vector<std::string> bol(const std::string& satir) {
    std::vector<std::string> parcalar;
    std::string parca;
    std::istringstream s(satir);
    while (std::getline(s, parca, '\t'))
        parcalar.push_back(parca);
    if (!satir.empty() && satir.back() == '\t') parcalar.emplace_back();
    return parcalar;
}

int yaz(const fs::path& klasor, const fs::path& cikti) {
    KitapGirdisi kitap;
    kitap.panoAdi = "Pano";
    for (int i = 1; fs::exists(klasor / (std::to_string(i) + ".tsv")); ++i) {
        std::ifstream f(klasor / (std::to_string(i) + ".tsv"));
        ModelTablosu t;
        std::getline(f, t.ad);
        std::string satir;
        std::getline(f, satir);
        const std::vector<std::string> adlar = bol(satir);
        std::getline(f, satir);
        const std::vector<std::string> turler = bol(satir);
        for (std::size_t c = 0; c < adlar.size(); ++c) {
            // Only the type field's first letter is used; an empty field yields its terminating
            // NUL and so a text column.
            const char h = turler[c][0];
            t.sutunlar.push_back({adlar[c], h == 'o'   ? SutunTuru::ondalik
                                            : h == 't' ? SutunTuru::tamsayi
                                            : h == 'd' ? SutunTuru::tarih
                                                       : SutunTuru::metin});
        }
        while (std::getline(f, satir)) {
            std::vector<std::string> hucreler = bol(satir);
            // Short rows are padded with empty fields and extra fields dropped, so every row has
            // the header's width.
            hucreler.resize(adlar.size());
            std::vector<ModelHucresi> r(adlar.size());
            for (std::size_t c = 0; c < adlar.size(); ++c) {
                if (hucreler[c].empty()) continue;
                const SutunTuru tur = t.sutunlar[c].tur;
                // Both numeric kinds are parsed with stod; dates stay as their dumped text, like
                // every other non-numeric column.
                if (tur == SutunTuru::ondalik || tur == SutunTuru::tamsayi)
                    r[c] = std::stod(hucreler[c]);
                else
                    r[c] = std::move(hucreler[c]);
            }
            t.satirlar.push_back(std::move(r));
        }
        kitap.tablolar.push_back(std::move(t));
    }
    // The clock starts after all reading, so only paketYaz into the stream is timed, as in the C
    // writer.
    const auto bas = std::chrono::steady_clock::now();
    std::ofstream dosya(cikti, std::ios::binary);
    const auto ozet = paketYaz(kitap, {}, dosya);
    if (!ozet) {
        std::fprintf(stderr, "%s\n", ozet.hata().metin().c_str());
        return 2;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    std::printf("{\"yazmaMs\": %.1f}\n", ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "dokum") return dokum(a[1]);
    if (a.size() == 3 && a[0] == "yaz") return yaz(a[1], a[2]);
    std::fprintf(stderr, "kullanım / usage: bench_excel dokum DIR | yaz DIR OUT\n");
    return 2;
}
