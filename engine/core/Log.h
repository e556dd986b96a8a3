#pragma once
// Plain-text logging at three levels; the game's fixed texts go through here.
#include <string>
#include <string_view>

namespace lh {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Messages below this level are not printed (captures still see everything).
void SetLevel(LogLevel level);
LogLevel GetLevel();
// Parses "info", "warning", "error", "off"; returns false on anything else.
bool ParseLevel(std::string_view text, LogLevel& out);
}  // namespace Log

}  // namespace lh
