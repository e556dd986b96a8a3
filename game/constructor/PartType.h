#pragma once
// Kinds of vehicle parts; a socket takes the parts of its own kind.

namespace lh {

enum class PartType : int { Body = 0, Cabin = 1, Frame = 2, Wheel = 3, Sticker = 4, Cargo = 5 };

}  // namespace lh
