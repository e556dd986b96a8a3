#pragma once
// Back-off for failed ad loads on the real-time clock: 2, 4, 8, 16, 32, then 64 seconds for
// every further failure in a row, until a success resets it.
#include <functional>

namespace lh {

class AdLoadRetry {
public:
    static constexpr float MinDelay = 2.0f;
    static constexpr float MaxDelay = 64.0f;

    // `now`: real seconds since the app started.
    explicit AdLoadRetry(std::function<double()> now) : _now(std::move(now)) {}

    // True when a scheduled retry has come due.
    bool IsDue() const { return _retryTime >= 0 && _now() >= _retryTime; }
    // Schedules the next retry after the current back-off and lengthens it.
    void Schedule();
    // Drops the pending retry, keeping the back-off.
    void Cancel() { _retryTime = -1; }
    // Back to the shortest back-off, no retry pending.
    void Reset() {
        _attempt = 0;
        _retryTime = -1;
    }

    // When the pending retry is due (-1: none).
    double RetryTime() const { return _retryTime; }

private:
    std::function<double()> _now;
    int _attempt = 0;
    double _retryTime = -1;
};

}  // namespace lh
