/*
 * Translates DAX text between the model's two languages in one left-to-right scan. Lookup maps are
 * built from the model names, the GT groups and the measure catalog. Table-qualified column
 * references, bare measure brackets and label literals are rewritten; everything else is copied
 * byte for byte. A small state, etiketDurumu, tracks whether the scan has just passed a label
 * column of a base table, so that a string literal is translated only when it is compared with
 * such a column through =, <>, IN or NOT IN. tabloAdiCevir and sutunAdiCevir read the same cached
 * maps.
 */
#include "excel/dax_cevir.h"

#include <map>
#include <optional>

#include "excel/model_adlari.h"
#include "excel/olcu_katalogu.h"

namespace dengemat {

namespace {

// Columns whose cells hold label values.
bool etiketSutunu(std::string_view anahtar) {
    // Takes a column key, not a display name: daxCevir first resolves the written name to its key
    // through sutunAnahtarlari, so both languages reach this test.
    return anahtar == "taraf" || anahtar == "gtGrup" || anahtar == "duzenleyici" ||
           anahtar == "kaynak" || anahtar == "demo";
}

// Keys whose translated names also occur as cell values. haritalarKur puts them into the label map
// next to the GT group names.
bool etiketAnahtari(std::string_view anahtar) {
    for (const std::string_view k : {"aktif", "pasif", "gelirTablosu", "maliyet", "nazim",
                                     "serbest", "mizanKaynak", "hesaplanan", "evet", "hayir"})
        if (k == anahtar) return true;
    return false;
}

// Each map goes from a name in either language to its form in one target language. std::less<>
// lets find take a string_view without building a string.
struct Haritalar {
    std::map<std::string, std::string, std::less<>> tablolar;
    std::map<std::string, std::string, std::less<>> sutunlar;
    std::map<std::string, std::string, std::less<>> sutunAnahtarlari; // name → key
    std::map<std::string, std::string, std::less<>> olculer;
    std::map<std::string, std::string, std::less<>> etiketler;
};

// Every name is entered under both its Turkish and its English form, so the source language never
// has to be known. Because emplace ignores an existing key, a later entry with the same name never
// overwrites the first.
Haritalar haritalarKur(Dil hedef) {
    Haritalar h;
    for (const ModelAdi& a : modelAdlari()) {
        const std::string hedefAd(hedef == Dil::en ? a.en : a.tr);
        if (tabloAnahtariMi(a.anahtar)) {
            h.tablolar.emplace(a.tr, hedefAd);
            h.tablolar.emplace(a.en, hedefAd);
            continue;
        }
        // Where two keys share a name the first in table order wins.
        h.sutunlar.emplace(a.tr, hedefAd);
        h.sutunlar.emplace(a.en, hedefAd);
        h.sutunAnahtarlari.emplace(a.tr, a.anahtar);
        h.sutunAnahtarlari.emplace(a.en, a.anahtar);
        if (etiketAnahtari(a.anahtar)) {
            h.etiketler.emplace(a.tr, hedefAd);
            h.etiketler.emplace(a.en, hedefAd);
        }
    }
    for (const GtGrubu& g : gtGruplari()) {
        const std::string hedefAd(hedef == Dil::en ? g.en : g.tr);
        h.etiketler.emplace(g.tr, hedefAd);
        h.etiketler.emplace(g.en, hedefAd);
    }
    // The catalog is built once per language, so a measure name written in either language maps,
    // through its stable id, to the target-language name.
    for (const Dil dil : {Dil::tr, Dil::en})
        for (const Olcu& o : olculerKur(dil))
            h.olculer.emplace(o.ad, olcuAdi(o.id, hedef));
    return h;
}

// Both function-local statics are initialised on the first call, whatever the argument, and live
// for the rest of the program, so returned references stay valid.
const Haritalar& haritalar(Dil hedef) {
    static const Haritalar tr = haritalarKur(Dil::tr);
    static const Haritalar en = haritalarKur(Dil::en);
    return hedef == Dil::en ? en : tr;
}

// Letters of a bare table name: ASCII, "_" and the Latin-1 and Latin
// Extended-A/B letters (U+00C0–U+024F, lead bytes C3–C9).
std::size_t harfUzunlugu(std::string_view s, std::size_t i, bool ilk) {
    // Returns 0 past the end of s; kelimeMi relies on this to accept a word that ends the text.
    if (i >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return 1;
    if (!ilk && c >= '0' && c <= '9') return 1;
    if (c >= 0xC3 && c <= 0xC9 && i + 1 < s.size()) return 2;
    return 0;
}

// A quoted run from s[i] (a quote) to its closing quote, a doubled quote
// standing for one; the content without the quotes, and where it ends.
std::pair<std::string, std::size_t> tirnakli(std::string_view s, std::size_t i, char tirnak) {
    // An unclosed quote runs to the end of s. Example: for "ab""c" x starting at 0, the content is
    // ab"c and the returned end is 7, just after the closing quote.
    std::string icerik;
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == tirnak) {
            if (j + 1 < s.size() && s[j + 1] == tirnak) {
                icerik += tirnak;
                j += 2;
                continue;
            }
            return {icerik, j + 1};
        }
        icerik += s[j++];
    }
    return {icerik, s.size()};
}

// A bracket from s[i] ("[") to "]", "]]" standing for "]".
std::pair<std::string, std::size_t> koseli(std::string_view s, std::size_t i) {
    // Example: [Net]] Kar] yields the content Net] Kar. An unclosed bracket takes the rest of s.
    std::string icerik;
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == ']') {
            if (j + 1 < s.size() && s[j + 1] == ']') {
                icerik += ']';
                j += 2;
                continue;
            }
            return {icerik, j + 1};
        }
        icerik += s[j++];
    }
    return {icerik, s.size()};
}

