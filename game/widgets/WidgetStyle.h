#pragma once
// The look of the UI kit: its palette, corner radii, outlines and label sizes. The defaults are
// the menus' look; Level() is the in-play look (flatter corners, thinner outlines, labels that
// keep their size).
#include "engine/base/Math.h"

namespace lh {

struct WidgetStyle {
    // The palette.
    Color ink = Color::Hex(0x1E2A36);
    Color paper = Color::Hex(0xFFFFFF);
    Color accent = Color::Hex(0x2E9E5B);
    Color gold = Color::Hex(0xFFC83D);
    Color panel = Color::Hex(0x16324A);
    Color sky = Color::Hex(0x8FD3F4);
    Color muted = Color::Hex(0x8A96A3);
    // A strip behind a row of buttons.
    Color band = Color::Hex(0x1E2A36).WithAlpha(0.55f);
    // A button's fill unless the caller picks one.
    Color buttonFill = paper;

    // Corner radius of rounded images unless the caller picks one (reference pixels).
    float cornerRadius = 24;
    // Corner radius of buttons; 0: buttonRadiusShare of the button's shorter side.
    float buttonRadius = 0;
    float buttonRadiusShare = 0.3f;
    // Width of the dark outline of buttons.
    float outlineWidth = 5;
    // Margin between a button's edge and its label.
    float labelInset = 12;
    // A button label's size as a share of the button's height, unless the caller picks one.
    float labelShare = 0.42f;
    // Labels shrink (down to half their size) to fit their rectangle.
    bool fitLabels = true;

    // The look inside a level.
    static constexpr WidgetStyle Level() {
        WidgetStyle s;
        s.sky = Color::Hex(0xCDEBF7);
        s.buttonFill = Color::Hex(0xFFFFFF).WithAlpha(0.92f);
        s.cornerRadius = 16;
        s.buttonRadius = 28;
        s.outlineWidth = 4;
        s.labelInset = 0;
        s.labelShare = 0.5f;
        s.fitLabels = false;
        return s;
    }
};

}  // namespace lh
