#pragma once
// Every name used on the event bus. Each owning class exposes its names as its own static
// fields (DrawLineManager::eOnStartDraw, PathfinderController::eOnDrawPoint, ...) that alias
// these; the table lives here, beside the bus, because listeners hear events of owners built
// on top of them (drawing hears the space joystick's, the path finder's).
#include <string_view>

namespace lh {

struct EventNames {
    // DrawLineManager: first point of a stroke accepted; no argument.
    static constexpr std::string_view eOnStartDraw = "OnStartDraw";
    // DrawLineManager: a stroke became a body; std::vector<Vec3> of its accepted points.
    static constexpr std::string_view eOnstopDraw = "OnStopDraw";
    // PathfinderController: a touch sample was processed; DrawPointEvent.
    static constexpr std::string_view eOnDrawPoint = "eOnPoint";
    // TargetPosition: the cargo came within the target square; no argument.
    static constexpr std::string_view eOnTarget = "OnTarget";
    // TargetPosition: the cargo left the target square after entering it; no argument.
    static constexpr std::string_view eOnDropTarget = "OnDropTarget";
    // GameController: one second after a won level was confirmed; no argument.
    static constexpr std::string_view eEndTheGame = "eEndTheGame";
    // EndCounter: a digit's show animation ended; int, the digit.
    static constexpr std::string_view eOnEndShow = "OnEndShow";
    // Star: collected, after the level's star counter was raised; int 1.
    static constexpr std::string_view eAddStar = "eAddStar";
    // GameUIHandle: a truck move button was pressed; int, the button's direction.
    static constexpr std::string_view eOnStartMoveButton = "OnStartMoveButton";
    // SpaceControll: the joystick was grabbed; no argument.
    static constexpr std::string_view eOnSpaceControllStart = "OnSpaceControllStart";
    // SpaceControll: the joystick's release delay ran out; no argument.
    static constexpr std::string_view eOnSpaceControllStop = "OnSpaceControllStop";
    // SpaceControll: every frame the joystick is held; Vec2, its control value.
    static constexpr std::string_view eOnSpaceControllUpdate = "OnSpaceControllUpdate";
    // HelpPanel: enabled; no argument.
    static constexpr std::string_view eOnHelpEnabled = "OnHelpEnabled";
    // HelpPanel: disabled; no argument.
    static constexpr std::string_view eOnHelpDisabled = "OnHelpDisabled";
    // GameSceneManager: a level snapshot was restored; the SaveGameManager.
    static constexpr std::string_view eOnGameRestore = "eOnGameRestore";
    // GameSceneManager: a level snapshot was saved; the SaveGameManager.
    static constexpr std::string_view eOnGameSave = "eOnGameSave";
    // PlayerData: the player records were read; no argument.
    static constexpr std::string_view eOnDataLoaded = "OnDataLoaded";
    // LevelsUI: a locked level icon was touched; int, the level number.
    static constexpr std::string_view eOnClickLockedLevel = "eOnClickLockedLevel";
    // LevelsUIHandle: a level was opened from the menu; int, the level number.
    static constexpr std::string_view eOnUpdateLevelIco = "eOnUpdateLevelIco";
};

}  // namespace lh
