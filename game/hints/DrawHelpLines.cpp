/*
 * Shows a recorded hint by loading it into the scene's RecorderDrawLines and building one line
 * object per stroke. Each object is a copy of the stroke template, stripped down to a still,
 * smoothed line.
 */
#include "game/hints/DrawHelpLines.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "game/drawing/BezierPath.h"
#include "game/hints/LinesContainer.h"
#include "game/hints/RecorderDrawLines.h"

namespace lh {

void DrawHelpLines::Draw(int level, LevelsWorlds world) {
    RecorderDrawLines* recorder = RecorderDrawLines::instance(scene());
    if (!recorder) {
        Log::Error("DrawHelpLines: the scene has no stroke recorder");
        return;
    }
    // Loading replaces whatever strokes the recorder held. A hint that cannot be read leaves the
    // container empty, so the loop below draws nothing.
    recorder->ReadLines(LinesContainer::HintNumber(world, level));
    for (const LineRecord& record : recorder->container.lines) DrawLine(record);
}

void DrawHelpLines::DrawLine(const LineRecord& record) {
    if (!DrawLinePrefab || record.line.empty()) return;
    const Vec3 m = transform().Position();
    GameObject* go = Instantiate(*DrawLinePrefab, scene(), nullptr, {m.x, m.y, m.z - 1}, 0);
    if (!go) return;
    go->SetTag(HelpLinesTag);
    // Only direct children that carry a sprite are hidden; the line renderer sits on the root and
    // stays visible.
    for (int i = 0; i < go->transform().ChildCount(); ++i) {
        GameObject& child = go->transform().GetChild(i)->gameObject();
        if (child.GetComponent<SpriteRenderer>()) child.SetActive(false);
    }
    if (Rigidbody2D* body = go->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Kinematic);
    LineRenderer* line = go->GetComponent<LineRenderer>();
    if (!line) return;
    line->sortingOrder = SortingOrder;
    line->startColor = line->endColor = color;
    line->startWidth = line->endWidth = width;
    BezierPath path;
    path.Interpolate(record.line, bezierScale);
    // The points are absolute, so the object's own position must not shift them.
    line->useWorldSpace = true;
    line->positions = path.GetDrawingPoints2();
}

}  // namespace lh