// Case-insensitive match against an upper-case word, accepted only when no letter or digit
// follows. This is how IN is told apart from INT or INDEX.
bool kelimeMi(std::string_view s, std::size_t i, std::string_view kelime) {
    if (s.size() - i < kelime.size()) return false;
    for (std::size_t k = 0; k < kelime.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(s[i + k])) != kelime[k]) return false;
    return harfUzunlugu(s, i + kelime.size(), false) == 0;
}

} // namespace

// Example trace for Hesap[Taraf] IN {"aktif", "pasif"}. The column sets the state to 1 and IN
// moves it to 2. The "{" moves it to 3. Both literals are translated while the commas and blanks
// keep the state at 3. The "}" resets it to 0.
std::string daxCevir(std::string_view s, Dil hedef) {
    const Haritalar& h = haritalar(hedef);
    std::string cikti;
    // After a label column: 1 an operator is awaited, 2 a literal or "{",
    // 3 inside the braces of IN.
    int etiketDurumu = 0;
    std::optional<char> onceki; // the last character written, for "[" after a name
    std::size_t i = 0;
    // Appends to the output and remembers its last byte. The bracket test below looks at what was
    // written, not at what was read.
    const auto yaz = [&](std::string_view parca) {
        cikti.append(parca);
        if (!parca.empty()) onceki = parca.back();
    };
    while (i < s.size()) {
        const char c = s[i];
        // Line comments are copied up to, but not including, the newline; the whitespace branch
        // then copies the newline.
        if ((c == '/' && i + 1 < s.size() && s[i + 1] == '/') ||
            (c == '-' && i + 1 < s.size() && s[i + 1] == '-')) {
            const std::size_t son = std::min(s.find('\n', i), s.size());
            yaz(s.substr(i, son - i));
            i = son;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t kapa = s.find("*/", i + 2);
            const std::size_t son = kapa == std::string_view::npos ? s.size() : kapa + 2;
            yaz(s.substr(i, son - i));
            i = son;
            continue;
        }
        // Whitespace leaves etiketDurumu untouched, so blanks between a label column, its operator
        // and its literal do not break the comparison.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            yaz(s.substr(i, 1));
            ++i;
            continue;
        }
        if (c == '"') {
            const auto [icerik, son] = tirnakli(s, i, '"');
            const auto etiket = h.etiketler.find(icerik);
            // A literal that is not a known label is copied verbatim even in a comparison. State 2
            // expects a single literal and ends after it; state 3 stays until the closing brace.
            if ((etiketDurumu == 2 || etiketDurumu == 3) && etiket != h.etiketler.end()) {
                yaz(daxMetin(etiket->second));
            } else {
                yaz(s.substr(i, son - i));
            }
            if (etiketDurumu == 2) etiketDurumu = 0;
            i = son;
            continue;
        }
        // A table name, quoted or bare, and whether a column follows.
        std::optional<std::string> tablo;
        std::size_t sonrasi = i;
        if (c == '\'') {
            auto [icerik, son] = tirnakli(s, i, '\'');
            tablo = std::move(icerik);
            sonrasi = son;
        } else if (harfUzunlugu(s, i, true) != 0) {
            std::size_t j = i;
            for (std::size_t n = harfUzunlugu(s, j, true); n != 0; n = harfUzunlugu(s, j, false))
                j += n;
            tablo = std::string(s.substr(i, j - i));
            sonrasi = j;
        }
        // Only a name directly followed by "[" is a column reference; a name followed by a blank
        // falls through to the bare-word branch.
        if (tablo && sonrasi < s.size() && s[sonrasi] == '[') {
            const auto [sutun, son] = koseli(s, sonrasi);
            const auto yeniTablo = h.tablolar.find(*tablo);
            // A table already named in the target language is copied as written, column included.
            // Otherwise the table and the column are rebuilt with daxSutun, and an unknown column
            // keeps its written name.
            if (yeniTablo != h.tablolar.end() && yeniTablo->second != *tablo) {
                const auto yeniSutun = h.sutunlar.find(sutun);
                yaz(daxSutun(yeniTablo->second,
                             yeniSutun != h.sutunlar.end() ? yeniSutun->second : sutun));
            } else {
                yaz(s.substr(i, son - i));
            }
            const auto anahtar = h.sutunAnahtarlari.find(sutun);
            const bool modelTablosu = yeniTablo != h.tablolar.end();
            // Only a base table with a column whose key is a label column starts a pending
            // comparison; any other column reference clears it.
            etiketDurumu =
                modelTablosu && anahtar != h.sutunAnahtarlari.end() && etiketSutunu(anahtar->second)
                    ? 1
                    : 0;
            i = son;
            continue;
        }
        if (tablo) {
            // A bare word: IN and NOT keep a pending label comparison.
            if (etiketDurumu == 1 && kelimeMi(s, i, "IN")) {
                etiketDurumu = 2;
            } else if (!(etiketDurumu == 1 && kelimeMi(s, i, "NOT"))) {
                etiketDurumu = 0;
            }
            yaz(s.substr(i, sonrasi - i));
            i = sonrasi;
            continue;
        }
        if (c == '[') {
            const auto [ad, son] = koseli(s, i);
            // A bracket glued to a name character, a non-ASCII byte, "]" or "'" is not a measure
            // reference and is copied unchanged.
            const bool sutunBitisigi =
                onceki &&
                (harfUzunlugu(std::string_view(&*onceki, 1), 0, false) != 0 ||
                 static_cast<unsigned char>(*onceki) >= 0x80 || *onceki == ']' || *onceki == '\'');
            const auto olcu = h.olculer.find(ad);
            if (!sutunBitisigi && olcu != h.olculer.end()) {
                yaz(daxOlcu(olcu->second));
            } else {
                yaz(s.substr(i, son - i));
            }
            etiketDurumu = 0;
            i = son;
            continue;
        }
        // Both = and <> move to state 2. A second "=" is not an accepted operator, so it falls to
        // the reset below.
        if (etiketDurumu == 1 && (c == '=' || (c == '<' && i + 1 < s.size() && s[i + 1] == '>'))) {
            const std::size_t n = c == '=' ? 1 : 2;
            yaz(s.substr(i, n));
            i += n;
            etiketDurumu = 2;
            continue;
        }
        // Inside IN braces, commas keep state 3. Any other character, including an operator,
        // resets the pending comparison.
        if (etiketDurumu == 2 && c == '{') {
            etiketDurumu = 3;
        } else if (etiketDurumu == 3 && c == '}') {
            etiketDurumu = 0;
        } else if (!(etiketDurumu == 3 && c == ',')) {
            etiketDurumu = 0;
        }
        yaz(s.substr(i, 1));
        ++i;
    }
    return cikti;
}

// Uses the same cached map as daxCevir, so a name in either language is accepted.
std::optional<std::string> tabloAdiCevir(std::string_view ad, Dil hedef) {
    const auto& h = haritalar(hedef);
    const auto yer = h.tablolar.find(ad);
    if (yer == h.tablolar.end()) return std::nullopt;
    return yer->second;
}

std::optional<std::string> sutunAdiCevir(std::string_view ad, Dil hedef) {
    const auto& h = haritalar(hedef);
    const auto yer = h.sutunlar.find(ad);
    if (yer == h.sutunlar.end()) return std::nullopt;
    return yer->second;
}

} // namespace dengemat
