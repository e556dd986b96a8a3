#pragma once
// Calls to run on a later frame of the main thread: how the local ad and consent services
// deliver their callbacks, never inside the call that asked for them.
#include <functional>
#include <vector>

namespace lh {

class DeferredCalls {
public:
    void Post(std::function<void()> call) { _pending.push_back(std::move(call)); }
    // Runs the calls posted before this one began; calls they post wait for the next Run.
    void Run() {
        std::vector<std::function<void()>> calls;
        calls.swap(_pending);
        for (auto& call : calls) call();
    }
    bool Empty() const { return _pending.empty(); }

private:
    std::vector<std::function<void()>> _pending;
};

}  // namespace lh
