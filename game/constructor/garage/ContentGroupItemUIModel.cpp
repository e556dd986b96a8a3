/*
 * Keeps the owned and free counts apart: AddItem raises both, mounting or removing a part moves
 * only the free one, and a reset makes them equal.
 */
#include "game/constructor/garage/ContentGroupItemUIModel.h"

namespace lh {

void ContentGroupItemUIModel::AddItem() {
    ++Count;
    ++_currentCount;
}

void ContentGroupItemUIModel::DecCurrentCount() {
    if (_currentCount > 0) --_currentCount;
}

void ContentGroupItemUIModel::IncCurrentCount() {
    ++_currentCount;
}

void ContentGroupItemUIModel::ResetCurrentCount() {
    _currentCount = Count;
}

}  // namespace lh
