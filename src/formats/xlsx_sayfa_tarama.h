// A worksheet part read in one pass, without building a tree: a 100,000-row
// sheet is millions of XML nodes, and a tree of them costs more memory and
// time than everything else the import does.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/hata.h"

namespace dengemat {

// One <c> element as written: its column (none without an "r"), type and
// style attributes, and its value (<v>, or the text of an inline string).
struct HamHucre {
    std::optional<std::size_t> sutun;
    std::string tur;
    unsigned stil = 0;
    std::string deger;
    bool degerVar = false;
    bool formul = false; // an <f> child: a value is the formula's saved result
};

struct SayfaOlaylari {
    // The row's own one-based number ("r"), none when the row does not say.
    std::function<Durum(std::optional<std::size_t>)> satirBasi;
    std::function<Durum(HamHucre&)> hucre;
    std::function<Durum()> satirSonu;
    // A merged range as written ("A1:B2"), after the cells; may be empty.
    std::function<Durum(std::string_view)> birlesik = {};
};

// Walks the cells under sheetData in order. Entities and character
// references are decoded, line ends normalised, comments, processing
// instructions and a DTD skipped (entities a DTD declares are never
// expanded). Fails on markup left unterminated.
[[nodiscard]] Durum sayfaXmlTara(std::string_view xml, const SayfaOlaylari& olaylar);

// "BC12" -> column 54 (zero-based); none when there are no letters.
[[nodiscard]] std::optional<std::size_t> sutunSirasi(std::string_view ref);

// A cell reference's parts: zero-based column and one-based row, none for
// anything that is not letters then digits.
struct HucreAdresi {
    std::size_t sutun = 0;
    std::size_t satir = 0;
};
[[nodiscard]] std::optional<HucreAdresi> hucreAdresi(std::string_view ref);

} // namespace dengemat
