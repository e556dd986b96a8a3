#pragma once
// The level's star counter and its display: 5 at the start, one less for every finished line
// after the first (every line in sQuest), never below 0; collected stars are added by them.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Text;

class GameSceneStars : public Component {
public:
    // The text among the object's children, taken at start.
    Ref<Text> text;
    // The next finished line is the free one.
    bool isFirstFigure = true;

    // Bus listeners: a line was finished; a star was added; a snapshot was restored (the
    // SaveGameManager), which also brings back whether the next line is the free one.
    void OnNewLine(const std::any& arg);
    void OnAddStar(const std::any& arg);
    void OnRestore(const std::any& arg);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
};

}  // namespace lh
