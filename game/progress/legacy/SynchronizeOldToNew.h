#pragma once
// The lobby's repair of a current world of Undefined, run first whenever the lobby starts.

namespace lh {

class PlayerGameModel;

// With a current world of Undefined: continues at the legacy last opened level when it is past
// level 1, else at level 1 of simple. Each change saves. Other worlds are left alone.
void SynchronizeOldToNew(PlayerGameModel& model);

}  // namespace lh
