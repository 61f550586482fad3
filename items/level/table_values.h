// Values of a level channel's linearisation variables, which more than one area writes or compares:
// the linearisation types (LELinearisation_k), the table edit modes (LEEdit_k, also offered by the
// linearisation tool's copy) and the table states (LEStatusTable_k). The enumerator rows of the
// channel's variables (items/level/channel_variables.cpp) give each its text.
#pragma once

#include <array>
#include <cstdint>

namespace items::level::table_values {

// LELinearisation_k, in the order offered.
inline constexpr std::int32_t kLinearisationNone = 0;
inline constexpr std::int32_t kLinearisationLinear = 1;
inline constexpr std::int32_t kLinearisationHorizontalCylinder = 20;
inline constexpr std::int32_t kLinearisationSphere = 3;
inline constexpr std::int32_t kLinearisationPyramidBottom = 4;
inline constexpr std::int32_t kLinearisationConicalBottom = 5;
inline constexpr std::int32_t kLinearisationAngledBottom = 6;
inline constexpr std::int32_t kLinearisationByTable = 7;

// The tank shapes that have a diameter, in the order the rules compare them.
inline constexpr std::array<std::int32_t, 2> kHorizontalCylinderOrSphere = {kLinearisationHorizontalCylinder,
                                                                            kLinearisationSphere};

// LEEdit_k: read the table from the device, enter it by hand, semi-automatic, delete it.
inline constexpr std::int32_t kEditRead = 0;
inline constexpr std::int32_t kEditManual = 240;
inline constexpr std::int32_t kEditSemiAutomatic = 241;
inline constexpr std::int32_t kEditDelete = 3;

// LEStatusTable_k.
inline constexpr std::int32_t kTableEnabled = 0;
inline constexpr std::int32_t kTableDisabled = 1;

}  // namespace items::level::table_values
