#!/usr/bin/env python3
"""Draws the garage's item pictures from the items' own prefabs with ImageMagick.

Every item of the parts catalogue (settings/VehicleConstructorSettings.json) gets a 256x256 PNG
with a transparent background, written where the item's "IconTemplate" points:
- a part: the sprites of its garage template (the selection highlight left out), all parts of one
  group drawn at the same scale so that a long frame looks longer than a short one;
- a frame: the same, with a pale wheel on each wheel socket;
- a sticker: the sticker's prefab on the base cabin, where the truck carries it ("Empty": a
  crossed-out circle there);
- a cargo: the cargo's prefab.
Shapes follow the game's sprite renderer (rectangles, rounded rectangles, circles, triangles,
stars, polygons, each with its outline), so a picture looks like the part in the garage.
Run from anywhere; re-running gives the same files.
"""
import json
import math
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
# Debian's ImageMagick by its full path (another "convert" may come first on PATH).
IM = "/usr/bin/convert"
SIZE = 256
# The widest item of a group fills this share of the picture.
FILL = 0.86
# Stickers are shown on the base cabin, where the truck carries them.
BASE_CABIN = "CabineType1"


def load(resource):
    with open(os.path.join(ASSETS, resource + ".json"), encoding="utf-8") as f:
        return json.load(f)


def hex_color(value):
    """ImageMagick colour of a prefab colour ("#RRGGBB" or "#RRGGBBAA")."""
    v = value.lstrip("#")
    if len(v) == 8:
        return "rgba(%d,%d,%d,%.3f)" % (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16), int(v[6:8], 16) / 255)
    return "#" + v


def ellipse(hx, hy, n=48):
    return [(math.cos(2 * math.pi * i / n) * hx, math.sin(2 * math.pi * i / n) * hy) for i in range(n)]


def rounded_rect(hx, hy, r, n=8):
    r = max(0.0, min(r, hx, hy))
    pts = []
    for cx, cy, start in ((hx - r, hy - r, 0), (-hx + r, hy - r, 90), (-hx + r, -hy + r, 180), (hx - r, -hy + r, 270)):
        for i in range(n + 1):
            a = math.radians(start + 90 * i / n)
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def outline(sprite):
    """The sprite's shape in its local units, as the game's sprite renderer makes it."""
    sx, sy = sprite.get("size", [1, 1])
    hx, hy = sx / 2, sy / 2
    shape = sprite.get("shape", "Rectangle")
    if shape == "Rectangle":
        pts = [(-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy)]
    elif shape == "RoundedRectangle":
        pts = rounded_rect(hx, hy, sprite.get("cornerRadius", 0.1))
    elif shape == "Circle":
        pts = ellipse(hx, hy)
    elif shape == "Triangle":
        pts = [(-hx, -hy), (hx, -hy), (0, hy)]
    elif shape == "Star":
        n = max(2, sprite.get("starPoints", 5))
        inner = sprite.get("starInnerRatio", 0.5)
        pts = []
        for i in range(2 * n):
            a = math.pi / 2 + math.pi * i / n
            r = inner if i % 2 else 1.0
            pts.append((math.cos(a) * hx * r, math.sin(a) * hy * r))
    else:
        pts = [tuple(p[:2]) for p in sprite.get("points", [])]
    if sprite.get("flipX"):
        pts = [(-x, y) for x, y in pts]
    return pts


class Pose:
    """A node's transform: world point of a local point."""

    def __init__(self, x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0, parent=None):
        self.x, self.y, self.rotation, self.sx, self.sy, self.parent = x, y, rotation, sx, sy, parent

    def apply(self, p):
        px, py = p[0] * self.sx, p[1] * self.sy
        a = math.radians(self.rotation)
        q = (self.x + px * math.cos(a) - py * math.sin(a), self.y + px * math.sin(a) + py * math.cos(a))
        return self.parent.apply(q) if self.parent else q

    def scale(self):
        s = max(abs(self.sx), abs(self.sy))
        return s * self.parent.scale() if self.parent else s


def sprites_of(node, parent=None, skip=(), order=None):
    """The visible sprites of an object tree as (sorting order, tree index, world polygon, sprite, scale)."""
    order = order if order is not None else [0]
    out = []
    if node.get("active") is False or node.get("name") in skip:
        return out
    pos = node.get("position", [0, 0])
    scale = node.get("scale", [1, 1])
    pose = Pose(pos[0], pos[1], node.get("rotation", 0), scale[0], scale[1], parent)
    for c in node.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("enabled", True):
            order[0] += 1
            out.append((c.get("sortingOrder", 0), order[0], [pose.apply(p) for p in outline(c)], c, pose.scale()))
    for child in node.get("children", []):
        out += sprites_of(child, pose, skip, order)
    return out


