/*
 * Sends failed checks to one process-wide handler, or logs and aborts when none is set.
 * AssertCapture swaps in a recording handler and restores the previous one when destroyed, so
 * nested captures must end in reverse order.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/AssertCapture.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {
namespace {
AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}
}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

void AssertFailed(std::string_view expr, std::string_view file, int line) {
    // When a handler returns, execution carries on past the failed check.
    if (Handler()) {
        Handler()(expr, file, line);
        return;
    }
    Log::Error(Cat("Assertion failed: ", expr, " at ", file, ":", line));
    std::abort();
}

AssertCapture::AssertCapture()
    : _previous(SetAssertHandler(
          [this](std::string_view expr, std::string_view, int) { _failures.emplace_back(expr); })) {}

AssertCapture::~AssertCapture() {
    SetAssertHandler(std::move(_previous));
}

}  // namespace lh
