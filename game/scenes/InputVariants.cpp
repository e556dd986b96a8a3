/*
 * Turns one scripted input into named variants, each a full copy of the steps with its positions
 * or its times altered. Nudged moves finger positions and leaves the times alone. Shifted works in
 * whole frames: it takes the frame of each step from LevelRun::StepFrames, moves the events and
 * writes the frames back as times that StepFrames will read again. The given steps are not
 * changed, so one variant has no effect on the next.
 */
#include "game/scenes/InputVariants.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/base/Str.h"
#include "game/scenes/LevelRun.h"

namespace lh {
namespace {

using Kind = LevelInputStep::Kind;

bool IsStart(Kind k) {
    return k == Kind::Down || k == Kind::Press || k == Kind::Stick;
}

bool IsEvent(Kind k) {
    return k != Kind::Move;
}

const char* EventName(Kind k) {
    switch (k) {
        case Kind::Down:
            return "down";
        case Kind::Up:
            return "lift";
        case Kind::Press:
            return "press";
        case Kind::Release:
            return "release";
        case Kind::Stick:
            return "stick";
        case Kind::StickUp:
            return "stick release";
        case Kind::Move:
            break;
    }
    return "move";
}

// The steps with the frame of every event moved by shift(index of the step); the samples of a
// stroke stay where they were in time and are kept only between its new down and lift.
std::vector<LevelInputStep> Shift(const std::vector<LevelInputStep>& steps,
                                  const std::function<int(size_t)>& shift) {
    // Taken from StepFrames rather than from the times, so that a shift counts from the frame the
    // run would really feed the step in.
    const std::vector<int> frames = LevelRun::StepFrames(steps);
    std::vector<std::pair<int, LevelInputStep>> out;
    for (size_t i = 0; i < steps.size(); ++i) {
        LevelInputStep s = steps[i];
        if (s.kind != Kind::Down) {
            if (s.kind != Kind::Move) out.emplace_back(frames[i] + shift(i), s);
            continue;
        }
        // A whole stroke: its down, its samples and its lift (when there is one).
        size_t up = i + 1;
        while (up < steps.size() && steps[up].kind == Kind::Move) ++up;
        // Clamped here as well as at the end, because the samples below are compared with the
        // frame the down really gets.
        const int downAt = std::max(0, frames[i] + shift(i));
        // Without a lift the limit is INT_MAX, so no sample is cut off at the end.
        const int upAt = up < steps.size() && steps[up].kind == Kind::Up ? frames[up] + shift(up) : INT_MAX;
        // With a down at frame 10, samples at 11, 12 and 13 and a shift of 2, the down lands at 12
        // with the position of sample 12, and only sample 13 is kept.
        for (size_t m = i + 1; m < up; ++m)
            if (frames[m] <= downAt) s.position = steps[m].position;
        out.emplace_back(downAt, s);
        for (size_t m = i + 1; m < up; ++m)
            if (frames[m] > downAt && frames[m] < upAt) out.emplace_back(frames[m], steps[m]);
        // The loop's own increment then lands on the step after the samples, so a lift is moved by
        // its own shift.
        i = up - 1;
    }
    // An event may have passed its neighbour. Stable, so steps that meet in one frame keep their
    // script order; StepFrames spreads them over the following frames.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LevelInputStep> result;
    for (auto& [frame, step] : out) {
        step.at = std::max(0, frame) * LevelRun::FrameTime;
        result.push_back(step);
    }
    return result;
}

}  // namespace

std::vector<InputVariant> InputVariants::Nudged(const std::vector<LevelInputStep>& steps, float distance,
                                                int directions) {
    std::vector<InputVariant> variants;
    for (int d = 0; d < directions; ++d) {
        const float degrees = 360.0f * d / directions;
        const Vec2 by = Vec2(distance, 0).Rotated(degrees);
        InputVariant v{Cat("nudged ", distance, " at ", std::lround(degrees), " degrees"), steps};
        // A stick step's position is an offset from the joystick's rest, not a finger position, so
        // it stays.
        for (LevelInputStep& s : v.steps)
            if (s.kind == Kind::Down || s.kind == Kind::Move) s.position += by;
        variants.push_back(std::move(v));
    }
    return variants;
}

std::vector<InputVariant> InputVariants::Shifted(const std::vector<LevelInputStep>& steps, int frames) {
    const std::string by = Cat(" by ", frames, frames == 1 ? " frame" : " frames");
    std::vector<InputVariant> variants;
    // One counter for each of the seven kinds, indexed by the kind's value: names run "down 1",
    // "lift 1", "down 2".
    int count[7] = {};
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!IsEvent(steps[i].kind)) continue;
        const std::string name = Cat(EventName(steps[i].kind), " ", ++count[static_cast<int>(steps[i].kind)]);
        for (int sign : {-1, 1})
            variants.push_back({Cat(name, sign < 0 ? " earlier" : " later", by),
                                Shift(steps, [&](size_t j) { return j == i ? sign * frames : 0; })});
    }
    // With 2 frames, "all longer" turns a stroke from frame 10 to 20 into one from 8 to 22.
    const auto all = [&](const char* name, int startShift, int endShift) {
        variants.push_back({Cat(name, by), Shift(steps, [&](size_t j) {
                                return IsStart(steps[j].kind) ? startShift : endShift;
                            })});
    };
    all("all earlier", -frames, -frames);
    all("all later", frames, frames);
    all("all longer", -frames, frames);
    all("all shorter", frames, -frames);
    return variants;
}

}  // namespace lh
