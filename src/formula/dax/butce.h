// What one evaluation may spend: time, a cancel flag the caller may set
// from another thread, and rows held in one table value. Iterators and
// filters report their steps; once the budget is spent the evaluation stops
// with a "DAX: " message.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace dengemat::dax {

struct DaxButce {
    std::chrono::steady_clock::time_point sonAn = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* iptal = nullptr; // may be null
    // Rows one table value may hold. Ten million rows of a few columns is
    // already gigabytes of values.
    std::size_t enCokSatir = 10'000'000;
};

// The steps of one evaluation against its budget. Not shared between
// threads: each evaluation has its own.
class ButceSayaci {
public:
    explicit ButceSayaci(const DaxButce& butce) : butce_(butce) {}

    // One row visited; the clock and the flag are read every 4096 steps.
    void adim() {
        if ((++adimlar_ & 4095U) == 0) denetle();
    }
    // A table value of that many rows is about to be held.
    void satirlar(std::size_t sayi) const;
    // Reads the clock and the flag now.
    void denetle() const;

private:
    const DaxButce& butce_;
    std::uint64_t adimlar_ = 0;
};

} // namespace dengemat::dax
