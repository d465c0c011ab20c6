/*
 * Renders progress as one bilingual line. TerminalIlerlemesi installs a drawing callback only for
 * std::cerr on a real terminal without JSON output; otherwise `ilerleme_` stays
 * default-constructed. `yazildi_` records whether a line is on screen, so temizle and the
 * destructor erase only a line that was drawn.
 */
#include "app/terminal_ilerlemesi.h"

#include <iostream>
#include <unistd.h>

namespace dengemat {

std::string ilerlemeSatiri(const IlerlemeDurumu& d) {
    std::string satir = d.asama.tr + " / " + d.asama.en;
    if (d.toplam == 0) return satir + " …";
    // Clamped at 100: for example, 450 of 1000 gives 450*100/1000 = 45, and 1200 of 1000 gives
    // 100.
    const std::uint64_t yuzde = d.yapilan >= d.toplam ? 100 : d.yapilan * 100 / d.toplam;
    return satir + ": " + std::to_string(yuzde) + "% (" + std::to_string(d.yapilan) + "/" +
           std::to_string(d.toplam) + ")";
}

TerminalIlerlemesi::TerminalIlerlemesi(std::ostream& err, bool jsonCikti) : err_(err) {
    if (jsonCikti || &err != &std::cerr || ::isatty(STDERR_FILENO) == 0) return;
    ilerleme_ = Ilerleme([this](const IlerlemeDurumu& d) {
        // Carriage return and erase-line: the line is redrawn, never scrolled.
        err_ << "\r\033[K" << ilerlemeSatiri(d) << std::flush;
        yazildi_ = true;
    });
}

void TerminalIlerlemesi::temizle() {
    if (yazildi_) err_ << "\r\033[K" << std::flush;
    yazildi_ = false;
}

TerminalIlerlemesi::~TerminalIlerlemesi() {
    temizle();
}

} // namespace dengemat
