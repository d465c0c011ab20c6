// `dengemat dax (--model M.json | FILE... [--dil tr|en]) (--ifade T | --sorgu T)
// [--sure SN] [--json]`: evaluates one DAX text over a model given as JSON
// (the form of formula/dax/model_json.h) or over the analysis model of the
// period files (none: a company without periods). --ifade gives a value, --sorgu a table. With
// --json it prints {"value": …}, {"columns": […], "rows": […]} or
// {"error": "DAX: …"}; without, the value or a tab-separated table.
// Exit codes: 0 answered, 1 the DAX text failed, 2 bad options or model.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct DaxFiiliSecenekleri {
    std::string model; // empty: the analysis model of `dosyalar`
    std::vector<std::string> dosyalar;
    std::string dil;
    std::optional<std::string> ifade;
    std::optional<std::string> sorgu;
    std::optional<double> sure; // seconds the evaluation may take
    bool json = false;
};

int fiilDax(const DaxFiiliSecenekleri& s, std::ostream& out, std::ostream& err);

} // namespace dengemat
