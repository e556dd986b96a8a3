/*
 * Tests how ConstructorDialogBase opens, fades, closes and reports its outcome, and how
 * ConstructorDialogs finds dialogs by name. The usual path is to build a DialogScene, call Show
 * with a callback, move time forward through the harness and then read the CanvasGroup, the
 * reported arguments or TopOpen. Closing has two stages: input is blocked and the callback runs at
 * once, while the object is switched off only when the fade has ended. Key presses go through
 * PressKey, which scripts the input and runs the frames that deliver it.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/ConstructorDialogs.h"

using namespace lh;

namespace {

// A canvas with a switched-off dialog, its fade group and its close button, and a host on the
// canvas itself. Every test that needs it makes a new one, so no open dialog or elapsed time
// carries over.
struct DialogScene {
    DialogScene() {
        Scene& s = harness.scene();
        GameObject* canvas = s.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* go = s.CreateGameObject("AskDialog", &canvas->transform());
        // The object stays off while its components, name and close button are put in place; Show
        // is what switches it on.
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        group = go->AddComponent<CanvasGroup>();
        GameObject* close = s.CreateGameObject("Close", &go->transform());
        close->AddComponent<RectTransform>();
        close->AddComponent<Image>();
        closeButton = close->AddComponent<Button>();
        dialog = go->AddComponent<ConstructorDialogBase>();
        dialog->SetDialogName("ask");
        dialog->SetCloseButton(closeButton);
        host = canvas->AddComponent<ConstructorDialogs>();
    }
    // The pointers below lead into this harness's scene, so they are usable only as long as the
    // harness lives, and dialog only until a test destroys its object.
    TestHarness harness;
    CanvasGroup* group = nullptr;
    Button* closeButton = nullptr;
    ConstructorDialogBase* dialog = nullptr;
    // Gets no dialog list here; the tests use it only as the parent for a second dialog.
    ConstructorDialogs* host = nullptr;
};

}  // namespace

TEST(ConstructorDialogBase, CloseButtonReportsCancelAndHides) {
    DialogScene d;
    DialogArgs result;
    int calls = 0;
    d.dialog->Show({}, [&](const DialogArgs& r) {
        result = r;
        ++calls;
    });
    // These hold before any frame has run: the dialog takes input from the start of its fade-in,
    // not from the end.
    EXPECT_TRUE(d.dialog->gameObject().ActiveSelf());
    EXPECT_TRUE(d.group->interactable);
    EXPECT_TRUE(d.group->blocksRaycasts);
    d.harness.AdvanceSeconds(0.6f);
    EXPECT_FLOAT_EQ(d.group->alpha, 1);

    d.closeButton->OnClick();
    EXPECT_EQ(calls, 1);
    // The key that does not apply is left out, not set to false, so code that reads the result
    // must cope with a missing key.
    EXPECT_EQ(result.count(ConstructorDialogBase::IsOkKey), 0u);
    EXPECT_TRUE(ConstructorDialogBase::GetValue<bool>(result, ConstructorDialogBase::IsCancelKey));
    // Input is cut off when closing begins, so the fading dialog cannot be clicked a second time.
    EXPECT_FALSE(d.group->interactable);
    EXPECT_FALSE(d.group->blocksRaycasts);
    EXPECT_TRUE(d.dialog->gameObject().ActiveSelf());  // still fading out
    d.harness.AdvanceSeconds(0.6f);
    EXPECT_FLOAT_EQ(d.group->alpha, 0);
    EXPECT_FALSE(d.dialog->gameObject().ActiveSelf());
}

TEST(ConstructorDialogBase, ConfirmedCloseReportsOnlyIsOk) {
    DialogScene d;
    DialogArgs result;
    d.dialog->Show({}, [&](const DialogArgs& r) { result = r; });
    // False means not cancelled. The size check that follows also proves that no cancel key is
    // sent along.
    d.dialog->Close(false);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(ConstructorDialogBase::GetValue<bool>(result, ConstructorDialogBase::IsOkKey));
}

TEST(ConstructorDialogBase, FadesRunWhileTheGameIsFrozen) {
    DialogScene d;
    // Game time stands still at scale 0 while the harness goes on advancing real time. A fade
    // driven by scaled time would stay at alpha 0 and fail below.
    d.harness.engine().time().SetTimeScale(0);
    d.dialog->Show({}, {});
    EXPECT_FLOAT_EQ(d.group->alpha, 0);  // hidden at creation, then fading in
    // Partway through, alpha only has to have clearly left 0, so the shape of the fade stays open.
    // The 0.35 s that follow bring the total to 0.6 s, enough for a whole fade.
    d.harness.AdvanceSeconds(0.25f);
    EXPECT_GT(d.group->alpha, 0.1f);
    d.harness.AdvanceSeconds(0.35f);
    EXPECT_FLOAT_EQ(d.group->alpha, 1);
    d.dialog->Close(true);  // no callback: nothing to call
    d.harness.AdvanceSeconds(0.6f);
    EXPECT_FALSE(d.dialog->gameObject().ActiveSelf());
}

TEST(ConstructorDialogBase, GetValueGivesTheDefaultForMissingOrOtherTypes) {
    const DialogArgs args{{"message", std::string("hi")}, {"coins", 40}};
    EXPECT_EQ(ConstructorDialogBase::GetValue<std::string>(args, "message"), "hi");
    EXPECT_EQ(ConstructorDialogBase::GetValue<int>(args, "coins"), 40);
    // The key exists but holds a string, so asking for an int gives 0, as for a missing key,
    // instead of failing.
    EXPECT_EQ(ConstructorDialogBase::GetValue<int>(args, "message"), 0);
    EXPECT_FALSE(ConstructorDialogBase::GetValue<bool>(args, "ads"));
}

TEST(ConstructorDialogs, HostFindsDialogsByName) {
    DialogScene d;
    GameObject* hostObject = d.harness.scene().CreateGameObject("Host");
    // Switched off first, because the host registers its dialogs when it is created: the list has
    // to be set before that happens.
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<ConstructorDialogs>();
    host->SetDialogList({d.dialog});
    hostObject->SetActive(true);  // registers on creation
    EXPECT_TRUE(host->HasDialog("ask"));
    EXPECT_FALSE(host->HasDialog("settings"));
    EXPECT_EQ(host->GetDialog("settings"), nullptr);
    // ShowDialog both opens the dialog and returns it, so a caller needs no separate GetDialog.
    EXPECT_EQ(host->ShowDialog("ask", {}, {}), d.dialog);
    EXPECT_TRUE(d.dialog->gameObject().ActiveSelf());
}

namespace {

// A press of the key in the next frame, the release in the one after.
void PressKey(TestHarness& harness, Key key) {
    // The frame about to run. If it is 10, the key goes down in frame 10 and up in frame 11, and
    // advancing by 2 runs both, so no key is still held at the next call.
    const int f = harness.FrameNumber();
    harness.script().Add({f, ScriptedInput::Kind::KeyDown, {}, 0, key});
    harness.script().Add({f + 1, ScriptedInput::Kind::KeyUp, {}, 0, key});
    harness.Advance(2);
}

}  // namespace

TEST(ConstructorDialogBase, EscapeCancelsAndEnterPressesTheDefaultButton) {
    for (Key key : {Key::Escape, Key::Return}) {
        DialogScene d;
        DialogArgs result;
        int clicks = 0;
        // Added next to the dialog's own handler. It tells a real button press from a dialog that
        // merely closes itself.
        d.closeButton->OnClick.Add([&] { ++clicks; });
        d.dialog->Show({}, [&](const DialogArgs& r) { result = r; });
        d.harness.Advance(1);
        PressKey(d.harness, key);
        // The close button is pressed as by a click, so what it does besides closing happens too.
        EXPECT_EQ(clicks, 1);
        // Enter reports a cancel as well, since the close button is the only button in this scene
        // and so the one it presses.
        EXPECT_EQ(result.count(ConstructorDialogBase::IsCancelKey), 1u);
        EXPECT_FALSE(d.dialog->IsOpen());
    }
}

TEST(ConstructorDialogBase, OneEscapeClosesOnlyTheDialogShownLast) {
    DialogScene d;
    GameObject* second = d.harness.scene().CreateGameObject("Second", &d.host->gameObject().transform());
    second->AddComponent<RectTransform>();
    second->AddComponent<CanvasGroup>();
    // This dialog is given no close button, so Escape has to close it without one.
    auto* top = second->AddComponent<ConstructorDialogBase>();
    d.dialog->Show({}, nullptr);
    d.harness.Advance(1);
    top->Show({}, nullptr);
    d.harness.Advance(1);
    EXPECT_EQ(ConstructorDialogBase::TopOpen(d.harness.scene()), top);

    // The press spans two frames, and in neither may the lower dialog react to it. The second
    // press then closes that one.
    PressKey(d.harness, Key::Escape);
    EXPECT_FALSE(top->IsOpen());
    EXPECT_TRUE(d.dialog->IsOpen());
    PressKey(d.harness, Key::Escape);
    EXPECT_FALSE(d.dialog->IsOpen());
    EXPECT_EQ(ConstructorDialogBase::TopOpen(d.harness.scene()), nullptr);
}

TEST(ConstructorDialogBase, AClosedDialogIgnoresTheKeys) {
    DialogScene d;
    int calls = 0;
    d.dialog->Show({}, [&](const DialogArgs&) { ++calls; });
    d.closeButton->OnClick();
    // No time has passed since the click, so the object is still active and fading out. The closed
    // state, not the inactive object, has to keep the keys from reporting again.
    PressKey(d.harness, Key::Escape);
    PressKey(d.harness, Key::Return);
    EXPECT_EQ(calls, 1);
}

TEST(ConstructorDialogBase, TheTopDialogFollowsShowsSwitchesAndDestroys) {
    DialogScene d;
    GameObject* second = d.harness.scene().CreateGameObject("Second", &d.host->gameObject().transform());
    second->AddComponent<RectTransform>();
    second->AddComponent<CanvasGroup>();
    auto* other = second->AddComponent<ConstructorDialogBase>();
    Scene& scene = d.harness.scene();

    d.dialog->Show({}, nullptr);
    other->Show({}, nullptr);
    // The opening order was dialog, other; showing the first again moves it to the end, giving
    // other, dialog.
    d.dialog->Show({}, nullptr);  // shown again: back on top
    EXPECT_EQ(ConstructorDialogBase::TopOpen(scene), d.dialog);

    // Switched off from outside it is not open, and the one below answers; back on, it is on top.
    d.dialog->gameObject().SetActive(false);
    EXPECT_EQ(ConstructorDialogBase::TopOpen(scene), other);
    d.dialog->gameObject().SetActive(true);
    EXPECT_EQ(ConstructorDialogBase::TopOpen(scene), d.dialog);

    // Destroyed while open, it leaves no trace (the keys reach the other one next frame).
    scene.Destroy(&d.dialog->gameObject());
    d.harness.Advance(1);
    EXPECT_EQ(ConstructorDialogBase::TopOpen(scene), other);
    // Had the destroyed dialog kept its place on top, this press would go to it and the other one
    // would stay open.
    PressKey(d.harness, Key::Escape);
    EXPECT_FALSE(other->IsOpen());
    EXPECT_EQ(ConstructorDialogBase::TopOpen(scene), nullptr);
}
