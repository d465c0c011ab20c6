// Commands over the session: the company store, companies, company files,
// passwords, backups and recovery.
#pragma once

#include "core/komut.h"
#include "session/oturum.h"

namespace dengemat {

void oturumKomutlariniEkle(KomutTablosu& tablo, Oturum& oturum);

} // namespace dengemat
