// Builds the full command table the screens talk to.
#pragma once

#include "core/komut.h"

namespace dengemat {

KomutTablosu komutTablosunuKur();

} // namespace dengemat
