// Progress of long work (reading a large file, opening or storing a big
// company) and the user's wish to stop it. The work reports stages and
// counts; whoever started it decides where reports go (events to the
// screens, a line on stderr) and may ask it to stop. A default-made one
// reports nowhere and is never cancelled.
#pragma once

#include "base/hata.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace dengemat {

// A stage's name in both languages.
struct AsamaAdi {
    std::string tr;
    std::string en;
};

struct IlerlemeDurumu {
    AsamaAdi asama;            // what is being done now
    std::uint64_t yapilan = 0; // done so far, in the stage's own unit
    std::uint64_t toplam = 0;  // 0: unknown
    bool iptalEdilebilir = false;
};

class Ilerleme {
public:
    using Dinleyici = std::function<void(const IlerlemeDurumu&)>;

    Ilerleme() = default;
    explicit Ilerleme(Dinleyici dinleyici,
                      std::chrono::milliseconds aralik = std::chrono::milliseconds(100))
        : ortak_(std::make_shared<Ortak>(std::move(dinleyici), aralik)) {}

    // A new stage is always reported; counts within a stage at most once per
    // interval (and when they reach the total), so reporting costs nothing
    // in a tight loop.
    void asama(AsamaAdi ad, std::uint64_t toplam = 0, bool iptalEdilebilir = false) const {
        if (!ortak_) return;
        const std::scoped_lock kilit(ortak_->kilit);
        ortak_->durum = {std::move(ad), 0, toplam, iptalEdilebilir};
        ortak_->yayinla();
    }
    void ilerle(std::uint64_t yapilan) const {
        if (!ortak_) return;
        const std::scoped_lock kilit(ortak_->kilit);
        ortak_->durum.yapilan = yapilan;
        const auto simdi = std::chrono::steady_clock::now();
        if (simdi - ortak_->son < ortak_->aralik && yapilan != ortak_->durum.toplam) return;
        ortak_->yayinla();
    }

    void iptalEt() const {
        if (ortak_) ortak_->iptal = true;
    }
    [[nodiscard]] bool iptalIstendi() const { return ortak_ && ortak_->iptal.load(); }
    // The flag itself, for work that polls it on its own (none when this
    // one reports nowhere).
    [[nodiscard]] const std::atomic<bool>* iptalBayragi() const {
        return ortak_ ? &ortak_->iptal : nullptr;
    }

private:
    struct Ortak {
        Ortak(Dinleyici d, std::chrono::milliseconds a) : dinleyici(std::move(d)), aralik(a) {}
        void yayinla() {
            son = std::chrono::steady_clock::now();
            if (dinleyici) dinleyici(durum);
        }
        Dinleyici dinleyici;
        std::chrono::milliseconds aralik;
        std::mutex kilit;
        IlerlemeDurumu durum;
        std::chrono::steady_clock::time_point son{};
        std::atomic<bool> iptal{false};
    };
    std::shared_ptr<Ortak> ortak_;
};

// The error a cancelled job answers with.
inline Hata iptalEdildi() {
    return Hata{"İşlem iptal edildi", "The operation was cancelled", ""};
}

} // namespace dengemat
