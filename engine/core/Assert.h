#pragma once
// Programmer-mistake checks. The handler is replaceable (tests turn failures into exceptions).
#include <functional>
#include <string_view>

namespace lh {

using AssertHandler = std::function<void(std::string_view expr, std::string_view file, int line)>;
// Installs a handler and returns the previous one; the default logs and aborts.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(std::string_view expr, std::string_view file, int line);

}  // namespace lh

#define LH_ASSERT(cond) ((cond) ? (void)0 : ::lh::AssertFailed(#cond, __FILE__, __LINE__))
