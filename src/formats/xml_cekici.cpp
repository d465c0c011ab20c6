/*
 * Turns XML text into a stream of pieces and decodes the references in it. XmlCekici keeps a
 * position into the borrowed text. Each sonraki call returns the next text run, CDATA content or
 * tag, skipping comments, processing instructions and declarations, and returns Son once the text
 * is used up. Callers then decode text with xmlMetniEkle, walk a tag's raw attributes one by one
 * with sonrakiNitelik and drop prefixes with yerelAd. Pieces are views into the text, so that text
 * must stay alive while they are used.
 */
#include "formats/xml_cekici.h"

#include <charconv>
#include <cstdint>

#include "formats/kitap_hatalari.h"
#include "formats/metin_coz.h"

namespace dengemat {

namespace {

bool bosluk(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// The five predefined names map to their characters. Otherwise the name must be '#' followed by
// decimal digits, or by 'x' or 'X' and hex digits, parsed to the very end. Examples: "#x41" gives
// 0x41, "#65" gives 65. "#" fails the size check. "#x" has no digits and gives none. Zero, values
// past 0x10FFFF, overflow and the surrogate range D800–DFFF also give none.
std::optional<char32_t> xmlReferansi(std::string_view ad) {
    if (ad == "lt") return U'<';
    if (ad == "gt") return U'>';
    if (ad == "amp") return U'&';
    if (ad == "quot") return U'"';
    if (ad == "apos") return U'\'';
    if (ad.size() < 2 || ad[0] != '#') return std::nullopt;
    const bool onaltili = ad[1] == 'x' || ad[1] == 'X';
    const std::string_view rakamlar = ad.substr(onaltili ? 2 : 1);
    std::uint32_t k = 0;
    const auto [son, hata] =
        std::from_chars(rakamlar.data(), rakamlar.data() + rakamlar.size(), k, onaltili ? 16 : 10);
    if (hata != std::errc() || son != rakamlar.data() + rakamlar.size() || rakamlar.empty())
        return std::nullopt;
    if (k == 0 || k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(k);
}

namespace {

// Appends `ham` with its references resolved. A raw CR LF or lone CR becomes
// LF; with `boslukYap` every raw line end and tab becomes a space instead.
void coz(std::string& hedef, std::string_view ham, bool boslukYap) {
    // Works in a single pass, so "&amp;lt;" becomes "&lt;" and is not decoded a second time: i
    // jumps past the ';' that was resolved.
    for (std::size_t i = 0; i < ham.size(); ++i) {
        const char c = ham[i];
        if (c == '&') {
            // A ';' is looked for only within the length bound: "&#0000000065;" has son - i = 12
            // and passes. An '&' that does not resolve is copied as it is, and the characters
            // after it follow as plain text, so "&foo;" stays "&foo;".
            const std::size_t son = ham.find(';', i + 1);
            if (son != std::string_view::npos && son - i < kXmlReferansiEnUzun) {
                if (const auto k = xmlReferansi(ham.substr(i + 1, son - i - 1))) {
                    utf8Ekle(hedef, *k);
                    i = son;
                    continue;
                }
            }
            hedef.push_back('&');
        } else if (c == '\r') {
            hedef.push_back(boslukYap ? ' ' : '\n');
            // Skipping the LF makes CR LF count as one line end. With boslukYap it becomes a
            // single space, not two.
            if (i + 1 < ham.size() && ham[i + 1] == '\n') ++i;
        } else if (boslukYap && (c == '\n' || c == '\t')) {
            hedef.push_back(' ');
        } else {
            hedef.push_back(c);
        }
    }
}

} // namespace

void xmlMetniEkle(std::string& hedef, std::string_view ham) {
    coz(hedef, ham, false);
}

std::string xmlNiteligiCoz(std::string_view ham) {
    std::string deger;
    coz(deger, ham, true);
    return deger;
}

std::string_view yerelAd(std::string_view ad) {
    const std::size_t iki = ad.find(':');
    return iki == std::string_view::npos ? ad : ad.substr(iki + 1);
}

std::optional<XmlNiteligi> sonrakiNitelik(std::string_view& kalan) {
    // Skips leading white space, takes the name up to '=' with trailing white space trimmed, then
    // needs a quote. The value ends at the next matching quote of the same kind. Example: kalan `
    // r="A1" t='s'` gives ad "r" and ham "A1", and kalan becomes ` t='s'`. There is none when no
    // '=' is left or the quotes do not close, and kalan is then left as it was.
    std::size_t i = 0;
    while (i < kalan.size() && bosluk(kalan[i]))
        ++i;
    const std::size_t esit = kalan.find('=', i);
    if (esit == std::string_view::npos) return std::nullopt;
    std::string_view ad = kalan.substr(i, esit - i);
    while (!ad.empty() && bosluk(ad.back()))
        ad.remove_suffix(1);
    std::size_t j = esit + 1;
    while (j < kalan.size() && bosluk(kalan[j]))
        ++j;
    if (j >= kalan.size() || (kalan[j] != '"' && kalan[j] != '\'')) return std::nullopt;
    const std::size_t son = kalan.find(kalan[j], j + 1);
    if (son == std::string_view::npos) return std::nullopt;
    const XmlNiteligi nitelik{ad, kalan.substr(j + 1, son - j - 1)};
    kalan.remove_prefix(son + 1);
    return nitelik;
}

// The message reads "part: reason", with the part name given to the constructor.
Hata XmlCekici::bozuk(std::string_view neden) const {
    return bozukKitap(parca_ + ": " + std::string(neden));
}

Sonuc<XmlParcasi> XmlCekici::sonraki() {
    while (konum_ < xml_.size()) {
        const std::size_t lt = xml_.find('<', konum_);
        // Anything before the next '<' is one text piece. When no '<' is left, the whole rest of
        // the text is that piece, and the next call returns Son.
        if (lt != konum_) {
            const std::size_t son = lt == std::string_view::npos ? xml_.size() : lt;
            XmlParcasi metin;
            metin.tur = XmlParcasi::Tur::Metin;
            metin.metin = xml_.substr(konum_, son - konum_);
            konum_ = son;
            return metin;
        }
        const std::string_view kalan = xml_.substr(lt);
        if (kalan.starts_with("<!--")) {
            const std::size_t son = xml_.find("-->", lt + 4);
            if (son == std::string_view::npos) return bozuk("yorum / comment");
            konum_ = son + 3;
            continue;
        }
        if (kalan.starts_with("<![CDATA[")) {
            const std::size_t son = xml_.find("]]>", lt + 9);
            if (son == std::string_view::npos) return bozuk("CDATA");
            XmlParcasi cdata;
            cdata.tur = XmlParcasi::Tur::CData;
            // CDATA content is returned as written. The caller must not decode references in it.
            cdata.metin = xml_.substr(lt + 9, son - lt - 9);
            konum_ = son + 3;
            return cdata;
        }
        if (kalan.starts_with("<?")) {
            const std::size_t son = xml_.find("?>", lt + 2);
            if (son == std::string_view::npos) return bozuk("<?");
            konum_ = son + 2;
            continue;
        }
        if (kalan.starts_with("<!")) {
            // A DTD, internal subset and all, is skipped unread.
            std::size_t son = xml_.find('>', lt + 2);
            const std::size_t koseli = xml_.find('[', lt + 2);
            if (koseli != std::string_view::npos && koseli < son) {
                const std::size_t kapanis = xml_.find(']', koseli + 1);
                // When a '[' comes before the first '>', the declaration ends at the first '>'
                // after the first ']'. In `<!DOCTYPE x [<!ENTITY a "b">]>` this skips the inner
                // '>' as well. Without a ']' the end stays npos and this is an error.
                son = kapanis == std::string_view::npos ? kapanis : xml_.find('>', kapanis);
            }
            if (son == std::string_view::npos) return bozuk("<!");
            konum_ = son + 1;
            continue;
        }
        // A quoted '>' inside an attribute does not end the tag.
        std::size_t son = lt + 1;
        char tirnak = 0;
        for (; son < xml_.size(); ++son) {
            const char c = xml_[son];
            if (tirnak != 0) {
                if (c == tirnak) tirnak = 0;
            } else if (c == '"' || c == '\'') {
                tirnak = c;
            } else if (c == '>') {
                break;
            }
        }
        if (son >= xml_.size()) return bozuk("etiket / tag");
        std::string_view govde = xml_.substr(lt + 1, son - lt - 1);
        konum_ = son + 1;
        XmlParcasi etiket;
        etiket.tur = XmlParcasi::Tur::Acilis;
        // A leading '/' marks a closing tag. Otherwise a trailing '/' marks a self-closing one,
        // which gets no closing piece later.
        if (!govde.empty() && govde.front() == '/') {
            etiket.tur = XmlParcasi::Tur::Kapanis;
            govde.remove_prefix(1);
        } else if (!govde.empty() && govde.back() == '/') {
            etiket.kendiKapanir = true;
            govde.remove_suffix(1);
        }
        // The name runs up to the first white space. The rest, leading white space included, is
        // kept raw as the attributes for sonrakiNitelik.
        std::size_t adSonu = 0;
        while (adSonu < govde.size() && !bosluk(govde[adSonu]))
            ++adSonu;
        etiket.ad = govde.substr(0, adSonu);
        etiket.nitelikler = govde.substr(adSonu);
        return etiket;
    }
    // Calls made after the end keep returning this empty Son piece.
    return XmlParcasi{};
}

} // namespace dengemat
