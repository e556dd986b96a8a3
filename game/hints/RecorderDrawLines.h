#pragma once
// The level scene's recorder of finished strokes: every "OnStopDraw" of the scene appends its
// points to `container`; authoring saves them as a level's hint, the hint display reads a
// level's hint into it.
#include <any>
#include <filesystem>

#include "game/base/Singleton.h"
#include "game/hints/LinesContainer.h"

namespace lh {

class RecorderDrawLines : public Singleton<RecorderDrawLines> {
public:
    LinesContainer container;

    // Bus listener: a stroke was finished (its points, std::vector<Vec3>).
    void OnNewLine(const std::any& arg);
    // Forgets the recorded strokes.
    void Reset();
    // Writes the recorded strokes as hint `number` into a folder of the resource tree.
    bool SaveLines(const std::filesystem::path& folder, int number) const;
    // Replaces the recorded strokes with those of hint `number` (none when it cannot be read).
    bool ReadLines(int number);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lh
