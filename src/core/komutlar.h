// Builds the full command table the screens talk to.
#pragma once

#include "core/komut.h"

namespace dengemat {

class Oturum;

// Without a session only the commands that need none are there.
KomutTablosu komutTablosunuKur(Oturum* oturum = nullptr);

} // namespace dengemat
