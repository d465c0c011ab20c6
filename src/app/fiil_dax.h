// `dengemat dax --model M.json (--ifade T | --sorgu T) [--sure SN] [--json]`:
// evaluates one DAX text over a model given as JSON (the form of
// formula/dax/model_json.h). --ifade gives a value, --sorgu a table. With
// --json it prints {"value": …}, {"columns": […], "rows": […]} or
// {"error": "DAX: …"}; without, the value or a tab-separated table.
// Exit codes: 0 answered, 1 the DAX text failed, 2 bad options or model.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace dengemat {

struct DaxFiiliSecenekleri {
    std::string model;
    std::optional<std::string> ifade;
    std::optional<std::string> sorgu;
    std::optional<double> sure; // seconds the evaluation may take
    bool json = false;
};

int fiilDax(const DaxFiiliSecenekleri& s, std::ostream& out, std::ostream& err);

} // namespace dengemat
