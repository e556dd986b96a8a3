/*
 * Sends each message to the live captures and then, if it reaches the threshold in gLevel, to one
 * shared spdlog logger on stderr. Debug, Info, Warning and Error all go through Write, which does
 * the filtering. A LogCapture joins the list when constructed and leaves it when destroyed, which
 * keeps the list's raw pointers valid.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/core/LogCapture.h"

namespace lh {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

// Built once, on the first call: spdlog throws when a second logger is registered under the same
// name.
spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("linehaul");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::debug);
        return l;
    }();
    return *logger;
}

LogLevel gLevel = LogLevel::Info;

}  // namespace

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::erase(Captures(), this);
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

namespace Log {

void Write(LogLevel level, std::string_view text) {
    for (LogCapture* c : Captures()) c->Record(level, text);
    // Compares in declaration order: with gLevel at Warning (2), Info (1) returns here although
    // the captures above already hold it.
    if (level < gLevel) return;
    switch (level) {
        case LogLevel::Debug:
            // The text is passed as an argument, so braces in it print as they are instead of
            // being read as format fields.
            Logger().debug("{}", text);
            break;
        case LogLevel::Info:
            Logger().info("{}", text);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", text);
            break;
        case LogLevel::Error:
            Logger().error("{}", text);
            break;
        case LogLevel::Off:
            break;
    }
}
void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void SetLevel(LogLevel level) {
    gLevel = level;
    Logger().set_level(level == LogLevel::Off ? spdlog::level::off : spdlog::level::debug);
}
LogLevel GetLevel() {
    return gLevel;
}

// Matches exact lower-case words; out keeps its old value when false is returned.
bool ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "debug")
        out = LogLevel::Debug;
    else if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

}  // namespace Log
}  // namespace lh
