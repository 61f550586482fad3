// The X and Y point variables of the ten linearisation tables.
//
// Point n (0-31) of level channel k (1-10) is a pair of float variables with neighbouring IDs
// (definitions/families/linearisation_table.h): the Y value LE_InputVolume_k_n (a volume, -999999
// to 999999, default 0) and the X value LEInputLevelManual_k_n right after it (a level, 0 to
// 100000, shown as "8.3f"). The label names the point, not the channel: "Y-Value", three blanks, n.
// The answer is constant: no current value is read and the host is not asked.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/linearisation_table.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {
namespace {

namespace linearisation_table = families::linearisation_table;

// A point's label: a type for the X values and one for the Y values, so that neither value is bound
// with the other's label.
struct XPointLabel {
    text::ComposedText<16> text;
};
struct YPointLabel {
    text::ComposedText<16> text;
};

// "X-Value   n" or "Y-Value   n" for n = 0 to 31: the number in decimal, unpadded, after three blanks.
template <class Label>
constexpr std::array<Label, linearisation_table::kPoints> pointLabels(const char* pattern) {
    std::array<Label, linearisation_table::kPoints> labels{};
    std::int32_t n = 0;
    for (Label& label : labels) label.text.append(pattern, n++);
    return labels;
}
constexpr auto kXLabels = pointLabels<XPointLabel>("X-Value   #");
constexpr auto kYLabels = pointLabels<YPointLabel>("Y-Value   #");

// LE_InputVolume_k_n, bound with its label kYLabels[n]: the default comes before the range, the
// maximum before the minimum.
void yPoint(VariableForm& v, const YPointLabel& label) {
    v.classes({12}).label(label.text.c_str()).floatType(true);
    v.defaultValue(0.0).maximum(999999.0).minimum(-999999.0);
}

// LEInputLevelManual_k_n, bound with its label kXLabels[n]: the float type's "%G" formats, then
// "8.3f"; no default.
void xPoint(VariableForm& v, const XPointLabel& label) {
    v.classes({12}).label(label.text.c_str()).floatType(true);
    v.formats("8.3f", "8.3f").maximum(100000.0).minimum(0.0);
}

// Point n's Y and X values of every table, with their labels.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, 2 * linearisation_table::kPoints> all{};
    std::size_t at = 0;
    for (std::int32_t n = 0; n < linearisation_table::kPoints; ++n) {
        const auto label = static_cast<std::size_t>(n);
        all[at++] = bindFamily(linearisation_table::pointVariables, linearisation_table::yValue(n), asVariable<yPoint>)
                        .withRow(kYLabels[label]);
        all[at++] = bindFamily(linearisation_table::pointVariables, linearisation_table::xValue(n), asVariable<xPoint>)
                        .withRow(kXLabels[label]);
    }
    return all;
}();

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::LE_InputVolume_1_0, ids::LEInputLevelManual_10_31),
});

}  // namespace

const AreaBindings kPointVariables{"items::linearisation::kPointVariables", kCalculators, kAlwaysValid, {}};

}  // namespace items::linearisation
