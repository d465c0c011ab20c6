// Text folding and similarity used to match account names and column
// headers written by many different programs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dengemat {

// Lower case by Turkish rules (İ -> i, I -> ı), then ı -> i, then canonical
// decomposition with every combining mark removed (ç -> c, â -> a).
[[nodiscard]] std::string turkceKatla(std::string_view metin);

// Lower case by Turkish rules, ı ş ğ ü ö ç -> i s g u o c, every run of
// characters other than a-z, 0-9, "/" and blank turned into one blank, blanks
// collapsed, trimmed.
[[nodiscard]] std::string baslikNormal(std::string_view metin);

// Share of the words of two account names that agree on their first five
// letters, in 0..1. Used to check that a row placed on an account by position
// really is that account.
[[nodiscard]] double adBenzerligi(std::string_view birinci, std::string_view ikinci);

// Similarity of two column headers in 0..1: the best of word overlap, word
// containment and 0.9 x edit similarity, over baslikNormal texts.
[[nodiscard]] double metinBenzerligi(std::string_view birinci, std::string_view ikinci);

// Lower case by Turkish rules only (İ -> i, I -> ı), nothing folded.
[[nodiscard]] std::string turkceKucukHarf(std::string_view metin);
// Upper case by Turkish rules (i -> İ, ı -> I).
[[nodiscard]] std::string turkceBuyukHarf(std::string_view metin);

// Orders texts as a Turkish reader expects ("Cari" < "Çek" < "Dövme"). One
// per sort: the collator it holds is not shared between threads.
class TurkceSiralayici {
public:
    TurkceSiralayici();
    ~TurkceSiralayici();
    TurkceSiralayici(const TurkceSiralayici&) = delete;
    TurkceSiralayici& operator=(const TurkceSiralayici&) = delete;
    // Negative, zero or positive, as a is before, with or after b.
    [[nodiscard]] int karsilastir(std::string_view a, std::string_view b) const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// Levenshtein distance over code points with unit costs.
[[nodiscard]] std::size_t duzenlemeUzakligi(std::u32string_view a, std::u32string_view b);

} // namespace dengemat
