#pragma once
// The promotional cards of the house ads, one feature of the game each: the garage, the
// worlds, the daily rewards. A card is a coloured panel with a picture drawn from shapes, a
// title and a line of text.
namespace lh {

class Transform;
class Widgets;

class HouseAdCards {
public:
    static constexpr int Count = 3;

    // Builds card `index` (taken modulo Count) filling `parent`.
    static void Build(const Widgets& kit, Transform& parent, int index);
};

}  // namespace lh
