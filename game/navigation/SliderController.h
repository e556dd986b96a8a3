#pragma once
// Builds the level slider of the current world: pages of icons (solved with stars, open,
// locked), one pagination dot per page; opens on the page of the current level and pages with
// the buttons and swipes. A click on an icon is passed on as OnLevelIconSelected.
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class PaginationPointUI;
class PlayerGameModel;
class SliderPanelLevelIconUI;
class SliderPanelUI;
class SliderUI;
struct GameLevelsSettings;

class SliderController : public IInitializable, public IDisposable {
public:
    // Seconds of a page change and of a dot's fade.
    static constexpr float PageSeconds = 0.5f;

    Event<SliderPanelLevelIconUI*> OnLevelIconSelected;

    // The slider is held weakly; the model and settings must outlive the controller.
    SliderController(SliderUI& sliderUI, PlayerGameModel& playerGameModel,
                     const GameLevelsSettings& levelsSettings);

    void Initialize() override;
    // Stops listening to the slider's paging.
    void Dispose() override;

    // What was built, in creation order.
    const std::vector<Ref<SliderPanelLevelIconUI>>& LevelsIcons() const { return _levelsIcons; }
    const std::vector<Ref<SliderPanelUI>>& Panels() const { return _panels; }
    const std::vector<Ref<PaginationPointUI>>& Pagination() const { return _pagination; }
    int CurrentPanelNumber() const { return _currentPanelNumber; }
    // The scroll position that shows page n: (n / (pages - 1), 0), (0, 0) with fewer than 2 pages.
    Vec2 PanelNormalizedPosition(int panelNumber) const;

private:
    void SpawnPanels();
    void UpdatePanelIcons();
    void UpdatePagination();
    void SubscribeOnLevelsEvents();
    void LevelSelected(SliderPanelLevelIconUI* icon);
    void NextPanel();
    void PreviousPanel();
    void ShowPanel(int panelNumber);
    int PanelsCount() const { return static_cast<int>(_panels.size()); }

    Ref<SliderUI> _sliderUI;
    PlayerGameModel& _playerGameModel;
    const GameLevelsSettings& _levelsSettings;
    std::vector<Ref<SliderPanelLevelIconUI>> _levelsIcons;
    std::vector<Ref<SliderPanelUI>> _panels;
    std::vector<Ref<PaginationPointUI>> _pagination;
    int _currentPanelNumber = 0;
    Event<>::Id _nextHandler = 0;
    Event<>::Id _prevHandler = 0;
};

}  // namespace lh
