// Progress of a verb on stderr, when a person watches it: one line redrawn
// in place and cleared at the end. Silent with --json, when stderr is not a
// terminal, and when the verb writes to any other stream (tests).
#pragma once

#include "base/ilerleme.h"

#include <ostream>

namespace dengemat {

class TerminalIlerlemesi {
public:
    TerminalIlerlemesi(std::ostream& err, bool jsonCikti);
    TerminalIlerlemesi(const TerminalIlerlemesi&) = delete;
    TerminalIlerlemesi& operator=(const TerminalIlerlemesi&) = delete;
    ~TerminalIlerlemesi();

    [[nodiscard]] const Ilerleme& ilerleme() const { return ilerleme_; }
    // Clears the line, so a message can follow on a clean one.
    void temizle();

private:
    std::ostream& err_;
    bool yazildi_ = false;
    Ilerleme ilerleme_;
};

// "Okunuyor / Reading: 45% (450/1000)", or the stage alone with no total.
[[nodiscard]] std::string ilerlemeSatiri(const IlerlemeDurumu& durum);

} // namespace dengemat
