#pragma once
// The "analytics" subcommand: a designer's summary of the events recorded in a data directory.
#include <string>

namespace CLI {
class App;
}

namespace lh {

// Adds "analytics [--json] [--merge DIR]..." to the program. `dataDir` is the program's
// --data-dir value (empty: the default data directory), read when the command runs; it must
// outlive the parse. --merge adds the data directories of further installs. The command ends the
// parse: CLI::Success after printing, CLI::RuntimeError(2) when no recorded events are found.
void AddAnalyticsCommand(CLI::App& app, const std::string& dataDir);

}  // namespace lh
