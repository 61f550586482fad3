// The X and Y point variables of the ten linearisation tables (IDs 2497-3136).
//
// Point n (0-31) of level channel c (1-10) is a pair of float variables with neighbouring IDs:
// the Y value LE_InputVolume_c_n at 2497 + 64(c-1) + 2n (a volume, -999999 to 999999, default 0)
// and the X value LEInputLevelManual_c_n one above it (a level, 0 to 100000, shown as "8.3f").
// The label names the point, not the channel: "Y-Value", three blanks, n. The answer is constant:
// no current value is read and the host is not asked.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/commands/linearisation_points.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {
namespace {

using namespace commands::linearisation_points;

constexpr std::int32_t kFirstY = kFirstX - 1;                                         // LE_InputVolume_1_0
constexpr std::int32_t kLastX = kFirstX + kChannelStride * kChannels - kPointStride;  // LEInputLevelManual_10_31
constexpr std::int32_t kLastY = kLastX - 1;                                           // LE_InputVolume_10_31

// "X-Value   n" or "Y-Value   n" for n = 0 to 31: the number in decimal, unpadded, after three blanks.
constexpr auto kXLabels = text::numbered<kPoints, 16>("X-Value   #", 0);
constexpr auto kYLabels = text::numbered<kPoints, 16>("Y-Value   #", 0);

// The point number of a point variable, X or Y.
constexpr std::size_t pointOf(std::int32_t id) {
    return static_cast<std::size_t>((id - kFirstY) % kChannelStride / kPointStride);
}

// LE_InputVolume_c_n: the default comes before the range, the maximum before the minimum.
void yPoint(VariableForm& v) {
    v.classes({12}).label(kYLabels[pointOf(v.id())].c_str()).floatType(true);
    v.defaultValue(0.0).maximum(999999.0).minimum(-999999.0);
}

// LEInputLevelManual_c_n: the float type's "%G" formats, then "8.3f"; no default.
void xPoint(VariableForm& v) {
    v.classes({12}).label(kXLabels[pointOf(v.id())].c_str()).floatType(true);
    v.formats("8.3f", "8.3f").maximum(100000.0).minimum(0.0);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstY, kLastY, kPointStride, &variableCalculator<yPoint>),
    bindEvery<AttributeCalculator>(kFirstX, kLastX, kPointStride, &variableCalculator<xPoint>),
});

}  // namespace

const AreaBindings kPointVariables{kCalculators, {}, {}};

}  // namespace items::linearisation
