#pragma once
// Records failed assertions while alive instead of aborting, so tests can show that a
// programmer's mistake is caught; the handler before it comes back when it goes.
#include <string>
#include <vector>

#include "engine/core/Assert.h"

namespace lh {

class AssertCapture {
public:
    AssertCapture();
    ~AssertCapture();
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    // The expressions of the failed assertions, in order.
    const std::vector<std::string>& Failures() const { return _failures; }

private:
    AssertHandler _previous;
    std::vector<std::string> _failures;
};

}  // namespace lh
