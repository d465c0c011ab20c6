// Cells and sheets as every reader hands them on: raw values, no meaning yet.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace dengemat {

// A cell: a number, a text, or nothing. Workbook dates stay day serials.
using HucreDegeri = std::variant<std::monostate, double, std::string>;

// One sheet of a file. For a text file the name is the file name. Rows may
// differ in length; a missing cell reads as empty.
struct Sayfa {
    std::string ad;
    std::vector<std::vector<HucreDegeri>> satirlar;
    // Numeric cells whose number format shows digits the value lost (120.1
    // under "0.00" shows "120.10"), keyed by row << 32 | column. Sparse: only
    // such cells have an entry.
    std::unordered_map<std::uint64_t, std::string> gorunenMetinler = {};
    // Formula cells saved without a result, by the same key: read as empty,
    // they must not pass for an empty amount.
    std::unordered_set<std::uint64_t> sonucsuzFormuller = {};
    // The sheet's own one-based number of each row, since blank rows are
    // dropped; empty when row i is row i + 1.
    std::vector<std::size_t> satirNumaralari = {};
    bool gizli = false; // hidden in the workbook

    // Records the sheet's number of the row about to be added as row
    // `satirlar.size()`; the list is kept only once the order has a gap.
    void satirNumarasiKoy(std::size_t no) {
        const std::size_t sira = satirlar.size();
        if (satirNumaralari.empty() && no == sira + 1) return;
        for (std::size_t i = satirNumaralari.size(); i < sira; ++i)
            satirNumaralari.push_back(i + 1);
        satirNumaralari.push_back(no);
    }

    // The one-based number the sheet shows for row `satir`.
    [[nodiscard]] std::size_t satirNumarasi(std::size_t satir) const {
        return satir < satirNumaralari.size() ? satirNumaralari[satir] : satir + 1;
    }

    // The text a numeric cell shows, when it differs from the number's own.
    [[nodiscard]] const std::string* gorunenMetin(std::size_t satir, std::size_t sutun) const {
        if (gorunenMetinler.empty()) return nullptr;
        const auto bulunan = gorunenMetinler.find(gorunenAnahtari(satir, sutun));
        return bulunan == gorunenMetinler.end() ? nullptr : &bulunan->second;
    }

    // A cell's key in gorunenMetinler.
    [[nodiscard]] static std::uint64_t gorunenAnahtari(std::size_t satir, std::size_t sutun) {
        return static_cast<std::uint64_t>(satir) << 32 | static_cast<std::uint64_t>(sutun);
    }

    // Cells in the widest row.
    [[nodiscard]] std::size_t genislik() const {
        std::size_t en = 0;
        for (const auto& satir : satirlar)
            en = satir.size() > en ? satir.size() : en;
        return en;
    }

    bool operator==(const Sayfa&) const = default;
};

// Column letters of a zero-based column: 0 -> "A", 26 -> "AA".
[[nodiscard]] inline std::string sutunHarfi(std::size_t sutun) {
    std::string harfler;
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        harfler.insert(harfler.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harfler;
}

// True for the empty cell and for a text of zero length.
[[nodiscard]] inline bool hucreBosMu(const HucreDegeri& hucre) {
    if (std::holds_alternative<std::monostate>(hucre)) return true;
    const auto* metin = std::get_if<std::string>(&hucre);
    return metin != nullptr && metin->empty();
}

} // namespace dengemat
