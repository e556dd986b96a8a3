#pragma once
// Mass and gravity scale of a line body from its number of accepted points: a line gets
// heavier with its length up to a cap, an underwater line floats more with its length instead,
// and a single point is a light dot.
namespace lh {

class LineBodyRule {
public:
    struct Values {
        float mass = 0;
        float gravityScale = 1;
    };

    // A stroke just drawn, from the template body's own mass and gravity scale.
    static Values ForStroke(int pointCount, bool underwaterMode, bool spaceMode, float templateMass,
                            float templateGravityScale);
    // A line rebuilt from a snapshot: the ordinary rule in every world.
    static float RebuiltMass(int pointCount);
};

}  // namespace lh
