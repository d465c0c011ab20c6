// One ods cell as the content walker meets it: what its opening tag says
// (kind, value, repeats, spans) and, when the value needs it, the text its
// paragraphs show, built up piece by piece as the text goes by.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/hata.h"
#include "formats/hucre.h"

namespace dengemat {

// Positions past this only need to be known as past every limit; stopping
// there keeps sums of repeat counts from wrapping.
inline constexpr std::size_t kOdsDoygunKonum = std::numeric_limits<std::size_t>::max() / 4;

// The attribute names read, under the prefixes content.xml binds to their
// namespaces; the usual prefixes when it binds none.
struct OdsNitelikAdlari {
    std::string satirTekrari;
    std::string sutunTekrari;
    std::string tabloAdi;
    std::string degerTuru;
    std::string deger;
    std::string tarihDegeri;
    std::string saatDegeri;
    std::string mantikDegeri;
    std::string metinDegeri;
    std::string hesapTuru; // the calc extension's, which marks error results
    std::string boslukSayisi;
    std::string satirYayilimi;
    std::string sutunYayilimi;
    std::string stilAdi;     // table:style-name of a table
    std::string stilAdiStil; // style:name of an automatic style
    std::string gorunum;     // table:display of its table properties
};

// The names under the prefixes bound by the root's raw attributes.
[[nodiscard]] OdsNitelikAdlari odsNitelikAdlari(std::string_view kokNitelikleri);

// The decoded value of the first attribute named `ad` (prefix included),
// none when the tag does not have it.
[[nodiscard]] std::optional<std::string> odsNiteligi(std::string_view nitelikler,
                                                     std::string_view ad);

// A count attribute's value: 1 when missing, zero or unreadable (the default
// the format gives it), kOdsDoygunKonum when larger.
[[nodiscard]] std::size_t odsSayisi(std::string_view metin);

// What a cell's shown text is wanted for.
enum class OdsMetinKullanimi {
    Yok,     // the attributes gave the value
    Gorunen, // a number, whose shown digits may say more than its value
    Deger,   // the text is the value
};

// A cell's opening tag, read.
struct OdsHucreBasi {
    std::size_t tekrar = 1;
    std::size_t satirYayilimi = 1;
    std::size_t sutunYayilimi = 1;
    HucreDegeri deger;
    OdsMetinKullanimi metin = OdsMetinKullanimi::Deger;
};

// The cell's value by its value type, when the attributes give it; a value
// that does not read as its type falls back to the text the cell shows, as
// does an error result (written as an empty string, its text "#DIV/0!").
// Fails for a string value past kHucreMetniBaytlari.
[[nodiscard]] Sonuc<OdsHucreBasi> odsHucreBasi(std::string_view nitelikler,
                                               const OdsNitelikAdlari& adlar);

// The text a cell shows: its paragraphs joined by line breaks, with space
// runs, tabs and line breaks written out. White space in the XML itself
// collapses to one blank and is dropped at a paragraph's ends, as the format
// has it, so indented XML reads the same. Each addition fails, adding
// nothing, past kHucreMetniBaytlari.
class OdsGosterilenMetin {
public:
    [[nodiscard]] Durum paragrafBasi();
    // Text of the paragraph, decoded.
    [[nodiscard]] Durum metinEkle(std::string_view parca);
    // A space run, tab or line break: `kez` copies of `karakter`, kept as is.
    [[nodiscard]] Durum ozelEkle(std::size_t kez, char karakter);
    void paragrafSonu();
    [[nodiscard]] std::string& metin() { return metin_; }
    void temizle() { *this = {}; }

private:
    std::string metin_;
    bool ilkParagraf_ = true;
    bool oncekiBosluk_ = true; // a blank here would be leading or doubled
    bool sonuDaralan_ = false; // the last character is a collapsed blank
};

// The error for a cell whose text passes kHucreMetniBaytlari.
[[nodiscard]] Hata odsUzunMetin();

} // namespace dengemat
