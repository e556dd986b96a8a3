/*
 * Builds the daily rewards panel with its cards in code and slides it in and out. Create makes two
 * nested objects: the holder carries the component and stays active, so routines started on it can
 * run, while the panel inside is switched off when hidden. Cards are built from the settings, each
 * with all three looks, and begin as later days until someone sets another look. Show makes every
 * slide, and the close button goes through it too.
 */
#include "game/rewards/SevemDayPanelUI.h"

#include <string>

#include "engine/base/Str.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardedDayUI.h"
#include "game/rewards/SevenDayRewardsSettings.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Spacing runs from centre to centre. A claim card at scale 1.08 reaches 111.24 to the side and a
// neighbour at 0.92 reaches 94.76, together 206, which leaves a gap of 20. A larger claim scale
// eats into that gap.
constexpr float kCardWidth = 206, kCardHeight = 350, kCardSpacing = 226;

// A card's look: a group over the whole card.
CanvasGroup* AddView(const Widgets& kit, Transform& card, const char* name) {
    RectTransform* view = kit.AddStretched(name, card);
    return view->gameObject().AddComponent<CanvasGroup>();
}

RewardedDayUI* BuildCard(const Widgets& kit, Transform& parent, int day,
                         const SevenDayCardSettings& settings) {
    // Days count from 0 and the row is centred for seven cards: day 0 lies at -678, day 3 at 0 and
    // day 6 at 678. Another number of days would sit off centre.
    const float x = (day - 3) * kCardSpacing;
    RectTransform* card =
        kit.AddRect(Cat("Day", day + 1), parent, {0.5f, 0.5f}, {x, -55}, {kCardWidth, kCardHeight});
    Transform& t = card->transform();
    RewardedDayUI::Parts parts;
    Image* back = kit.AddImage(card, kit.style.panel, ImageShape::RoundedRect, 26);
    back->outlineWidth = 7;
    back->raycastTarget = false;
    // One image plays both parts: its fill is the background and its outline the frame, which the
    // card colours separately.
    parts.background = parts.frame = back;
    RectTransform* cap = kit.AddRect("Cap", t, {0.5f, 1}, {0, -10}, {kCardWidth - 24, 56});
    parts.cap = kit.AddImage(cap, kit.style.gold, ImageShape::RoundedRect, 18);
    parts.cap->raycastTarget = false;
    kit.AddLabel(cap->transform(),
                 GameText::FormatText(GameText::Get("daily.day", "Day {0}"), {std::to_string(day + 1)}), 36,
                 kit.style.ink)
        ->bestFit = true;
    // With a bonus the coin moves 46 to the left to face the picture 46 to the right; without one
    // it stands in the middle.
    RectTransform* coin =
        kit.AddRect("Coin", t, {0.5f, 1}, {settings.HasBonusItem ? -46.f : 0.f, -86}, {76, 76});
    Image* coinImage = kit.AddImage(coin, kit.style.gold, ImageShape::Circle);
    coinImage->outlineWidth = 5;
    coinImage->outlineColor = kit.style.ink;
    coinImage->raycastTarget = false;
    kit.AddLabel(coin->transform(), "$", 44, kit.style.ink);
    RectTransform* bonus = kit.AddRect("Bonus", t, {0.5f, 1}, {46, -80}, {88, 88});
    Image* bonusImage = kit.AddImage(bonus, Color::White(), ImageShape::Rect);
    bonusImage->preserveAspect = true;
    bonusImage->raycastTarget = false;
    // Stays hidden until SetBonusItemIcon receives a texture that is not empty.
    bonus->gameObject().SetActive(false);
    parts.bonusItemIcon = bonusImage;
    RectTransform* coins = kit.AddRect("Coins", t, {0.5f, 1}, {0, -168}, {kCardWidth - 20, 54});
    // Left empty here; SetState writes the amount into every text of this list.
    Text* coinsText = kit.AddLabel(coins->transform(), "", 50, Color::White());
    coinsText->bestFit = true;
    parts.rewardCoinsText.emplace_back(coinsText);

    // Done: a tick over the card.
    CanvasGroup* done = AddView(kit, t, "Done");
    RectTransform* tick = kit.AddRect("Tick", done->transform(), {0.5f, 0}, {0, 16}, {120, 90});
    kit.AddLabel(tick->transform(), "✔", 80, kit.style.accent);
    // To claim: the button.
    CanvasGroup* claim = AddView(kit, t, "Claim");
    parts.claimButton =
        kit.AddButton("ClaimButton", claim->transform(), {0.5f, 0}, {0, 16}, {170, 86},
                      GameText::Get("daily.claim", "Claim"), kit.style.accent, Color::White(), 40);
    // A later day: when it opens.
    CanvasGroup* next = AddView(kit, t, "NextDay");
    RectTransform* later = kit.AddRect("Later", next->transform(), {0.5f, 0}, {0, 26}, {kCardWidth - 20, 60});
    kit.AddLabel(later->transform(), GameText::Get("daily.later", "Soon"), 38, kit.style.muted)->bestFit =
        true;

    // The claim effect: a gold glow round the card.
    RectTransform* glow =
        kit.AddRect("ClaimVfx", t, {0.5f, 0.5f}, {0, 0}, {kCardWidth + 26, kCardHeight + 26});
    Image* ring = kit.AddImage(glow, kit.style.gold.WithAlpha(0.25f), ImageShape::RoundedRect, 34);
    ring->outlineWidth = 8;
    ring->outlineColor = kit.style.gold;
    ring->raycastTarget = false;
    // Off until the claim switches it on.
    glow->gameObject().SetActive(false);
    parts.claimRewardVfx = &glow->gameObject();

    // The values follow the field order of RewardedDayState: scale, group, frame colour,
    // background colour. Reordering that struct would change their meaning here.
    parts.doneState = {0.92f, done, kit.style.accent, Color::Hex(0x1F4D3A)};
    parts.claimState = {1.08f, claim, kit.style.gold, Color::Hex(0x1F5F8F)};
    parts.nextDayState = {0.92f, next, kit.style.muted, Color::Hex(0x2A3A4A)};
    auto* ui = card->gameObject().AddComponent<RewardedDayUI>();
    // The order matters: SetParts fills the list of looks, SetReward the amount, and
    // SetNextDayState needs both, as it puts away the other two looks and writes the coins text.
    // Without it all three groups would stay visible at once.
    ui->SetParts(parts);
    ui->SetReward(settings.RewardCoins, settings.HasBonusItem, settings.BonusItemPartType);
    ui->SetNextDayState();
    return ui;
}

}  // namespace

