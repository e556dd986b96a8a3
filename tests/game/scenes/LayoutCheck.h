#pragma once
// Overlap check of a dialog's parts from its UI tree. A part is an active object that draws (an
// image or a text) or is a button; an object that only groups lends its children to its own
// level. At each level no two parts may overlap, and every part lies inside the part that holds
// it: a part may cover only its own children. A shade covering the whole canvas is not a part,
// a frame (an outline round a clear fill) or a drop shadow (named "...Shadow") covers nothing, so
// it only has to stay inside, and the pieces of a control (a button, a switch) or of a named
// picture draw as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lh::test {

class LayoutCheck {
public:
    // Every fault found under the root, one line each ("A overlaps B", "A leaves B").
    static std::vector<std::string> Faults(const RectTransform& root,
                                           const std::vector<std::string>& pictures = {}) {
        std::vector<std::string> faults;
        Check(root, root.CanvasRect(), pictures, faults);
        return faults;
    }

    // The faults of several roots, one a line; empty when the layout is sound.
    static std::string Report(const std::vector<const RectTransform*>& roots,
                              const std::vector<std::string>& pictures = {}) {
        std::string report;
        for (const RectTransform* root : roots)
            for (const std::string& fault : Faults(*root, pictures)) report += fault + "\n";
        return report;
    }

private:
    static constexpr float Slack = 0.5f;

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x + Slack < b.x + b.w && b.x + Slack < a.x + a.w && a.y + Slack < b.y + b.h &&
               b.y + Slack < a.y + a.h;
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x + Slack >= outer.x && inner.y + Slack >= outer.y &&
               inner.x + inner.w <= outer.x + outer.w + Slack &&
               inner.y + inner.h <= outer.y + outer.h + Slack;
    }
    static bool IsControl(const GameObject& go) {
        return go.GetComponent<Button>() || go.GetComponent<Toggle>();
    }
    static bool IsPicture(const GameObject& go, const std::vector<std::string>& pictures) {
        return std::find(pictures.begin(), pictures.end(), go.Name()) != pictures.end();
    }
    static bool Draws(const GameObject& go, const std::vector<std::string>& pictures) {
        return go.GetComponent<Image>() || go.GetComponent<Text>() || IsControl(go) ||
               IsPicture(go, pictures);
    }
    static bool IsShadow(const RectTransform& rect) {
        const RectTransform* parent = rect.ParentRect();
        return rect.gameObject().Name().ends_with("Shadow") ||
               (parent && parent->gameObject().Name().ends_with("Shadow"));
    }
    static bool CoversNothing(const RectTransform& rect) {
        return IsFrame(rect.gameObject()) || IsShadow(rect);
    }
    static bool IsFrame(const GameObject& go) {
        const auto* image = go.GetComponent<Image>();
        return image && image->color.a == 0 && image->outlineWidth > 0 && !go.GetComponent<Button>();
    }
    static std::string Name(const RectTransform& rect) {
        std::string name = rect.gameObject().Name();
        if (const RectTransform* parent = rect.ParentRect()) name = parent->gameObject().Name() + "/" + name;
        return name;
    }
    // The parts directly held by an object, through the objects that only group.
    static void PartsOf(const Transform& node, const std::vector<std::string>& pictures,
                        std::vector<const RectTransform*>& parts) {
        for (int i = 0; i < node.ChildCount(); ++i) {
            const Transform& child = *node.GetChild(i);
            const GameObject& go = child.gameObject();
            const auto* rect = go.GetComponent<RectTransform>();
            if (!go.ActiveSelf() || !rect) continue;
            if (Draws(go, pictures))
                parts.push_back(rect);
            else
                PartsOf(child, pictures, parts);
        }
    }
    static void Check(const RectTransform& holder, const Rect& holderRect,
                      const std::vector<std::string>& pictures, std::vector<std::string>& faults) {
        if (IsPicture(holder.gameObject(), pictures)) return;
        const bool asOne = IsControl(holder.gameObject());
        const Canvas* canvas = holder.RootCanvas();
        const Vec2 screen = canvas ? canvas->Size() : Vec2{};
        std::vector<const RectTransform*> parts;
        PartsOf(holder.transform(), pictures, parts);
        std::vector<std::pair<const RectTransform*, Rect>> placed;
        for (const RectTransform* part : parts) {
            const Rect r = part->CanvasRect();
            const bool shade = r.w + Slack >= screen.x && r.h + Slack >= screen.y;
            if (shade) {
                Check(*part, r, pictures, faults);
                continue;
            }
            if (!Inside(r, holderRect))
                faults.push_back(Name(*part) + " leaves " + holder.gameObject().Name());
            if (!asOne && !CoversNothing(*part)) {
                for (const auto& [other, otherRect] : placed)
                    if (Overlap(r, otherRect)) faults.push_back(Name(*part) + " overlaps " + Name(*other));
                placed.emplace_back(part, r);
            }
            Check(*part, r, pictures, faults);
        }
    }
};

}  // namespace lh::test
