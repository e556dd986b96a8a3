/*
 * Draws a promotional card out of plain UI shapes and labels. Build picks an entry of kCards, lays
 * out the panel and calls the entry's picture function, which places its parts through Shape. The
 * title and text then go through GameText under keys made from the entry's key. Nothing is kept
 * between calls.
 */
#include "game/ads/HouseAdCards.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Offsets count from the middle of the parent. Build gives the pictures a 480 by 480 square, so a
// part reaching more than 240 from the middle would leave it.
Image* Shape(const Widgets& kit, Transform& parent, Vec2 offset, Vec2 size, Color color, ImageShape shape,
             float radius = 16) {
    Image* image =
        kit.AddImage(kit.AddRect("Shape", parent, {0.5f, 0.5f}, offset, size), color, shape, radius);
    // A shape takes no touches, so a click on the picture is left to what lies behind it.
    image->raycastTarget = false;
    image->outlineWidth = 5;
    image->outlineColor = kit.style.ink;
    return image;
}

// A truck with a cabin, a cargo box and two wheels, beside a spanner.
void GaragePicture(const Widgets& kit, Transform& p) {
    // The body spans x from -200 to 160, which keeps both wheels under it: with a width of 90 they
    // cover -175 to -85 and 45 to 135.
    Shape(kit, p, {-20, -10}, {360, 70}, Color::Hex(0xF28C28), ImageShape::RoundedRect);
    Shape(kit, p, {110, 70}, {110, 100}, Color::Hex(0xF28C28), ImageShape::RoundedRect, 18);
    Shape(kit, p, {120, 80}, {60, 44}, Color::Hex(0xCDEBF7), ImageShape::RoundedRect, 8);
    Shape(kit, p, {-80, 70}, {190, 100}, Color::Hex(0x247BA0), ImageShape::RoundedRect, 12);
    for (float x : {-130.f, 90.f}) {
        Shape(kit, p, {x, -60}, {90, 90}, kit.style.ink, ImageShape::Circle);
        // The hub shares the wheel's centre and is smaller, so it has to be added after the wheel
        // to be seen.
        Shape(kit, p, {x, -60}, {36, 36}, kit.style.muted, ImageShape::Circle);
    }
    Shape(kit, p, {0, 170}, {60, 60}, kit.style.gold, ImageShape::Circle);
}

// Three planets: grass, sea and space.
void WorldsPicture(const Widgets& kit, Transform& p) {
    Shape(kit, p, {-120, -40}, {190, 190}, Color::Hex(0x6CC58F), ImageShape::Circle);
    Shape(kit, p, {90, 70}, {160, 160}, Color::Hex(0x2F7FB8), ImageShape::Circle);
    Shape(kit, p, {100, -130}, {120, 120}, Color::Hex(0x3B2F6B), ImageShape::Circle);
    Shape(kit, p, {-150, 140}, {40, 40}, kit.style.gold, ImageShape::Circle);
}

// A gift box with its ribbon, and a row of seven day marks.
void DailyPicture(const Widgets& kit, Transform& p) {
    Shape(kit, p, {0, 30}, {240, 200}, Color::Hex(0xE84A5F), ImageShape::RoundedRect, 14);
    Shape(kit, p, {0, 140}, {270, 60}, Color::Hex(0xE84A5F), ImageShape::RoundedRect, 12);
    Shape(kit, p, {0, 60}, {46, 250}, kit.style.gold, ImageShape::Rect);
    // The centres run from -156 to 156 in steps of 52, which leaves 12 between marks 40 wide. The
    // first three are gold, the other four paper.
    for (int i = 0; i < 7; ++i)
        Shape(kit, p, {(i - 3) * 52.f, -140}, {40, 40}, i < 3 ? kit.style.gold : kit.style.paper,
              ImageShape::Circle);
}

struct Card {
    const char* key;
    const char* title;
    const char* text;
    Color color;
    void (*picture)(const Widgets&, Transform&);
};

// The position in this table is the card's index. A new entry needs a higher Count; raising Count
// alone would leave an entry with a null picture function, which Build would call.
const Card kCards[HouseAdCards::Count] = {
    {"garage", "Build your own truck",
     "Bodies, cabins, wheels and stickers wait in the garage. Put together a truck of your own.",
     Color::Hex(0x2E9E5B), GaragePicture},
    {"worlds", "Three worlds to haul through",
     "Drive over the hills, sink lines under water and steer with engines in space.", Color::Hex(0x247BA0),
     WorldsPicture},
    {"daily", "Come back every day",
     "Seven days of rewards in a row: the longer the streak, the bigger the gift.", Color::Hex(0xC7613A),
     DailyPicture},
};

}  // namespace

void HouseAdCards::Build(const Widgets& kit, Transform& parent, int index) {
    // The remainder in C++ keeps the sign of the index, hence the second step: -1 gives -1, then
    // 2, and 4 gives 1.
    const Card& card = kCards[((index % Count) + Count) % Count];
    RectTransform* panel = kit.AddStretched("Card", parent);
    Image* back = kit.AddImage(panel, card.color, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    Transform& p = panel->transform();
    RectTransform* picture = kit.AddRect("Picture", p, {0, 0.5f}, {60, 0}, {480, 480});
    Image* disc = kit.AddImage(picture, Color::White().WithAlpha(0.25f), ImageShape::Circle);
    disc->raycastTarget = false;
    card.picture(kit, picture->transform());

    // For the first card the keys become "ads.card.garage.title" and "ads.card.garage.text".
    const std::string prefix = std::string("ads.card.") + card.key;
    RectTransform* title = kit.AddRect("Title", p, {1, 1}, {-50, -70}, {560, 200});
    Text* titleText = kit.AddLabel(title->transform(), GameText::Get(prefix + ".title", card.title), 72,
                                   Color::White(), TextAnchor::UpperLeft);
    titleText->wrap = true;
    titleText->bestFit = true;
    // The title starts at -70 and is 200 high, so it ends at -270, 30 above this box. Both boxes
    // have a fixed size; wrap and bestFit are what fits a longer text into them.
    RectTransform* text = kit.AddRect("Text", p, {1, 1}, {-50, -300}, {560, 220});
    Text* body = kit.AddLabel(text->transform(), GameText::Get(prefix + ".text", card.text), 44,
                              Color::White().WithAlpha(0.92f), TextAnchor::UpperLeft);
    body->wrap = true;
    body->bestFit = true;
}

}  // namespace lh
