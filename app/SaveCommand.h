#pragma once
// The "save" subcommand: print, export and import the saved progress of a data directory.
#include <string>

namespace CLI {
class App;
}

namespace lh {

// Adds "save print", "save export FILE" and "save import FILE" to the program. `dataDir` is the
// program's --data-dir value (empty: the default data directory), read when the command runs;
// it must outlive the parse. A command ends the parse: CLI::Success on success,
// CLI::RuntimeError(2) on a bad file or save, after a message on stderr.
void AddSaveCommand(CLI::App& app, const std::string& dataDir);

}  // namespace lh
