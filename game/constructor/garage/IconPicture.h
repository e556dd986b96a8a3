#pragma once
// A taken picture (a blueprint's, the lobby truck's) shown in an image of the interface.

namespace lh {

class Image;
class Texture;
struct IconModel;

// Shows the decoded picture in `image`, whole and untinted; false (the image untouched) when
// there is no picture or its bytes do not decode.
bool ShowIcon(Image& image, const IconModel* icon);
// The same for a picture in memory; false (the image untouched) when it is empty.
bool ShowPicture(Image& image, const Texture& picture);

}  // namespace lh
