#pragma once
// Where the game keeps its saved data (stores, key file, analytics).
#include <string>
#include <string_view>

namespace lh {

class DataDir {
public:
    // The override when given (--data-dir), else $LINEHAUL_DATA_DIR, else $XDG_DATA_HOME/linehaul
    // (an absolute XDG_DATA_HOME only), else ~/.local/share/linehaul. Empty variables count as
    // unset; the result is empty when no home directory is known.
    static std::string Resolve(std::string_view override = {});
    // Creates the directory and its missing parents with mode 0700; false (logged) when it
    // cannot be created or is not a directory.
    static bool Create(const std::string& path);
    // Resolve, then Create; empty (logged) when no usable directory results.
    static std::string Prepare(std::string_view override = {});
};

}  // namespace lh
