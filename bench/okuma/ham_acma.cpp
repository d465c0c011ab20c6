// The floor a workbook reader stands on: read the file and inflate one
// worksheet's XML with zlib (through libzip), doing nothing with it. Timed
// as a whole process, beside the readers.
//
//   bench_ham_acma FILE [PART]      (PART: xl/worksheets/sheet1.xml)
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "kullanım / usage: bench_ham_acma FILE [PART]\n");
        return 2;
    }
    const std::string parca = argc > 2 ? argv[2] : "xl/worksheets/sheet1.xml";
    std::ifstream dosya(argv[1], std::ios::binary);
    const std::string bayt{std::istreambuf_iterator<char>(dosya), {}};
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(bayt.data(), bayt.size(), 0, &hata);
    zip_t* arsiv = kaynak ? zip_open_from_source(kaynak, ZIP_RDONLY, &hata) : nullptr;
    if (arsiv == nullptr) {
        std::fprintf(stderr, "%s\n", zip_error_strerror(&hata));
        return 2;
    }
    zip_stat_t bilgi;
    zip_file_t* girdi = zip_stat(arsiv, parca.c_str(), 0, &bilgi) == 0
                            ? zip_fopen(arsiv, parca.c_str(), 0)
                            : nullptr;
    if (girdi == nullptr) {
        std::fprintf(stderr, "%s: %s\n", parca.c_str(), zip_strerror(arsiv));
        return 2;
    }
    const auto boyut = static_cast<std::size_t>(bilgi.size);
    const auto xml = std::make_unique_for_overwrite<char[]>(boyut);
    const zip_int64_t acilan = zip_fread(girdi, xml.get(), boyut);
    zip_fclose(girdi);
    zip_discard(arsiv);
    if (acilan != static_cast<zip_int64_t>(boyut)) return 2;
    std::printf("%zu\n", boyut);
    return 0;
}
