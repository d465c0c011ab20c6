// The one error type of the evaluator. It is thrown inside an evaluation
// only and caught by the entry points (dax.h), which never throw.
#pragma once

#include <string>

namespace dengemat::dax {

struct DaxError {
    std::string mesaj; // the whole "DAX: " message
    // A spent budget: IFERROR and ISERROR must not swallow it.
    bool butceBitti = false;
};

[[noreturn]] inline void daxHata(std::string mesaj) {
    throw DaxError{std::move(mesaj), false};
}

[[noreturn]] inline void butceHatasi(std::string mesaj) {
    throw DaxError{std::move(mesaj), true};
}

} // namespace dengemat::dax