def bounds(sprites):
    xs = [p[0] for s in sprites for p in s[2]]
    ys = [p[1] for s in sprites for p in s[2]]
    return min(xs), min(ys), max(xs), max(ys)


def render(sprites, path, units_per_picture):
    """Draws the sprites centred in the picture, units_per_picture world units across it."""
    x0, y0, x1, y1 = bounds(sprites)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    k = SIZE / units_per_picture
    to_px = lambda p: ((p[0] - cx) * k + SIZE / 2, SIZE / 2 - (p[1] - cy) * k)
    args = [IM, "-size", "%dx%d" % (SIZE, SIZE), "xc:none", "-strip"]
    for _, _, poly, sprite, scale in sorted(sprites, key=lambda s: (s[0], s[1])):
        if len(poly) < 3:
            continue
        points = " ".join("%.2f,%.2f" % to_px(p) for p in poly)
        width = sprite.get("outlineWidth", 0) * scale * k
        stroke = ["-stroke", hex_color(sprite.get("outlineColor", "#000000")), "-strokewidth", "%.2f" % width] \
            if width > 0 else ["-stroke", "none"]
        args += ["-fill", hex_color(sprite.get("color", "#FFFFFF"))] + stroke + ["-draw", "polygon " + points]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(args + ["PNG32:" + path], check=True)


def on_cabin(cabin, sticker):
    """The base cabin with the sticker where the truck carries it, on the cabin's middle; an empty
    sticker shows a crossed-out circle there."""
    if not sticker:
        sticker = {"name": "None", "children": [
            {"name": "Ring", "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [0.56, 0.56],
                                              "color": "#00000000", "outlineColor": "#FFFFFF", "outlineWidth": 0.07,
                                              "sortingOrder": 20}]},
            {"name": "Slash", "rotation": 45,
             "components": [{"type": "SpriteRenderer", "shape": "Rectangle", "size": [0.07, 0.56],
                             "color": "#FFFFFF", "sortingOrder": 20}]}]}
    return {"name": "Cabin", "children": [cabin, dict(sticker, position=[0, 0])]}


def with_wheel_places(frame, sockets):
    """The frame with a pale wheel on each of its wheel sockets, so its wheel count shows."""
    places = [{"name": "Place", "position": s.get("position", [0, 0]),
               "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [1.0, 1.0], "color": "#FFFFFF33",
                               "outlineColor": "#FFFFFF99", "outlineWidth": 0.04, "sortingOrder": 0}]}
              for s in sockets]
    return {"name": "Frame", "children": [frame] + places}


def wheel_sockets(prefab):
    return [c for c in prefab.get("children", [])
            if any(k.get("type") == "VehiclePartSocket" and k.get("partType") == "Wheel"
                   for k in c.get("components", []))]


def main():
    catalogue = load("settings/VehicleConstructorSettings")["Contents"][0]
    garage = {}
    for row in load("settings/VehiclePartsFactorySettings")["VehicleParts"]:
        if "GarageTemplate" in row:
            prefab = load(row["GarageTemplate"])
            part = next(c for c in prefab["components"] if c["type"] in ("VehiclePart", "ConstructorVehicle"))
            garage[part.get("partName", prefab["name"])] = (prefab, part.get("selectedView", "SelectedView"))
    skins = {}
    for group in load("settings/SkinsSettings")["SkinGroups"]:
        for skin in group["Skins"]:
            skins[(group["PartType"], skin["SkinName"])] = load(skin["Template"]) if skin["Template"] else None
    written = 0
    for group in catalogue["Groups"]:
        drawn = []
        for item in group["Items"]:
            if not item.get("IconTemplate"):
                continue
            name, kind = item["Name"], group["PartType"]
            if kind == "Sticker":
                cabin, selected = garage[BASE_CABIN]
                sprites = sprites_of(on_cabin(cabin, skins.get((kind, name))), skip=(selected, "Connector"))
            elif kind == "Cargo":
                sprites = sprites_of(skins[(kind, name)])
            elif kind == "Frame":
                prefab, selected = garage[name]
                sprites = sprites_of(with_wheel_places(prefab, wheel_sockets(prefab)), skip=(selected,))
            else:
                prefab, selected = garage[name]
                sprites = sprites_of(prefab, skip=(selected,))
            drawn.append((item["IconTemplate"], sprites))
        if not drawn:
            continue
        # One scale for the whole group: the widest or tallest item fills the picture.
        span = max(max(b[2] - b[0], b[3] - b[1]) for b in (bounds(s) for _, s in drawn)) / FILL
        for path, sprites in drawn:
            render(sprites, os.path.join(ASSETS, path), span)
            written += 1
    print("%d item pictures written under %s" % (written, ASSETS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
