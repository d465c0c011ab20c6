// A few worker threads that run queued jobs in order of arrival. The window
// runs its commands here, so a long import never stops the window from
// drawing; the session's lock still lets one change in at a time. The
// destructor runs what is queued and joins the workers.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dengemat {

class IsKuyrugu {
public:
    explicit IsKuyrugu(unsigned isciSayisi) {
        for (unsigned i = 0; i < isciSayisi; ++i)
            isciler_.emplace_back([this] { calis(); });
    }
    IsKuyrugu(const IsKuyrugu&) = delete;
    IsKuyrugu& operator=(const IsKuyrugu&) = delete;
    ~IsKuyrugu() {
        {
            const std::scoped_lock kilit(kilit_);
            bitti_ = true;
        }
        uyandir_.notify_all();
        for (std::thread& isci : isciler_)
            isci.join();
    }

    void ekle(std::function<void()> is) {
        {
            const std::scoped_lock kilit(kilit_);
            isler_.push_back(std::move(is));
        }
        uyandir_.notify_one();
    }

private:
    void calis() {
        for (;;) {
            std::function<void()> is;
            {
                std::unique_lock kilit(kilit_);
                uyandir_.wait(kilit, [this] { return bitti_ || !isler_.empty(); });
                if (isler_.empty()) return;
                is = std::move(isler_.front());
                isler_.pop_front();
            }
            is();
        }
    }

    std::mutex kilit_;
    std::condition_variable uyandir_;
    std::deque<std::function<void()>> isler_;
    bool bitti_ = false;
    std::vector<std::thread> isciler_;
};

} // namespace dengemat
