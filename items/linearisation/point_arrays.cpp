// The X and Y point arrays of the ten linearisation tables (IDs 2477-2496).
//
// Table nn (00-09) belongs to level channel nn + 1. XValue_nn_00 (ID 2477 + 2nn) lists the
// table's 32 X point variables LEInputLevelManual_(nn+1)_n, YValue_nn_00 (ID 2478 + 2nn) its 32 Y
// point variables LE_InputVolume_(nn+1)_n, element n naming point n. The answer is constant: an
// empty label (set once) and a new element set; no current value is read and the host is not asked.
#include <array>
#include <cstdint>
#include <memory>

#include "definitions/commands/linearisation_points.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {
namespace {

using namespace commands::linearisation_points;

constexpr std::int32_t kFirstArray = 2477;  // XValue_00_00; YValue_00_00 follows, then table 01
constexpr std::int32_t kLastArray = kFirstArray + 2 * kChannels - 1;  // YValue_09_00

// The point array of a table: the X array of table nn at kFirstArray + 2nn names the X points of
// channel nn + 1, the Y array one above it the Y points, which lie one ID below their X twins.
void pointArray(ItemArrayForm& a) {
    const std::int32_t table = (a.id() - kFirstArray) / 2;
    const bool yArray = (a.id() - kFirstArray) % 2 == 1;
    const std::int32_t firstPoint = kFirstX + kChannelStride * table - (yArray ? 1 : 0);
    a.emptyLabel().newElementSet();
    for (std::int32_t n = 0; n < kPoints; ++n) a.element(n, firstPoint + kPointStride * n);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstArray, kLastArray, 1, &itemArrayCalculator<pointArray>),
});

}  // namespace

const AreaBindings kPointArrays{kCalculators, {}, {}};

}  // namespace items::linearisation
