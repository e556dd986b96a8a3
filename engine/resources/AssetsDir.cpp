/*
 * Locates the asset folder from an environment variable or else the running program's path, and
 * checks that a folder really holds assets. Resolve checks nothing, so Usable has to follow it.
 */
#include "engine/resources/AssetsDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {

std::filesystem::path AssetsDir::Resolve() {
    if (const char* dir = std::getenv("LINEHAUL_ASSETS_DIR"); dir && *dir) return dir;
    std::error_code error;
    // If Linux's link to the running executable can't be read, the result is an empty path, which
    // Usable refuses.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : BesideProgram(program);
}

std::filesystem::path AssetsDir::BesideProgram(const std::filesystem::path& program) {
    // /opt/x/bin/app gives /opt/x/share/linehaul.
    return program.parent_path().parent_path() / "share" / "linehaul";
}

bool AssetsDir::Usable(const std::filesystem::path& dir) {
    std::error_code error;
    // Every asset tree has its settings; a folder without them is not one.
    if (!dir.empty() && std::filesystem::is_directory(dir / "settings", error)) return true;
    Log::Error(Cat("Game assets not found in '", dir.string(),
                   "'; set LINEHAUL_ASSETS_DIR to the folder that holds them"));
    return false;
}

}  // namespace lh
