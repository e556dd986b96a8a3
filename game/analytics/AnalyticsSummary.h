#pragma once
// What the recorded events of one or more installs (one data directory each) tell a designer:
// runs and sessions with their lengths, the first-time-user funnel, milestones, level starts,
// wins and fails with the median seconds and lines of a win, hint actions, and coins and stars
// by item type. Printed as text or as JSON.
#include <cstdint>
#include <string>
#include <vector>

namespace lh {

struct AnalyticsSummary {
    // A name with how often it occurred (events, or installs for the funnel and milestones).
    struct Count {
        std::string name;
        int64_t count = 0;
    };
    // A name with a summed amount.
    struct Amount {
        std::string name;
        double amount = 0;
    };
    struct FtueStepReach {
        int step = 0;
        std::string name;
        int installs = 0;
    };
    struct Level {
        std::string world;
        int level = 0;
        int starts = 0;
        int completes = 0;
        int fails = 0;
        // Over the wins; 0 without one.
        double medianSeconds = 0;
        double medianLines = 0;
    };
    // Lengths in seconds.
    struct Lengths {
        int count = 0;
        double medianSeconds = 0;
        double longestSeconds = 0;
    };

    // Reads the event logs of the directories (each one without a log is logged); false when none
    // of them holds one.
    bool Read(const std::vector<std::string>& directories);
    std::string Text() const;
    std::string JsonText() const;

    int installs = 0;
    int64_t events = 0;
    // From the first to the last event of each run of the game, in whole seconds.
    Lengths runs;
    // Sessions that ended by a long trip to the background, and where the player was then.
    Lengths endedSessions;
    std::vector<Count> sessionEndPlaces;
    std::vector<FtueStepReach> ftue;
    std::vector<Count> milestones;
    // By world, then level.
    std::vector<Level> levels;
    std::vector<Count> hintActions;
    std::vector<Amount> coinSources;
    std::vector<Amount> coinSinks;
    std::vector<Amount> starSources;
};

}  // namespace lh
