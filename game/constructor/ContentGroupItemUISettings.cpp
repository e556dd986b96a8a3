/*
 * Copies the settings of one catalogue item from the reader into the struct, one key per field.
 */
#include "game/constructor/ContentGroupItemUISettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, ContentGroupItemUISettings& s) {
    // The catalogue lookups and the saved inventory both match this exact text, so renaming an
    // item detaches pieces saved under the old name.
    f.Read("Name", s.Name);
    f.Read("IconTemplate", s.IconTemplate);
    f.Read("IsSelected", s.IsSelected);
    f.Read("IsActive", s.IsActive);
    f.Read("Count", s.Count);
    f.Read("Price", s.Price);
    f.Read("MaxCount", s.MaxCount);
    f.Read("BonusCoins", s.BonusCoins);
    f.Read("NormalizedParameterValue", s.NormalizedParameterValue);
    f.Read("IsHaveParameter", s.IsHaveParameter);
    f.Read("IsDraggable", s.IsDraggable);
    f.Read("IsHaveCount", s.IsHaveCount);
    f.Read("IsSelectable", s.IsSelectable);
}

}  // namespace lh
