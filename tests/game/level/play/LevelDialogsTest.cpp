/*
 * Runs AskDialog and MessageDialog against a hand-built object tree. A template rig makes a
 * switched-off dialog object with its texts and buttons, and each test hands those parts over with
 * SetParts before the first Show. Show takes a map of named arguments and a callback. A button
 * click ends the show, and the test reads the outcome from the map the callback received.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/MessageDialog.h"

using namespace lh;

namespace {

template <class D>
struct Dialog {
    // The object is switched off before any component goes on, so the dialog is added to an
    // inactive object. SetParts is left to the tests because the two dialogs take the same parts
    // in a different order.
    Dialog() {
        go = harness.scene().CreateGameObject("Dialog");
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        go->AddComponent<CanvasGroup>();
        message = Part<Text>("Message");
        coins = Part<Text>("Coins");
        first = Part<Button>("First");
        close = Part<Button>("Close");
        dialog = go->AddComponent<D>();
        dialog->SetCloseButton(close);
    }
    template <class T>
    T* Part(const char* name) {
        GameObject* p = harness.scene().CreateGameObject(name, &go->transform());
        p->AddComponent<RectTransform>();
        return p->AddComponent<T>();
    }
    // Its scene holds the objects below, so those pointers are valid only while the harness lives.
    TestHarness harness;
    GameObject* go = nullptr;
    Text* message = nullptr;
    Text* coins = nullptr;
    Button* first = nullptr;
    Button* close = nullptr;
    D* dialog = nullptr;
};

}  // namespace

TEST(AskDialog, ShowsMessageAndCoinsAndYesConfirms) {
    Dialog<AskDialog> d;
    d.message->text = "default";
    d.dialog->SetParts(d.first, d.message, d.coins);
    DialogArgs result;
    d.dialog->Show({{"message", std::string("Buy a hint?")}, {"coins", 250}},
                   [&](const DialogArgs& r) { result = r; });
    EXPECT_EQ(d.message->text, "Buy a hint?");
    EXPECT_EQ(d.coins->text, "250");
    d.first->OnClick();
    EXPECT_TRUE(ConstructorDialogBase::GetValue<bool>(result, ConstructorDialogBase::IsOkKey));

    // No coins are passed this time, so the label must fall back to 0 instead of keeping 250.
    d.dialog->Show({{"message", std::string()}}, [&](const DialogArgs& r) { result = r; });
    EXPECT_EQ(d.message->text, "Buy a hint?");  // an empty message keeps the text
    EXPECT_EQ(d.coins->text, "0");
    d.close->OnClick();
    EXPECT_TRUE(ConstructorDialogBase::GetValue<bool>(result, ConstructorDialogBase::IsCancelKey));
}

TEST(MessageDialog, AdsButtonShowsOnRequestAndClosesWithAds) {
    Dialog<MessageDialog> d;
    d.dialog->SetParts(d.message, d.coins, d.first);
    DialogArgs result;
    d.dialog->Show({{"coins", 40}}, [&](const DialogArgs& r) { result = r; });
    EXPECT_FALSE(d.first->gameObject().ActiveSelf());
    d.dialog->Show({{"ads", true}}, [&](const DialogArgs& r) { result = r; });
    EXPECT_TRUE(d.first->gameObject().ActiveSelf());
    d.first->OnClick();
    EXPECT_TRUE(d.dialog->ClosedByAds());
    EXPECT_TRUE(ConstructorDialogBase::GetValue<bool>(result, "ads"));
    // Presence is checked apart from the value: the result must hold a stored false, not merely
    // lack the key.
    ASSERT_EQ(result.count(ConstructorDialogBase::IsCancelKey), 1u);
    EXPECT_FALSE(ConstructorDialogBase::GetValue<bool>(result, ConstructorDialogBase::IsCancelKey));
    // The callback has already run by now. The object itself gets 0.6 seconds to go inactive.
    d.harness.AdvanceSeconds(0.6f);
    EXPECT_FALSE(d.go->ActiveSelf());
}
