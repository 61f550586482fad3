// The X and Y point arrays of the ten linearisation tables.
//
// Table nn (00-09) belongs to level channel k = nn + 1. XValue_nn_00 lists the table's 32 X point
// variables LEInputLevelManual_k_n, YValue_nn_00 its 32 Y point variables LE_InputVolume_k_n,
// element n naming point n. The answer is constant: an empty label (set once) and a new element
// set; no current value is read and the host is not asked.
#include <array>
#include <cstdint>

#include "definitions/families/linearisation_table.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {
namespace {

namespace linearisation_table = families::linearisation_table;

// An array of a table: its member, and the member of the points' family that point n's element names.
struct PointArray {
    std::int32_t offset = 0;
    std::int32_t (*point)(std::int32_t n) = nullptr;
};
constexpr auto kPointArrays = std::to_array<PointArray>({
    {.offset = linearisation_table::point_array::XValue_00, .point = linearisation_table::xValue},
    {.offset = linearisation_table::point_array::YValue_00, .point = linearisation_table::yValue},
});

void pointArray(ItemArrayForm& a, const PointArray& array) {
    a.emptyLabel().newElementSet();
    for (std::int32_t n = 0; n < linearisation_table::kPoints; ++n)
        a.element(n, linearisation_table::pointVariables.id(a.instance(), array.point(n)));
}

constexpr auto kCalculators = bindEachRow(linearisation_table::pointArrays, kPointArrays, asItemArray<pointArray>);

}  // namespace

const AreaBindings kPointArrays{"items::linearisation::kPointArrays", kCalculators, {}, {}};

}  // namespace items::linearisation
