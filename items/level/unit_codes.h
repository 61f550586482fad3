// Unit codes a level channel offers for its converted quantity, shared by the channel's own unit
// variables and the linearisation tool's copy of the customer unit.
#pragma once

#include <array>
#include <cstdint>

#include "items/forms/enumerator.h"
#include "items/forms/text.h"
#include "items/profile/pa_unit_codes.h"

namespace items::level {

// Percent, volumes, masses, lengths (not in code order) and no unit, in the order offered.
// clang-format off
inline constexpr auto kQuantityUnits = std::to_array<Enumerator>({
    {profile::kPercent, "%"},  {1038, "l"},  {1041, "hl"}, {1034, "m3"},  {1035, "dm3"}, {1036, "cm3"}, {1043, "ft3"},
    {1048, "usgal"}, {1049, "i gal"}, {1088, "kg"}, {1092, "t"}, {1094, "lb"}, {1095, "ton"},
    {profile::kMetre, "m"},  {profile::kFoot, "ft"}, {profile::kMillimetre, "mm"}, {profile::kInch, "inch"},
    {profile::kNoUnit, ""},
});
// clang-format on

// The customer-specific unit, the profile's textual unit code: the channel's own unit text stands
// for it.
inline constexpr std::int32_t kCustomerSpecificUnit = profile::kTextualUnitCode;
inline constexpr const char* kCustomerSpecificText =
    "|en|customer spec.|de|Anwender spez.|es|especific, cli|it|specif.cliente|nl|klantspec.|fr|Spécif. client"_t;

}  // namespace items::level
