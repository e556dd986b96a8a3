/*
 * Fills the level slider with pages, level icons and dots for the current world, and moves between
 * the pages. Initialize spawns the objects first, because the icon states, the start page and the
 * click handlers all work on the lists that SpawnPanels fills. Afterwards the next and previous
 * events lead to ShowPanel, which scrolls and updates the dots. The current page number, counted
 * from 0, is shared by the scrolling and the dots.
 */
#include "game/navigation/SliderController.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/GameLevelsSettings.h"
#include "game/navigation/PaginationPointUI.h"
#include "game/navigation/SliderPanelLevelIconUI.h"
#include "game/navigation/SliderPanelUI.h"
#include "game/navigation/SliderUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"

namespace lh {

SliderController::SliderController(SliderUI& sliderUI, PlayerGameModel& playerGameModel,
                                   const GameLevelsSettings& levelsSettings)
    : _sliderUI(&sliderUI), _playerGameModel(playerGameModel), _levelsSettings(levelsSettings) {}

void SliderController::Initialize() {
    SliderUI* slider = _sliderUI.Get();
    if (!slider) return;
    _nextHandler = slider->OnNextPanel.Add([this] { NextPanel(); });
    _prevHandler = slider->OnPrevPanel.Add([this] { PreviousPanel(); });
    SpawnPanels();
    UpdatePanelIcons();
    const int byPanel = slider->LevelsByPanel();
    // Levels count from 1 and pages from 0, hence the minus one: with 8 levels a page, level 8 is
    // on page 0 and level 9 on page 1.
    _currentPanelNumber = byPanel > 0 ? (_playerGameModel.CurrentLevel - 1) / byPanel : 0;
    // Past the last level of a world (after its last win) the page would lie beyond the last one.
    _currentPanelNumber = std::clamp(_currentPanelNumber, 0, std::max(0, PanelsCount() - 1));
    // The start page is set at once, without the animation that ShowPanel uses.
    if (ScrollRect* scroll = slider->GetScrollRect())
        scroll->SetNormalizedPosition(PanelNormalizedPosition(_currentPanelNumber));
    UpdatePagination();
    SubscribeOnLevelsEvents();
}

void SliderController::Dispose() {
    if (SliderUI* slider = _sliderUI.Get()) {
        slider->OnNextPanel.Remove(_nextHandler);
        slider->OnPrevPanel.Remove(_prevHandler);
    }
}

void SliderController::SpawnPanels() {
    SliderUI& slider = *_sliderUI;
    const WorldLevelsSettings* world = _levelsSettings.GetWorld(_playerGameModel.CurrentWorld());
    // Without settings nothing is spawned, and the later steps of Initialize run over empty lists.
    if (!world) {
        Log::Error(Cat("Level slider: no level settings for world ",
                       AnalyticsEvents::WorldName(_playerGameModel.CurrentWorld())));
        return;
    }
    const int count = std::max(0, world->LevelsCount());
    const int byPanel = slider.LevelsByPanel();
    Transform* panelsParent = slider.PanelsParent();
    if (byPanel <= 0 || !panelsParent || !slider.PanelPrefab() || !slider.IconPrefab()) {
        Log::Error("Level slider: the slider has no page size, pages parent or templates");
        return;
    }
    // Rounds up so that a partly filled page counts: 20 levels at 8 a page give 27 / 8 = 3 pages.
    const int pages = (count + byPanel - 1) / byPanel;
    Transform* dotsParent = slider.PaginationParent();
    for (int page = 0; page < pages; ++page) {
        GameObject* panel = slider.PanelPrefab()(*panelsParent);
        panel->SetActive(true);
        _panels.emplace_back(panel->GetComponent<SliderPanelUI>());
        // The last page gets what is left: for page 2 of that example, min(8, 20 - 16) = 4 icons.
        const int icons = std::min(byPanel, count - page * byPanel);
        for (int i = 0; i < icons; ++i) {
            GameObject* icon = slider.IconPrefab()(panel->transform());
            icon->SetActive(true);
            // Icons are appended page by page, so an icon's place in the list gives its level
            // number; UpdatePanelIcons relies on this order.
            _levelsIcons.emplace_back(icon->GetComponent<SliderPanelLevelIconUI>());
        }
        // Dots are optional: without a parent or a template the pages still work.
        if (dotsParent && slider.PaginationPointPrefab()) {
            GameObject* dot = slider.PaginationPointPrefab()(*dotsParent);
            _pagination.emplace_back(dot->GetComponent<PaginationPointUI>());
            dot->SetActive(true);
        }
    }
}

void SliderController::UpdatePanelIcons() {
    const LevelsWorlds world = _playerGameModel.CurrentWorld();
    const std::vector<SolvedLevelModel> solved = _playerGameModel.SolvedLevels.GetLevelsByWorld(world);
    const std::vector<PlayerOpenedLevel> opened = _playerGameModel.OpenedLevels.GetLevels(world);
    int number = 0;
    for (const Ref<SliderPanelLevelIconUI>& ref : _levelsIcons) {
        // Counted before the check for a missing icon, so that a gap does not shift the numbers of
        // the icons after it.
        ++number;
        SliderPanelLevelIconUI* icon = ref.Get();
        if (!icon) continue;
        LevelIconUIModel model;
        model.LevelNumber = number;
        auto s = std::find_if(solved.begin(), solved.end(),
                              [&](const SolvedLevelModel& m) { return m.Level == number; });
        // A solved level counts as unlocked even when the opened list lacks it. Stars are filled
        // in only here; a level found in neither list keeps the model's defaults.
        if (s != solved.end()) {
            model.IsSolved = model.IsUnlocked = true;
            model.StarsCount = s->Stars;
        } else if (std::any_of(opened.begin(), opened.end(),
                               [&](const PlayerOpenedLevel& o) { return o.Level == number; })) {
            model.IsUnlocked = true;
        }
        icon->UpdateView(model);
    }
}

Vec2 SliderController::PanelNormalizedPosition(int panelNumber) const {
    const int pages = PanelsCount();
    // Spreads the pages evenly from 0 to 1: three pages lie at 0, 0.5 and 1. A single page stays
    // at 0, which also avoids dividing by zero.
    const float factor = pages < 2 ? 0.0f : 1.0f / static_cast<float>(pages - 1);
    return {panelNumber * factor, 0};
}

void SliderController::UpdatePagination() {
    for (size_t i = 0; i < _pagination.size(); ++i) {
        PaginationPointUI* dot = _pagination[i].Get();
        Image* view = dot ? dot->ActiveView() : nullptr;
        if (!view) continue;
        // Ends a fade still running on this dot; otherwise two tweens would write the same alpha
        // after quick page changes.
        view->scene().System<TweenSystem>().KillAll(view);
        const float alpha = static_cast<int>(i) == _currentPanelNumber ? 1.0f : 0.0f;
        // Fades from the alpha the dot has now, so an interrupted fade continues without a jump.
        To(
            *view, [view] { return view->color.a; }, [view](float a) { view->color.a = a; }, alpha,
            PageSeconds);
    }
}

void SliderController::SubscribeOnLevelsEvents() {
    for (const Ref<SliderPanelLevelIconUI>& ref : _levelsIcons)
        if (SliderPanelLevelIconUI* icon = ref.Get())
            icon->OnPointerClickEvent.Add([this](SliderPanelLevelIconUI* i) { LevelSelected(i); });
}

void SliderController::LevelSelected(SliderPanelLevelIconUI* icon) {
    // Passes the clicked icon on as it is; whether the level is unlocked is not checked here.
    OnLevelIconSelected(icon);
}

void SliderController::NextPanel() {
    // On the last page, or with no pages at all, the request is dropped before ShowPanel, so no
    // click sound is played either.
    if (_currentPanelNumber >= PanelsCount() - 1) return;
    ShowPanel(_currentPanelNumber + 1);
}

void SliderController::PreviousPanel() {
    if (_currentPanelNumber <= 0) return;
    ShowPanel(_currentPanelNumber - 1);
}

// Expects a valid page number; both callers check the range first.
void SliderController::ShowPanel(int panelNumber) {
    SoundManager::PlaySound(SoundManager::buttonClick());
    // Must be set before UpdatePagination, which picks the lit dot by it.
    _currentPanelNumber = panelNumber;
    SliderUI* slider = _sliderUI.Get();
    if (ScrollRect* scroll = slider ? slider->GetScrollRect() : nullptr) {
        // Leftover scroll movement and an earlier page tween are both stopped, since either would
        // pull against the new one. The new tween starts from the present position, so quick
        // presses flow on.
        scroll->StopMovement();
        scroll->scene().System<TweenSystem>().KillAll(scroll);
        To(
            *scroll, [scroll] { return scroll->NormalizedPosition(); },
            [scroll](Vec2 p) { scroll->SetNormalizedPosition(p); }, PanelNormalizedPosition(panelNumber),
            PageSeconds);
    }
    UpdatePagination();
}

}  // namespace lh
