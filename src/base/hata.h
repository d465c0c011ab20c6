// Errors and value-or-error results shared by every module.
//
// An error carries a Turkish text, an English text and an optional detail; it
// is shown as "tr / en: detail", the one form every command answers with.
// Errors from the system or a library that we pass on untranslated have only
// a detail and are shown as that detail alone.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace dengemat {

struct Hata {
    std::string tr;
    std::string en;
    std::string detay;
    // Messages of the form "... / ...: <value>" keep their ": " even when the
    // value is empty, so the reader sees that a value was expected.
    bool detayDaima = false;

    // "tr / en" with ": detay" appended when there is a detail; a bare detail
    // (an untranslated system message) stays as it is.
    [[nodiscard]] std::string metin() const {
        if (tr.empty() && en.empty()) return detay;
        std::string s = tr + " / " + en;
        if (!detay.empty() || detayDaima) s += ": " + detay;
        return s;
    }

    [[nodiscard]] Hata ile(std::string ek) const {
        Hata h = *this;
        h.detay = std::move(ek);
        return h;
    }

    static Hata sistem(std::string mesaj) { return Hata{{}, {}, std::move(mesaj)}; }
};

// Either a value or an error; must be checked. The error is reached only
// after checking, which the asserts enforce in debug builds.
template <typename T> class [[nodiscard]] Sonuc {
public:
    Sonuc(T deger) : icerik_(std::move(deger)) {}
    Sonuc(Hata hata) : icerik_(std::move(hata)) {}

    [[nodiscard]] bool tamam() const { return std::holds_alternative<T>(icerik_); }
    explicit operator bool() const { return tamam(); }

    T& operator*() {
        assert(tamam() && "value read from a failed result");
        return std::get<T>(icerik_);
    }
    const T& operator*() const {
        assert(tamam() && "value read from a failed result");
        return std::get<T>(icerik_);
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    [[nodiscard]] const Hata& hata() const {
        assert(!tamam() && "error read from a good result");
        return std::get<Hata>(icerik_);
    }

private:
    std::variant<T, Hata> icerik_;
};

// For operations that give nothing back but may fail.
struct Bos {};
using Durum = Sonuc<Bos>;
inline Durum basarili() {
    return Bos{};
}

} // namespace dengemat
