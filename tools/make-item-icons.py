#!/usr/bin/env python3
"""Writes the garage's item pictures: one picture template (a prefab of sprites only) per item
of the parts catalogue (settings/VehicleConstructorSettings.json), where the item's
"IconTemplate" points, composed from the item's own prefabs:
- a part: the sprites of its garage template, the selection highlight left out;
- a frame: the same, with a pale wheel on each of its wheel sockets, so its wheel count shows;
- a sticker: the sticker's prefab on the base cabin, where the truck carries it ("Empty": a
  crossed-out circle there);
- a cargo: the cargo's prefab.
Every picture of a group also holds a clear "Bounds" rectangle as large as the group's largest
item, centred on the picture: a picture fitted to its bounds then shows every item of a group at
one scale, so a long frame looks longer than a short one and a big wheel bigger than a small one.
Run from anywhere after changing a part or a skin; re-running gives the same files.
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
# Stickers are shown on the base cabin, where the truck carries them.
BASE_CABIN = "CabineType1"


def load(resource):
    with open(os.path.join(ASSETS, resource + ".json"), encoding="utf-8") as f:
        return json.load(f)


def sprite(shape, size, color, order, **fields):
    out = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": color, "sortingOrder": order}
    out.update(fields)
    return out


def visual(node, skip):
    """The node's tree with only its sprites; None when nothing of it shows."""
    if node.get("active") is False or node.get("name") in skip:
        return None
    out = {k: node[k] for k in ("name", "position", "rotation", "scale") if k in node}
    out["components"] = [c for c in node.get("components", []) if c.get("type") == "SpriteRenderer"]
    children = [v for v in (visual(c, skip) for c in node.get("children", [])) if v]
    if children:
        out["children"] = children
    if not out["components"] and not children:
        return None
    if not out["components"]:
        del out["components"]
    return out


def outline(s):
    """A sprite's outline in its local units (enough of it for bounds)."""
    hx, hy = s.get("size", [1, 1])[0] / 2, s.get("size", [1, 1])[1] / 2
    if s.get("shape") == "Polygon":
        return [tuple(p[:2]) for p in s.get("points", [])]
    if s.get("shape") in ("Circle", "Star"):
        return [(math.cos(a) * hx, math.sin(a) * hy) for a in (2 * math.pi * i / 32 for i in range(32))]
    return [(-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy)]


def points(node, parent=lambda p: p):
    """World points of every sprite's outline under the node."""
    pos = node.get("position", [0, 0])
    sx, sy = node.get("scale", [1, 1])[:2]
    a = math.radians(node.get("rotation", 0))

    def place(p):
        x, y = p[0] * sx, p[1] * sy
        return parent((pos[0] + x * math.cos(a) - y * math.sin(a), pos[1] + x * math.sin(a) + y * math.cos(a)))

    out = [place(p) for c in node.get("components", []) if c.get("type") == "SpriteRenderer" for p in outline(c)]
    for child in node.get("children", []):
        out += points(child, place)
    return out


def bounds(node):
    pts = points(node)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def on_cabin(cabin, sticker):
    if not sticker:
        sticker = {"name": "NoSticker", "children": [
            {"name": "Ring", "components": [sprite("Circle", [0.56, 0.56], "#00000000", 20, outlineColor="#FFFFFF",
                                                   outlineWidth=0.07)]},
            {"name": "Slash", "rotation": 45, "components": [sprite("Rectangle", [0.07, 0.56], "#FFFFFF", 20)]}]}
    return {"name": "Cabin", "children": [cabin, dict(sticker, position=[0, 0])]}


def with_wheel_places(frame, template):
    places = [{"name": "WheelPlace", "position": c.get("position", [0, 0]),
               "components": [sprite("Circle", [1.0, 1.0], "#FFFFFF33", 0, outlineColor="#FFFFFF99",
                                     outlineWidth=0.04)]}
              for c in template.get("children", [])
              if any(k.get("type") == "VehiclePartSocket" and k.get("partType") == "Wheel"
                     for k in c.get("components", []))]
    return {"name": "Frame", "children": [frame] + places}


def main():
    catalogue = load("settings/VehicleConstructorSettings")["Contents"][0]
    garage = {}
    for row in load("settings/VehiclePartsFactorySettings")["VehicleParts"]:
        if "GarageTemplate" in row:
            prefab = load(row["GarageTemplate"])
            part = next(c for c in prefab["components"] if c["type"] in ("VehiclePart", "ConstructorVehicle"))
            skip = (part.get("selectedView", "SelectedView"),)
            garage[part.get("partName", prefab["name"])] = (prefab, visual(prefab, skip))
    skins = {}
    for group in load("settings/SkinsSettings")["SkinGroups"]:
        for skin in group["Skins"]:
            skins[(group["PartType"], skin["SkinName"])] = visual(load(skin["Template"]), ()) if skin["Template"] else None
    written = 0
    for group in catalogue["Groups"]:
        drawn = []
        for item in group["Items"]:
            if not item.get("IconTemplate"):
                continue
            name, kind = item["Name"], group["PartType"]
            if kind == "Sticker":
                tree = on_cabin(garage[BASE_CABIN][1], skins.get((kind, name)))
            elif kind == "Cargo":
                tree = skins[(kind, name)]
            elif kind == "Frame":
                tree = with_wheel_places(garage[name][1], garage[name][0])
            else:
                tree = garage[name][1]
            drawn.append((item["IconTemplate"], name, tree))
        if not drawn:
            continue
        span = max(max(b[2] - b[0], b[3] - b[1]) for b in (bounds(t) for _, _, t in drawn))
        for path, name, tree in drawn:
            x0, y0, x1, y1 = bounds(tree)
            at = tree.get("position", [0, 0])
            picture = {"name": name + "Picture",
                       "children": [dict(tree, position=[round(at[0] - (x0 + x1) / 2, 4), round(at[1] - (y0 + y1) / 2, 4)]),
                                    {"name": "Bounds",
                                     "components": [sprite("Rectangle", [round(span, 4), round(span, 4)], "#00000000", 0)]}]}
            target = os.path.join(ASSETS, path + ".json")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(json.dumps(picture, indent=2) + "\n")
            written += 1
    print("%d item pictures written under %s" % (written, ASSETS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
