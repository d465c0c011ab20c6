/*
 * Parses outside JSON in two passes. A SAX pass with JsonDenetcisi counts values and tracks
 * nesting, and it stops at the first limit or syntax error. Only text that gets through is parsed
 * again into a tree. The Hata the checker recorded becomes the result, and jsonSiniriAsildi tells
 * the two limit errors from bad syntax.
 */
#include "base/sinirli_json.h"

#include <optional>
#include <string>

namespace dengemat {

namespace {

using nlohmann::json;

const Hata kGecersiz{"Dosya JSON olarak okunamadı", "File is not valid JSON", {}};

// The first pass: counts and measures, keeps nothing.
class JsonDenetcisi final : public json::json_sax_t {
public:
    explicit JsonDenetcisi(const JsonSinirlari& sinirlar) : sinirlar_(sinirlar) {}

    std::optional<Hata> hata;

    bool null() override { return deger(); }
    bool boolean(bool) override { return deger(); }
    bool number_integer(number_integer_t) override { return deger(); }
    bool number_unsigned(number_unsigned_t) override { return deger(); }
    bool number_float(number_float_t, const string_t&) override { return deger(); }
    bool string(string_t&) override { return deger(); }
    bool binary(binary_t&) override { return deger(); }
    bool start_object(std::size_t) override { return ic(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return dis(); }
    bool start_array(std::size_t) override { return ic(); }
    bool end_array() override { return dis(); }
    bool parse_error(std::size_t yer, const std::string&,
                     const nlohmann::detail::exception&) override {
        // The parser's own text quotes the bytes it read: only the place is kept.
        hata = kGecersiz.ile("bayt / byte " + std::to_string(yer));
        return false;
    }

private:
    const JsonSinirlari& sinirlar_;
    std::size_t degerSayisi_ = 0;
    int derinlik_ = 0;

    bool deger() {
        // Every scalar, object and array counts once and keys do not: [1,[2]] counts 4 values.
        if (++degerSayisi_ <= sinirlar_.degerler) return true;
        hata = Hata{"Belge çok büyük", "Document is too large",
                    "> " + std::to_string(sinirlar_.degerler) + " JSON"};
        return false;
    }
    bool ic() {
        // Depth is the number of open containers: with the default of 64, the 65th nested opening
        // stops the parse.
        if (++derinlik_ > sinirlar_.derinlik) {
            hata = Hata{"Belge çok derin", "Document is nested too deeply",
                        "> " + std::to_string(sinirlar_.derinlik)};
            return false;
        }
        return deger();
    }
    bool dis() {
        --derinlik_;
        return true;
    }
};

} // namespace

bool jsonSiniriAsildi(const Hata& hata) {
    // Matches the English texts set in deger and ic, so those messages and these strings have to
    // change together.
    return hata.en == "Document is nested too deeply" || hata.en == "Document is too large";
}

Sonuc<json> sinirliJsonCoz(std::string_view metin, const JsonSinirlari& sinirlar) {
    JsonDenetcisi denetci(sinirlar);
    // A failed pass that recorded no error of its own falls back to the general invalid-JSON
    // error.
    if (!json::sax_parse(metin, &denetci)) return denetci.hata.value_or(kGecersiz);
    // Parsing without exceptions: a discarded result is answered with the same invalid-JSON error.
    json belge = json::parse(metin, nullptr, false);
    if (belge.is_discarded()) return kGecersiz;
    return belge;
}

} // namespace dengemat
