/*
 * Escapes text and attribute values for XML output and writes elements into a string. kacisla
 * copies runs of plain ASCII as they are and writes markup characters as entities. It also guards
 * an underscore that would read back as an _xHHHH_ escape, writes control characters in that
 * escape form and replaces invalid UTF-8. XmlYazici keeps a stack of open tag names and a flag for
 * a start tag still open. nitelik must follow ac before any ac, metin or ham, because those close
 * the start tag.
 */
#include "formats/xml_yazici.h"

#include <cstdio>

#include "base/sayi_metni.h"

namespace dengemat {

namespace {

// Only called for values below 0x20 or for FFFE and FFFF, so "%04X" always gives four digits:
// U+0001 becomes "_x0001_".
void onaltilik(std::string& hedef, char32_t c) {
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "%04X", static_cast<unsigned>(c));
    hedef += "_x";
    hedef += tampon;
    hedef += '_';
}

// The length of the UTF-8 sequence at i and its code point; 0 when the bytes
// are no valid sequence.
std::size_t utf8Oku(std::string_view s, std::size_t i, char32_t& c) {
    // Lead bytes C0, C1 and F5 and above are refused outright. Every byte after the lead must be
    // 10xxxxxx. Overlong three- and four-byte forms, values past 0x10FFFF and surrogates give 0.
    // Example: E2 82 AC gives n = 3, c = 0x20AC. ED A0 80 decodes to 0xD800 and gives 0.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char ilk = b(0);
    std::size_t n = 0;
    if (ilk < 0x80) {
        c = ilk;
        return 1;
    }
    if (ilk >= 0xC2 && ilk <= 0xDF) {
        n = 2;
        c = ilk & 0x1F;
    } else if (ilk >= 0xE0 && ilk <= 0xEF) {
        n = 3;
        c = ilk & 0x0F;
    } else if (ilk >= 0xF0 && ilk <= 0xF4) {
        n = 4;
        c = ilk & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    const bool kisa = (n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF));
    if (kisa || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

bool onaltilikMi(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "_x" + four hex digits + "_" at i: a reader would turn it into one character.
bool kacisGibi(std::string_view s, std::size_t i) {
    // The first test keeps s[i + 6] within bounds.
    if (i + 7 > s.size() || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    for (std::size_t k = 2; k < 6; ++k)
        if (!onaltilikMi(s[i + k])) return false;
    return true;
}

// Plain ASCII a reader takes as it is: copied in runs.
bool duzMu(char c) {
    const auto b = static_cast<unsigned char>(c);
    // '_' is left out so that the run stops there and the '_' case can check it. A single quote
    // counts as plain because values are written between double quotes.
    return b >= 0x20 && b < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '_';
}

void kacisla(std::string& hedef, std::string_view s, bool nitelikMi) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && duzMu(s[j]))
            ++j;
        if (j > i) {
            hedef.append(s.data() + i, j - i);
            i = j;
            if (i == s.size()) break;
        }
        const char ch = s[i];
        switch (ch) {
        case '&':
            hedef += "&amp;";
            ++i;
            continue;
        case '<':
            hedef += "&lt;";
            ++i;
            continue;
        case '>':
            hedef += "&gt;";
            ++i;
            continue;
        case '"':
            // Only attribute values need '"' escaped. In text it is written as it is.
            hedef += nitelikMi ? "&quot;" : "\"";
            ++i;
            continue;
        case '\t':
        case '\n':
        case '\r':
            // Attribute values lose raw white space to normalisation.
            if (nitelikMi) {
                hedef += ch == '\t' ? "&#9;" : ch == '\n' ? "&#10;" : "&#13;";
            } else {
                hedef += ch;
            }
            ++i;
            continue;
        case '_':
            // Input "_x0041_" would read back as "A". Writing its underscore as "_x005F_" gives
            // "_x005F_x0041_", which reads back as "_x0041_".
            hedef += kacisGibi(s, i) ? "_x005F_" : "_";
            ++i;
            continue;
        default:
            break;
        }
        char32_t c = 0;
        const std::size_t n = utf8Oku(s, i, c);
        if (n == 0) {
            hedef += "\xEF\xBF\xBD"; // U+FFFD
            // Advancing by one byte lets the bytes after a bad lead byte be read again as their
            // own sequence.
            ++i;
            continue;
        }
        // Tab, LF and CR were handled above, so this catches the other control characters and
        // U+FFFE and U+FFFF, which are all written as escapes.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
            onaltilik(hedef, c);
        } else {
            hedef.append(s.substr(i, n));
        }
        i += n;
    }
}

} // namespace

std::string xmlMetni(std::string_view metin) {
    std::string s;
    kacisla(s, metin, false);
    return s;
}

std::string xmlNiteligi(std::string_view deger) {
    std::string s;
    kacisla(s, deger, true);
    return s;
}

void XmlYazici::bildirim() {
    // Belongs before any element. It ends with CR LF.
    hedef_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
}

void XmlYazici::basligiBitir() {
    // Closes a start tag that is still taking attributes. Every writer of content calls this
    // first.
    if (basliktaMi_) {
        hedef_ += '>';
        basliktaMi_ = false;
    }
}

void XmlYazici::ac(std::string_view etiket) {
    basligiBitir();
    hedef_ += '<';
    hedef_ += etiket;
    acik_.emplace_back(etiket);
    basliktaMi_ = true;
}

void XmlYazici::nitelik(std::string_view ad, std::string_view deger) {
    hedef_ += ' ';
    hedef_ += ad;
    hedef_ += "=\"";
    kacisla(hedef_, deger, true);
    hedef_ += '"';
}

void XmlYazici::nitelik(std::string_view ad, std::int64_t deger) {
    nitelik(ad, std::to_string(deger));
}

void XmlYazici::nitelik(std::string_view ad, double deger) {
    nitelik(ad, sayiMetni(deger));
}

void XmlYazici::metin(std::string_view metin) {
    basligiBitir();
    kacisla(hedef_, metin, false);
}

void XmlYazici::ham(std::string_view xml) {
    basligiBitir();
    hedef_ += xml;
}

void XmlYazici::kapat() {
    // Closing with nothing open does nothing.
    if (acik_.empty()) return;
    // An element with nothing written since ac is written as "/>".
    if (basliktaMi_) {
        hedef_ += "/>";
        basliktaMi_ = false;
    } else {
        hedef_ += "</";
        hedef_ += acik_.back();
        hedef_ += '>';
    }
    acik_.pop_back();
}

void XmlYazici::oge(std::string_view etiket, std::string_view metin) {
    // metin always closes the start tag, even for empty text. So oge("a", "") gives "<a></a>", not
    // "<a/>".
    ac(etiket);
    this->metin(metin);
    kapat();
}

} // namespace dengemat
