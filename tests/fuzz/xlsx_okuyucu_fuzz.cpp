// libFuzzer target for the xlsx reader: any bytes must give sheets or an
// error, never a crash, a leak, a hang or a read out of bounds. Bytes that
// start like a zip ("PK") are read as the archive; anything else is split at
// 0x01 bytes into the sheet, the styles and the shared strings of a
// workbook built around them, so mutations reach the XML readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bellek_zip.h"
#include "formats/xlsx_oku.h"

namespace {

constexpr std::string_view kKitap =
    R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
constexpr std::string_view kIliskiler =
    R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="x/styles" Target="styles.xml"/></Relationships>)";

std::string_view parcaAl(std::string_view& kalan) {
    const std::size_t ayirici = kalan.find('\x01');
    const std::string_view parca = kalan.substr(0, ayirici);
    kalan = ayirici == std::string_view::npos ? std::string_view() : kalan.substr(ayirici + 1);
    return parca;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    std::string_view baytlar(reinterpret_cast<const char*>(veri), boyut);
    std::string arsiv;
    if (!baytlar.starts_with("PK")) {
        const std::string_view sayfa = parcaAl(baytlar);
        const std::string_view stiller = parcaAl(baytlar);
        const std::string_view metinler = parcaAl(baytlar);
        arsiv = dengemat::fuzz::bellekteZip({{"xl/workbook.xml", kKitap},
                                             {"xl/_rels/workbook.xml.rels", kIliskiler},
                                             {"xl/worksheets/sheet1.xml", sayfa},
                                             {"xl/styles.xml", stiller},
                                             {"xl/sharedStrings.xml", metinler}});
        baytlar = arsiv;
    }
    const auto sayfalar = dengemat::xlsxOku(baytlar);
    if (!sayfalar && sayfalar.hata().metin().empty()) std::abort();
    if (sayfalar && !dengemat::fuzz::gorunenlerYerinde(*sayfalar)) std::abort();
    return 0;
}
