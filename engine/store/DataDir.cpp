/*
 * Picks one directory path from the override, the environment or the password database, then makes
 * sure that it exists. Prepare chains the two steps and turns a failure of either into an empty
 * string, so its callers have one value to test.
 */
#include "engine/store/DataDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {
namespace {

// The view points into the environment's own storage, so callers copy it at once.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDirectory() {
    if (const std::string_view home = Env("HOME"); !home.empty()) return std::string(home);
    // Asked only when HOME is unset or empty; the entry is static storage, hence the copy.
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::string DataDir::Resolve(std::string_view override) {
    if (!override.empty()) return std::string(override);
    if (const std::string_view dir = Env("LINEHAUL_DATA_DIR"); !dir.empty()) return std::string(dir);
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    if (const std::string_view xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return (std::filesystem::path(xdg) / "linehaul").string();
    const std::string home = HomeDirectory();
    return home.empty() ? "" : (std::filesystem::path(home) / ".local/share/linehaul").string();
}

bool DataDir::Create(const std::string& path) {
    std::filesystem::path built;
    // For /a/b this tries /, /a, then /a/b; a part already there gives EEXIST and keeps its mode.
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0) {
            // Exactly 0700, whatever the umask took away.
            ::chmod(built.c_str(), 0700);
        } else if (errno != EEXIST) {
            Log::Error(Cat("Data directory '", path, "' could not be created (", std::strerror(errno), ")"));
            return false;
        }
    }
    // EEXIST also comes back for a plain file, and an empty path skips the loop, so the end result
    // is checked here; stat follows links, so a link to a directory passes.
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Log::Error(Cat("Data directory '", path, "' is not a directory"));
        return false;
    }
    return true;
}

std::string DataDir::Prepare(std::string_view override) {
    const std::string path = Resolve(override);
    if (path.empty()) {
        Log::Error("No data directory is known: set LINEHAUL_DATA_DIR or HOME");
        return "";
    }
    return Create(path) ? path : "";
}

}  // namespace lh
