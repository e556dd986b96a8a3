#pragma once
// The tab of one group of the parts panel: its localized label, on and off colours, and its
// place in the column of tabs.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Image;
class RectTransform;
class Text;

class ContentGroupTabUI : public Component {
public:
    Event<ContentGroupTabUI*> OnTabClicked;
    Color _isOnColor = Color::White();
    Color _isOffColor{0.5f, 0.5f, 0.5f, 1};

    void SetParts(Text* name, Image* background, Button* button);
    bool IsOn() const { return _isOn; }
    // Sets the state and its colour (raises nothing).
    void SetOn(bool on);
    // Turns the tab on and raises OnTabClicked; nothing when it is on already.
    void OnClicked();
    // The label is the localized group name; the tab goes index tab heights below its place.
    void UpdateView(const std::string& tabName, int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Text> _name;
    Ref<Image> _background;
    Ref<Button> _button;
    bool _isOn = false;
    Vec2 _startAnchoredPosition;
    bool _placeKnown = false;
};

}  // namespace lh
