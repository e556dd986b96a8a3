#pragma once
// Runs the program's parser with the level subcommands (play, hint) on the arguments after the
// program name, capturing what they print; a parse error ends with 2, as in the program.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "app/HintCommand.h"
#include "app/PlayCommand.h"

namespace lh {

struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

inline Result Linehaul(const std::vector<std::string>& args) {
    CLI::App app{"test"};
    std::string dataDir;
    std::string language;
    app.add_option("--data-dir", dataDir);
    AddPlayCommand(app, dataDir, language, LINEHAUL_ASSETS_DIR);
    AddHintCommand(app, dataDir, LINEHAUL_ASSETS_DIR);
    std::vector<const char*> argv = {"linehaul"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    Result r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        r.code = app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        r.code = e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        r.code = 2;
    }
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace lh
