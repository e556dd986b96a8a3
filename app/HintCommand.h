#pragma once
// The "hint" subcommand: authoring of the levels' recorded hints.
//   linehaul hint record --world W --level N --input FILE [--out DIR] [--seconds S] [--data-dir DIR]
//     plays the scripted solution headless like `play` and, when it wins, writes the strokes it
//     drew as the level's hint file DIR/help<number> (default: the assets' Help folder).
//   linehaul hint convert [--level N] [--from DIR] [--to DIR]
//     re-encodes legacy hint files written in Windows-1252 (FROM/Help/help<N>, default the
//     assets) as UTF-8 files TO/help<N>.txt (default FROM/Help/New); without --level the numbers
//     3..60 and 1001..1034, stopping at the first that fails.
// Exit codes: 0 done; 2 bad arguments or input, or a solution that does not win; 3 the level
// cannot be loaded, or a hint file cannot be read or written.
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace lh {

// Adds "hint" to the program; `dataDir` as for "play". Ends the parse with CLI::Success or
// CLI::RuntimeError(code) after a message on stderr.
void AddHintCommand(CLI::App& app, const std::string& dataDir, const std::filesystem::path& assetsRoot);

}  // namespace lh
