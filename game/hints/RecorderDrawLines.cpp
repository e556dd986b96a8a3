/*
 * Collects finished strokes from the event bus into container, between Start and OnDestroy, and
 * passes saving and reading on to LinesContainer.
 */
#include "game/hints/RecorderDrawLines.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"

namespace lh {

void RecorderDrawLines::Start() {
    Reset();
    EventManager::Subscribe(EventNames::eOnstopDraw, {this, &RecorderDrawLines::OnNewLine});
}

void RecorderDrawLines::OnDestroy() {
    // Names the same object and method as the subscription in Start, so the bus stops calling a
    // recorder that is being destroyed.
    EventManager::Unsubscribe(EventNames::eOnstopDraw, {this, &RecorderDrawLines::OnNewLine});
}

void RecorderDrawLines::OnNewLine(const std::any& arg) {
    // An argument of another type gives a null pointer here and is ignored.
    if (const auto* points = std::any_cast<std::vector<Vec3>>(&arg)) container.lines.push_back({*points});
}

void RecorderDrawLines::Reset() {
    // A fresh container also puts helpPath back to "Help/", so ReadLines reads from there.
    container = LinesContainer{};
}

bool RecorderDrawLines::SaveLines(const std::filesystem::path& folder, int number) const {
    return container.Save(folder, number);
}

bool RecorderDrawLines::ReadLines(int number) {
    Reset();
    Resources* resources = engine().GetService<Resources>();
    return resources && container.Read(*resources, number);
}

}  // namespace lh
