#pragma once
// The editor's level panel: a picture of the screen (which changes no level data), the export
// of the arranged level as a level file and the import of one, and the way back to the lobby.
#include <filesystem>

#include "engine/core/Ref.h"
#include "game/editor/SlidingPanel.h"

namespace lh {

class ISceneLoader;
class SpriteRenderer;
class Text;

class EditorSystemPanel : public SlidingPanel {
public:
    // Row of the picture (from the top) marked red, so a captured picture is told from the scene.
    static constexpr int MarkedRow = 200;
    // How long the captured picture stays over the editor, seconds.
    static constexpr float PictureSeconds = 2;

    // Shows the captured picture over the screen.
    Ref<SpriteRenderer> sr;
    // The level file Export writes and Import reads.
    std::filesystem::path levelFile;
    // Says what the last export or import did.
    Ref<Text> message;
    // Leads home; may be null.
    ISceneLoader* sceneLoader = nullptr;

    // Captures the next rendered frame into sr.
    void OnButtonSave();
    bool OnButtonExport();
    bool OnButtonImport();
    // Back to the lobby.
    void OnButtonExit();

private:
    Routine ShowCapture();
    void Report(const char* key, const char* fallback, bool ok);
};

}  // namespace lh
