// The linehaul program: opens the game, or runs a tool subcommand.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Linehaul: draw lines, drive the truck, deliver the cargo."};
    std::string logLevel = "info";
    app.add_option("--log-level", logLevel, "info, warning, error or off");
    CLI11_PARSE(app, argc, argv);
    lh::LogLevel level;
    if (!lh::Log::ParseLevel(logLevel, level)) {
        lh::Log::Error("Unknown log level: " + logLevel);
        return 2;
    }
    lh::Log::SetLevel(level);
    return 0;
}
