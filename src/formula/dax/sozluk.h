// The dictionary of one model column: the distinct text forms (anahtarMetni)
// of its values, each with a code, and per row its code.
//
// A value is keyed without building its text: a number by its bits (0 and
// -0 as one, every NaN as one), a text that is exactly some number's text
// form as that number, any other text, TRUE/FALSE and blank ("∅") by their
// text. Two values share a key exactly when their text forms are equal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/dax/deger.h"

namespace dengemat::dax {

// A value's key: a number, or a text (sayiMi false).
struct SozlukAnahtari {
    bool sayiMi = false;
    std::uint64_t bitler = 0;
    std::string_view metin;
};

class SutunSozlugu {
public:
    std::vector<std::uint32_t> kodlar; // per row

    // The code of the key (ozet: sozlukOzeti of it), given a new one when it
    // is the first.
    std::uint32_t ekle(const SozlukAnahtari& anahtar, std::uint64_t ozet);
    // Starts loading the key's slot: a batch of keys then waits on memory
    // once instead of once per key.
    void onceGetir(std::uint64_t ozet) const;
    // Frees the slack left by growing.
    void sikistir();

    [[nodiscard]] std::size_t kodSayisi() const { return sayiBitleri_.size(); }
    // The code of the text form, if some row has it.
    [[nodiscard]] std::optional<std::uint32_t> kodu(const std::string& metin) const;
    [[nodiscard]] std::optional<std::uint32_t> kodu(const SozlukAnahtari& anahtar) const;
    // The key a code stands for; its text lives as long as the dictionary.
    [[nodiscard]] SozlukAnahtari anahtari(std::uint32_t kod) const;

private:
    [[nodiscard]] std::size_t yuvasi(const SozlukAnahtari& anahtar, std::uint64_t ozet) const;
    void buyut();

    // Per code: the number's bits, and where its text is in metinAlani_
    // (codes of numbers take no room there).
    std::vector<std::uint64_t> sayiBitleri_;
    std::vector<std::uint32_t> metinBasi_ = {0};
    std::string metinAlani_;
    // Open addressing over the codes: per slot the high half of the key's
    // hash above its code, so a probe reads the code's key only when the
    // halves agree. bosYuva marks an empty slot.
    std::vector<std::uint64_t> yuvalar_;
    static constexpr std::uint64_t bosYuva = UINT64_MAX;
};

// The key of a value; its text points into the value or a static text.
[[nodiscard]] SozlukAnahtari sozlukAnahtari(const DaxDeger& deger);
[[nodiscard]] std::uint64_t sozlukOzeti(const SozlukAnahtari& anahtar);

} // namespace dengemat::dax
