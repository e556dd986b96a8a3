#pragma once
// Plain-text logging: information, warnings and errors, and below them debug detail (one line
// per loaded shape, per save, per win) that the terminal shows only with --verbose; the game's
// fixed texts go through here.
#include <string>
#include <string_view>

namespace lh {

enum class LogLevel { Debug, Info, Warning, Error, Off };

namespace Log {
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Messages below this level are not printed (captures still see everything); Info by default.
void SetLevel(LogLevel level);
LogLevel GetLevel();
// Parses "debug", "info", "warning", "error", "off"; returns false on anything else.
bool ParseLevel(std::string_view text, LogLevel& out);
}  // namespace Log

}  // namespace lh
