#pragma once
// The "play" subcommand: runs one level headless at 60 frames per second with scripted input
// and reports the result as JSON.
//   linehaul play --world W --level N [--level-file FILE] [--input FILE] [--seconds S]
//                 [--data-dir DIR] [--report FILE] [--shot FILE@SECONDS]...
// Exit codes: 0 done (won or not), 2 bad arguments or files, 3 the level cannot be loaded.
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace lh {

// Adds "play" to the program. `dataDir` is the program's --data-dir value, used when the
// command's own --data-dir is not given (with neither, the run saves into a fresh temporary
// directory); it must outlive the parse. The command ends the parse: CLI::Success when the run
// finished, CLI::RuntimeError(2) on bad arguments or files, CLI::RuntimeError(3) when the level
// cannot be loaded, after a message on stderr. `language` is the program's --lang (empty:
// English), which must outlive the parse too.
void AddPlayCommand(CLI::App& app, const std::string& dataDir, const std::string& language,
                    const std::filesystem::path& assetsRoot);

}  // namespace lh
