// libFuzzer target for legacy level files: the reader and the level build through the real
// level scene, headless. Any text either fails to load (refused, logged) or plays, and a level
// that plays leaves the truck and the cargo at finite places.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/scenes/LevelRun.h"

namespace {

bool FiniteOrAbsent(const lh::Json& body) {
    if (body.is_null()) return true;
    const lh::Json& p = body["position"];
    return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
           std::isfinite(p[0].get<double>()) && std::isfinite(p[1].get<double>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("linehaul-level-fuzz-" + std::to_string(getpid()) + ".json");
    static const bool quiet = (lh::Log::SetLevel(lh::LogLevel::Off), true);
    (void)quiet;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    lh::LevelRunOptions options;
    options.assetsRoot = LINEHAUL_ASSETS_DIR;
    options.levelFile = file;
    // Long enough for a few dozen shapes, one a frame, and some steps after them.
    options.seconds = 1;
    lh::Json report;
    const int code = lh::LevelRun::Run(options, report);
    std::filesystem::remove(file);
    if (code != lh::LevelRun::Ok && code != lh::LevelRun::LevelNotLoaded) std::abort();
    if (code == lh::LevelRun::Ok && (!FiniteOrAbsent(report["truck"]) || !FiniteOrAbsent(report["cargo"])))
        std::abort();
    return 0;
}
