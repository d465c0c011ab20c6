// XML read as a stream of pieces (text, CDATA, opening and closing tags)
// without building a tree: a sheet part of millions of tiny elements costs a
// tree many times its own size, while a reader walking the pieces keeps only
// what it needs. No DTD is read and no entity a DTD declares is expanded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/hata.h"

namespace dengemat {

// One piece of the document. Views into the text the puller reads; valid as
// long as that text is.
struct XmlParcasi {
    enum class Tur {
        Metin,   // text between markup, references not yet decoded
        CData,   // a CDATA section's content, as written
        Acilis,  // <ad ...> or <ad .../>
        Kapanis, // </ad>
        Son,     // nothing left
    };
    Tur tur = Tur::Son;
    std::string_view ad;         // the tag's name with its prefix
    std::string_view nitelikler; // an opening tag's attributes, raw
    std::string_view metin;      // Metin and CData
    bool kendiKapanir = false;   // <ad/>: no closing piece follows
};

// Hands out a document's pieces in order. Comments, processing instructions
// and a DTD (internal subset included) are skipped unread. Borrows the text:
// it must outlive the puller and the pieces.
class XmlCekici {
public:
    // `parca` names the part in errors ("content.xml").
    XmlCekici(std::string_view xml, std::string parca) : xml_(xml), parca_(std::move(parca)) {}

    // The next piece; Son at the end. Fails on markup left unterminated.
    [[nodiscard]] Sonuc<XmlParcasi> sonraki();

    // The error for a document that breaks off or closes more than it
    // opened, naming the part.
    [[nodiscard]] Hata bozuk(std::string_view neden) const;

private:
    std::string_view xml_;
    std::size_t konum_ = 0;
    std::string parca_;
};

// An attribute as written: its name with prefix, and its value between the
// quotes, references not yet decoded.
struct XmlNiteligi {
    std::string_view ad;
    std::string_view ham;
};

// The first attribute left in `kalan`, which moves past it; none at the end
// or where what is left does not read as an attribute.
[[nodiscard]] std::optional<XmlNiteligi> sonrakiNitelik(std::string_view& kalan);

// The name without its namespace prefix.
[[nodiscard]] std::string_view yerelAd(std::string_view ad);

// The character a reference names ("amp", "#x41"), none for anything else;
// such a reference is left as written.
[[nodiscard]] std::optional<char32_t> xmlReferansi(std::string_view ad);

// Bytes of the longest reference resolved ("&#0000000065;" is one byte);
// anything longer is left as written. Decoded text is never shorter than its
// XML over this.
inline constexpr std::size_t kXmlReferansiEnUzun = 13;

// Appends XML text decoded: references resolved, CR LF and lone CR made LF.
void xmlMetniEkle(std::string& hedef, std::string_view ham);

// An attribute's value decoded as an XML reader normalises it: references
// resolved, each tab, line end (CR LF as one) and CR written as a space.
[[nodiscard]] std::string xmlNiteligiCoz(std::string_view ham);

} // namespace dengemat
