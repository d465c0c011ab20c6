// Workers asking the window's thread: answered while its loop runs, and
// answered empty, without running the work, once the window has closed.
#include "core/ana_iplik.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace dengemat {
namespace {

TEST(AnaIplik, AnswersWhileOpenAndNeverStrandsAWorkerAfterClosing) {
    ASSERT_TRUE(g_main_context_acquire(g_main_context_default()));
    AnaIplik ana;
    auto kuyruk = std::make_unique<IsKuyrugu>(2);
    const auto pencereIpligi = std::this_thread::get_id();

    std::promise<std::optional<std::string>> acikken;
    kuyruk->ekle([&] {
        acikken.set_value(ana.calistir([&] {
            return std::optional<std::string>(
                std::this_thread::get_id() == pencereIpligi ? "pencerede" : "baska iplikte");
        }));
    });
    auto gelecek = acikken.get_future();
    while (gelecek.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(gelecek.get(), std::optional<std::string>("pencerede"));

    // Asked only after the loop has ended, as when a dialog was asked for
    // just before the window closed.
    std::atomic<bool> calisti{false};
    std::optional<std::string> kapaninca = "dokunulmadi";
    kuyruk->ekle([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kapaninca = ana.calistir([&] {
            calisti = true;
            return std::optional<std::string>("diyalog");
        });
    });
    ana.kapatVeBekle(kuyruk);
    EXPECT_FALSE(kuyruk);
    EXPECT_FALSE(calisti);
    EXPECT_EQ(kapaninca, std::nullopt);
    g_main_context_release(g_main_context_default());
}

} // namespace
} // namespace dengemat
