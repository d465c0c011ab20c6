// Command-line verbs over the domain model: resolve a period file, print the
// sample periods.
#pragma once

#include <iosfwd>
#include <string>

namespace dengemat {

// Reads a period document (a Donem as JSON) and prints its resolution: the
// HesapCozumu as JSON with `json`, a short table otherwise. Bad input prints
// one bilingual error on `err` and returns 2; success returns 0.
int fiilCoz(const std::string& dosyaYolu, bool json, std::ostream& out, std::ostream& err);

// Prints the sample periods: an array of Donem as JSON with `json`, one
// summary line per period otherwise. Returns 0, or 2 when no random source
// is available for the ids.
int fiilOrnek(bool json, std::ostream& out, std::ostream& err);

} // namespace dengemat
