/*
 * Gathers the events of the resolved data directory and the --merge ones into one summary and
 * prints it as text or JSON. The parse fills the shared options, then the callback runs the work
 * and leaves it by throwing: success after printing, exit code 2 otherwise.
 */
#include "app/AnalyticsCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <vector>

#include "engine/store/DataDir.h"
#include "game/analytics/AnalyticsSummary.h"

namespace lh {
namespace {

struct AnalyticsOptions {
    bool json = false;
    std::vector<std::string> merge;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "linehaul analytics: " << message << "\n";
    throw CLI::RuntimeError(2);
}

void PrintSummary(const std::string& dataDirOption, const AnalyticsOptions& options) {
    const std::string dir = DataDir::Resolve(dataDirOption);
    if (dir.empty()) Fail("no data directory is known (use --data-dir)");
    // The resolved directory comes first, so "--merge B --merge C" reads {dir, B, C} into one
    // summary.
    std::vector<std::string> directories{dir};
    directories.insert(directories.end(), options.merge.begin(), options.merge.end());
    AnalyticsSummary summary;
    if (!summary.Read(directories)) Fail("no recorded events in " + dir);
    std::cout << (options.json ? summary.JsonText() : summary.Text()) << "\n";
    throw CLI::Success();
}

}  // namespace

void AddAnalyticsCommand(CLI::App& app, const std::string& dataDir) {
    // The options are owned by the callback, so they live as long as the program's parser.
    auto options = std::make_shared<AnalyticsOptions>();
    CLI::App* command = app.add_subcommand("analytics", "Summarize the recorded analytics events");
    command->add_flag("--json", options->json, "Print the summary as JSON");
    command
        ->add_option("--merge", options->merge,
                     "Data directory of a further install to count in (repeatable)")
        ->check(CLI::ExistingDirectory);
    // Hands options unknown here, such as the program's --data-dir, up to the parent, so they may
    // follow "analytics".
    command->fallthrough();
    command->callback([&dataDir, options] { PrintSummary(dataDir, *options); });
}

}  // namespace lh
