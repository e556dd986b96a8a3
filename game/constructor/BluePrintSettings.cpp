/*
 * Prices garage slots by a fixed step per blueprint and loads the numbers behind it.
 */
#include "game/constructor/BluePrintSettings.h"

#include <algorithm>

#include "engine/resources/FieldReader.h"

namespace lh {

int BluePrintSettings::GetPrice(int blueprintsCount) const {
    // With the defaults one blueprint gives 2000 and three give 2000 + 1000 * 2 = 4000; the max
    // keeps a count of 0 at the base price.
    return Price + NextPriceAdd * std::max(0, blueprintsCount - 1);
}

void ReadFields(const FieldReader& f, BluePrintSettings& s) {
    f.Read("Price", s.Price);
    f.Read("NextPriceAdd", s.NextPriceAdd);
    f.Read("MaxCount", s.MaxCount);
}

}  // namespace lh
