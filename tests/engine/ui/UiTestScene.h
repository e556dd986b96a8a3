#pragma once
// A scene with one 1920x1080 canvas (scale 1: the default screen is the reference size) and
// helpers to build widgets and move the pointer frame by frame.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lh {

class UiTestScene {
public:
    UiTestScene() {
        GameObject* go = scene().CreateGameObject("Canvas");
        go->AddComponent<RectTransform>();
        canvas = go->AddComponent<Canvas>();
    }

    Scene& scene() { return engine.scene(); }

    // A child object with a RectTransform at a canvas-space rect (anchored bottom-left).
    RectTransform* Rect(const char* name, lh::Rect r, GameObject* parent = nullptr) {
        GameObject* go =
            scene().CreateGameObject(name, &(parent ? parent : &canvas->gameObject())->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.w, r.h};
        return rt;
    }
    // The same with a raycast Image on it.
    GameObject* Panel(const char* name, lh::Rect r, GameObject* parent = nullptr) {
        RectTransform* rt = Rect(name, r, parent);
        rt->gameObject().AddComponent<Image>();
        return &rt->gameObject();
    }

    // One frame with the pointer at p, held or not.
    void Pointer(Vec2 p, bool held) {
        engine.input().BeginFrame();
        engine.input().FeedMouseMove(p);
        engine.input().FeedMouseButton(0, held);
        engine.Frame(1 / 60.f);
    }
    // Press at a, move in steps to b, release there.
    void Drag(Vec2 a, Vec2 b, int steps = 5) {
        Pointer(a, true);
        for (int i = 1; i <= steps; ++i) Pointer(Vec2::Lerp(a, b, static_cast<float>(i) / steps), true);
        Pointer(b, false);
    }
    void Click(Vec2 p) { Drag(p, p, 1); }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) Pointer(engine.input().MousePosition(), false);
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace lh