SevemDayPanelUI* SevemDayPanelUI::Create(Scene& scene, Transform& parent,
                                         const SevenDayRewardsSettings& settings) {
    const Widgets kit(scene);
    // The holder stays (it runs the panel's routines); the panel in it is put away when hidden.
    RectTransform* holder = kit.AddStretched("SevenDayRewards", parent);
    RectTransform* panel = kit.AddRect("SevenDayPanel", holder->transform(), {0.5f, 0}, {0, 0}, {1640, 500});
    Image* back = kit.AddImage(panel, kit.style.panel.WithAlpha(0.96f), ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    Transform& t = panel->transform();
    RectTransform* title = kit.AddRect("Title", t, {0.5f, 1}, {0, -14}, {1000, 80});
    kit.AddLabel(title->transform(), GameText::Get("daily.title", "Daily rewards"), 62, kit.style.gold)
        ->bestFit = true;
    std::vector<Ref<RewardedDayUI>> days;
    // The index in the settings is the day's place in the row, and the order of this list is what
    // decides which card is offered.
    for (size_t i = 0; i < settings.Days.size(); ++i)
        days.emplace_back(BuildCard(kit, t, static_cast<int>(i), settings.Days[i]));
    Button* close =
        kit.AddButton("Close", t, {1, 1}, {-12, -12}, {80, 80}, "✕", kit.style.paper, kit.style.ink, 46);
    // On the holder rather than the panel, because the panel is inactive while hidden and the wait
    // before the first slide has to run in that time.
    auto* ui = holder->gameObject().AddComponent<SevemDayPanelUI>();
    ui->SetPanel(panel);
    ui->SetDays(std::move(days));
    ui->SetCloseButton(close);
    // Matches _shown, which starts as false; Show(true) activates the panel again.
    panel->gameObject().SetActive(false);
    return ui;
}

void SevemDayPanelUI::SetPanel(RectTransform* panel) {
    _panel = panel;
    // Moved at once, without a tween, so the first slide starts from the hidden place. The default
    // of -540 is 40 more than the panel's height of 500.
    if (panel) panel->anchoredPosition.y = hidePosition;
}

void SevemDayPanelUI::SetCloseButton(Button* close) {
    // Each call adds another handler and none is removed, so this is meant to be called once for a
    // button.
    if (close) close->OnClick.Add([this] { Show(false); });
}

void SevemDayPanelUI::Show(bool isShow) {
    // Records the wanted state, even when there is no panel to move or the slide has not finished.
    _shown = isShow;
    RectTransform* rt = _panel.Get();
    if (!rt) return;
    // Two slides would fight over the same y, and the end of an older hiding slide would switch
    // off a panel that has just been shown.
    scene().System<TweenSystem>().KillAll(rt);
    if (isShow) rt->gameObject().SetActive(true);
    // Hiding a panel that is already put away ends here, with no tween started.
    if (!rt->gameObject().ActiveSelf()) return;
    // Starts from the current y, so a call in the middle of a slide turns the panel round from
    // where it is.
    To(
        *rt, [rt] { return rt->anchoredPosition.y; }, [rt](float y) { rt->anchoredPosition.y = y; },
        isShow ? showPosition : hidePosition, showHideDuration)
        .SetEase(Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([rt, isShow] {
            // Put away only at the end, so the panel stays visible while it slides down.
            if (!isShow) rt->gameObject().SetActive(false);
        });
}

}  // namespace lh
