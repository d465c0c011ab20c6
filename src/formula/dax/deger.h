// A DAX value: blank, number, text, boolean or table, and the ways one is
// read as another.
//
// Values are small and copied freely; a table value shares its rows through
// a std::shared_ptr<const DaxTablo>, so copying it copies no rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dengemat::dax {

struct DaxTablo;
using DaxTabloRef = std::shared_ptr<const DaxTablo>;

class DaxDeger {
public:
    DaxDeger() = default; // blank
    static DaxDeger bos() { return {}; }
    static DaxDeger sayi(double x) { return DaxDeger(x); }
    static DaxDeger metin(std::string s) { return DaxDeger(std::move(s)); }
    static DaxDeger mantik(bool b) { return DaxDeger(b); }
    static DaxDeger tablo(DaxTabloRef t) { return DaxDeger(std::move(t)); }

    [[nodiscard]] bool bosMu() const { return std::holds_alternative<std::monostate>(icerik_); }
    [[nodiscard]] bool sayiMi() const { return std::holds_alternative<double>(icerik_); }
    [[nodiscard]] bool metinMi() const { return std::holds_alternative<std::string>(icerik_); }
    [[nodiscard]] bool mantikMi() const { return std::holds_alternative<bool>(icerik_); }
    [[nodiscard]] bool tabloMu() const { return std::holds_alternative<DaxTabloRef>(icerik_); }
    // Blank or "": what aggregates skip and ISBLANK accepts.
    [[nodiscard]] bool bosVeyaBosMetinMi() const {
        return bosMu() || (metinMi() && std::get<std::string>(icerik_).empty());
    }

    // Read only after checking the kind.
    [[nodiscard]] double sayiDegeri() const { return std::get<double>(icerik_); }
    [[nodiscard]] const std::string& metinDegeri() const { return std::get<std::string>(icerik_); }
    [[nodiscard]] bool mantikDegeri() const { return std::get<bool>(icerik_); }
    [[nodiscard]] const DaxTabloRef& tabloDegeri() const { return std::get<DaxTabloRef>(icerik_); }

private:
    explicit DaxDeger(double x) : icerik_(x) {}
    explicit DaxDeger(std::string s) : icerik_(std::move(s)) {}
    explicit DaxDeger(bool b) : icerik_(b) {}
    explicit DaxDeger(DaxTabloRef t) : icerik_(std::move(t)) {}

    std::variant<std::monostate, double, std::string, bool, DaxTabloRef> icerik_;
};

// The mark that stands for blank and "" in keys (U+2205).
inline constexpr std::string_view bosAnahtar = "\xE2\x88\x85";
// Joins the parts of a key over several columns (U+0001).
inline constexpr char anahtarAyirici = '\x01';

// To text: blank "", TRUE "TRUE", FALSE "FALSE", a number its shortest
// round-trip form, a text itself. A table gives "".
[[nodiscard]] std::string metne(const DaxDeger& deger);

// The text form used for keys and comparisons: blank and "" give "∅".
[[nodiscard]] std::string anahtarMetni(const DaxDeger& deger);

// A text read as a number: leading and trailing spaces ignored, the first
// "," read as "."; none when the whole text is not a number.
[[nodiscard]] std::optional<double> metniSayiOku(std::string_view metin);

// Whether the value reads as a number, and which: a number itself, TRUE 1,
// FALSE 0, blank and "" 0, a numeric text; none for other texts and tables.
[[nodiscard]] std::optional<double> sayiOku(const DaxDeger& deger);

// To number: as sayiOku, with 0 where it reads as none.
[[nodiscard]] double sayiya(const DaxDeger& deger);

// To boolean: a number when not 0; a text when not ""; blank false.
[[nodiscard]] bool mantiga(const DaxDeger& deger);

} // namespace dengemat::dax
