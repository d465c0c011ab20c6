// Core-to-screen events. Listeners (the HTTP event streams, the window) sign
// up with a callback; `yayinla` hands every event to all of them. Callbacks
// must not block: each listener queues the event on its own executor.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace dengemat {

class OlayYayini {
public:
    using Dinleyici = std::function<void(const std::string& ad, const std::string& veri)>;

    std::uint64_t abone(Dinleyici dinleyici) {
        const std::scoped_lock kilit(kilit_);
        dinleyiciler_.emplace(++sonKimlik_, std::move(dinleyici));
        return sonKimlik_;
    }
    void ayril(std::uint64_t kimlik) {
        const std::scoped_lock kilit(kilit_);
        dinleyiciler_.erase(kimlik);
    }
    void yayinla(const std::string& ad, const nlohmann::json& veri) {
        const std::string metin = veri.dump();
        const std::scoped_lock kilit(kilit_);
        for (const auto& [kimlik, dinleyici] : dinleyiciler_)
            dinleyici(ad, metin);
    }
    [[nodiscard]] size_t dinleyiciSayisi() {
        const std::scoped_lock kilit(kilit_);
        return dinleyiciler_.size();
    }

private:
    std::mutex kilit_;
    std::uint64_t sonKimlik_ = 0;
    std::map<std::uint64_t, Dinleyici> dinleyiciler_;
};

} // namespace dengemat
