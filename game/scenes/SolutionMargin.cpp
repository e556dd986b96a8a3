/*
 * Finds the margin by replaying the level: Measure makes variants of the input, Losing plays them
 * one by one and Wins runs each headless. The smallest nudges and shifts are played in full for
 * the counts; larger ones follow only if none of those lost.
 */
#include "game/scenes/SolutionMargin.h"

#include <cmath>

#include "game/scenes/LevelRun.h"

namespace lh {

bool SolutionMargin::Wins(const LevelRunOptions& options, const std::vector<LevelInputStep>& steps) {
    LevelRunOptions o = options;
    o.steps = steps;
    // No pictures are needed here, and a run that does not end with Ok counts as a loss.
    o.shots.clear();
    Json report;
    return LevelRun::Run(o, report) == LevelRun::Ok && report.value("won", false);
}

std::vector<std::string> SolutionMargin::Losing(const LevelRunOptions& options,
                                                const std::vector<InputVariant>& variants) {
    std::vector<std::string> losing;
    for (const InputVariant& v : variants)
        if (!Wins(options, v.steps)) losing.push_back(v.name);
    return losing;
}

Json SolutionMargin::Measure(const LevelRunOptions& options) {
    const std::vector<InputVariant> nudged = InputVariants::Nudged(options.steps, NudgeStep);
    const std::vector<InputVariant> shifted = InputVariants::Shifted(options.steps, 1);
    std::vector<std::string> losingNudged = Losing(options, nudged);
    std::vector<std::string> losingShifted = Losing(options, shifted);
    float nudge = 0;
    if (losingNudged.empty())
        for (int k = 1; k <= MaxNudgeSteps; ++k) {
            const float d = NudgeStep * k;
            // Step 1 was played above. The first loss ends the search: losing at 0.2 leaves 0.15,
            // whatever 0.25 would give.
            if (k > 1 && !Losing(options, InputVariants::Nudged(options.steps, d)).empty()) break;
            // Rounding to thousandths drops the float noise of the multiplication.
            nudge = std::round(d * 1000) / 1000;
        }
    int frames = 0;
    if (losingShifted.empty())
        for (int k = 1; k <= MaxFrames; ++k) {
            if (k > 1 && !Losing(options, InputVariants::Shifted(options.steps, k)).empty()) break;
            frames = k;
        }
    Json losing = Json::array();
    for (const auto* names : {&losingNudged, &losingShifted})
        for (const std::string& n : *names) losing.push_back(n);
    return {{"nudge", nudge},
            {"frames", frames},
            {"nudgedWins", nudged.size() - losingNudged.size()},
            {"nudged", nudged.size()},
            {"shiftedWins", shifted.size() - losingShifted.size()},
            {"shifted", shifted.size()},
            {"losing", std::move(losing)}};
}

}  // namespace lh
