// The window's thread and the workers that ask it for things. GTK may only be
// called on the thread that runs the default main context, so a worker hands
// such work over and waits. Once the window has closed that thread no longer
// runs a loop, and a worker that asked then would wait for ever; so while the
// workers finish, the thread keeps answering, with an empty result.
#pragma once

#include "core/is_kuyrugu.h"

#include <glib.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace dengemat {

class AnaIplik {
public:
    // Runs `is` on the window's thread and waits for its answer; after
    // `kapandi` the answer is a value-initialised T and `is` does not run.
    template <typename F> auto calistir(F is) -> decltype(is()) {
        using T = decltype(is());
        if (g_main_context_is_owner(g_main_context_default())) return kapandi_ ? T{} : is();
        struct Gorev {
            AnaIplik* ana;
            F is;
            std::promise<T> sonuc;
        };
        auto gorev = std::make_unique<Gorev>(Gorev{this, std::move(is), {}});
        auto gelecek = gorev->sonuc.get_future();
        g_main_context_invoke(
            nullptr,
            [](gpointer v) -> gboolean {
                auto* g = static_cast<Gorev*>(v);
                g->sonuc.set_value(g->ana->kapandi_ ? T{} : g->is());
                return G_SOURCE_REMOVE;
            },
            gorev.get());
        return gelecek.get();
    }

    // Called on the window's thread; true once the window has closed.
    [[nodiscard]] bool kapandi() const { return kapandi_; }

    // Called on the window's thread when its loop has ended: empties the
    // queue, answering whatever the workers still ask.
    void kapatVeBekle(std::unique_ptr<IsKuyrugu>& kuyruk) {
        kapandi_ = true;
        std::atomic<bool> bitti{false};
        std::thread bekci([&] {
            kuyruk.reset();
            bitti = true;
            g_main_context_wakeup(nullptr);
        });
        while (!bitti)
            g_main_context_iteration(nullptr, TRUE);
        bekci.join();
    }

private:
    bool kapandi_ = false; // the window's thread only
};

} // namespace dengemat
