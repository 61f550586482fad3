// What the sensor and level channel variables share: the block-count guard of a channel, a range
// bound chosen by one of the channel's unit variables, the display format by the device's number of
// decimals, and the rows of enumerated members with their form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "definitions/item_ids.h"
#include "items/forms/enumerator.h"
#include "items/forms/text.h"
#include "items/forms/variable_form.h"
#include "items/profile/pa_unit_codes.h"

namespace items::channels {

// A channel's guard: the device has more blocks of the channel's kind than `threshold`. The block
// count is asked for anew at every test.
struct BlockGuard {
    std::int32_t blockCount = 0;  // the variable that counts the blocks
    std::int32_t threshold = 0;

    bool holds(VariableForm& v) const { return v.value(blockCount) > threshold; }
};

// One case of a unit selection: the bound while the unit has this code.
struct UnitCase {
    std::int32_t code = 0;
    double bound = 0.0;
};

// A bound chosen by a unit's current value: the bound of the first case whose code equals it, else
// `otherwise`. below() gives the same selection with every bound negated, for the lower end of a
// range that is symmetric about 0.
struct UnitSelection {
    std::span<const UnitCase> cases{};
    double otherwise = 0.0;
    bool negated = false;

    constexpr UnitSelection below() const {
        UnitSelection lower = *this;
        lower.negated = true;
        return lower;
    }
    double boundFor(const CDDCommonVariant& unit) const {
        for (const UnitCase& c : cases)
            if (unit == c.code) return negated ? -c.bound : c.bound;
        return negated ? -otherwise : otherwise;
    }
};

// 0.0 whatever the unit (the unit is read all the same).
inline constexpr UnitSelection kZero{};

// About 1000 m in every length unit: m, ft and inch; mm and every other code 999999.0.
inline constexpr auto kThousandMetres =
    std::to_array<UnitCase>({{profile::kMetre, 999.999}, {profile::kFoot, 3280.84}, {profile::kInch, 39370.0}});
inline constexpr UnitSelection kLength{kThousandMetres, 999999.0};

// One bound of a range that follows a unit: 0.0 while the guard fails (the unit is then not read),
// else the selection by the unit's value, read once.
inline double unitBound(VariableForm& v, const BlockGuard& guard, std::int32_t unitId, const UnitSelection& selection) {
    if (!guard.holds(v)) return 0.0;
    return selection.boundFor(v.value(unitId));
}

// Minimum then maximum, each with its own test of the guard and its own read of the unit.
inline void unitRange(VariableForm& v, const BlockGuard& guard, std::int32_t unitId, const UnitSelection& minimum,
                      const UnitSelection& maximum) {
    v.minimum(unitBound(v, guard, unitId, minimum));
    v.maximum(unitBound(v, guard, unitId, maximum));
}

// The display format of a value shown with the device's number of decimals (0-3, any other number
// two); two decimals without reading the number while the guard fails.
inline const char* decimalsFormat(VariableForm& v, const BlockGuard& guard) {
    static constexpr std::array<const char*, 4> kFormats{"11.0f", "11.1f", "11.2f", "11.3f"};
    constexpr const char* kTwoDecimals = "11.2f";
    if (!guard.holds(v)) return kTwoDecimals;
    const CDDCommonVariant& decimals = v.value(ids::RBNrOfDecimalsUpTo3);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(kFormats.size()); ++n)
        if (decimals == n) return kFormats[static_cast<std::size_t>(n)];
    return kTwoDecimals;
}

// A label that carries the channel number, one text per channel.
using NumberedLabel = std::array<text::ComposedText<64>, 10>;

// The order of the steps before a member's type: a setting puts its handling, label, help and
// classes; a reading its label, help, classes and handling. Settings are read and write unless
// marked read only; readings are read only.
enum class Access { Setting, Reading, ReadOnlySetting };

// A member's label: the channel's numbered label, else the fixed text, else the empty text alone.
inline void putLabel(VariableForm& v, const char* label, const NumberedLabel* numberedLabel) {
    if (numberedLabel != nullptr) {
        v.label((*numberedLabel)[static_cast<std::size_t>(v.instance() - 1)].c_str());
    } else if (label != nullptr) {
        v.label(label);
    } else {
        v.emptyLabel();
    }
}

inline void putHandling(VariableForm& v, bool writable) {
    if (writable) {
        v.handling({Read, Write});
    } else {
        v.handling({Read});
    }
}

// An enumerated member of a channel.
struct EnumMember {
    std::int32_t offset = 0;
    Access access = Access::Setting;
    const char* label = nullptr;
    const NumberedLabel* numberedLabel = nullptr;
    const char* help = nullptr;
    std::int32_t classCode = 11;
    std::int32_t size = 0;
    std::int32_t maxEnumIndex = 0;
    std::optional<std::int32_t> defaultValue{};
    std::span<const Enumerator> enumerators{};
};

inline void enumeration(VariableForm& v, const EnumMember& m) {
    if (m.access == Access::Reading) {
        putLabel(v, m.label, m.numberedLabel);
        if (m.help != nullptr) v.help(m.help);
        v.classes({m.classCode});
        putHandling(v, false);
    } else {
        putHandling(v, m.access == Access::Setting);
        putLabel(v, m.label, m.numberedLabel);
        if (m.help != nullptr) v.help(m.help);
        v.classes({m.classCode});
    }
    v.enumType(m.size, m.maxEnumIndex);
    if (m.defaultValue) v.defaultValue(*m.defaultValue);
    enumerators(v, m.enumerators);
}

}  // namespace items::channels
