#pragma once
// Where the program reads its assets (levels, prefabs, settings, sounds, strings, pictures).
#include <filesystem>

namespace lh {

class AssetsDir {
public:
    // $LINEHAUL_ASSETS_DIR when set and not empty (for development), else share/linehaul beside
    // the folder of the running program, so an installed tree (<prefix>/bin/linehaul,
    // <prefix>/share/linehaul) runs wherever it is copied; the build folder holds the same
    // layout. The directory may not exist: callers check with Usable.
    static std::filesystem::path Resolve();
    // share/linehaul beside the folder of `program`.
    static std::filesystem::path BesideProgram(const std::filesystem::path& program);
    // True when `dir` holds game assets; otherwise logs an error naming it and the override.
    static bool Usable(const std::filesystem::path& dir);
};

}  // namespace lh
