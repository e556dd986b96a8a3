#pragma once
// A taken picture (a blueprint's, the lobby truck's) shown in an image of the interface.

namespace lh {

class Image;
struct IconModel;

// Shows the decoded picture in `image`, whole and untinted; false (the image untouched) when
// there is no picture or its bytes do not decode.
bool ShowIcon(Image& image, const IconModel* icon);

}  // namespace lh
