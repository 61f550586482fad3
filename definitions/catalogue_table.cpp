// The item catalogue: every item the module defines, in ascending ID order.
//
// How to read it: single items are rows {ID, kind, name, variable type, class mask, data category}
// (type and mask for variables only; the category where it is not ordinary). A family is declared
// once: a `Family` {first ID, stride, count} gives its instances, and its member rows {offset, kind,
// name, type, mask, category} give what every instance holds,
// instance k's member at offset o having the ID first + stride(k - 1) + o. In a member's name `{..}`
// counts the instances, starting from the number it holds and keeping its digits: "AI_{01}_st_rev"
// is AI_01_st_rev, AI_02_st_rev .. AI_20_st_rev; "LEEmptyValue_{1}" is LEEmptyValue_1 ..
// LEEmptyValue_10. A family with `Points` repeats each member within an instance, `[..]` counting
// the repetitions the same way. grep a name without its number to find its row and its family;
// `dtm-host show NAME|ID` shows any one item. definitions/catalogue/declarations.h expands the
// declarations into the table at compile time.
#include "definitions/catalogue.h"

#include <span>

#include "definitions/catalogue/declarations.h"
#include "definitions/family.h"

namespace {

using catalogue::declarations::FamilyRows;
using catalogue::declarations::Item;
using catalogue::declarations::Member;
using catalogue::declarations::Points;
using K = catalogue::Kind;
using C = catalogue::DataCategory;

// --- Generator items, dummies and the module's header name ---------------------------------------

constexpr Item kGeneratorItems[] = {
    {1, K::Variable, "__LWR__phys_device_man_id", 2, 0x4000},
    {2, K::Command, "read__LWR__phys_device_man_id"},
    {3, K::Variable, "__LWR__device_man_id", 2, 0x1000},
    {4, K::Variable, "__LWR__phys_device_id", 7, 0x4000},
    {5, K::Command, "read__LWR__phys_device_id"},
    {6, K::Variable, "__LWR__DD_device_id", 4, 0x1000},
    {7, K::Variable, "__LWR__phys_software_rev", 7, 0x4000},
    {8, K::Command, "read__LWR__software_rev"},
    {9, K::Variable, "__LWR__software_rev", 4, 0x1000},
    {10, K::Variable, "__LWR__dummy__8bit", 3, 0x4000},
    {11, K::Variable, "__LWR__dummy__16bit", 3, 0x4000},
    {12, K::Variable, "__LWR__dummy__32bit", 3, 0x4000},
    {13, K::Variable, "__LWR__phys_profile_rev", 2, 0x4000},
    {14, K::Command, "read__LWR__profile_rev"},
    {15, K::Variable, "__LWR__profile_rev", 4, 0x1000},
    {16, K::Variable, "__LWR__ident_number", 4, 0x1000},
    {17, K::Variable, "dummy_1_byte", 3, 0x4000},
    {18, K::Variable, "dummy_2_bytes", 3, 0x4000},
    {19, K::Variable, "dummy_4_bytes", 0, 0x4000},
    {20, K::Variable, "dummy_8_bytes", 7, 0x4000},
    {21, K::Variable, "DeviceNameLocal", 4, 0x1000},
};

// --- Profile menus and the profile physical block ------------------------------------------------

constexpr Item kProfileItems[] = {
    {22, K::Menu, "MenuProfile"},
    {23, K::Menu, "profile_Tab_Output"},
    {24, K::Menu, "profile_Tab_s_ident"},
    {25, K::Menu, "profile_Tab_s_ident_opunit"},
    {26, K::Menu, "profile_Tab_s_ident_device"},
    {27, K::Block, "profile_phys_block"},
    {28, K::Variable, "profile_phys_st_rev", 3, 0x4000},
    {29, K::Command, "read_profile_phys_st_rev"},
    {30, K::Variable, "profile_phys_tag_desc", 7, 0x4000},
    {31, K::Command, "read_profile_phys_tag_desc"},
    {32, K::Command, "write_profile_phys_tag_desc"},
    {33, K::Variable, "profile_phys_target_mode", 4, 0x4000},
    {34, K::Command, "read_profile_phys_target_mode"},
    {35, K::Command, "write_profile_phys_target_mode"},
    {36, K::Variable, "profile_phys_actual_mode", 4, 0x4200},
    {37, K::Command, "read_profile_phys_mode"},
    {38, K::Variable, "profile_phys_software_rev", 7, 0x4000},
    {39, K::Command, "read_profile_phys_software_rev"},
    {40, K::Variable, "profile_phys_hardware_rev", 7, 0x4000},
    {41, K::Command, "read_profile_phys_hardware_rev"},
    {42, K::Variable, "profile_phys_device_man_id", 4, 0x4000},
    {43, K::Command, "read_profile_phys_device_man_id"},
    {44, K::Variable, "profile_phys_device_id", 7, 0x4000},
    {45, K::Command, "read_profile_phys_device_id"},
    {46, K::Variable, "profile_phys_device_ser_num", 7, 0x4000},
    {47, K::Command, "read_profile_phys_device_ser_num"},
    {48, K::Variable, "profile_phys_write_locking", 3, 0x4000},
    {49, K::Command, "read_profile_phys_write_locking"},
    {50, K::Command, "write_profile_phys_write_locking"},
    {51, K::Variable, "profile_phys_factory_reset", 3, 0x4000},
    {52, K::Command, "read_profile_phys_factory_reset"},
    {53, K::Command, "write_profile_phys_factory_reset"},
    {54, K::Variable, "profile_phys_descriptor", 7, 0x4000},
    {55, K::Command, "read_profile_phys_descriptor"},
    {56, K::Command, "write_profile_phys_descriptor"},
    {57, K::Variable, "profile_phys_ident_number", 4, 0x4000},
    {58, K::Command, "read_profile_phys_ident_number"},
    {59, K::Command, "write_profile_phys_ident_number"},
};

// --- Analog-input blocks -------------------------------------------------------------------------

// Analog-input blocks 01 to 20.
constexpr Family kAnalogInputBlock{.first = 60, .stride = 80, .count = 20};
// The offsets run 0 to 79 without a gap, so one block fills the stride of 80 exactly and the
// family takes IDs 60 to 1659, with meth_Dummy at 1660 next. Traced: AI_02_out_value is 60 + 80 *
// 1 + 11 = 151. A further member at offset 80 would land on the next block's block_AI item and
// stop the compile as a duplicate ID, so a longer block needs a wider stride and moves the items
// behind it. The limits at 39 to 50 and the alarms at 51 to 62 go in groups of three, ordered
// hi_hi, hi, lo, lo_lo.
constexpr Member kAnalogInputBlockMembers[] = {
    {0, K::Block, "block_AI_{01}"},
    {1, K::Variable, "AI_{01}_st_rev", 3, 0x4000},
    {2, K::Command, "read_AI_{01}_st_rev"},
    {3, K::Variable, "AI_{01}_tag_desc", 7, 0x4000},
    {4, K::Command, "read_AI_{01}_tag_desc"},
    {5, K::Command, "write_AI_{01}_tag_desc"},
    {6, K::Variable, "AI_{01}_target_mode", 4, 0x4000},
    {7, K::Command, "read_AI_{01}_target_mode"},
    {8, K::Command, "write_AI_{01}_target_mode"},
    {9, K::Variable, "AI_{01}_actual_mode", 4, 0x4200},
    {10, K::Command, "read_AI_{01}_mode"},
    {11, K::Variable, "AI_{01}_out_value", 0, 0x8200},
    {12, K::Variable, "AI_{01}_out_status", 3, 0x8200},
    {13, K::Command, "read_AI_{01}_out"},
    {14, K::Command, "write_AI_{01}_out"},
    {15, K::Variable, "AI_{01}_pv_scale_upper_range_value", 0, 0x4000},
    {16, K::Variable, "AI_{01}_pv_scale_lower_range_value", 0, 0x4000},
    {17, K::Command, "read_AI_{01}_pv_scale"},
    {18, K::Command, "write_AI_{01}_pv_scale"},
    {19, K::Variable, "AI_{01}_out_scale_at_100_percent", 0, 0x4000},
    {20, K::Variable, "AI_{01}_out_scale_at_0_percent", 0, 0x4000},
    {21, K::Variable, "AI_{01}_out_scale_unit", 3, 0x4000},
    {22, K::Variable, "AI_{01}_out_scale_decimalpoint", 2, 0x4000},
    {23, K::Command, "read_AI_{01}_out_scale"},
    {24, K::Command, "write_AI_{01}_out_scale"},
    {25, K::Variable, "AI_{01}_pv_ftime", 0, 0x4000},
    {26, K::Command, "read_AI_{01}_pv_ftime"},
    {27, K::Command, "write_AI_{01}_pv_ftime"},
    {28, K::Variable, "AI_{01}_FSafeType", 4, 0x4000},
    {29, K::Command, "read_AI_{01}_FSafeType"},
    {30, K::Command, "write_AI_{01}_FSafeType"},
    {31, K::Variable, "AI_{01}_FSafeValue", 0, 0x4000},
    {32, K::Command, "read_AI_{01}_FSafeValue"},
    {33, K::Command, "write_AI_{01}_FSafeValue"},
    {34, K::Menu, "Tab_AI_{01}_FSafe"},
    {35, K::Variable, "AI_{01}_alarm_hys", 0, 0x4000},
    {36, K::Command, "read_AI_{01}_alarm_hys"},
    {37, K::Command, "write_AI_{01}_alarm_hys"},
    {38, K::Method, "method_check_AI_{01}_alarm_hys"},
    {39, K::Variable, "AI_{01}_hi_hi_lim", 0, 0x4000},
    {40, K::Command, "read_AI_{01}_hi_hi_lim"},
    {41, K::Command, "write_AI_{01}_hi_hi_lim"},
    {42, K::Variable, "AI_{01}_hi_lim", 0, 0x4000},
    {43, K::Command, "read_AI_{01}_hi_lim"},
    {44, K::Command, "write_AI_{01}_hi_lim"},
    {45, K::Variable, "AI_{01}_lo_lim", 0, 0x4000},
    {46, K::Command, "read_AI_{01}_lo_lim"},
    {47, K::Command, "write_AI_{01}_lo_lim"},
    {48, K::Variable, "AI_{01}_lo_lo_lim", 0, 0x4000},
    {49, K::Command, "read_AI_{01}_lo_lo_lim"},
    {50, K::Command, "write_AI_{01}_lo_lo_lim"},
    {51, K::Variable, "AI_{01}_hi_hi_alm_state", 4, 0x4200},
    {52, K::Variable, "AI_{01}_hi_hi_alm_value", 0, 0x4200},
    {53, K::Command, "read_AI_{01}_hi_hi_alm"},
    {54, K::Variable, "AI_{01}_hi_alm_state", 4, 0x4200},
    {55, K::Variable, "AI_{01}_hi_alm_value", 0, 0x4200},
    {56, K::Command, "read_AI_{01}_hi_alm"},
    {57, K::Variable, "AI_{01}_lo_alm_state", 4, 0x4200},
    {58, K::Variable, "AI_{01}_lo_alm_value", 0, 0x4200},
    {59, K::Command, "read_AI_{01}_lo_alm"},
    {60, K::Variable, "AI_{01}_lo_lo_alm_state", 4, 0x4200},
    {61, K::Variable, "AI_{01}_lo_lo_alm_value", 0, 0x4200},
    {62, K::Command, "read_AI_{01}_lo_lo_alm"},
    {63, K::Variable, "AI_{01}_simulate_value", 0, 0x4800},
    {64, K::Variable, "AI_{01}_simulate_status", 3, 0x4800},
    {65, K::Variable, "AI_{01}_simulation_enabled", 4, 0x4000},
    {66, K::Command, "read_AI_{01}_simulate"},
    {67, K::Command, "write_AI_{01}_simulate"},
    {68, K::Refresh, "AI_{01}_REFRESH_st_rev"},
    {69, K::Menu, "MenuAI_{01}"},
    {70, K::Menu, "Menu_AI_{01}_simulation"},
    {71, K::Menu, "Menu_AI_{01}_simulation_for_online"},
    {72, K::Menu, "Menu_AI_{01}_diagnostics"},
    {73, K::Menu, "Menu_AI_{01}_alarm"},
    {74, K::Menu, "Menu_AI_{01}_alarm_hi_hi"},
    {75, K::Menu, "Menu_AI_{01}_alarm_hi"},
    {76, K::Menu, "Menu_AI_{01}_alarm_lo"},
    {77, K::Menu, "Menu_AI_{01}_alarm_lo_lo"},
    {78, K::Menu, "Menu_AI_{01}_pv_scale"},
    {79, K::Menu, "Tab_AI_{01}_limits"},
};

// --- Dummy method and the diagnosis menus --------------------------------------------------------

constexpr Item kDiagnosisMenus[] = {
    {1660, K::Method, "meth_Dummy"},
    {1661, K::Menu, "MenuDiagnosticsGeneral"},
    {1662, K::Menu, "MenuDiagnosticsAlarm"},
    {1663, K::Menu, "DTM_HeaderDummy"},
};

// --- GSD parameters of the bus interface ---------------------------------------------------------

constexpr Item kGsdParameters[] = {
    {1664, K::Variable, "_LWRGSD_SIFlag", 2, 0x1000, C::GsdParameter},
    {1665, K::Variable, "_LWRGSD_SlaveType", 2, 0x1000, C::GsdParameter},
    {1666, K::Variable, "_LWRGSD_Max_Diag_Data_Len", 2, 0x1000, C::GsdParameter},
    {1667, K::Variable, "_LWRGSD_Max_Alarm_Len", 2, 0x1000, C::GsdParameter},
    {1668, K::Variable, "_LWRGSD_Max_Channel_Data_Len", 2, 0x1000, C::GsdParameter},
    {1669, K::Variable, "_LWRGSD_Diag_Upd_Delay", 2, 0x1000, C::GsdParameter},
    {1670, K::Variable, "_LWRGSD_Alarm_Mode", 2, 0x1000, C::GsdParameter},
    {1671, K::Variable, "_LWRGSD_Add_SI_Flag", 2, 0x1000, C::GsdParameter},
    {1672, K::Variable, "_LWRGSD_C2_Timeout", 2, 0x1000, C::GsdParameter},
    {1673, K::Variable, "_LWRGSD_1_6_OctetReserverd", 7, 0x1000, C::GsdParameter},
    {1674, K::Variable, "_LWRGSD_Prm_Data_Len", 2, 0x1000, C::GsdParameter},
    {1675, K::Variable, "_LWRGSD_ParamFlags", 2, 0x1000, C::GsdParameter},
    {1676, K::Variable, "_LWRGSD_WatchDog1", 2, 0x1000, C::GsdParameter},
    {1677, K::Variable, "_LWRGSD_WatchDog2", 2, 0x1000, C::GsdParameter},
    {1678, K::Variable, "_LWRGSD_minTsdr", 2, 0x1000, C::GsdParameter},
    {1679, K::Variable, "_LWRGSD_identNumber", 2, 0x1000, C::GsdParameter},
    {1680, K::Variable, "_LWRGSD_groupIdent", 2, 0x1000, C::GsdParameter},
    {1681, K::Variable, "_LWRGSD_userPrm", 7, 0x1000, C::GsdParameter},
    {1682, K::Variable, "_LWRGSD_Modular_Station", 2, 0x1000, C::GsdParameter},
    {1683, K::Variable, "_LWRGSD_MaxModule", 2, 0x1000, C::GsdParameter},
    {1684, K::Variable, "_LWRGSD_AddTab", 7, 0x1000, C::GsdParameter},
    {1685, K::Variable, "_LWRGSD_SlaveUserData", 7, 0x1000, C::GsdParameter},
};

// GSD set-up and protection slot of channel modules 01 to 20.
constexpr Family kGsdChannelSlots{.first = 1686, .stride = 2, .count = 20};
// Two members on a stride of 2 interleave set-up and slot: channel 7 has its set-up at 1686 + 2 *
// 6 = 1698 and its slot at 1699, and the family ends at 1725, just before the menu at 1726. The
// category stands once per member, yet makeDataCategories writes it for each expanded row, so all
// 40 IDs read 3 in DataCategoryTable. Dropping it here would turn twenty items ordinary at once,
// and the compile would not object.
constexpr Member kGsdChannelSlotsMembers[] = {
    {0, K::Variable, "_LWRGSD_ChannelSetup{01}", 4, 0x1000, C::GsdParameter},
    {1, K::Variable, "_LWRGSD_ChannelProtectionSlot{01}", 2, 0x1000, C::GsdParameter},
};

// --- GSD channel-module set-up menu, then the polling of the level calibration values ------------

constexpr Item kGsdChannelModuleMenu[] = {
    {1726, K::Menu, "_LWRGSD_channel_module_setup"},
};

// Polling of the empty and full values of level channels 1 to 10.
constexpr Family kLevelValuePolling{.first = 1727, .stride = 8, .count = 10};
// The empty value's four items stand at offsets 0 to 3 and the full value's at 4 to 7 in the same
// order, so adding 4 goes from one to the other. Channel 10 starts at 1727 + 8 * 9 = 1799 and ends
// at 1806, right before the refresh relations at 1807. The counter may stand inside a name: the
// second member gives LEEmptyValue_1_DIAGNOSTICS. Its width of one digit is a minimum, so channel
// 10 is written in full as LEEmptyValue_10_DIAGNOSTICS.
constexpr Member kLevelValuePollingMembers[] = {
    {0, K::Variable, "poll_LEEmptyValue_{1}", 4, 0x1000},
    {1, K::Variable, "LEEmptyValue_{1}_DIAGNOSTICS", 0, 0x1000},
    {2, K::Variable, "CyclesForLEEmptyValue_{1}", 2, 0x1000},
    {3, K::Method, "check_poll_LEEmptyValue_{1}"},
    {4, K::Variable, "poll_LEFullValue_{1}", 4, 0x1000},
    {5, K::Variable, "LEFullValue_{1}_DIAGNOSTICS", 0, 0x1000},
    {6, K::Variable, "CyclesForLEFullValue_{1}", 2, 0x1000},
    {7, K::Method, "check_poll_LEFullValue_{1}"},
};

// --- Refresh relations of sensor, level, device and display values -------------------------------

constexpr Item kDeviceRefreshes[] = {
    {1807, K::Refresh, "USInSafetyDistance_1_refresh"},
    {1808, K::Refresh, "USInSafetyDistance_2_refresh"},
    {1809, K::Refresh, "USSimDistanceMode_refresh"},
    {1810, K::Refresh, "USSimDistanceMode_2_refresh"},
    {1811, K::Refresh, "RBActualNumberOfUSBlocks_refresh"},
    {1822, K::Refresh, "LESelectSimulationMode_1_refresh"},
    {1823, K::Refresh, "LESelectSimulationMode_2_refresh"},
    {1824, K::Refresh, "LEEdit_1_refresh"},
    {1825, K::Refresh, "LEEdit_2_refresh"},
    {1826, K::Refresh, "LESelectErrorHandling_1_refresh"},
    {1827, K::Refresh, "LESelectErrorHandling_2_refresh"},
    {1828, K::Refresh, "LESelectLimiterMode_1_refresh"},
    {1829, K::Refresh, "LESelectLimiterMode_2_refresh"},
    {1830, K::Refresh, "RBActualNumberOfLEBlocks_refresh"},
    {1831, K::Refresh, "DYFormatDisplayDecInch_1_refresh"},
    {1832, K::Refresh, "DYDisplayModeWithBargraph_1_refresh"},
    {1833, K::Refresh, "LETabNumber_1_refresh"},
    {1834, K::Refresh, "LETabNumber_2_refresh"},
    {1835, K::Refresh, "LELinearisation_1_refresh"},
    {1836, K::Refresh, "LELinearisation_2_refresh"},
};

// Refresh of the customer unit of level channels 1 to 10.
constexpr Family kCustomerUnitRefreshes{.first = 1812, .stride = 1, .count = 10};
// These ten IDs, 1812 to 1821, fill the hole that kDeviceRefreshes leaves between 1811 and 1822.
// With one member and a stride of 1, the ID is 1811 plus the channel number: channel 4 has 1815.
// The 16 in the name is plain text, since a number counts only inside braces. Changing the count
// here without changing the list around it either collides with 1822 or leaves an ID with no item,
// and both stop the compile.
constexpr Member kCustomerUnitRefreshesMembers[] = {
    {0, K::Refresh, "LECustomerUnit16_{1}_refresh"},
};

// --- Linearisation point commands of level channels 1 to 10 --------------------------------------

// Read and write of the 32 points (0 to 31) of level channels 1 to 10.
constexpr Family kLinearisationPointCommands{.first = 1837, .stride = 64, .count = 10};
// Read and write of one point lie side by side, hence a point stride of 2, and 32 points of two
// IDs make up the family stride of 64. The two numbers have to agree: with 33 points the last read
// of channel 1 would get 1837 + 64 = 1901, which is already the first read of channel 2. This
// object takes effect through the fourth field of the family's row in kFamilies; without it the
// default count of 1 would expand point 0 alone.
constexpr Points kLinearisationPointCommandsPoints{.stride = 2, .count = 32};
// The bracket kind decides which counter is meant: braces follow the channel and square brackets
// the point, here starting from 0. Traced for channel 2, point 5, write: 1837 + 64 + 2 * 5 + 1 =
// 1912, named write_XY_LE_Input_2_5. The point counter is one digit wide, so points run _0, _9,
// _10 up to _31 with no leading zero. Channel 10 ends at 1837 + 576 + 63 = 2476, directly before
// the point arrays.
constexpr Member kLinearisationPointCommandsMembers[] = {
    {0, K::Command, "read_XY_LE_Input_{1}_[0]"},
    {1, K::Command, "write_XY_LE_Input_{1}_[0]"},
};

// --- Linearisation point arrays, X and Y of tables 00 to 09 --------------------------------------

// X and Y point arrays of tables 00 to 09.
constexpr Family kLinearisationPointArrays{.first = 2477, .stride = 2, .count = 10};
// Just the number in braces counts; the closing _00 is fixed text and stays the same in all ten
// tables. Counting from 00 puts the table number one below the instance: instance 10 is table 09,
// with XValue_09_00 at 2477 + 2 * 9 = 2495 and YValue_09_00 at 2496. X therefore has the odd IDs
// and Y the even ones. The braces hold two digits, so single-digit tables keep their leading zero.
constexpr Member kLinearisationPointArraysMembers[] = {
    {0, K::ItemArray, "XValue_{00}_00"},
    {1, K::ItemArray, "YValue_{00}_00"},
};

// --- Linearisation point values (volume, then level) of level channels 1 to 10 -------------------

// Volume and level of the 32 points (0 to 31) of level channels 1 to 10.
constexpr Family kLinearisationPointValues{.first = 2497, .stride = 64, .count = 10};
// The same geometry as the point commands: two IDs per point, 32 points, 64 IDs per channel.
// Because both families share channel stride, point stride and count, the distance between a
// point's command and its value is constant, 2497 - 1837 = 660. Changing the point count or stride
// in one family alone breaks that relation even where the IDs could be made to fit again.
constexpr Points kLinearisationPointValuesPoints{.stride = 2, .count = 32};
// Volume comes first and level second within each point. Traced for channel 3, point 31, level:
// 2497 + 128 + 62 + 1 = 2688, named LEInputLevelManual_3_31. Subtracting 660 gives 2028, the write
// command of the same channel and point; a volume less 660 gives the read command. The point
// number is what separates these names from the channel's own LEInputLevelManual_3 in
// kLevelChannelVariablesMembers, and the volume name here also has an underscore after LE that the
// channel's LEInputVolume lacks.
constexpr Member kLinearisationPointValuesMembers[] = {
    {0, K::Variable, "LE_InputVolume_{1}_[0]", 0, 0x1000},
    {1, K::Variable, "LEInputLevelManual_{1}_[0]", 0, 0x1000},
};

// --- Linearisation collections -------------------------------------------------------------------

constexpr Item kLinearisationCollectionItems[] = {
    {3137, K::Collection, "LinearisationTables"},
    {3138, K::Collection, "LinearisationMethods"},
    {3139, K::Collection, "LinearisationVariables"},
    {3140, K::Collection, "LinearisationMenus"},
};

// Collections of tables 00 to 09.
constexpr Family kLinearisationCollections{.first = 3141, .stride = 6, .count = 10};
// clang-format off
constexpr Member kLinearisationCollectionsMembers[] = {
    {0, K::Collection, "LinearisationArray_{00}"},
    {1, K::Collection, "LinearisationMethods_{00}"},
    {2, K::Collection, "LinearisationVariables_{00}"},
    {3, K::Collection, "LinearisationMenu_{00}"},
    {4, K::Collection, "LinearisationMethods_{00}_00"},
    {5, K::Collection, "LinearisationVariables_{00}_00"},
};
// clang-format on

// --- Linearisation tool interface variables, seven per table, then the common ones ---------------

constexpr Item kLinearisationToolItems[] = {
    {3271, K::Variable, "DeviceKind", 4, 0x1000},
    {3272, K::Variable, "TableDisplayType", 4, 0x1000},
    {3273, K::Variable, "DifferentialUnitMap", 4, 0x1000},
    {3274, K::Variable, "LinMode_00", 4, 0x1000},
    {3275, K::Variable, "LinTable1", 3, 0x1000},
    {3276, K::Variable, "DDTofDeviceType_LOCAL", 7, 0x1000},
    {3277, K::Variable, "DDTofDeviceVersion_LOCAL", 7, 0x1000},
    {3278, K::Variable, "DDTofDeviceNameShort_LOCAL", 7, 0x1000},
    {3279, K::Variable, "DDTofDeviceNameLong_LOCAL", 7, 0x1000},
    {3280, K::Variable, "DDTofDeviceBlockLE_LOCAL", 7, 0x1000},
};

// Tool interface variables of tables 00 to 09 (table 00 belongs to level channel 1).
constexpr Family kLinearisationToolVariables{.first = 3201, .stride = 7, .count = 10};
// clang-format off
constexpr Member kLinearisationToolVariablesMembers[] = {
    {0, K::Variable, "StatusCallback_{00}", 4, 0x1000},
    {1, K::Variable, "ProgressCallback_{00}", 2, 0x1000},
    {2, K::Variable, "LinTypeX_{00}", 0, 0x1000},
    {3, K::Variable, "LinTypeY_{00}", 0, 0x1000},
    {4, K::Variable, "LinTankList_{00}", 4, 0x1000},
    {5, K::Variable, "LECustomerUnit16_{1}_LOCAL", 4, 0x1000},
    {6, K::Variable, "TofDeviceChannel{1}", 2, 0x1000},
};
// clang-format on

// --- Linearisation table methods: read, abort write, write ---------------------------------------

// Read, abort-write and write methods of tables 00 to 09.
constexpr Family kLinearisationTableMethods{.first = 3281, .stride = 3, .count = 10};
// Each table takes three neighbouring IDs. Table 04 is instance 5, so it starts at 3281 + 3 * 4 =
// 3293, with the abort method at 3294 and the write method at 3295. Code that works from a table
// number must use that number itself as the multiplier, whereas Family::id counts instances from 1
// and so needs the table number plus one. The last ID is 3310, right before the menus.
constexpr Member kLinearisationTableMethodsMembers[] = {
    {0, K::Method, "ReadTableFromDevice_{00}"},
    {1, K::Method, "abort_WriteTableToDevice_{00}"},
    {2, K::Method, "WriteTableToDevice_{00}"},
};

// --- Linearisation menus -------------------------------------------------------------------------

// Menus of tables 00 to 09.
constexpr Family kLinearisationMenus{.first = 3311, .stride = 1, .count = 10};
// The fixed _00 at the end is what keeps these menus apart from the collections
// LinearisationMenu_00 to LinearisationMenu_09, which have the same stem. The expansion compares
// IDs when it looks for duplicates and does not compare names, so a name that has to be unique
// must be kept so by hand. Table 09 has 3311 + 9 = 3320, the ID before the device block commands
// start again at 3321.
constexpr Member kLinearisationMenusMembers[] = {
    {0, K::Menu, "LinearisationMenu_{00}_00"},
};

// --- Device block commands -----------------------------------------------------------------------

constexpr Item kDeviceBlockCommands[] = {
    {3321, K::Command, "read_RBDeviceName"},
    {3322, K::Command, "write_RBDeviceName"},
    {3323, K::Command, "read_RBDeviceFamily"},
    {3324, K::Command, "write_RBDeviceFamily"},
    {3325, K::Command, "read_RBOrderCode"},
    {3326, K::Command, "write_RBOrderCode"},
    {3327, K::Command, "read_RBSerienNr"},
    {3328, K::Command, "write_RBSerienNr"},
    {3329, K::Command, "read_RBSWVersion"},
    {3330, K::Command, "read_RBProductionData"},
    {3331, K::Command, "write_RBProductionData"},
    {3332, K::Command, "read_RBDeviceRevision"},
    {3333, K::Command, "write_RBDeviceRevision"},
    {3334, K::Command, "read_RBDeviceTag"},
    {3335, K::Command, "write_RBDeviceTag"},
    {3336, K::Command, "read_RBDistanceUnit16"},
    {3337, K::Command, "write_RBDistanceUnit16"},
    {3338, K::Command, "read_RBTemperatureUnit16"},
    {3339, K::Command, "write_RBTemperatureUnit16"},
    {3340, K::Command, "read_RBNrOfDecimalsUpTo3"},
    {3341, K::Command, "write_RBNrOfDecimalsUpTo3"},
    {3342, K::Command, "read_RBStatusLocking"},
    {3343, K::Command, "read_RBLockingCode"},
    {3344, K::Command, "write_RBLockingCode"},
    {3345, K::Command, "read_RBKeyLockingStatus"},
    {3346, K::Command, "read_RBResetCode"},
    {3347, K::Command, "write_RBResetCode"},
    {3348, K::Command, "read_RBOpHourCounter_h"},
    {3349, K::Command, "read_RBUpTimeStr"},
    {3350, K::Command, "read_RBClearErrorList"},
    {3351, K::Command, "write_RBClearErrorList"},
    {3352, K::Command, "read_RBBuildNumber"},
    {3353, K::Command, "read_RBDD_REV"},
    {3374, K::Command, "read_RBGlobalStRev"},
    {3375, K::Command, "read_RBCopyLevelSrc"},
    {3376, K::Command, "write_RBCopyLevelSrc"},
    {3377, K::Command, "read_RBCopyLevelDest"},
    {3378, K::Command, "write_RBCopyLevelDest"},
    {3379, K::Command, "read_RBStartCopyLevel"},
    {3380, K::Command, "write_RBStartCopyLevel"},
    {3381, K::Command, "read_RBCopySensorSrc"},
    {3382, K::Command, "write_RBCopySensorSrc"},
    {3383, K::Command, "read_RBCopySensorDest"},
    {3384, K::Command, "write_RBCopySensorDest"},
    {3385, K::Command, "read_RBStartCopySensor"},
    {3386, K::Command, "write_RBStartCopySensor"},
    {3387, K::Command, "read_RBMajorSWVersion"},
    {3388, K::Command, "write_RBMajorSWVersion"},
    {3389, K::Command, "read_RBMinorSWVersion"},
    {3390, K::Command, "write_RBMinorSWVersion"},
    {3391, K::Command, "read_RBAddSWVersion"},
    {3392, K::Command, "write_RBAddSWVersion"},
    {3393, K::Command, "read_RBuCSWVersion"},
    {3394, K::Command, "read_RBuCMainSWVersion"},
    {3395, K::Command, "read_RBuCMajorSWVersion"},
    {3396, K::Command, "read_RBuCMinorSWVersion"},
    {3397, K::Command, "read_RBuCAddSWVersion"},
    {3398, K::Command, "read_RBDSPSWVersion"},
    {3399, K::Command, "read_RBDSPMainSWVersion"},
    {3400, K::Command, "read_RBDSPMajorSWVersion"},
    {3401, K::Command, "read_RBDSPMinorSWVersion"},
    {3402, K::Command, "read_RBDSPAddSWVersion"},
    {3403, K::Command, "read_RBDisplaySWVersion"},
    {3404, K::Command, "read_RBDisplayMainSWVersion"},
    {3405, K::Command, "read_RBDisplayMajorSWVersion"},
    {3406, K::Command, "read_RBDisplayMinorSWVersion"},
    {3407, K::Command, "read_RBDisplayAddSWVersion"},
    {3440, K::Command, "read_RBOpHoursCounter_sec"},
    {3441, K::Command, "read_RBUpTime_sec"},
    {3442, K::Command, "read_RBDeviceStartUpFlags"},
    {3443, K::Command, "write_RBDeviceStartUpFlags"},
    {3444, K::Command, "read_RBSyncGSMModem"},
    {3445, K::Command, "write_RBSyncGSMModem"},
    {3446, K::Command, "read_RBMaxNumberOfUSBlocks"},
    {3447, K::Command, "write_RBMaxNumberOfUSBlocks"},
    {3448, K::Command, "read_RBActualNumberOfUSBlocks"},
    {3449, K::Command, "read_RBMaxNumberOfSYBlocks"},
    {3450, K::Command, "write_RBMaxNumberOfSYBlocks"},
    {3451, K::Command, "read_RBActualNumberOfSYBlocks"},
    {3452, K::Command, "read_RBMaxNumberOfLEBlocks"},
    {3453, K::Command, "write_RBMaxNumberOfLEBlocks"},
    {3454, K::Command, "read_RBActualNumberOfLEBlocks"},
    {3455, K::Command, "read_RBMaxNumberOfDYBlocks"},
    {3456, K::Command, "write_RBMaxNumberOfDYBlocks"},
    {3457, K::Command, "read_RBActualNumberOfDYBlocks"},
    {3458, K::Command, "read_RBMaxNumberOfAIBlocks"},
    {3459, K::Command, "write_RBMaxNumberOfAIBlocks"},
    {3460, K::Command, "read_RBActualNumberOfAIBlocks"},
    {3461, K::Command, "read_RBLSCopyLevel"},
    {3462, K::Command, "write_RBLSCopyLevel"},
    {3463, K::Command, "read_RBLSCopySensor"},
    {3464, K::Command, "write_RBLSCopySensor"},
    {3465, K::Command, "read_RBVAOpModeLevel"},
    {3466, K::Command, "write_RBVAOpModeLevel"},
    {3467, K::Command, "read_RBVAStandard"},
    {3468, K::Command, "write_RBVAStandard"},
    {3469, K::Command, "read_RBVAService"},
    {3470, K::Command, "write_RBVAService"},
    {3471, K::Command, "read_RBVARTCNotAvailable"},
    {3472, K::Command, "write_RBVARTCNotAvailable"},
    {3473, K::Command, "read_RBVARTCAvailable"},
    {3474, K::Command, "write_RBVARTCAvailable"},
    {3475, K::Command, "read_RBChannel"},
    {3476, K::Command, "read_RBNrNVQueueEntry"},
    {3477, K::Command, "read_RBHARTDeviceType"},
    {3478, K::Command, "write_RBHARTDeviceType"},
    {3479, K::Command, "read_RBHARTUniversalRevision"},
    {3480, K::Command, "write_RBHARTUniversalRevision"},
    {3481, K::Command, "read_RBHARTFlags"},
    {3482, K::Command, "write_RBHARTFlags"},
    {3483, K::Command, "read_RBHARTDeviceID"},
    {3484, K::Command, "write_RBHARTDeviceID"},
    {3485, K::Command, "read_RBHARTTranducerSerialNum"},
    {3486, K::Command, "write_RBHARTTranducerSerialNum"},
    {3487, K::Command, "read_RBHARTPrivLableDistribut"},
    {3488, K::Command, "write_RBHARTPrivLableDistribut"},
    {3489, K::Command, "read_RBHARTFinalAssemblyNumber"},
    {3490, K::Command, "write_RBHARTFinalAssemblyNumber"},
    {3491, K::Command, "read_RBHARTManufacturerIDCode"},
    {3492, K::Command, "write_RBHARTManufacturerIDCode"},
    {3493, K::Command, "read_RBDownloadMode"},
    {3494, K::Command, "write_RBDownloadMode"},
    {3495, K::Command, "read_RBActualNumberOfCOBlocks"},
    {3496, K::Command, "read_RBActualNumberOfXTBlocks"},
    {3497, K::Command, "read_RBActualNumberOfBIBlocks"},
    {3498, K::Command, "read_RBActualNumberOfSVBlocks"},
    {3499, K::Command, "read_RBActualNumberOfAVBlocks"},
    {3500, K::Command, "read_RBActualNumberOfSXBlocks"},
    {3501, K::Command, "read_RBActualNumberOfAXBlocks"},
    {3502, K::Command, "read_RBDeviceTag23"},
    {3503, K::Command, "write_RBDeviceTag23"},
    {3504, K::Command, "read_RBOrderCode23"},
    {3505, K::Command, "write_RBOrderCode23"},
    {3506, K::Command, "read_RBDeviceBusAddress"},
    {3507, K::Command, "read_RBPAProfileRevision"},
    {3508, K::Command, "read_RBIdentNumber"},
    {3509, K::Command, "read_RBIdentNumberSelector"},
    {3510, K::Command, "write_RBIdentNumberSelector"},
};

// Reads of the ten actual errors.
constexpr Family kActualErrorReads{.first = 3354, .stride = 1, .count = 10};
// Fills 3354 to 3363, the first half of the twenty IDs that kDeviceBlockCommands skips between
// 3353 and 3374. The counter follows the name with no separator, so the last one is
// read_RBActualError10 at 3363. The variables of the same errors are laid out alike from 8097:
// error 3 is read at 3356 and its variable is 8099, a constant distance of 4743.
constexpr Member kActualErrorReadsMembers[] = {
    {0, K::Command, "read_RBActualError{1}"},
};

// Reads of the ten last errors.
constexpr Family kLastErrorReads{.first = 3364, .stride = 1, .count = 10};
// The second half of the hole in kDeviceBlockCommands, 3364 to 3373, with read_RBGlobalStRev
// following at 3374. A last error's read is ten above the actual error's read of the same number:
// error 3 has 3366 against 3356. The variables keep the same ten between the two families, so the
// distance of 4743 from read to variable holds here as well, for instance 3366 and 8109.
constexpr Member kLastErrorReadsMembers[] = {
    {0, K::Command, "read_RBLastError{1}"},
};

// Cards 1 to 8: name, serial number, hardware version and revision.
constexpr Family kCardCommands{.first = 3408, .stride = 4, .count = 8};
// The card number sits in the middle of the name, which the expansion handles like any other
// position: card 3's hardware version is read_RBCard3HardwareVersion at 3408 + 4 * 2 + 2 = 3418.
// The eight cards end at 3439 and the single commands resume at 3440. Offsets and stride match
// kCardsMembers, so a card's variable is its read command plus 4709, here 8127. Keep both lists in
// the same order if a member is ever added.
constexpr Member kCardCommandsMembers[] = {
    {0, K::Command, "read_RBCard{1}Name"},
    {1, K::Command, "read_RBCard{1}SerialNo"},
    {2, K::Command, "read_RBCard{1}HardwareVersion"},
    {3, K::Command, "read_RBCard{1}HardwareRevision"},
};

// --- Display block commands ----------------------------------------------------------------------

constexpr Item kDisplayBlockCommands[] = {
    {3511, K::Command, "read_DYBlockTag_1"},
    {3512, K::Command, "write_DYBlockTag_1"},
    {3513, K::Command, "read_DYProfile_1"},
    {3514, K::Command, "read_DYProfileRevision_1"},
    {3515, K::Command, "read_DYStRev_1"},
    {3516, K::Command, "read_DYTagDesc_1"},
    {3517, K::Command, "write_DYTagDesc_1"},
    {3518, K::Command, "read_DYLanguage_1"},
    {3519, K::Command, "write_DYLanguage_1"},
    {3520, K::Command, "read_DYBackToHome_1"},
    {3521, K::Command, "write_DYBackToHome_1"},
    {3522, K::Command, "read_DYFormatDisplayDecInch_1"},
    {3523, K::Command, "write_DYFormatDisplayDecInch_1"},
    {3524, K::Command, "read_DYSeparationCharacter_1"},
    {3525, K::Command, "write_DYSeparationCharacter_1"},
    {3526, K::Command, "read_DYDisplayModeWithBargraph_1"},
    {3527, K::Command, "write_DYDisplayModeWithBargraph_1"},
    {3528, K::Command, "read_DYChangeTime_1"},
    {3529, K::Command, "write_DYChangeTime_1"},
    {3530, K::Command, "read_DYKeyboardState_1"},
    {3531, K::Command, "read_DYResetBlock_1"},
    {3532, K::Command, "write_DYResetBlock_1"},
    {3533, K::Command, "read_DYLabelText_1"},
    {3534, K::Command, "write_DYLabelText_1"},
    {3575, K::Command, "read_DYLSBlockInput_1"},
    {3576, K::Command, "write_DYLSBlockInput_1"},
    {3577, K::Command, "read_DYLSDisplayMode_1"},
    {3578, K::Command, "write_DYLSDisplayMode_1"},
    {3579, K::Command, "read_DYVAStandard_1"},
    {3580, K::Command, "write_DYVAStandard_1"},
    {3581, K::Command, "read_DYVAService_1"},
    {3582, K::Command, "write_DYVAService_1"},
    {3583, K::Command, "read_DYVASepCharactor_1"},
    {3584, K::Command, "write_DYVASepCharactor_1"},
    {3585, K::Command, "read_DYVAInput1_1"},
    {3586, K::Command, "write_DYVAInput1_1"},
    {3587, K::Command, "read_DYVAInput2_1"},
    {3588, K::Command, "write_DYVAInput2_1"},
    {3589, K::Command, "read_DYVAInput3to6_1"},
    {3590, K::Command, "write_DYVAInput3to6_1"},
    {3591, K::Command, "read_DYVAInput7to10_1"},
    {3592, K::Command, "write_DYVAInput7to10_1"},
    {3593, K::Command, "read_DYVAChangeTime_1"},
    {3594, K::Command, "write_DYVAChangeTime_1"},
    {3595, K::Command, "read_DYLSLanguages_1"},
    {3596, K::Command, "write_DYLSLanguages_1"},
};

// Display inputs 1 to 10: source and text.
constexpr Family kDisplayInputCommands{.first = 3535, .stride = 4, .count = 10};
// The counter is the input number, while the _1 at the end is fixed text for the display block's
// one instance. Input 10 begins at 3535 + 4 * 9 = 3571, and its last item is write_DYInput10Text_1
// at 3574, just before the single commands go on at 3575. The variables in kDisplayInputsMembers
// take two IDs per input and the commands four, as each variable has a read and a write here, so
// the distance between the two families grows from input to input.
constexpr Member kDisplayInputCommandsMembers[] = {
    {0, K::Command, "read_DYInput{1}Source_1"},
    {1, K::Command, "write_DYInput{1}Source_1"},
    {2, K::Command, "read_DYInput{1}Text_1"},
    {3, K::Command, "write_DYInput{1}Text_1"},
};

// --- Synchronisation block commands --------------------------------------------------------------

constexpr Item kSynchronisationBlockCommands[] = {
    {3597, K::Command, "read_SYBlockTag_1"},
    {3598, K::Command, "write_SYBlockTag_1"},
    {3599, K::Command, "read_SYProfile_1"},
    {3600, K::Command, "read_SYProfileRevision_1"},
    {3601, K::Command, "read_SYStRev_1"},
    {3602, K::Command, "read_SYTagDesc_1"},
    {3603, K::Command, "write_SYTagDesc_1"},
    {3604, K::Command, "read_SYTarget_1"},
    {3605, K::Command, "write_SYTarget_1"},
    {3606, K::Command, "read_SYActual_1"},
    {3607, K::Command, "read_SYSynchronisationDelay_ms_1"},
    {3608, K::Command, "write_SYSynchronisationDelay_ms_1"},
    {3609, K::Command, "read_SYSynchronisationAlarm_1"},
    {3610, K::Command, "write_SYSynchronisationAlarm_1"},
    {3611, K::Command, "read_SYSyncAlarmDelay_ms_1"},
    {3612, K::Command, "write_SYSyncAlarmDelay_ms_1"},
    {3613, K::Command, "read_SYResetBlock_1"},
    {3614, K::Command, "write_SYResetBlock_1"},
    {3615, K::Command, "read_SYChannel_1"},
    {3616, K::Command, "read_SYVAService_1"},
    {3617, K::Command, "write_SYVAService_1"},
};

// --- Sensor channel commands ---------------------------------------------------------------------

// Sensor channels 1 to 10.
constexpr Family kSensorChannelCommands{.first = 3618, .stride = 226, .count = 10};
// Offsets 0 to 225 fill the stride of 226, so the ten channels take 3618 to 5877 and the level
// commands follow at once. Traced: read_USSensorValue_mm_4 is 3618 + 226 * 3 + 33 = 4329. Reads
// and writes do not alternate throughout, since values such as the profile have a read and no
// write; an odd or even offset therefore says nothing about the direction. Type and mask are left
// out because the defaults, -1 and 0, are what a command's entry holds.
constexpr Member kSensorChannelCommandsMembers[] = {
    {0, K::Command, "read_USBlockTag_{1}"},
    {1, K::Command, "write_USBlockTag_{1}"},
    {2, K::Command, "read_USProfile_{1}"},
    {3, K::Command, "read_USProfileRevision_{1}"},
    {4, K::Command, "read_USOperationMode_{1}"},
    {5, K::Command, "write_USOperationMode_{1}"},
    {6, K::Command, "read_USSensorDetectionMode_{1}"},
    {7, K::Command, "write_USSensorDetectionMode_{1}"},
    {8, K::Command, "read_USIdentifiedSensorType_{1}"},
    {9, K::Command, "read_USIdentifiedSensorType_{1}_SERVICE"},
    {10, K::Command, "read_USTankShapeWithOpenLevel_{1}"},
    {11, K::Command, "write_USTankShapeWithOpenLevel_{1}"},
    {12, K::Command, "read_USMediumProperty_{1}"},
    {13, K::Command, "write_USMediumProperty_{1}"},
    {14, K::Command, "read_USProcessCondLiquidSolid_{1}"},
    {15, K::Command, "write_USProcessCondLiquidSolid_{1}"},
    {16, K::Command, "read_USAWPStatus_{1}"},
    {17, K::Command, "read_USCheckDistance_{1}"},
    {18, K::Command, "write_USCheckDistance_{1}"},
    {19, K::Command, "read_USMapRecordDistance_mm_{1}"},
    {20, K::Command, "write_USMapRecordDistance_mm_{1}"},
    {21, K::Command, "read_MapRecordDist_mm_{1}"},
    {22, K::Command, "write_MapRecordDist_mm_{1}"},
    {23, K::Command, "read_USRecordMapToDo_{1}"},
    {24, K::Command, "write_USRecordMapToDo_{1}"},
    {25, K::Command, "read_USActivateClearMap_{1}"},
    {26, K::Command, "write_USActivateClearMap_{1}"},
    {27, K::Command, "read_USSimDistanceMode_{1}"},
    {28, K::Command, "write_USSimDistanceMode_{1}"},
    {29, K::Command, "read_USSimDistanceValue_mm_{1}"},
    {30, K::Command, "write_USSimDistanceValue_mm_{1}"},
    {31, K::Command, "read_USDistanceUnit16_{1}"},
    {32, K::Command, "write_USDistanceUnit16_{1}"},
    {33, K::Command, "read_USSensorValue_mm_{1}"},
    {34, K::Command, "read_USSensorValue_mm_{1}_SERVICE"},
    {35, K::Command, "read_USSafetyDistance_mm_{1}"},
    {36, K::Command, "write_USSafetyDistance_mm_{1}"},
    {37, K::Command, "read_USInSafetyDistance_{1}"},
    {38, K::Command, "write_USInSafetyDistance_{1}"},
    {39, K::Command, "read_USAcknSafetyDistanceAlarm_{1}"},
    {40, K::Command, "write_USAcknSafetyDistanceAlarm_{1}"},
    {41, K::Command, "read_USOnNoEchoDelayTime_s_{1}"},
    {42, K::Command, "write_USOnNoEchoDelayTime_s_{1}"},
    {43, K::Command, "read_USTemperatureUnit16_{1}"},
    {44, K::Command, "write_USTemperatureUnit16_{1}"},
    {45, K::Command, "read_USSensorTemperature_DegC_{1}"},
    {46, K::Command, "read_USSensorTemperature_DegC_{1}_SERVICE"},
    {47, K::Command, "read_USExternalTempValue_DegC_{1}"},
    {48, K::Command, "read_USMaxMeasuredTemp_DegC_{1}"},
    {49, K::Command, "read_USMaxMeasuredTemp_DegC_{1}_SERVICE"},
    {50, K::Command, "read_USMinMeasuredTemp_DegC_{1}"},
    {51, K::Command, "read_USMinMeasuredTemp_DegC_{1}_SERVICE"},
    {52, K::Command, "read_USClearMinMaxMeasuredTemp_{1}_DEVICE"},
    {53, K::Command, "write_USClearMinMaxMeasuredTemp_{1}_DEVICE"},
    {54, K::Command, "read_USAirTempValue_DegC_{1}"},
    {55, K::Command, "read_MaxValidSensorTemp_DegC_{1}"},
    {56, K::Command, "read_MaxValidSensorTemp_DegC_{1}_SERVICE"},
    {57, K::Command, "read_USOnHighMeasuredTemp_{1}"},
    {58, K::Command, "write_USOnHighMeasuredTemp_{1}"},
    {59, K::Command, "read_USOutputOnTempSensDefect_{1}"},
    {60, K::Command, "write_USOutputOnTempSensDefect_{1}"},
    {61, K::Command, "read_USValOnTempSensDef_DegC_{1}"},
    {62, K::Command, "write_USValOnTempSensDef_DegC_{1}"},
    {63, K::Command, "read_USPriorityLevel_{1}"},
    {64, K::Command, "write_USPriorityLevel_{1}"},
    {65, K::Command, "read_USSensorDetectManualStart_{1}"},
    {66, K::Command, "write_USSensorDetectManualStart_{1}"},
    {67, K::Command, "read_USSSignalToNoiseRatio_dB_{1}"},
    {68, K::Command, "read_SmoothWindowSize_mm_{1}"},
    {69, K::Command, "write_SmoothWindowSize_mm_{1}"},
    {70, K::Command, "read_SGWindowSize_mm_{1}"},
    {71, K::Command, "write_SGWindowSize_mm_{1}"},
    {72, K::Command, "read_InnovationNeg_{1}"},
    {73, K::Command, "write_InnovationNeg_{1}"},
    {74, K::Command, "read_InnovationPos_{1}"},
    {75, K::Command, "write_InnovationPos_{1}"},
    {76, K::Command, "read_WeightingMode_{1}"},
    {77, K::Command, "write_WeightingMode_{1}"},
    {78, K::Command, "read_MinSN_dB_{1}"},
    {79, K::Command, "write_MinSN_dB_{1}"},
    {80, K::Command, "read_WeightingAdder_dB_{1}"},
    {81, K::Command, "write_WeightingAdder_dB_{1}"},
    {82, K::Command, "read_FacScanRate_mm_{1}"},
    {83, K::Command, "write_FacScanRate_mm_{1}"},
    {84, K::Command, "read_SensorTempResistance_Ohm_{1}"},
    {85, K::Command, "read_USDistanceForSpeedCorr_mm_{1}"},
    {86, K::Command, "write_USDistanceForSpeedCorr_mm_{1}"},
    {87, K::Command, "read_SonicSpeedTCoef_m_s_sqrtK_{1}"},
    {88, K::Command, "write_SonicSpeedTCoef_m_s_sqrtK_{1}"},
    {89, K::Command, "read_ActSpeedOfSound_m_s_{1}"},
    {90, K::Command, "read_USUnfilterdSensorValue_mm_{1}"},
    {91, K::Command, "read_RefineMaxPosMode_{1}"},
    {92, K::Command, "write_RefineMaxPosMode_{1}"},
    {93, K::Command, "read_ParableFitWindow_mm_{1}"},
    {94, K::Command, "write_ParableFitWindow_mm_{1}"},
    {95, K::Command, "read_MaxEchoWidthGravity_mm_{1}"},
    {96, K::Command, "write_MaxEchoWidthGravity_mm_{1}"},
    {97, K::Command, "read_FiltKonstMin_s_{1}"},
    {98, K::Command, "write_FiltKonstMin_s_{1}"},
    {99, K::Command, "read_ReferenceDistance_mm_{1}"},
    {100, K::Command, "write_ReferenceDistance_mm_{1}"},
    {101, K::Command, "read_RefDistanceWindowSize_mm_{1}"},
    {102, K::Command, "write_RefDistanceWindowSize_mm_{1}"},
    {103, K::Command, "read_FirstEchoMode_{1}"},
    {104, K::Command, "write_FirstEchoMode_{1}"},
    {105, K::Command, "read_FirstEchoThreshold_dB_{1}"},
    {106, K::Command, "write_FirstEchoThreshold_dB_{1}"},
    {107, K::Command, "read_FirstEchoFixFactor_dB_{1}"},
    {108, K::Command, "write_FirstEchoFixFactor_dB_{1}"},
    {109, K::Command, "read_FirstEchoAt0dBEchoAmpl_dB_{1}"},
    {110, K::Command, "write_FirstEchoAt0dBEchoAmpl_dB_{1}"},
    {111, K::Command, "read_AmplFor0dBFirstEcho_dB_{1}"},
    {112, K::Command, "write_AmplFor0dBFirstEcho_dB_{1}"},
    {113, K::Command, "read_FirstEchoNearDist_mm_{1}"},
    {114, K::Command, "write_FirstEchoNearDist_mm_{1}"},
    {115, K::Command, "read_FirstEchoFacAtNearDist_dB_{1}"},
    {116, K::Command, "write_FirstEchoFacAtNearDist_dB_{1}"},
    {117, K::Command, "read_FirstEchoFarDist_mm_{1}"},
    {118, K::Command, "write_FirstEchoFarDist_mm_{1}"},
    {119, K::Command, "read_FirstEchoFacAtFarDist_dB_{1}"},
    {120, K::Command, "write_FirstEchoFacAtFarDist_dB_{1}"},
    {121, K::Command, "read_ActFirstEchoThreshold_dB_{1}"},
    {122, K::Command, "read_MappingAdder_dB_{1}"},
    {123, K::Command, "write_MappingAdder_dB_{1}"},
    {124, K::Command, "read_MapWindowSize_mm_{1}"},
    {125, K::Command, "write_MapWindowSize_mm_{1}"},
    {126, K::Command, "read_ListeningOn_{1}"},
    {127, K::Command, "write_ListeningOn_{1}"},
    {128, K::Command, "read_NoiseLevelMean_dB_{1}"},
    {129, K::Command, "read_CycleTime_ms_{1}"},
    {130, K::Command, "read_FillingNoiseThreshold_dB_{1}"},
    {131, K::Command, "write_FillingNoiseThreshold_dB_{1}"},
    {132, K::Command, "read_USStoredSensorType_{1}"},
    {133, K::Command, "read_SensorTypeResistance_Ohm_{1}"},
    {134, K::Command, "read_SpecialMeasGlobalMessage_{1}"},
    {135, K::Command, "read_USSensorDetectUseEESensor_{1}"},
    {136, K::Command, "write_USSensorDetectUseEESensor_{1}"},
    {137, K::Command, "read_EESensorTableIndex_{1}"},
    {138, K::Command, "write_EESensorTableIndex_{1}"},
    {139, K::Command, "read_EESensorTableValue_{1}"},
    {140, K::Command, "write_EESensorTableValue_{1}"},
    {141, K::Command, "read_BlockDistance_mm_{1}"},
    {142, K::Command, "write_BlockDistance_mm_{1}"},
    {143, K::Command, "read_USSendFreqCalculationType_{1}"},
    {144, K::Command, "write_USSendFreqCalculationType_{1}"},
    {145, K::Command, "read_USSendFrequency_Hz_{1}"},
    {146, K::Command, "read_USConstSendFrequency_Hz_{1}"},
    {147, K::Command, "write_USConstSendFrequency_Hz_{1}"},
    {148, K::Command, "read_USSendFreqForResonance_Hz_{1}"},
    {149, K::Command, "write_USSendFreqForResonance_Hz_{1}"},
    {150, K::Command, "read_USPeakFrequency_Hz_{1}"},
    {151, K::Command, "read_USPeakFrequencyStatus_{1}"},
    {152, K::Command, "read_USDebugMeasurementIndex_{1}"},
    {153, K::Command, "write_USDebugMeasurementIndex_{1}"},
    {154, K::Command, "read_USDebugMeasurementValue_{1}"},
    {155, K::Command, "write_USDebugMeasurementValue_{1}"},
    {156, K::Command, "read_USDebugProcessHkIndex_{1}"},
    {157, K::Command, "write_USDebugProcessHkIndex_{1}"},
    {158, K::Command, "read_USDebugProcessHkValue_{1}"},
    {159, K::Command, "write_USDebugProcessHkValue_{1}"},
    {160, K::Command, "read_USDebugStatAlgoIndex_{1}"},
    {161, K::Command, "write_USDebugStatAlgoIndex_{1}"},
    {162, K::Command, "read_USDebugStatAlgoValue_{1}"},
    {163, K::Command, "write_USDebugStatAlgoValue_{1}"},
    {164, K::Command, "read_USDebugDynAlgoIndex_{1}"},
    {165, K::Command, "write_USDebugDynAlgoIndex_{1}"},
    {166, K::Command, "read_USDebugDynAlgoValue_{1}"},
    {167, K::Command, "write_USDebugDynAlgoValue_{1}"},
    {168, K::Command, "read_USDebugPostProcessIndex_{1}"},
    {169, K::Command, "write_USDebugPostProcessIndex_{1}"},
    {170, K::Command, "read_USDebugPostProcessValue_{1}"},
    {171, K::Command, "write_USDebugPostProcessValue_{1}"},
    {172, K::Command, "read_MaxLevelDistance_mm_{1}"},
    {173, K::Command, "read_USDistUnitService16_{1}"},
    {174, K::Command, "write_USDistUnitService16_{1}"},
    {175, K::Command, "read_MaxEmpty_mm_{1}"},
    {176, K::Command, "read_ZeroPointFromLE_FS_mm_{1}"},
    {177, K::Command, "write_ZeroPointFromLE_FS_mm_{1}"},
    {178, K::Command, "read_EchoAbsAmpl_dB_{1}"},
    {179, K::Command, "read_EchoAmplOverMap_dB_{1}"},
    {180, K::Command, "read_EchoAmplOverWC_dB_{1}"},
    {181, K::Command, "read_ZeroDistance_mm_{1}"},
    {182, K::Command, "write_ZeroDistance_mm_{1}"},
    {183, K::Command, "read_AddSampleDistance_mm_{1}"},
    {184, K::Command, "write_AddSampleDistance_mm_{1}"},
    {185, K::Command, "read_BlockDistanceReadonly_mm_{1}"},
    {186, K::Command, "read_USSimDistanceStatus_{1}"},
    {187, K::Command, "write_USSimDistanceStatus_{1}"},
    {188, K::Command, "read_USVAStandard_{1}"},
    {189, K::Command, "write_USVAStandard_{1}"},
    {190, K::Command, "read_USVAService_{1}"},
    {191, K::Command, "write_USVAService_{1}"},
    {192, K::Command, "read_USVAAcknSafetyDistAlarm_{1}"},
    {193, K::Command, "write_USVAAcknSafetyDistAlarm_{1}"},
    {194, K::Command, "read_USVAExtTempFunction_{1}"},
    {195, K::Command, "write_USVAExtTempFunction_{1}"},
    {196, K::Command, "read_USVASimDistanceValue_{1}"},
    {197, K::Command, "write_USVASimDistanceValue_{1}"},
    {198, K::Command, "read_USVASensorrecognition_{1}"},
    {199, K::Command, "write_USVASensorrecognition_{1}"},
    {200, K::Command, "read_RefDistanceAmplitude_dB_{1}"},
    {201, K::Command, "read_RefDistanceRelAmplitude_dB_{1}"},
    {202, K::Command, "read_RefDistanceFound_mm_{1}"},
    {203, K::Command, "read_JumpDelayRemainTime_s_{1}"},
    {204, K::Command, "read_EchoFoundDelayTime_s_{1}"},
    {205, K::Command, "write_EchoFoundDelayTime_s_{1}"},
    {206, K::Command, "read_JumpDelayTimeBase_s_{1}"},
    {207, K::Command, "write_JumpDelayTimeBase_s_{1}"},
    {208, K::Command, "read_JumpDelayTime_slope_mm_s_{1}"},
    {209, K::Command, "write_JumpDelayTime_slope_mm_s_{1}"},
    {210, K::Command, "read_EchoDelayWindowSize_mm_{1}"},
    {211, K::Command, "write_EchoDelayWindowSize_mm_{1}"},
    {212, K::Command, "read_USDistUnitPerSecService16_{1}"},
    {213, K::Command, "write_USDistUnitPerSecService16_{1}"},
    {214, K::Command, "read_MergingEchoDist_mm_{1}"},
    {215, K::Command, "write_MergingEchoDist_mm_{1}"},
    {216, K::Command, "read_MergingRatio_perc_{1}"},
    {217, K::Command, "write_MergingRatio_perc_{1}"},
    {218, K::Command, "read_ReactionTime_s_{1}"},
    {219, K::Command, "write_ReactionTime_s_{1}"},
    {220, K::Command, "read_FiltKonstMax_s_{1}"},
    {221, K::Command, "write_FiltKonstMax_s_{1}"},
    {222, K::Command, "read_InnovAtFiltKonstMax_mm_{1}"},
    {223, K::Command, "write_InnovAtFiltKonstMax_mm_{1}"},
    {224, K::Command, "read_USDetectionWindow_{1}"},
    {225, K::Command, "write_USDetectionWindow_{1}"},
};

// --- Level channel commands ----------------------------------------------------------------------

// Level channels 1 to 10.
constexpr Family kLevelChannelCommands{.first = 5878, .stride = 114, .count = 10};
// Offsets 0 to 113 fill the stride of 114, giving 5878 to 7017. Traced: write_LEFullValue_10 is
// 5878 + 114 * 9 + 9 = 6913. Read-only values shift the read and write pattern: writes are at odd
// offsets up to 11, at even ones from 14 to 54 and at odd ones again from 59. Nobody should derive
// a write by testing the offset's parity. The zero-point commands, although named after the level
// side, are members of the sensor channel family at offsets 176 and 177.
constexpr Member kLevelChannelCommandsMembers[] = {
    {0, K::Command, "read_LESelectSensorInput_{1}"},
    {1, K::Command, "write_LESelectSensorInput_{1}"},
    {2, K::Command, "read_LESensorValue_{1}"},
    {3, K::Command, "read_LESensorUnit16_{1}"},
    {4, K::Command, "read_LESensorOffset_{1}"},
    {5, K::Command, "write_LESensorOffset_{1}"},
    {6, K::Command, "read_LEEmptyValue_{1}"},
    {7, K::Command, "write_LEEmptyValue_{1}"},
    {8, K::Command, "read_LEFullValue_{1}"},
    {9, K::Command, "write_LEFullValue_{1}"},
    {10, K::Command, "read_LELevelUnit16_{1}"},
    {11, K::Command, "write_LELevelUnit16_{1}"},
    {12, K::Command, "read_LELevelValue_{1}"},
    {13, K::Command, "read_LELevelOffset_{1}"},
    {14, K::Command, "write_LELevelOffset_{1}"},
    {15, K::Command, "read_LELinearisation_{1}"},
    {16, K::Command, "write_LELinearisation_{1}"},
    {17, K::Command, "read_LECustomerUnit16_{1}"},
    {18, K::Command, "write_LECustomerUnit16_{1}"},
    {19, K::Command, "read_LELinUnitText_{1}"},
    {20, K::Command, "write_LELinUnitText_{1}"},
    {21, K::Command, "read_LEDistanceUnit16_{1}"},
    {22, K::Command, "write_LEDistanceUnit16_{1}"},
    {23, K::Command, "read_LELinTankDiameter_{1}"},
    {24, K::Command, "write_LELinTankDiameter_{1}"},
    {25, K::Command, "read_LELinIntermediateLength_{1}"},
    {26, K::Command, "write_LELinIntermediateLength_{1}"},
    {27, K::Command, "read_LELinMaxVolume_{1}"},
    {28, K::Command, "write_LELinMaxVolume_{1}"},
    {29, K::Command, "read_LEEdit_{1}"},
    {30, K::Command, "write_LEEdit_{1}"},
    {31, K::Command, "read_LEStatusTable_{1}"},
    {32, K::Command, "write_LEStatusTable_{1}"},
    {33, K::Command, "read_LETabNumber_{1}"},
    {34, K::Command, "write_LETabNumber_{1}"},
    {35, K::Command, "read_LEInputLevelManual_{1}"},
    {36, K::Command, "write_LEInputLevelManual_{1}"},
    {37, K::Command, "read_LEInputVolume_{1}"},
    {38, K::Command, "write_LEInputVolume_{1}"},
    {39, K::Command, "read_LESelectUllageMode_{1}"},
    {40, K::Command, "write_LESelectUllageMode_{1}"},
    {41, K::Command, "read_LESelectErrorHandling_{1}"},
    {42, K::Command, "write_LESelectErrorHandling_{1}"},
    {43, K::Command, "read_LEValueErrorConstant_{1}"},
    {44, K::Command, "write_LEValueErrorConstant_{1}"},
    {45, K::Command, "read_LEValueErrorRamp_{1}"},
    {46, K::Command, "write_LEValueErrorRamp_{1}"},
    {47, K::Command, "read_LEValueNoiseFillingRamp_{1}"},
    {48, K::Command, "write_LEValueNoiseFillingRamp_{1}"},
    {49, K::Command, "read_LESelectSimulationMode_{1}"},
    {50, K::Command, "write_LESelectSimulationMode_{1}"},
    {51, K::Command, "read_LESimulationValueLevel_{1}"},
    {52, K::Command, "write_LESimulationValueLevel_{1}"},
    {53, K::Command, "read_LESimulationValueVolume_{1}"},
    {54, K::Command, "write_LESimulationValueVolume_{1}"},
    {55, K::Command, "read_LEVolumeValue_{1}"},
    {56, K::Command, "read_LEMaxMeasuredVolume_{1}"},
    {57, K::Command, "read_LEMinMeasuredVolume_{1}"},
    {58, K::Command, "read_LEClearMinMaxMeasuredVol_{1}"},
    {59, K::Command, "write_LEClearMinMaxMeasuredVol_{1}"},
    {60, K::Command, "read_LEPosSpeedLimit_{1}"},
    {61, K::Command, "write_LEPosSpeedLimit_{1}"},
    {62, K::Command, "read_LENegSpeedLimit_{1}"},
    {63, K::Command, "write_LENegSpeedLimit_{1}"},
    {64, K::Command, "read_LESelectLimiterMode_{1}"},
    {65, K::Command, "write_LESelectLimiterMode_{1}"},
    {66, K::Command, "read_LEUpperLimiterValue_{1}"},
    {67, K::Command, "write_LEUpperLimiterValue_{1}"},
    {68, K::Command, "read_LELowerLimiterValue_{1}"},
    {69, K::Command, "write_LELowerLimiterValue_{1}"},
    {70, K::Command, "read_LEOutputValueUnit16_{1}"},
    {71, K::Command, "write_LEOutputValueUnit16_{1}"},
    {72, K::Command, "read_LEERMinCalibration_{1}"},
    {73, K::Command, "write_LEERMinCalibration_{1}"},
    {74, K::Command, "read_LEERMaxCalibration_{1}"},
    {75, K::Command, "write_LEERMaxCalibration_{1}"},
    {76, K::Command, "read_LELSSensorValue_{1}"},
    {77, K::Command, "write_LELSSensorValue_{1}"},
    {78, K::Command, "read_LEVAStandard_{1}"},
    {79, K::Command, "write_LEVAStandard_{1}"},
    {80, K::Command, "read_LEVAService_{1}"},
    {81, K::Command, "write_LEVAService_{1}"},
    {82, K::Command, "read_LEVAFullEmpty_{1}"},
    {83, K::Command, "write_LEVAFullEmpty_{1}"},
    {84, K::Command, "read_LEVALimiterLowerValue_{1}"},
    {85, K::Command, "write_LEVALimiterLowerValue_{1}"},
    {86, K::Command, "read_LEVALimiterUpperValue_{1}"},
    {87, K::Command, "write_LEVALimiterUpperValue_{1}"},
    {88, K::Command, "read_LEVASimValueLevel_{1}"},
    {89, K::Command, "write_LEVASimValueLevel_{1}"},
    {90, K::Command, "read_LEVASimValueVolume_{1}"},
    {91, K::Command, "write_LEVASimValueVolume_{1}"},
    {92, K::Command, "read_LEVALinUnitUserText_{1}"},
    {93, K::Command, "write_LEVALinUnitUserText_{1}"},
    {94, K::Command, "read_LEVAMaxVol_{1}"},
    {95, K::Command, "write_LEVAMaxVol_{1}"},
    {96, K::Command, "read_LEVADiameter_{1}"},
    {97, K::Command, "write_LEVADiameter_{1}"},
    {98, K::Command, "read_LEVAIntermediatLength_{1}"},
    {99, K::Command, "write_LEVAIntermediatLength_{1}"},
    {100, K::Command, "read_LEVATable_{1}"},
    {101, K::Command, "write_LEVATable_{1}"},
    {102, K::Command, "read_LEVADistanceUnit_{1}"},
    {103, K::Command, "write_LEVADistanceUnit_{1}"},
    {104, K::Command, "read_LEVACustomerUnit_{1}"},
    {105, K::Command, "write_LEVACustomerUnit_{1}"},
    {106, K::Command, "read_LEVAErrorHandlConstant_{1}"},
    {107, K::Command, "write_LEVAErrorHandlConstant_{1}"},
    {108, K::Command, "read_LEVAErrorHandRamp_{1}"},
    {109, K::Command, "write_LEVAErrorHandRamp_{1}"},
    {110, K::Command, "read_LEARTableXValues_{1}"},
    {111, K::Command, "write_LEARTableXValues_{1}"},
    {112, K::Command, "read_LEARTableYValues_{1}"},
    {113, K::Command, "write_LEARTableYValues_{1}"},
};

// --- Analog-input source and list selector commands ----------------------------------------------

// Source and list selector of analog inputs 1 to 20.
constexpr Family kAnalogInputSourceCommands{.first = 7018, .stride = 4, .count = 20};
// Each input has a read and write pair for its source and then one for its list selector. Input 12
// starts at 7018 + 4 * 11 = 7062, so the selector's write is 7065. The counter is one digit wide
// here, whereas the analog-input block family writes two: the same input is AIInputSource_2 in
// these names and AI_02 in those. A name look-up has to use the form of the family it aims at. The
// last ID is 7097.
constexpr Member kAnalogInputSourceCommandsMembers[] = {
    {0, K::Command, "read_AIInputSource_{1}"},
    {1, K::Command, "write_AIInputSource_{1}"},
    {2, K::Command, "read_AILSInputValue_{1}"},
    {3, K::Command, "write_AILSInputValue_{1}"},
};

// --- Input-enable commands of the summing and averaging blocks -----------------------------------

// Summing blocks 1 to 3, inputs 1 to 5.
constexpr Family kSVInputEnableCommands{.first = 7098, .stride = 10, .count = 3};
// The five inputs of a block, two IDs apart to leave room for read and write, add up to the family
// stride of 10. Input n of a block therefore lies 2 * (n - 1) above the block's first ID. The
// counter in the names starts at 1, yet the expansion's point index starts at 0, so input 1 adds
// nothing.
constexpr Points kSVInputEnableCommandsPoints{.stride = 2, .count = 5};
// In these names the point counter comes before the instance counter, which makes no difference:
// square brackets mean the input and braces the block wherever they stand. Traced for block 2,
// input 3, write: 7098 + 10 * 1 + 2 * 2 + 1 = 7113, named write_SVInput3Enable_2. The three blocks
// end at 7127. The enable variables count the other way round, by input first and block second, so
// offsets from here do not carry over to them.
constexpr Member kSVInputEnableCommandsMembers[] = {
    {0, K::Command, "read_SVInput[1]Enable_{1}"},
    {1, K::Command, "write_SVInput[1]Enable_{1}"},
};

// Averaging blocks 1 to 3, inputs 1 to 5.
constexpr Family kAVInputEnableCommands{.first = 7128, .stride = 10, .count = 3};
// Equal to the summing blocks' points, and it has to stay so as long as code steps from one family
// to the other by a fixed distance. The product 2 * 5 is again the family stride of 10; a smaller
// count would leave IDs at the end of each block with no item, which the check at the end of
// makeTable turns into a compile error.
constexpr Points kAVInputEnableCommandsPoints{.stride = 2, .count = 5};
// An averaging command is its summing counterpart plus 30, the size of the whole summing family.
// Block 3, input 5 is read at 7128 + 20 + 8 = 7156 and written at 7157, the family's last ID. The
// expansion visits all reads of the three blocks before the first write, because members form the
// outer loop; the IDs are not affected, since each row is stored under its own ID.
constexpr Member kAVInputEnableCommandsMembers[] = {
    {0, K::Command, "read_AVInput[1]Enable_{1}"},
    {1, K::Command, "write_AVInput[1]Enable_{1}"},
};

// Extended summing blocks 1 to 5, inputs 1 to 10.
constexpr Family kSXInputEnableCommands{.first = 7158, .stride = 20, .count = 5};
// Ten inputs of two IDs each give the family stride of 20, twice that of the plain summing blocks.
// The same formula holds with the larger numbers: input n lies 2 * (n - 1) above the block's first
// ID, so input 10 is at 18 and 19, the last two places before the next block.
constexpr Points kSXInputEnableCommandsPoints{.stride = 2, .count = 10};
// Block 4, input 10 is read at 7158 + 20 * 3 + 2 * 9 = 7236, with its write at 7237. The input
// counter is one digit wide and grows for the tenth input, giving read_SXInput10Enable_4. Names in
// this family thus differ in length, which nameLength takes into account when the pool is
// measured. The five blocks occupy 7158 to 7257.
constexpr Member kSXInputEnableCommandsMembers[] = {
    {0, K::Command, "read_SXInput[1]Enable_{1}"},
    {1, K::Command, "write_SXInput[1]Enable_{1}"},
};

// Extended averaging blocks 1 to 5, inputs 1 to 10.
constexpr Family kAXInputEnableCommands{.first = 7258, .stride = 20, .count = 5};
// The same shape as the extended summing blocks, and again the product of stride and count, 20,
// equals the family stride. The family's row in kFamilies has to name this object as its fourth
// value. If it were left out, the rows for inputs 2 to 10 would be missing and the compile would
// stop on the first ID with no item.
constexpr Points kAXInputEnableCommandsPoints{.stride = 2, .count = 10};
// An extended averaging command lies 100 above the extended summing command of the same block and
// input. Block 5 begins at 7258 + 80 = 7338 with read_AXInput1Enable_5 and closes the family with
// write_AXInput10Enable_5 at 7357. The device block variables go on at 7358, so a sixth block
// would run into RBOrderCode and be refused as a duplicate ID.
constexpr Member kAXInputEnableCommandsMembers[] = {
    {0, K::Command, "read_AXInput[1]Enable_{1}"},
    {1, K::Command, "write_AXInput[1]Enable_{1}"},
};

// --- Device block variables ----------------------------------------------------------------------

constexpr Item kDeviceBlockVariables[] = {
    {7358, K::Variable, "RBOrderCode", 7, 0x4000},
    {7359, K::Variable, "RBDeviceTag", 7, 0x4000},
    {7360, K::Variable, "RBKeyLockingStatus", 4, 0x4000},
    {7361, K::Variable, "RBGlobalStRev", 3, 0x4000},
    {7362, K::Variable, "RBCopyLevelSrc", 4, 0x4000},
    {7363, K::Variable, "RBCopyLevelDest", 4, 0x4000},
    {7364, K::Variable, "RBStartCopyLevel", 4, 0x4000},
    {7365, K::Variable, "RBCopySensorSrc", 4, 0x4000},
    {7366, K::Variable, "RBCopySensorDest", 4, 0x4000},
    {7367, K::Variable, "RBStartCopySensor", 4, 0x4000},
    {7368, K::Variable, "RBMajorSWVersion", 3, 0x4000},
    {7369, K::Variable, "RBMinorSWVersion", 3, 0x4000},
    {7370, K::Variable, "RBAddSWVersion", 7, 0x4000},
    {7371, K::Variable, "RBuCSWVersion", 7, 0x4000},
    {7372, K::Variable, "RBuCMainSWVersion", 3, 0x4000},
    {7373, K::Variable, "RBuCMajorSWVersion", 3, 0x4000},
    {7374, K::Variable, "RBuCMinorSWVersion", 3, 0x4000},
    {7375, K::Variable, "RBuCAddSWVersion", 7, 0x4000},
    {7376, K::Variable, "RBDSPSWVersion", 7, 0x4000},
    {7377, K::Variable, "RBDSPMainSWVersion", 3, 0x4000},
    {7378, K::Variable, "RBDSPMajorSWVersion", 3, 0x4000},
    {7379, K::Variable, "RBDSPMinorSWVersion", 3, 0x4000},
    {7380, K::Variable, "RBDSPAddSWVersion", 7, 0x4000},
    {7381, K::Variable, "RBDisplaySWVersion", 7, 0x4000},
    {7382, K::Variable, "RBDisplayMainSWVersion", 3, 0x4000},
    {7383, K::Variable, "RBDisplayMajorSWVersion", 3, 0x4000},
    {7384, K::Variable, "RBDisplayMinorSWVersion", 3, 0x4000},
    {7385, K::Variable, "RBDisplayAddSWVersion", 7, 0x4000},
    {7386, K::Variable, "RBOpHoursCounter_sec", 3, 0x4000},
    {7387, K::Variable, "RBUpTime_sec", 3, 0x4000},
    {7388, K::Variable, "RBMaxNumberOfUSBlocks", 3, 0x4000},
    {7389, K::Variable, "RBMaxNumberOfSYBlocks", 3, 0x4000},
    {7390, K::Variable, "RBMaxNumberOfLEBlocks", 3, 0x4000},
    {7391, K::Variable, "RBMaxNumberOfDYBlocks", 3, 0x4000},
    {7392, K::Variable, "RBMaxNumberOfAIBlocks", 3, 0x4000},
    {7393, K::Variable, "RBLSCopyLevel", 4, 0x4000},
    {7394, K::Variable, "RBLSCopySensor", 4, 0x4000},
    {7395, K::Variable, "RBVAOpModeLevel", 3, 0x4000},
    {7396, K::Variable, "RBVARTCNotAvailable", 3, 0x4000},
    {7397, K::Variable, "RBChannel", 3, 0x4000},
    {7398, K::Variable, "RBNrNVQueueEntry", 3, 0x4000},
    {7399, K::Variable, "RBHARTDeviceType", 3, 0x4000},
    {7400, K::Variable, "RBHARTUniversalRevision", 3, 0x4000},
    {7401, K::Variable, "RBHARTFlags", 3, 0x4000},
    {7402, K::Variable, "RBHARTDeviceID", 7, 0x4000},
    {7403, K::Variable, "RBHARTTranducerSerialNum", 7, 0x4000},
    {7404, K::Variable, "RBHARTPrivLableDistribut", 3, 0x4000},
    {7405, K::Variable, "RBHARTFinalAssemblyNumber", 7, 0x4000},
    {7406, K::Variable, "RBHARTManufacturerIDCode", 3, 0x4000},
    {7407, K::Variable, "RBDownloadMode", 4, 0x4000},
    {7408, K::Variable, "RBDeviceBusAddress", 3, 0x4000},
    {7409, K::Variable, "RBPAProfileRevision", 7, 0x4000},
    {7410, K::Variable, "RBIdentNumber", 3, 0x4200},
    {7411, K::Variable, "RBIdentNumberSelector", 4, 0x4000},
};

// --- Display and synchronisation block standard parameters, plain and of instance 1 --------------

// clang-format off
constexpr Item kDisplayAndSynchronisationStandardParameters[] = {
    {7412, K::Variable, "DYBlockTag", 7, 0x4000},
    {7413, K::Variable, "DYBlockTag_1", 7, 0x4000},
    {7414, K::Variable, "DYProfile", 3, 0x4000},
    {7415, K::Variable, "DYProfile_1", 3, 0x4000},
    {7416, K::Variable, "DYProfileRevision", 3, 0x4000},
    {7417, K::Variable, "DYProfileRevision_1", 3, 0x4000},
    {7418, K::Variable, "DYStRev", 3, 0x4000},
    {7419, K::Variable, "DYStRev_1", 3, 0x4000},
    {7420, K::Variable, "DYTagDesc", 7, 0x4000},
    {7421, K::Variable, "DYTagDesc_1", 7, 0x4000},
    {7422, K::Variable, "DYKeyboardState", 3, 0x4200},
    {7423, K::Variable, "DYKeyboardState_1", 3, 0x4200},
    {7424, K::Variable, "DYResetBlock", 3, 0x4000},
    {7425, K::Variable, "DYResetBlock_1", 3, 0x4000},
    {7426, K::Variable, "SYBlockTag", 7, 0x4000},
    {7427, K::Variable, "SYBlockTag_1", 7, 0x4000},
    {7428, K::Variable, "SYProfile", 3, 0x4000},
    {7429, K::Variable, "SYProfile_1", 3, 0x4000},
    {7430, K::Variable, "SYProfileRevision", 3, 0x4000},
    {7431, K::Variable, "SYProfileRevision_1", 3, 0x4000},
    {7432, K::Variable, "SYStRev", 3, 0x4000},
    {7433, K::Variable, "SYStRev_1", 3, 0x4000},
    {7434, K::Variable, "SYTagDesc", 7, 0x4000},
    {7435, K::Variable, "SYTagDesc_1", 7, 0x4000},
    {7436, K::Variable, "SYTarget", 3, 0x4000},
    {7437, K::Variable, "SYTarget_1", 3, 0x4000},
    {7438, K::Variable, "SYActual", 3, 0x4000},
    {7439, K::Variable, "SYActual_1", 3, 0x4000},
    {7440, K::Variable, "SYResetBlock", 3, 0x4000},
    {7441, K::Variable, "SYResetBlock_1", 3, 0x4000},
    {7442, K::Variable, "SYChannel", 3, 0x4000},
    {7443, K::Variable, "SYChannel_1", 3, 0x4000},
};
// clang-format on

// --- Sensor block standard parameters and reference-distance results, plain and of channels 1 to 10 ---

constexpr Item kSensorBlockStandardParameters[] = {
    {7444, K::Variable, "USBlockTag", 7, 0x4000},
    {7455, K::Variable, "USProfile", 3, 0x4000},
    {7466, K::Variable, "USProfileRevision", 3, 0x4000},
    {7477, K::Variable, "USSimDistanceStatus", 3, 0x4000},
    {7488, K::Variable, "RefDistanceAmplitude_dB", 0, 0x4200},
    {7499, K::Variable, "RefDistanceRelAmplitude_dB", 0, 0x4200},
    {7510, K::Variable, "RefDistanceFound_mm", 0, 0x4200},
};

// Block tag of sensor channels 1 to 10.
constexpr Family kUSBlockTags{.first = 7445, .stride = 1, .count = 10};
// The sensor standard parameters are grouped by parameter and not by channel: first the plain
// item, here USBlockTag at 7444, then the ten channels. A channel's ID is thus the plain ID plus
// the channel number, 7448 for channel 4. Type 7 and mask 0x4000 repeat those of the plain item.
// Plain items come from kSensorBlockStandardParameters, whose IDs step by 11 to leave these holes
// of ten.
constexpr Member kUSBlockTagsMembers[] = {
    {0, K::Variable, "USBlockTag_{1}", 7, 0x4000},
};

// Profile of sensor channels 1 to 10.
constexpr Family kUSProfiles{.first = 7456, .stride = 1, .count = 10};
// Takes 7456 to 7465, between the plain USProfile at 7455 and the plain USProfileRevision at 7466.
// Each parameter of this group occupies 11 IDs, so a channel's profile is its block tag plus 11:
// channel 4 has 7448 and 7459. Stepping by 11 changes the parameter, stepping by 1 the channel.
// Widening the count to an eleventh channel would hit the next plain item.
constexpr Member kUSProfilesMembers[] = {
    {0, K::Variable, "USProfile_{1}", 3, 0x4000},
};

// Profile revision of sensor channels 1 to 10.
constexpr Family kUSProfileRevisions{.first = 7467, .stride = 1, .count = 10};
// Takes 7467 to 7476 behind the plain item at 7466. USProfile and USProfileRevision differ by a
// suffix before the counter, so a text search for the shorter name finds both families, while the
// IDs do not overlap: channel 10 of the profile is 7465 and channel 1 of the revision is 7467.
constexpr Member kUSProfileRevisionsMembers[] = {
    {0, K::Variable, "USProfileRevision_{1}", 3, 0x4000},
};

// Simulated distance status of sensor channels 1 to 10.
constexpr Family kUSSimDistanceStatuses{.first = 7478, .stride = 1, .count = 10};
// Takes 7478 to 7487, one above the plain item at 7477 for each channel number. The status is kept
// in this group, apart from the channel's other simulation variables: USSimDistanceMode and
// USSimDistanceValue_mm are members of kSensorChannelVariablesMembers. Going from one of those to
// the status therefore needs both families' geometry, since the first steps by 188 per channel and
// this one by 1.
constexpr Member kUSSimDistanceStatusesMembers[] = {
    {0, K::Variable, "USSimDistanceStatus_{1}", 3, 0x4000},
};

// Reference-distance amplitude of sensor channels 1 to 10.
constexpr Family kRefDistanceAmplitudes{.first = 7489, .stride = 1, .count = 10};
// Takes 7489 to 7498 behind the plain item at 7488. Mask 0x4200 has bits 9 and 14 set, one more
// than the 0x4000 of the block tags and profiles in this group. The matching reads are members of
// the sensor channel commands at offset 200, so channel 2 is read by 3618 + 226 + 200 = 4044 and
// its value is item 7490.
constexpr Member kRefDistanceAmplitudesMembers[] = {
    {0, K::Variable, "RefDistanceAmplitude_dB_{1}", 0, 0x4200},
};

// Reference-distance relative amplitude of sensor channels 1 to 10.
constexpr Family kRefDistanceRelAmplitudes{.first = 7500, .stride = 1, .count = 10};
// Takes 7500 to 7509 behind the plain item at 7499. A relative amplitude is 11 above the amplitude
// of the same channel, 7502 against 7491 for channel 3. In the command family the two reads are
// neighbours at offsets 200 and 201, so the distance between commands is 1 where between variables
// it is 11.
constexpr Member kRefDistanceRelAmplitudesMembers[] = {
    {0, K::Variable, "RefDistanceRelAmplitude_dB_{1}", 0, 0x4200},
};

// Reference distance found by sensor channels 1 to 10.
constexpr Family kRefDistancesFound{.first = 7511, .stride = 1, .count = 10};
// Takes 7511 to 7520 and ends the group that began at 7444: seven parameters of 11 IDs each, 77 in
// all. The next item, 7521, is the plain AIInputSource, which opens a group of the same form with
// twenty instances. Type 0 and mask 0x4200 equal those of the two amplitude families above.
constexpr Member kRefDistancesFoundMembers[] = {
    {0, K::Variable, "RefDistanceFound_mm_{1}", 0, 0x4200},
};

// --- Analog-input source selection and list selectors, plain and of blocks 1 to 20 ---------------

constexpr Item kAnalogInputSelectionItems[] = {
    {7521, K::Variable, "AIInputSource", 4, 0x4000},
    {7542, K::Variable, "AILSInputValue", 4, 0x4000},
};

// Source of analog inputs 1 to 20.
constexpr Family kAIInputSources{.first = 7522, .stride = 1, .count = 20};
// Same form as the sensor group, with twenty instances behind each plain item: input n has 7521 +
// n, so input 20 is 7541 and the next plain item, AILSInputValue, is 7542. Here a step of 21 leads
// to the other parameter of the same input. The counter is not padded, so the names run from
// AIInputSource_1 to AIInputSource_20.
constexpr Member kAIInputSourcesMembers[] = {
    {0, K::Variable, "AIInputSource_{1}", 4, 0x4000},
};

// List selector of analog inputs 1 to 20.
constexpr Family kAILSInputValues{.first = 7543, .stride = 1, .count = 20};
// Takes 7543 to 7562, which is 7542 plus the input number; input 12 has 7554, and its source 7533
// lies 21 below. The commands of the two parameters are laid out the other way, per input with a
// stride of 4, so read_AILSInputValue_12 is 7018 + 44 + 2 = 7064. No fixed distance links a
// variable here to its command.
constexpr Member kAILSInputValuesMembers[] = {
    {0, K::Variable, "AILSInputValue_{1}", 4, 0x4000},
};

// --- Analog-input outputs: plain value and status, then values and statuses of blocks 1 to 20 ----

constexpr Item kAnalogInputOutputItems[] = {
    {7563, K::Variable, "AIOutValue_AIOut", 0, 0x4200},
    {7564, K::Variable, "AIOutStatus_AIOut", 3, 0x4200},
};

// Output value of analog inputs 1 to 20.
constexpr Family kAIOutValues{.first = 7565, .stride = 1, .count = 20};
// Unlike the selection items before it, the plain value and status stand together at 7563 and
// 7564, and the instances follow both. The first value is therefore two above its plain item, and
// input n has 7564 + n: input 5 is 7569. Mask 0x4200 sets bits 9 and 14; the similar out_value
// member of the analog-input blocks has 0x8200 in its place, bits 9 and 15.
constexpr Member kAIOutValuesMembers[] = {
    {0, K::Variable, "AIOutValue_AIOut_{1}", 0, 0x4200},
};

// Output status of analog inputs 1 to 20.
constexpr Family kAIOutStatuses{.first = 7585, .stride = 1, .count = 20};
// A status is its value plus 20, the count of the family before it: input 5 has value 7569 and
// status 7589. That relation depends on both families holding twenty instances, so the two counts
// can only change together. The family ends at 7604 and the output reads start at 7605.
constexpr Member kAIOutStatusesMembers[] = {
    {0, K::Variable, "AIOutStatus_AIOut_{1}", 3, 0x4200},
};

// --- Analog-input output commands: all reads, then all writes ------------------------------------

// Output reads of analog inputs 1 to 20.
constexpr Family kAIOutReads{.first = 7605, .stride = 1, .count = 20};
// All twenty reads come first and the writes afterwards, so a read and its write are 20 apart, not
// neighbours as in most command families here. Input 5 is read by 7609, which is its value 7569
// plus 40 and its status 7589 plus 20. These commands are separate items from read_AI_01_out and
// its siblings in the analog-input block family.
constexpr Member kAIOutReadsMembers[] = {
    {0, K::Command, "read_AIOut_{1}"},
};

// Output writes of analog inputs 1 to 20.
constexpr Family kAIOutWrites{.first = 7625, .stride = 1, .count = 20};
// The last of four runs of twenty: value, status, read and write of one input are 7564, 7584, 7604
// and 7624 plus its number. Input 20 ends the runs at 7644, directly before
// variable_array_DynamicInstanz_L at 7645. Growing to more inputs would mean moving the first ID
// of the three later runs and of all items behind them.
constexpr Member kAIOutWritesMembers[] = {
    {0, K::Command, "write_AIOut_{1}"},
};

// --- Dynamic instance array and the sensor input lists -------------------------------------------

constexpr Item kDynamicInstanceItems[] = {
    {7645, K::ItemArray, "variable_array_DynamicInstanz_L"},
    {7646, K::Collection, "var_collection_SensorInputList0_no_sensor"},
};

// Input lists of sensors 1 to 10.
constexpr Family kSensorInputLists{.first = 7647, .stride = 1, .count = 10};
// The 0 in SensorInputList0 is fixed text, as it stands outside the braces; the sensor number
// after Sensor is what counts. The list without a sensor is a single item at 7646, so sensor n has
// 7646 + n and number 0 falls on that single item by its ID, though its name follows a different
// pattern. The family ends at 7656.
constexpr Member kSensorInputListsMembers[] = {
    {0, K::Collection, "var_collection_SensorInputList0_Sensor{1}"},
};

// Debug input lists of sensors 1 to 10.
constexpr Family kSensorInputDebugLists{.first = 7657, .stride = 1, .count = 10};
// A debug list is the plain list of the same sensor plus 10: sensor 3 has 7649 and 7659. The
// counter is followed directly by more text, giving Sensor10Debug for the last one at 7666.
// Readers of these names cannot cut off a fixed number of characters at the end to get the sensor
// number, as it has one or two digits and a suffix.
constexpr Member kSensorInputDebugListsMembers[] = {
    {0, K::Collection, "var_collection_SensorInputList0_Sensor{1}Debug"},
};

// --- Input enables of the summing and averaging blocks -------------------------------------------

// Inputs 1 to 5 of summing and averaging blocks 1 to 3.
constexpr Family kSVAVInputEnables{.first = 7667, .stride = 6, .count = 5};
// The roles are swapped against the enable commands: here the instance is the input and the point
// is the block, so the count of 3 stands for blocks 1 to 3. The stride of 2 leaves room for the
// summing and the averaging variable of the same input and block. Three blocks of two IDs make the
// family stride of 6.
constexpr Points kSVAVInputEnablesPoints{.stride = 2, .count = 3};
// Traced for input 4, block 2: 7667 + 6 * 3 + 2 * 1 = 7687 is SVInput4Enable_2, and
// AVInput4Enable_2 is 7688. The command that reads the former is 7098 + 10 * 1 + 2 * 3 = 7114,
// where block and input have changed places in the formula. Mapping variables to commands must
// therefore go through block and input, as no fixed distance exists. The family covers 7667 to
// 7696.
constexpr Member kSVAVInputEnablesMembers[] = {
    {0, K::Variable, "SVInput{1}Enable_[1]", 4, 0x4000},
    {1, K::Variable, "AVInput{1}Enable_[1]", 4, 0x4000},
};

// Inputs 1 to 10 of extended summing and averaging blocks 1 to 5.
constexpr Family kSXAXInputEnables{.first = 7697, .stride = 10, .count = 10};
// Again the point is the block, now 1 to 5, and the instance is the input, 1 to 10. Five blocks of
// two IDs each equal the family stride of 10. Both counts differ from the plain summing and
// averaging blocks, so code shared between the two families has to take them from each family's
// own geometry.
constexpr Points kSXAXInputEnablesPoints{.stride = 2, .count = 5};
// Traced for input 10, block 5: 7697 + 10 * 9 + 2 * 4 = 7795 is SXInput10Enable_5 and 7796 is
// AXInput10Enable_5, the last ID before the basic-setup helpers at 7797. The order within a pair
// is summing first, averaging second, as in the family above. In the commands the two kinds are
// separate families 100 IDs apart.
constexpr Member kSXAXInputEnablesMembers[] = {
    {0, K::Variable, "SXInput{1}Enable_[1]", 4, 0x4000},
    {1, K::Variable, "AXInput{1}Enable_[1]", 4, 0x4000},
};

// --- Basic-setup helper variables ----------------------------------------------------------------

// Basic-setup helpers 6_1 to 6_6 of instances 1 to 10.
constexpr Family kBasicSetup6Helpers{.first = 7797, .stride = 6, .count = 10};
// With a single member nothing has to be interleaved, so the points are consecutive, and their
// count of 6 is at the same time the family stride. Helper n of an instance is n - 1 above the
// instance's first ID.
constexpr Points kBasicSetup6HelpersPoints{.stride = 1, .count = 6};
// The 6 after BasicSetup is fixed text and the number behind it is the point; the instance stands
// last, after the I. Traced for instance 3, helper 2: 7797 + 6 * 2 + 1 = 7810, named
// parDVPBasicSetup6_2_I3. The ten instances end at 7856. That the fixed 6 equals the number of
// points is of no use to the expansion, which reads the count from the Points object.
constexpr Member kBasicSetup6HelpersMembers[] = {
    {0, K::Variable, "parDVPBasicSetup6_[1]_I{1}", 2, 0x1000},
};

// No-sensor helper of levels 1 to 10.
constexpr Family kLevelNoSensorHelpers{.first = 7857, .stride = 1, .count = 10};
// Ten single IDs, 7857 to 7866, between the two basic-setup families: level n has 7856 + n. The
// counter is in the middle of a word with text on both sides, so level 10 reads
// pardLevel10NoSensor. Both neighbours are tight, since 7856 is the last helper 6_6 and 7867 the
// first helper 3_1.
constexpr Member kLevelNoSensorHelpersMembers[] = {
    {0, K::Variable, "pardLevel{1}NoSensor", 2, 0x1000},
};

// Basic-setup helpers 3_1 to 3_9 of instances 1 to 10.
constexpr Family kBasicSetup3Helpers{.first = 7867, .stride = 9, .count = 10};
// Nine consecutive points per instance, equal to the family stride of 9. The numbers differ from
// the other basic-setup family, where both are 6, so an instance's first ID has to be worked out
// per family: instance 2 starts at 7803 there and at 7876 here.
constexpr Points kBasicSetup3HelpersPoints{.stride = 1, .count = 9};
// Traced for instance 10, helper 9: 7867 + 9 * 9 + 8 = 7956, named parDVPBasicSetup3_9_I10, the
// last ID before the analog-input helpers. Instance and helper both start at 1 in the name, so
// each contributes its number less one to the ID. Type 2 and mask 0x1000 are the same for all
// helper variables of this section.
constexpr Member kBasicSetup3HelpersMembers[] = {
    {0, K::Variable, "parDVPBasicSetup3_[1]_I{1}", 2, 0x1000},
};

// --- Analog-input, block, display-settings and sensor-management helpers -------------------------

// clang-format off
constexpr Item kHelperItems[] = {
    {8057, K::Variable, "par_Block_LE_I10", 2, 0x1000},
    {8058, K::Variable, "par_Block_US_I10", 2, 0x1000},
    {8059, K::Variable, "pardDisplaySettings2", 2, 0x1000},
    {8076, K::Variable, "pardSensManageSens1_I5", 2, 0x1000},
    {8077, K::Variable, "pardSensManageSens1_I10", 2, 0x1000},
};
// clang-format on

// Helpers 1 to 5 of analog inputs 1 to 20.
constexpr Family kAnalogInputHelpers{.first = 7957, .stride = 5, .count = 20};
// Five helpers per input, consecutive, equal to the family stride of 5. Point n lies n - 1 above
// the first ID of its input, so input 1 has 7957 to 7961 and input 2 starts at 7962.
constexpr Points kAnalogInputHelpersPoints{.stride = 1, .count = 5};
// Here the instance comes first in the name and the helper last, the reverse of the basic-setup
// names; the brackets carry the meaning, so the ID formula is unaffected. Input 20, helper 5 is
// 7957 + 5 * 19 + 4 = 8056, named pardAnalogInput_I20_5. The single items par_Block_LE_I10 and
// following go on at 8057.
constexpr Member kAnalogInputHelpersMembers[] = {
    {0, K::Variable, "pardAnalogInput_I{1}_[1]", 2, 0x1000},
};

// Display settings 4 to 19.
constexpr Family kDisplaySettingsHelpers{.first = 8060, .stride = 1, .count = 16};
// The number in the braces is the first instance's number and need not be 0 or 1: instance k is
// named k + 3. The ID is thus 8056 plus the number in the name, so pardDisplaySettings12 is
// instance 9 at 8068. The sixteen instances end with 19 at 8075. pardDisplaySettings2 is a single
// item at 8059, and the table holds no helper named with 1 or 3, so the rule from name to ID
// starts at 4.
constexpr Member kDisplaySettingsHelpersMembers[] = {
    {0, K::Variable, "pardDisplaySettings{4}", 2, 0x1000},
};

// --- Device block variables ----------------------------------------------------------------------

constexpr Item kDeviceBlockSettings[] = {
    {8078, K::Variable, "RBDeviceName", 7, 0x800},
    {8079, K::Variable, "RBDeviceFamily", 7, 0x800},
    {8080, K::Variable, "RBDeviceName_LOCAL", 7, 0x1000},
    {8081, K::Variable, "RBSerienNr", 7, 0x800},
    {8082, K::Variable, "RBSWVersion", 7, 0x800},
    {8083, K::Variable, "RBProductionData", 7, 0x800},
    {8084, K::Variable, "RBDeviceRevision", 3, 0x800},
    {8085, K::Variable, "RBDistanceUnit16", 4, 0x800},
    {8086, K::Variable, "RBTemperatureUnit16", 4, 0x800},
    {8087, K::Variable, "RBNrOfDecimalsUpTo3", 4, 0x800},
    {8088, K::Variable, "RBStatusLocking", 4, 0x202},
    {8089, K::Variable, "RBLockingCode", 3, 0x800},
    {8090, K::Variable, "RBResetCode", 3, 0x800},
    {8091, K::Variable, "RBResetCode_999", 3, 0x1000},
    {8092, K::Variable, "RBOpHourCounter_h", 3, 0x202},
    {8093, K::Variable, "RBUpTimeStr", 7, 0x202},
    {8094, K::Variable, "RBClearErrorList", 4, 0x800},
    {8095, K::Variable, "RBBuildNumber", 3, 0x800},
    {8096, K::Variable, "RBDD_REV", 3, 0x800},
    {8149, K::Variable, "RBDeviceStartUpFlags", 3, 0x800},
    {8150, K::Variable, "RBSyncGSMModem", 4, 0x800},
    {8151, K::Variable, "RBActualNumberOfUSBlocks", 3, 0x800},
    {8152, K::Variable, "RBActualNumberOfUSBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8153, K::Variable, "RBActualNumberOfUSBlocks_DIAGNOSTIC", 3, 0x800},
    {8154, K::Variable, "RBActualNumberOfCOBlocks", 3, 0x800},
    {8155, K::Variable, "RBActualNumberOfCOBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8156, K::Variable, "RBActualNumberOfCOBlocks_DIAGNOSTIC", 3, 0x800},
    {8157, K::Variable, "RBActualNumberOfLEBlocks", 3, 0x800},
    {8158, K::Variable, "RBActualNumberOfLEBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8159, K::Variable, "RBActualNumberOfLEBlocks_DIAGNOSTIC", 3, 0x800},
    {8160, K::Variable, "RBActualNumberOfDYBlocks", 3, 0x800},
    {8161, K::Variable, "RBActualNumberOfDYBlocks_LOCAL", 3, 0x1000},
    {8162, K::Variable, "RBActualNumberOfDYBlocks_DIAGNOSTIC", 3, 0x800},
    {8163, K::Variable, "RBActualNumberOfAIBlocks", 3, 0x4000},
    {8164, K::Variable, "RBActualNumberOfAIBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8165, K::Variable, "RBActualNumberOfAIBlocks_DIAGNOSTIC", 3, 0x4000},
    {8166, K::Variable, "RBActualNumberOfXTBlocks", 3, 0x800},
    {8167, K::Variable, "RBActualNumberOfXTBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8168, K::Variable, "RBActualNumberOfXTBlocks_DIAGNOSTIC", 3, 0x800},
    {8169, K::Variable, "RBActualNumberOfBIBlocks", 3, 0x800},
    {8170, K::Variable, "RBActualNumberOfBIBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8171, K::Variable, "RBActualNumberOfBIBlocks_DIAGNOSTIC", 3, 0x800},
    {8172, K::Variable, "RBActualNumberOfSYBlocks", 3, 0x800},
    {8173, K::Variable, "RBActualNumberOfSYBlocks_LOCAL", 3, 0x1000, C::ModuleLocal},
    {8174, K::Variable, "RBActualNumberOfSYBlocks_DIAGNOSTIC", 3, 0x800},
    {8175, K::Variable, "RBActualNumberOfSVBlocks", 3, 0x800},
    {8176, K::Variable, "RBActualNumberOfSVBlocks_LOCAL", 3, 0x1000},
    {8177, K::Variable, "RBActualNumberOfSVBlocks_DIAGNOSTIC", 3, 0x800},
    {8178, K::Variable, "RBActualNumberOfAVBlocks", 3, 0x800},
    {8179, K::Variable, "RBActualNumberOfAVBlocks_LOCAL", 3, 0x1000},
    {8180, K::Variable, "RBActualNumberOfAVBlocks_DIAGNOSTIC", 3, 0x800},
    {8181, K::Variable, "RBActualNumberOfSXBlocks", 3, 0x800},
    {8182, K::Variable, "RBActualNumberOfSXBlocks_LOCAL", 3, 0x1000},
    {8183, K::Variable, "RBActualNumberOfSXBlocks_DIAGNOSTIC", 3, 0x800},
    {8184, K::Variable, "RBActualNumberOfAXBlocks", 3, 0x800},
    {8185, K::Variable, "RBActualNumberOfAXBlocks_LOCAL", 3, 0x1000},
    {8186, K::Variable, "RBActualNumberOfAXBlocks_DIAGNOSTIC", 3, 0x800},
    {8187, K::Variable, "RBVAStandard", 3, 0x800},
    {8188, K::Variable, "RBVAService", 3, 0x800},
    {8189, K::Variable, "RBVARTCAvailable", 3, 0x800},
    {8190, K::Variable, "RBDeviceTag23", 7, 0x800},
    {8191, K::Variable, "RBOrderCode23", 7, 0x800},
    {8192, K::Variable, "RBOrderCode23_LOCAL", 7, 0x1000, C::ModuleLocal},
    {8193, K::Variable, "RBActualNumberOfHOBlocks", 3, 0x800},
};

// The ten actual errors.
constexpr Family kActualErrors{.first = 8097, .stride = 1, .count = 10};
// Fills 8097 to 8106 in the hole of kDeviceBlockSettings between 8096 and 8149, together with the
// last errors and the cards. Error n has 8096 + n and its read command 3353 + n. Mask 0x202 sets
// bits 1 and 9, in place of the single bit 11 that most variables around it have. Channel
// measurements such as USSensorValue_mm carry the same 0x202.
constexpr Member kActualErrorsMembers[] = {
    {0, K::Variable, "RBActualError{1}", 4, 0x202},
};

// The ten last errors.
constexpr Family kLastErrors{.first = 8107, .stride = 1, .count = 10};
// Takes 8107 to 8116, ten above the actual error of the same number: RBLastError3 is 8109 and
// RBActualError3 is 8099. Type and mask match the actual errors, so both families can be handled
// by the same code with just the first ID changed. The next ID, 8117, is the name of card 1.
constexpr Member kLastErrorsMembers[] = {
    {0, K::Variable, "RBLastError{1}", 4, 0x202},
};

// Cards 1 to 8: name, serial number, hardware version and revision.
constexpr Family kCards{.first = 8117, .stride = 4, .count = 8};
// Eight cards of four IDs take 8117 to 8148 and close the hole before RBDeviceStartUpFlags at
// 8149. Card 3's hardware version is 8117 + 8 + 2 = 8127. Name and serial number have type 7,
// version and revision type 3, so a loop over a card's offsets meets two types. The order of the
// members equals that of the read commands, which keeps the distance of 4709 between the two.
constexpr Member kCardsMembers[] = {
    {0, K::Variable, "RBCard{1}Name", 7, 0x800},
    {1, K::Variable, "RBCard{1}SerialNo", 7, 0x800},
    {2, K::Variable, "RBCard{1}HardwareVersion", 3, 0x800},
    {3, K::Variable, "RBCard{1}HardwareRevision", 3, 0x800},
};

// --- Display block variables of instance 1, then the synchronisation block's ---------------------

constexpr Item kDisplayAndSynchronisationVariables[] = {
    {8194, K::Variable, "DYLanguage_1", 4, 0x800},
    {8195, K::Variable, "DYBackToHome_1", 2, 0x800},
    {8196, K::Variable, "DYFormatDisplayDecInch_1", 4, 0x800},
    {8197, K::Variable, "DYSeparationCharacter_1", 4, 0x800},
    {8198, K::Variable, "DYDisplayModeWithBargraph_1", 4, 0x800},
    {8199, K::Variable, "DYChangeTime_1", 3, 0x800},
    {8200, K::Variable, "DYLabelText_1", 4, 0x800},
    {8221, K::Variable, "DYLSBlockInput_1", 4, 0x800},
    {8222, K::Variable, "DYLSDisplayMode_1", 4, 0x800},
    {8223, K::Variable, "DYVAStandard_1", 3, 0x800},
    {8224, K::Variable, "DYVAService_1", 3, 0x800},
    {8225, K::Variable, "DYVASepCharactor_1", 3, 0x800},
    {8226, K::Variable, "DYVAInput1_1", 3, 0x800},
    {8227, K::Variable, "DYVAInput2_1", 3, 0x800},
    {8228, K::Variable, "DYVAInput3to6_1", 3, 0x800},
    {8229, K::Variable, "DYVAInput7to10_1", 3, 0x800},
    {8230, K::Variable, "DYVAChangeTime_1", 3, 0x800},
    {8231, K::Variable, "DYLSLanguages_1", 4, 0x800},
    {8232, K::Variable, "SYSynchronisationDelay_ms_1", 3, 0x800},
    {8233, K::Variable, "SYSynchronisationAlarm_1", 4, 0x800},
    {8234, K::Variable, "SYSyncAlarmDelay_ms_1", 3, 0x800},
    {8235, K::Variable, "SYVAService_1", 3, 0x800},
};

// Display inputs 1 to 10: source and text.
constexpr Family kDisplayInputs{.first = 8201, .stride = 2, .count = 10};
// Fills 8201 to 8220 in the hole of kDisplayAndSynchronisationVariables. Input 6 has its source at
// 8201 + 2 * 5 = 8211 and its text at 8212, so sources have odd IDs and texts even ones. To reach
// the commands, go through the input: its read of member o is 3535 + 4 * (n - 1) + 2 * o, which
// for the text of input 6 gives 3557, with the write one above.
constexpr Member kDisplayInputsMembers[] = {
    {0, K::Variable, "DYInput{1}Source_1", 4, 0x800},
    {1, K::Variable, "DYInput{1}Text_1", 7, 0x800},
};

// --- Sensor channel variables --------------------------------------------------------------------

// Sensor channels 1 to 10.
constexpr Family kSensorChannelVariables{.first = 8236, .stride = 188, .count = 10};
// The 126 members use offsets 0 to 125 of a stride of 188; the other 62 IDs of each stretch belong
// to the level channel of the same number, which starts at 8362 = 8236 + 126. Traced:
// USSensorValue_mm_2 is 8236 + 188 + 17 = 8441. A new member at offset 126 would take
// LESelectSensorInput's ID and stop the compile. The two members with mask 0x1000, USRecordMapToDo
// with its _LOCAL suffix and USClearMinMaxMeasuredTemp without _DEVICE, have no read or write
// command.
constexpr Member kSensorChannelVariablesMembers[] = {
    {0, K::Variable, "USOperationMode_{1}", 4, 0x800},
    {1, K::Variable, "USSensorDetectionMode_{1}", 4, 0x800},
    {2, K::Variable, "USIdentifiedSensorType_{1}", 4, 0x202},
    {3, K::Variable, "USIdentifiedSensorType_{1}_SERVICE", 4, 0x202},
    {4, K::Variable, "USTankShapeWithOpenLevel_{1}", 4, 0x800},
    {5, K::Variable, "USMediumProperty_{1}", 4, 0x800},
    {6, K::Variable, "USProcessCondLiquidSolid_{1}", 4, 0x800},
    {7, K::Variable, "USAWPStatus_{1}", 4, 0x800},
    {8, K::Variable, "USCheckDistance_{1}", 4, 0x800},
    {9, K::Variable, "USMapRecordDistance_mm_{1}", 0, 0x800},
    {10, K::Variable, "MapRecordDist_mm_{1}", 0, 0x800},
    {11, K::Variable, "USRecordMapToDo_{1}", 4, 0x800},
    {12, K::Variable, "USRecordMapToDo_{1}_LOCAL", 4, 0x1000},
    {13, K::Variable, "USActivateClearMap_{1}", 4, 0x800},
    {14, K::Variable, "USSimDistanceMode_{1}", 4, 0x800},
    {15, K::Variable, "USSimDistanceValue_mm_{1}", 0, 0x800},
    {16, K::Variable, "USDistanceUnit16_{1}", 4, 0x800},
    {17, K::Variable, "USSensorValue_mm_{1}", 0, 0x202},
    {18, K::Variable, "USSensorValue_mm_{1}_SERVICE", 0, 0x202},
    {19, K::Variable, "USSafetyDistance_mm_{1}", 0, 0x800},
    {20, K::Variable, "USInSafetyDistance_{1}", 4, 0x800},
    {21, K::Variable, "USAcknSafetyDistanceAlarm_{1}", 4, 0x800},
    {22, K::Variable, "USOnNoEchoDelayTime_s_{1}", 3, 0x800},
    {23, K::Variable, "USTemperatureUnit16_{1}", 4, 0x800},
    {24, K::Variable, "USSensorTemperature_DegC_{1}", 0, 0x202},
    {25, K::Variable, "USSensorTemperature_DegC_{1}_SERVICE", 0, 0x202},
    {26, K::Variable, "USExternalTempValue_DegC_{1}", 0, 0x202},
    {27, K::Variable, "USMaxMeasuredTemp_DegC_{1}", 0, 0x202},
    {28, K::Variable, "USMaxMeasuredTemp_DegC_{1}_SERVICE", 0, 0x202},
    {29, K::Variable, "USMinMeasuredTemp_DegC_{1}", 0, 0x202},
    {30, K::Variable, "USMinMeasuredTemp_DegC_{1}_SERVICE", 0, 0x202},
    {31, K::Variable, "USClearMinMaxMeasuredTemp_{1}_DEVICE", 4, 0x800},
    {32, K::Variable, "USClearMinMaxMeasuredTemp_{1}", 4, 0x1000},
    {33, K::Variable, "USAirTempValue_DegC_{1}", 0, 0x202},
    {34, K::Variable, "MaxValidSensorTemp_DegC_{1}", 0, 0x800},
    {35, K::Variable, "MaxValidSensorTemp_DegC_{1}_SERVICE", 0, 0x800},
    {36, K::Variable, "USOnHighMeasuredTemp_{1}", 4, 0x800},
    {37, K::Variable, "USOutputOnTempSensDefect_{1}", 4, 0x800},
    {38, K::Variable, "USValOnTempSensDef_DegC_{1}", 0, 0x800},
    {39, K::Variable, "USPriorityLevel_{1}", 3, 0x800},
    {40, K::Variable, "USSensorDetectManualStart_{1}", 4, 0x800},
    {41, K::Variable, "USSSignalToNoiseRatio_dB_{1}", 0, 0x202},
    {42, K::Variable, "SmoothWindowSize_mm_{1}", 0, 0x800},
    {43, K::Variable, "SGWindowSize_mm_{1}", 0, 0x800},
    {44, K::Variable, "InnovationNeg_{1}", 3, 0x800},
    {45, K::Variable, "InnovationPos_{1}", 3, 0x800},
    {46, K::Variable, "WeightingMode_{1}", 4, 0x800},
    {47, K::Variable, "MinSN_dB_{1}", 0, 0x800},
    {48, K::Variable, "WeightingAdder_dB_{1}", 0, 0x800},
    {49, K::Variable, "FacScanRate_mm_{1}", 0, 0x800},
    {50, K::Variable, "SensorTempResistance_Ohm_{1}", 0, 0x202},
    {51, K::Variable, "USDistanceForSpeedCorr_mm_{1}", 0, 0x800},
    {52, K::Variable, "SonicSpeedTCoef_m_s_sqrtK_{1}", 0, 0x800},
    {53, K::Variable, "ActSpeedOfSound_m_s_{1}", 0, 0x202},
    {54, K::Variable, "RefineMaxPosMode_{1}", 4, 0x800},
    {55, K::Variable, "ParableFitWindow_mm_{1}", 0, 0x800},
    {56, K::Variable, "MaxEchoWidthGravity_mm_{1}", 0, 0x800},
    {57, K::Variable, "FiltKonstMin_s_{1}", 0, 0x800},
    {58, K::Variable, "ReferenceDistance_mm_{1}", 0, 0x800},
    {59, K::Variable, "RefDistanceWindowSize_mm_{1}", 0, 0x800},
    {60, K::Variable, "FirstEchoMode_{1}", 4, 0x800},
    {61, K::Variable, "FirstEchoThreshold_dB_{1}", 0, 0x800},
    {62, K::Variable, "FirstEchoFixFactor_dB_{1}", 0, 0x800},
    {63, K::Variable, "FirstEchoAt0dBEchoAmpl_dB_{1}", 0, 0x800},
    {64, K::Variable, "AmplFor0dBFirstEcho_dB_{1}", 0, 0x800},
    {65, K::Variable, "FirstEchoNearDist_mm_{1}", 0, 0x800},
    {66, K::Variable, "FirstEchoFacAtNearDist_dB_{1}", 0, 0x800},
    {67, K::Variable, "FirstEchoFarDist_mm_{1}", 0, 0x800},
    {68, K::Variable, "FirstEchoFacAtFarDist_dB_{1}", 0, 0x800},
    {69, K::Variable, "ActFirstEchoThreshold_dB_{1}", 0, 0xa00},
    {70, K::Variable, "MappingAdder_dB_{1}", 0, 0x800},
    {71, K::Variable, "MapWindowSize_mm_{1}", 0, 0x800},
    {72, K::Variable, "ListeningOn_{1}", 4, 0x800},
    {73, K::Variable, "NoiseLevelMean_dB_{1}", 0, 0x202},
    {74, K::Variable, "CycleTime_ms_{1}", 3, 0x202},
    {75, K::Variable, "FillingNoiseThreshold_dB_{1}", 0, 0x800},
    {76, K::Variable, "USStoredSensorType_{1}", 4, 0x800},
    {77, K::Variable, "SensorTypeResistance_Ohm_{1}", 0, 0x202},
    {78, K::Variable, "SpecialMeasGlobalMessage_{1}", 2, 0x202},
    {79, K::Variable, "USSensorDetectUseEESensor_{1}", 4, 0x800},
    {80, K::Variable, "EESensorTableIndex_{1}", 3, 0x800},
    {81, K::Variable, "EESensorTableValue_{1}", 0, 0x800},
    {82, K::Variable, "BlockDistance_mm_{1}", 0, 0x800},
    {83, K::Variable, "USSendFreqCalculationType_{1}", 3, 0x800},
    {84, K::Variable, "USSendFrequency_Hz_{1}", 0, 0x202},
    {85, K::Variable, "USConstSendFrequency_Hz_{1}", 0, 0x800},
    {86, K::Variable, "USSendFreqForResonance_Hz_{1}", 0, 0x800},
    {87, K::Variable, "USPeakFrequency_Hz_{1}", 0, 0x202},
    {88, K::Variable, "USPeakFrequencyStatus_{1}", 2, 0x202},
    {89, K::Variable, "USDebugMeasurementIndex_{1}", 3, 0x800},
    {90, K::Variable, "USDebugMeasurementValue_{1}", 0, 0x800},
    {91, K::Variable, "USDebugProcessHkIndex_{1}", 3, 0x800},
    {92, K::Variable, "USDebugProcessHkValue_{1}", 0, 0x800},
    {93, K::Variable, "USDebugStatAlgoIndex_{1}", 3, 0x800},
    {94, K::Variable, "USDebugStatAlgoValue_{1}", 0, 0x800},
    {95, K::Variable, "USDebugDynAlgoIndex_{1}", 3, 0x800},
    {96, K::Variable, "USDebugDynAlgoValue_{1}", 0, 0x800},
    {97, K::Variable, "USDebugPostProcessIndex_{1}", 3, 0x800},
    {98, K::Variable, "USDebugPostProcessValue_{1}", 0, 0x800},
    {99, K::Variable, "MaxLevelDistance_mm_{1}", 0, 0x800},
    {100, K::Variable, "USDistUnitService16_{1}", 4, 0x800},
    {101, K::Variable, "MaxEmpty_mm_{1}", 0, 0x800},
    {102, K::Variable, "EchoAbsAmpl_dB_{1}", 0, 0x202},
    {103, K::Variable, "EchoAmplOverMap_dB_{1}", 0, 0x202},
    {104, K::Variable, "EchoAmplOverWC_dB_{1}", 0, 0x202},
    {105, K::Variable, "ZeroDistance_mm_{1}", 0, 0x800},
    {106, K::Variable, "AddSampleDistance_mm_{1}", 0, 0x800},
    {107, K::Variable, "BlockDistanceReadonly_mm_{1}", 0, 0x800},
    {108, K::Variable, "USVAStandard_{1}", 3, 0x800},
    {109, K::Variable, "USVAService_{1}", 3, 0x800},
    {110, K::Variable, "USVAAcknSafetyDistAlarm_{1}", 3, 0x800},
    {111, K::Variable, "USVAExtTempFunction_{1}", 3, 0x800},
    {112, K::Variable, "USVASimDistanceValue_{1}", 3, 0x800},
    {113, K::Variable, "USVASensorrecognition_{1}", 3, 0x800},
    {114, K::Variable, "JumpDelayRemainTime_s_{1}", 0, 0x202},
    {115, K::Variable, "EchoFoundDelayTime_s_{1}", 3, 0x800},
    {116, K::Variable, "JumpDelayTimeBase_s_{1}", 3, 0x800},
    {117, K::Variable, "JumpDelayTime_slope_mm_s_{1}", 0, 0x800},
    {118, K::Variable, "EchoDelayWindowSize_mm_{1}", 0, 0x800},
    {119, K::Variable, "USDistUnitPerSecService16_{1}", 4, 0x800},
    {120, K::Variable, "MergingEchoDist_mm_{1}", 0, 0x800},
    {121, K::Variable, "MergingRatio_perc_{1}", 3, 0x800},
    {122, K::Variable, "ReactionTime_s_{1}", 3, 0x800},
    {123, K::Variable, "FiltKonstMax_s_{1}", 0, 0x800},
    {124, K::Variable, "InnovAtFiltKonstMax_mm_{1}", 0, 0x800},
    {125, K::Variable, "USDetectionWindow_{1}", 4, 0x800},
};

// --- Level channel variables ---------------------------------------------------------------------

// Level channels 1 to 10.
constexpr Family kLevelChannelVariables{.first = 8362, .stride = 188, .count = 10};
// Fills the rest of the stride of 188 left by the sensor members: 126 + 62 = 188. The stride here
// must stay equal to theirs, or the interleaved stretches run into each other. LEEmptyValue_3 is
// 8362 + 376 + 4 = 8742, and the tenth channel ends at 10115, before isOnlineLocal. The last two
// members break the pattern: their mask has bit 14 instead of the usual bit 11 or 1, and their
// commands are in the sensor channel family, at offsets 90, 176 and 177.
constexpr Member kLevelChannelVariablesMembers[] = {
    {0, K::Variable, "LESelectSensorInput_{1}", 4, 0x800},
    {1, K::Variable, "LESensorValue_{1}", 0, 0x202},
    {2, K::Variable, "LESensorUnit16_{1}", 4, 0x800},
    {3, K::Variable, "LESensorOffset_{1}", 0, 0x800},
    {4, K::Variable, "LEEmptyValue_{1}", 0, 0x4000},
    {5, K::Variable, "LEFullValue_{1}", 0, 0x4000},
    {6, K::Variable, "LELevelUnit16_{1}", 4, 0x800},
    {7, K::Variable, "LELevelValue_{1}", 0, 0x202},
    {8, K::Variable, "LELevelOffset_{1}", 0, 0x800},
    {9, K::Variable, "LELinearisation_{1}", 4, 0x800},
    {10, K::Variable, "LECustomerUnit16_{1}", 4, 0x800},
    {11, K::Variable, "LELinUnitText_{1}", 7, 0x800},
    {12, K::Variable, "LEDistanceUnit16_{1}", 4, 0x800},
    {13, K::Variable, "LELinTankDiameter_{1}", 0, 0x800},
    {14, K::Variable, "LELinIntermediateLength_{1}", 0, 0x800},
    {15, K::Variable, "LELinMaxVolume_{1}", 0, 0x800},
    {16, K::Variable, "LEEdit_{1}", 4, 0x800},
    {17, K::Variable, "LEStatusTable_{1}", 4, 0x800},
    {18, K::Variable, "LETabNumber_{1}", 3, 0x800},
    {19, K::Variable, "LEInputLevelManual_{1}", 0, 0x800},
    {20, K::Variable, "LEInputVolume_{1}", 0, 0x800},
    {21, K::Variable, "LESelectUllageMode_{1}", 4, 0x800},
    {22, K::Variable, "LESelectErrorHandling_{1}", 4, 0x800},
    {23, K::Variable, "LEValueErrorConstant_{1}", 0, 0x800},
    {24, K::Variable, "LEValueErrorRamp_{1}", 0, 0x800},
    {25, K::Variable, "LEValueNoiseFillingRamp_{1}", 0, 0x800},
    {26, K::Variable, "LESelectSimulationMode_{1}", 4, 0x800},
    {27, K::Variable, "LESimulationValueLevel_{1}", 0, 0x800},
    {28, K::Variable, "LESimulationValueVolume_{1}", 0, 0x800},
    {29, K::Variable, "LEVolumeValue_{1}", 0, 0x202},
    {30, K::Variable, "LEMaxMeasuredVolume_{1}", 0, 0x202},
    {31, K::Variable, "LEMinMeasuredVolume_{1}", 0, 0x202},
    {32, K::Variable, "LEClearMinMaxMeasuredVol_{1}", 4, 0x800},
    {33, K::Variable, "LEPosSpeedLimit_{1}", 0, 0x800},
    {34, K::Variable, "LENegSpeedLimit_{1}", 0, 0x800},
    {35, K::Variable, "LESelectLimiterMode_{1}", 4, 0x800},
    {36, K::Variable, "LEUpperLimiterValue_{1}", 0, 0x800},
    {37, K::Variable, "LELowerLimiterValue_{1}", 0, 0x800},
    {38, K::Variable, "LEOutputValueUnit16_{1}", 4, 0x800},
    {39, K::Variable, "LEERMinCalibration_{1}", 0, 0x800},
    {40, K::Variable, "LEERMaxCalibration_{1}", 0, 0x800},
    {41, K::Variable, "LELSSensorValue_{1}", 4, 0x800},
    {42, K::Variable, "LEVAStandard_{1}", 3, 0x800},
    {43, K::Variable, "LEVAService_{1}", 3, 0x800},
    {44, K::Variable, "LEVAFullEmpty_{1}", 3, 0x800},
    {45, K::Variable, "LEVALimiterLowerValue_{1}", 3, 0x800},
    {46, K::Variable, "LEVALimiterUpperValue_{1}", 3, 0x800},
    {47, K::Variable, "LEVASimValueLevel_{1}", 3, 0x800},
    {48, K::Variable, "LEVASimValueVolume_{1}", 3, 0x800},
    {49, K::Variable, "LEVALinUnitUserText_{1}", 3, 0x800},
    {50, K::Variable, "LEVAMaxVol_{1}", 3, 0x800},
    {51, K::Variable, "LEVADiameter_{1}", 3, 0x800},
    {52, K::Variable, "LEVAIntermediatLength_{1}", 3, 0x800},
    {53, K::Variable, "LEVATable_{1}", 3, 0x800},
    {54, K::Variable, "LEVADistanceUnit_{1}", 3, 0x800},
    {55, K::Variable, "LEVACustomerUnit_{1}", 3, 0x800},
    {56, K::Variable, "LEVAErrorHandlConstant_{1}", 3, 0x800},
    {57, K::Variable, "LEVAErrorHandRamp_{1}", 3, 0x800},
    {58, K::Variable, "LEARTableXValues_{1}", 3, 0x800},
    {59, K::Variable, "LEARTableYValues_{1}", 3, 0x800},
    {60, K::Variable, "ZeroPointFromLE_FS_mm_{1}", 0, 0x4000},
    {61, K::Variable, "USUnfilterdSensorValue_mm_{1}", 0, 0x4200},
};

// --- Device identity and order code --------------------------------------------------------------

constexpr Item kDeviceIdentity[] = {
    {10116, K::Variable, "isOnlineLocal", 4, 0x1000},
    {10117, K::Variable, "DeviceType_LOCAL", 4, 0x1000},
    {10118, K::Variable, "OrderCodeLocal_Available", 2, 0x1000, C::ModuleLocal},
    {10119, K::Variable, "OrderCode_TLX40", 7, 0x4000},
    {10120, K::Variable, "OrderCode_Approval", 4, 0x4000},
    {10121, K::Variable, "OrderCodeLocal_Approval", 4, 0x1000, C::ModuleLocal},
    {10122, K::Variable, "OrderCode_Application", 4, 0x4000},
    {10123, K::Variable, "OrderCodeLocal_Application", 4, 0x1000, C::ModuleLocal},
    {10124, K::Variable, "OrderCode_Housing", 4, 0x4000},
    {10125, K::Variable, "OrderCodeLocal_Housing", 4, 0x1000, C::ModuleLocal},
    {10126, K::Variable, "OrderCode_Operation", 4, 0x4000},
    {10127, K::Variable, "OrderCodeLocal_Operation", 4, 0x1000, C::ModuleLocal},
    {10128, K::Variable, "OrderCode_Powersupply", 4, 0x4000},
    {10129, K::Variable, "OrderCodeLocal_Powersupply", 4, 0x1000, C::ModuleLocal},
    {10130, K::Variable, "OrderCode_Levelinputs", 4, 0x4000},
    {10131, K::Variable, "OrderCodeLocal_Levelinputs", 4, 0x1000, C::ModuleLocal},
    {10132, K::Variable, "OrderCode_Outputs", 4, 0x4000},
    {10133, K::Variable, "OrderCodeLocal_Outputs", 4, 0x1000, C::ModuleLocal},
    {10134, K::Variable, "OrderCode_Language", 4, 0x4000},
    {10135, K::Variable, "OrderCodeLocal_Language", 4, 0x1000, C::ModuleLocal},
    {10136, K::Variable, "OrderCode_Extras", 4, 0x4000},
    {10137, K::Variable, "OrderCodeLocal_Extras", 4, 0x1000, C::ModuleLocal},
    {10138, K::Variable, "OrderCode_Customerspecific", 4, 0x4000},
    {10139, K::Variable, "OrderCodeLocal_Customerspecific", 4, 0x1000, C::ModuleLocal},
};

// --- Device methods ------------------------------------------------------------------------------

constexpr Item kDeviceMethods[] = {
    {10140, K::Method, "post_edit_RBResetCode_999"},
    {10171, K::Method, "post_read_RBActualNumberOfAIBlocks"},
    {10172, K::Method, "post_read_RBActualNumberOfCOBlocks"},
    {10173, K::Method, "post_read_RBActualNumberOfUSBlocks"},
    {10174, K::Method, "post_read_RBActualNumberOfSYBlocks"},
    {10175, K::Method, "post_read_RBActualNumberOfLEBlocks"},
    {10176, K::Method, "post_read_RBActualNumberOfDYBlocks"},
    {10177, K::Method, "post_read_RBActualNumberOfBIBlocks"},
    {10178, K::Method, "post_read_RBActualNumberOfXTBlocks"},
    {10179, K::Method, "post_read_RBActualNumberOfSVBlocks"},
    {10180, K::Method, "post_read_RBActualNumberOfAVBlocks"},
    {10181, K::Method, "post_read_RBActualNumberOfSXBlocks"},
    {10182, K::Method, "post_read_RBActualNumberOfAXBlocks"},
    {10183, K::Method, "post_edit_RBActualNumberOfAIBlocks_LOCAL"},
    {10184, K::Method, "post_edit_RBActualNumberOfCOBlocks_LOCAL"},
    {10185, K::Method, "post_edit_RBActualNumberOfUSBlocks_LOCAL"},
    {10186, K::Method, "post_edit_RBActualNumberOfSYBlocks_LOCAL"},
    {10187, K::Method, "post_edit_RBActualNumberOfLEBlocks_LOCAL"},
    {10188, K::Method, "post_edit_RBActualNumberOfDYBlocks_LOCAL"},
    {10209, K::Method, "m_syncFamilyToHeader"},
    {10210, K::Method, "ConfirmOrderCode"},
    {10211, K::Method, "__LWR__ValidateDevice"},
    {10212, K::Method, "OrdercodeOfTheDeviceIsDifferent_abort"},
    {10213, K::Method, "avoid_W103"},
    {10214, K::Method, "post_edit_RBDistanceUnit16"},
    {10215, K::Method, "post_edit_RBLockingCode"},
};

// Polling start, min/max temperature reset and map recording of sensor channels 1 to 10.
constexpr Family kSensorChannelMethods{.first = 10141, .stride = 3, .count = 10};
// Fills 10141 to 10170, the hole in kDeviceMethods after post_edit_RBResetCode_999. Traced:
// post_edit_USRecordMapToDo_4 is 10141 + 3 * 3 + 2 = 10152. The two post_edit methods are named
// after variables of the sensor channel family, the first after the one without the _DEVICE
// suffix. Variables step by 188 per channel and methods by 3, so the link between them goes
// through the channel number.
constexpr Member kSensorChannelMethodsMembers[] = {
    {0, K::Method, "start_polling_{1}"},
    {1, K::Method, "post_edit_USClearMinMaxMeasuredTemp_{1}"},
    {2, K::Method, "post_edit_USRecordMapToDo_{1}"},
};

// Customer-unit methods of level channels 1 to 10.
constexpr Family kCustomerUnitMethods{.first = 10189, .stride = 2, .count = 10};
// Fills 10189 to 10208, the second hole in kDeviceMethods, before m_syncFamilyToHeader at 10209.
// Each channel has the _LOCAL method first and the other one after it: channel 7 has 10201 and
// 10202. The local variable LECustomerUnit16_7_LOCAL belongs to the linearisation tool family,
// whose tables count from 00, so channel 7 is found there with table 06.
constexpr Member kCustomerUnitMethodsMembers[] = {
    {0, K::Method, "SET_LECustomerUnit16_LOCAL_{1}"},
    {1, K::Method, "SET_LECustomerUnit16_{1}"},
};

// --- Online menus --------------------------------------------------------------------------------

constexpr Item kOnlineMenus[] = {
    {10216, K::Menu, "menu_Header"},
    {10217, K::Menu, "DTM_observe_menu"},
    {10218, K::Menu, "DTM_trend_menu"},
    {10219, K::Menu, "DTM_Simulation_menu"},
    {10230, K::Menu, "DTM_reset"},
    {10231, K::Menu, "DTM_write_locking"},
    {10232, K::Menu, "DTM_diagnosis_menu"},
    {10233, K::Menu, "DTM_online_root_menu"},
    {10234, K::Menu, "menu_Print_Online"},
    {10235, K::Menu, "device_data"},
    {10236, K::Menu, "hardware_configuration"},
    {10237, K::Menu, "matrix_parameters"},
    {10238, K::Menu, "grpQSFirst_MENU"},
    {10239, K::Menu, "grpDeviceInfo_MENU"},
    {10240, K::Menu, "grpQSLevel_MENU"},
    {10281, K::Menu, "grpSafetySettings_MENU"},
    {10282, K::Menu, "grpSafSetOutEchoLoss_MENU"},
    {10283, K::Menu, "grpSafSetDelEchoLoss_MENU"},
    {10284, K::Menu, "grpSafSetSafDist_MENU"},
    {10285, K::Menu, "grpSafSetTempera_MENU"},
    {10286, K::Menu, "grpOutputCalculateDP_MENU"},
    {10287, K::Menu, "grpAnalogInput_MENU"},
    {10308, K::Menu, "grpProfibusDP_MENU"},
    {10309, K::Menu, "grpDisplaySettings_MENU"},
    {10310, K::Menu, "grpSensorManagement_MENU"},
    {10321, K::Menu, "grpDeviceProperties_MENU"},
    {10322, K::Menu, "grpOperatingParam_MENU"},
    {10323, K::Menu, "grpDeviceMarking_MENU"},
    {10324, K::Menu, "grpLanguage_MENU"},
    {10325, K::Menu, "grpPasswordReset_MENU"},
    {10326, K::Menu, "grpSystemInformation_MENU"},
    {10327, K::Menu, "grpDeviceInformation_MENU"},
    {10328, K::Menu, "grpMinMaxValue_MENU"},
    {10349, K::Menu, "grpSIDiagnose_MENU"},
    {10350, K::Menu, "grpSIActDist_MENU"},
    {10351, K::Menu, "grpSIActMeas_MENU"},
    {10352, K::Menu, "grpSIApplication_MENU"},
    {10353, K::Menu, "grpSIEchoQuality_MENU"},
    {10354, K::Menu, "grpSIError_MENU"},
    {10355, K::Menu, "grpSIActError_MENU"},
    {10356, K::Menu, "grpSILastError_MENU"},
    {10357, K::Menu, "grpService_MENU"},
    {10358, K::Menu, "grpSensor_MENU"},
    {10489, K::Menu, "grpLevel_MENU"},
    {10500, K::Menu, "grpCommon_MENU"},
    {10501, K::Menu, "grpHWRecognition_MENU"},
};

// Simulation context menus of instances 1 to 10.
constexpr Family kSimulationContextMenus{.first = 10220, .stride = 1, .count = 10};
// Takes 10220 to 10229 in the first hole of kOnlineMenus. These are not the simulation menus of
// the level channels: grpSimulation_I1_CONTEXTMENU is 10220, whereas grpSimulation_I1_MENU is
// 10244 in the family below. The offline menus hold no counterpart to this family, so code that
// turns an online menu ID into its offline one must leave these ten out.
constexpr Member kSimulationContextMenusMembers[] = {
    {0, K::Menu, "grpSimulation_I{1}_CONTEXTMENU"},
};

// Level, basic set-up, extended calibration and simulation menus of level channels 1 to 10.
constexpr Family kLevelChannelMenus{.first = 10241, .stride = 4, .count = 10};
// Four menus per channel, 10241 to 10280, with the safety settings menu at 10281 next. Traced:
// grpExtendedCalibration_I5_MENU is 10241 + 4 * 4 + 2 = 10259. Its offline twin is 269 higher, at
// 10528. The same distance holds for the other grp menus that have an _OFFLINE name, from
// grpQSFirst_MENU at 10238 to grpHWRecognition_MENU at 10501, because both lists keep the same
// order and the same holes.
constexpr Member kLevelChannelMenusMembers[] = {
    {0, K::Menu, "grpLevel_I{1}_MENU"},
    {1, K::Menu, "grpBasicSetup_I{1}_MENU"},
    {2, K::Menu, "grpExtendedCalibration_I{1}_MENU"},
    {3, K::Menu, "grpSimulation_I{1}_MENU"},
};

// Menus of analog inputs 1 to 20.
constexpr Family kAnalogInputMenus{.first = 10288, .stride = 1, .count = 20};
// Input n has 10287 + n, and 10287 itself is the parent-named single menu grpAnalogInput_MENU, so
// number 0 would silently give a valid but different item. The family ends at 10307, before
// grpProfibusDP_MENU. The number in these names is unpadded, I1 to I20, unlike MenuAI_01 to
// MenuAI_20 of the analog-input blocks.
constexpr Member kAnalogInputMenusMembers[] = {
    {0, K::Menu, "grpAnalogInput_I{1}_MENU"},
};

// Sensor-management menus of sensors 1 to 10.
constexpr Family kSensorManagementMenus{.first = 10311, .stride = 1, .count = 10};
// Takes 10311 to 10320, right behind grpSensorManagement_MENU at 10310 and right before
// grpDeviceProperties_MENU at 10321. Sensor 6 has 10316. Adding a menu here would shift the single
// items that follow, and the offline copy would have to grow by the same amount to keep the
// distance of 269.
constexpr Member kSensorManagementMenusMembers[] = {
    {0, K::Menu, "grpSensManageSens_I{1}_MENU"},
};

// Minimum/maximum level menus of channels 1 to 10.
constexpr Family kMinMaxLevelMenus{.first = 10329, .stride = 1, .count = 10};
// Channel n has 10328 + n, behind grpMinMaxValue_MENU at 10328. The spelling Si with a small i
// differs from the grpSI menus of the list, so a case-sensitive search for one does not find the
// other. The temperature menus follow immediately, which makes the level and the temperature menu
// of a channel ten IDs apart.
constexpr Member kMinMaxLevelMenusMembers[] = {
    {0, K::Menu, "grpSiMinMaxLevel{1}_MENU"},
};

// Minimum/maximum temperature menus of channels 1 to 10.
constexpr Family kMinMaxTemperatureMenus{.first = 10339, .stride = 1, .count = 10};
// Takes 10339 to 10348, ten above the level menu of the same channel: channel 3 has 10331 and
// 10341. Together the two families fill the hole of twenty that kOnlineMenus leaves between 10328
// and 10349. The counter stands between two pieces of text, so channel 10 reads
// grpSiMinMaxTemperature10_MENU.
constexpr Member kMinMaxTemperatureMenusMembers[] = {
    {0, K::Menu, "grpSiMinMaxTemperature{1}_MENU"},
};

// Menus of sensor channels 1 to 10.
constexpr Family kSensorChannelMenus{.first = 10359, .stride = 13, .count = 10};
// Thirteen menus per channel, 10359 to 10488, with grpLevel_MENU at 10489 next. Traced:
// grpTemperature_6_MENU is 10359 + 13 * 5 + 4 = 10428. The first member writes the number directly
// after Sensor while the others have an underscore before it, so a name cannot be built by one
// rule for all members. The offline family repeats the members in the same order; an insertion in
// one has to be made at the same offset in the other.
constexpr Member kSensorChannelMenusMembers[] = {
    {0, K::Menu, "grpSensor{1}_MENU"},
    {1, K::Menu, "grpInfo_{1}_MENU"},
    {2, K::Menu, "grpEnvelopeCrv_{1}_MENU"},
    {3, K::Menu, "grpWeightCurve_{1}_MENU"},
    {4, K::Menu, "grpTemperature_{1}_MENU"},
    {5, K::Menu, "grpSonicSpeed_{1}_MENU"},
    {6, K::Menu, "grpDistance_{1}_MENU"},
    {7, K::Menu, "grpFirstEchoSel_{1}_MENU"},
    {8, K::Menu, "grpRecordMapping_{1}_MENU"},
    {9, K::Menu, "grpalgorithm_{1}_MENU"},
    {10, K::Menu, "grpDetectionWindow_{1}_MENU"},
    {11, K::Menu, "grpSystemParameter_{1}_MENU"},
    {12, K::Menu, "grpDebug_{1}_MENU"},
};

// Level menus 1 to 10.
constexpr Family kLevelMenus{.first = 10490, .stride = 1, .count = 10};
constexpr Member kLevelMenusMembers[] = {
    {0, K::Menu, "grpLevel{1}_MENU"},
};

// --- Offline menus -------------------------------------------------------------------------------

constexpr Item kOfflineMenus[] = {
    {10502, K::Menu, "menu_Print_Offline"},
    {10503, K::Menu, "DTM_offline_root_menu"},
    {10504, K::Menu, "hardware_configuration_OFFLINE"},
    {10505, K::Menu, "device_data_offline"},
    {10506, K::Menu, "matrix_parameters_offline"},
    {10507, K::Menu, "grpQSFirst_MENU_OFFLINE"},
    {10508, K::Menu, "grpDeviceInfo_MENU_OFFLINE"},
    {10509, K::Menu, "grpQSLevel_MENU_OFFLINE"},
    {10550, K::Menu, "grpSafetySettings_MENU_OFFLINE"},
    {10551, K::Menu, "grpSafSetOutEchoLoss_MENU_OFFLINE"},
    {10552, K::Menu, "grpSafSetDelEchoLoss_MENU_OFFLINE"},
    {10553, K::Menu, "grpSafSetSafDist_MENU_OFFLINE"},
    {10554, K::Menu, "grpSafSetTempera_MENU_OFFLINE"},
    {10555, K::Menu, "grpOutputCalculateDP_MENU_OFFLINE"},
    {10556, K::Menu, "grpAnalogInput_MENU_OFFLINE"},
    {10577, K::Menu, "grpProfibusDP_MENU_OFFLINE"},
    {10578, K::Menu, "grpDisplaySettings_MENU_OFFLINE"},
    {10579, K::Menu, "grpSensorManagement_MENU_OFFLINE"},
    {10590, K::Menu, "grpDeviceProperties_MENU_OFFLINE"},
    {10591, K::Menu, "grpOperatingParam_MENU_OFFLINE"},
    {10592, K::Menu, "grpDeviceMarking_MENU_OFFLINE"},
    {10593, K::Menu, "grpLanguage_MENU_OFFLINE"},
    {10594, K::Menu, "grpPasswordReset_MENU_OFFLINE"},
    {10595, K::Menu, "grpSystemInformation_MENU_OFFLINE"},
    {10596, K::Menu, "grpDeviceInformation_MENU_OFFLINE"},
    {10597, K::Menu, "grpMinMaxValue_MENU_OFFLINE"},
    {10618, K::Menu, "grpSIDiagnose_MENU_OFFLINE"},
    {10619, K::Menu, "grpSIActDist_MENU_OFFLINE"},
    {10620, K::Menu, "grpSIActMeas_MENU_OFFLINE"},
    {10621, K::Menu, "grpSIApplication_MENU_OFFLINE"},
    {10622, K::Menu, "grpSIEchoQuality_MENU_OFFLINE"},
    {10623, K::Menu, "grpSIError_MENU_OFFLINE"},
    {10624, K::Menu, "grpSIActError_MENU_OFFLINE"},
    {10625, K::Menu, "grpSILastError_MENU_OFFLINE"},
    {10626, K::Menu, "grpService_MENU_OFFLINE"},
    {10627, K::Menu, "grpSensor_MENU_OFFLINE"},
    {10758, K::Menu, "grpLevel_MENU_OFFLINE"},
    {10769, K::Menu, "grpCommon_MENU_OFFLINE"},
    {10770, K::Menu, "grpHWRecognition_MENU_OFFLINE"},
};

// Level, basic set-up, extended calibration and simulation menus of level channels 1 to 10.
constexpr Family kLevelChannelMenusOffline{.first = 10510, .stride = 4, .count = 10};
// The offline copy of the level channel menus, with the same stride, count and offsets and a first
// ID 269 higher. It fills 10510 to 10549 between grpQSLevel_MENU_OFFLINE and
// grpSafetySettings_MENU_OFFLINE. The suffix _OFFLINE comes after _MENU, so an offline name is the
// online name with text added at the end. Channel 5's extended calibration is 10510 + 16 + 2 =
// 10528.
constexpr Member kLevelChannelMenusOfflineMembers[] = {
    {0, K::Menu, "grpLevel_I{1}_MENU_OFFLINE"},
    {1, K::Menu, "grpBasicSetup_I{1}_MENU_OFFLINE"},
    {2, K::Menu, "grpExtendedCalibration_I{1}_MENU_OFFLINE"},
    {3, K::Menu, "grpSimulation_I{1}_MENU_OFFLINE"},
};

// Menus of analog inputs 1 to 20.
constexpr Family kAnalogInputMenusOffline{.first = 10557, .stride = 1, .count = 20};
// Input n has 10556 + n, behind grpAnalogInput_MENU_OFFLINE, and the twenty IDs end at 10576.
// Input 12 is 10568 here and 10299 online, again 269 apart. The hole for these IDs is the one
// kOfflineMenus leaves between 10556 and 10577, so the count here and that list must change
// together.
constexpr Member kAnalogInputMenusOfflineMembers[] = {
    {0, K::Menu, "grpAnalogInput_I{1}_MENU_OFFLINE"},
};

// Sensor-management menus of sensors 1 to 10.
constexpr Family kSensorManagementMenusOffline{.first = 10580, .stride = 1, .count = 10};
// Takes 10580 to 10589, between grpSensorManagement_MENU_OFFLINE at 10579 and
// grpDeviceProperties_MENU_OFFLINE at 10590. Sensor 6 has 10585, the online 10316 plus 269. The
// kind is Menu as for the online item; online and offline differ in name and ID, and the catalogue
// holds no other mark of the difference.
constexpr Member kSensorManagementMenusOfflineMembers[] = {
    {0, K::Menu, "grpSensManageSens_I{1}_MENU_OFFLINE"},
};

// Minimum/maximum level menus of channels 1 to 10.
constexpr Family kMinMaxLevelMenusOffline{.first = 10598, .stride = 1, .count = 10};
// Channel n has 10597 + n, so channel 3 is 10600. The ten IDs start right behind
// grpMinMaxValue_MENU_OFFLINE and are followed without a gap by the temperature menus, as in the
// online list. A count changed in this family alone would overlap the temperature family's first
// ID or leave a hole before it; either one stops the compile.
constexpr Member kMinMaxLevelMenusOfflineMembers[] = {
    {0, K::Menu, "grpSiMinMaxLevel{1}_MENU_OFFLINE"},
};

// Minimum/maximum temperature menus of channels 1 to 10.
constexpr Family kMinMaxTemperatureMenusOffline{.first = 10608, .stride = 1, .count = 10};
// Takes 10608 to 10617, ten above the level menus, and grpSIDiagnose_MENU_OFFLINE follows at
// 10618. Channel 3 has 10610, which is 10341 online plus 269. The longest name of the family, for
// channel 10, has one character more than the others, and the pool reserves just that one because
// lengths are worked out per row.
constexpr Member kMinMaxTemperatureMenusOfflineMembers[] = {
    {0, K::Menu, "grpSiMinMaxTemperature{1}_MENU_OFFLINE"},
};

// Menus of sensor channels 1 to 10.
constexpr Family kSensorChannelMenusOffline{.first = 10628, .stride = 13, .count = 10};
// The offline copy of the thirteen channel menus, 10628 to 10757, before grpLevel_MENU_OFFLINE at
// 10758. Traced: grpTemperature_6_MENU_OFFLINE is 10628 + 65 + 4 = 10697, the online 10428 plus
// 269. The compile checks that both families fit their own holes but not that their members are in
// the same order, so swapping two rows here would quietly break the mapping by distance.
constexpr Member kSensorChannelMenusOfflineMembers[] = {
    {0, K::Menu, "grpSensor{1}_MENU_OFFLINE"},
    {1, K::Menu, "grpInfo_{1}_MENU_OFFLINE"},
    {2, K::Menu, "grpEnvelopeCrv_{1}_MENU_OFFLINE"},
    {3, K::Menu, "grpWeightCurve_{1}_MENU_OFFLINE"},
    {4, K::Menu, "grpTemperature_{1}_MENU_OFFLINE"},
    {5, K::Menu, "grpSonicSpeed_{1}_MENU_OFFLINE"},
    {6, K::Menu, "grpDistance_{1}_MENU_OFFLINE"},
    {7, K::Menu, "grpFirstEchoSel_{1}_MENU_OFFLINE"},
    {8, K::Menu, "grpRecordMapping_{1}_MENU_OFFLINE"},
    {9, K::Menu, "grpalgorithm_{1}_MENU_OFFLINE"},
    {10, K::Menu, "grpDetectionWindow_{1}_MENU_OFFLINE"},
    {11, K::Menu, "grpSystemParameter_{1}_MENU_OFFLINE"},
    {12, K::Menu, "grpDebug_{1}_MENU_OFFLINE"},
};

// Level menus 1 to 10.
constexpr Family kLevelMenusOffline{.first = 10759, .stride = 1, .count = 10};
// Takes 10759 to 10768 behind grpLevel_MENU_OFFLINE and closes the last hole of kOfflineMenus,
// which ends with 10769 and 10770. Level n has 10758 + n. With this family, the seven online menu
// families that have an offline copy all have it at the same distance of 269; the simulation
// context menus are the one online family without.
constexpr Member kLevelMenusOfflineMembers[] = {
    {0, K::Menu, "grpLevel{1}_MENU_OFFLINE"},
};

// --- Locking-code and block-count diagnostics, abort flag, transfer menus and methods ------------

constexpr Item kDiagnosticsAndTransfer[] = {
    {10771, K::Variable, "RBLockingCode_DIAGNOSTIC", 3, 0x800},
    {10772, K::Command, "read_RBLockingCode_DIAGNOSTIC"},
    {10773, K::Command, "write_RBLockingCode_DIAGNOSTIC"},
    {10774, K::Command, "read_RBActualNumberOfUSBlocks_DIAGNOSTIC"},
    {10775, K::Command, "read_RBActualNumberOfCOBlocks_DIAGNOSTIC"},
    {10776, K::Command, "read_RBActualNumberOfLEBlocks_DIAGNOSTIC"},
    {10777, K::Command, "read_RBActualNumberOfDYBlocks_DIAGNOSTIC"},
    {10778, K::Command, "read_RBActualNumberOfAIBlocks_DIAGNOSTIC"},
    {10779, K::Command, "read_RBActualNumberOfSYBlocks_DIAGNOSTIC"},
    {10780, K::Variable, "local_abort", 2, 0x1000},
    {10781, K::Method, "meth_abort"},
    {10782, K::Method, "pre_write_WriteToDeviceMenu"},
    {10783, K::Method, "post_write_WriteToDeviceMenu"},
    {10784, K::Menu, "WriteToDeviceMenu"},
    {10785, K::Menu, "ReadFromDeviceMenu"},
    {10786, K::Method, "pre_read_ReadFromDeviceMenu"},
    {10787, K::Method, "post_read_ReadFromDeviceMenu"},
    {10788, K::Variable, "is_UploadActive", 4, 0x1000, C::ModuleLocal},
    {10789, K::Variable, "is_DownloadActive", 4, 0x1000, C::ModuleLocal},
};

// --- Unit relations of the channel units ---------------------------------------------------------

// Unit relations of channels 1 to 10.
constexpr Family kChannelUnitRelations{.first = 10790, .stride = 9, .count = 10};
// clang-format off
constexpr Member kChannelUnitRelationsMembers[] = {
    {0, K::Unit, "USDistanceUnit16_{1}_relation"},
    {1, K::Unit, "USTemperatureUnit16_{1}_relation"},
    {2, K::Unit, "USDistUnitService16_{1}_relation"},
    {3, K::Unit, "USDistUnitPerSecService16_{1}_relation"},
    {4, K::Unit, "LESensorUnit16_{1}_relation"},
    {5, K::Unit, "LELevelUnit16_{1}_relation"},
    {6, K::Unit, "LECustomerUnit16_{1}_relation"},
    {7, K::Unit, "LEDistanceUnit16_{1}_relation"},
    {8, K::Unit, "LEOutputValueUnit16_{1}_relation"},
};
// clang-format on

// --- Refresh relations of the device, display, synchronisation and channel values ----------------

// clang-format off
constexpr Item kDeviceAndChannelRefreshes[] = {
    {10880, K::Refresh, "RBDistanceUnit16_refresh"},
    {10881, K::Refresh, "RBTemperatureUnit16_refresh"},
    {10882, K::Refresh, "RBVAStandard_refresh"},
    {10883, K::Refresh, "RBVAService_refresh"},
    {10884, K::Refresh, "DYVAStandard_1_refresh"},
    {10885, K::Refresh, "DYVASepCharactor_1_refresh"},
    {10886, K::Refresh, "DYVAInput1_1_refresh"},
    {10887, K::Refresh, "DYVAInput2_1_refresh"},
    {10888, K::Refresh, "DYVAInput3to6_1_refresh"},
    {10889, K::Refresh, "DYVAInput7to10_1_refresh"},
    {10890, K::Refresh, "DYVAChangeTime_1_refresh"},
    {10891, K::Refresh, "SYVAService_1_refresh"},
    {11112, K::Refresh, "DYLSBlockInput_1_refresh"},
    {11113, K::Refresh, "DYLSDisplayMode_1_refresh"},
    {11114, K::Refresh, "DYLSLanguages_1_refresh"},
    {11135, K::Refresh, "RBResetCode_refresh"},
    {11156, K::Refresh, "RBNrOfDecimalsUpTo3_refresh"},
};
// clang-format on

// Refresh relations of channels 1 to 10.
constexpr Family kChannelRefreshes{.first = 10892, .stride = 22, .count = 10};
// Offsets 0 to 4 belong to the sensor side and 5 to 21 to the level side, which fills the stride
// of 22 and takes 10892 to 11111. Traced: LEVATable_3_refresh is 10892 + 44 + 17 = 10953. The
// order follows that of the variables loosely: LELinUnitText stands among the LEVA names at offset
// 13, so the offsets cannot be derived from those in kLevelChannelVariablesMembers.
constexpr Member kChannelRefreshesMembers[] = {
    {0, K::Refresh, "USVAStandard_{1}_refresh"},
    {1, K::Refresh, "USVAService_{1}_refresh"},
    {2, K::Refresh, "USVAAcknSafetyDistAlarm_{1}_refresh"},
    {3, K::Refresh, "USVASimDistanceValue_{1}_refresh"},
    {4, K::Refresh, "USVASensorrecognition_{1}_refresh"},
    {5, K::Refresh, "LEVAStandard_{1}_refresh"},
    {6, K::Refresh, "LEVAService_{1}_refresh"},
    {7, K::Refresh, "LEVAFullEmpty_{1}_refresh"},
    {8, K::Refresh, "LEVALimiterLowerValue_{1}_refresh"},
    {9, K::Refresh, "LEVALimiterUpperValue_{1}_refresh"},
    {10, K::Refresh, "LEVASimValueLevel_{1}_refresh"},
    {11, K::Refresh, "LEVASimValueVolume_{1}_refresh"},
    {12, K::Refresh, "LEVALinUnitUserText_{1}_refresh"},
    {13, K::Refresh, "LELinUnitText_{1}_refresh"},
    {14, K::Refresh, "LEVAMaxVol_{1}_refresh"},
    {15, K::Refresh, "LEVADiameter_{1}_refresh"},
    {16, K::Refresh, "LEVAIntermediatLength_{1}_refresh"},
    {17, K::Refresh, "LEVATable_{1}_refresh"},
    {18, K::Refresh, "LEVADistanceUnit_{1}_refresh"},
    {19, K::Refresh, "LEVACustomerUnit_{1}_refresh"},
    {20, K::Refresh, "LEVAErrorHandlConstant_{1}_refresh"},
    {21, K::Refresh, "LEVAErrorHandRamp_{1}_refresh"},
};

// Refresh of the level sensor value of channels 1 to 10.
constexpr Family kLevelSensorValueRefreshes{.first = 11115, .stride = 1, .count = 10};
// Takes 11115 to 11124, between DYLSLanguages_1_refresh at 11114 and the family below. The
// variable it is named after, LELSSensorValue, is at offset 41 of the level channel variables: for
// channel 2 that is 8362 + 188 + 41 = 8591, while its refresh is 11116. This relation is a family
// of its own and not part of the 22 channel refreshes above, so those offsets do not reach it.
constexpr Member kLevelSensorValueRefreshesMembers[] = {
    {0, K::Refresh, "LELSSensorValue_{1}_refresh"},
};

// Refresh of the min/max temperature reset of channels 1 to 10.
constexpr Family kClearMinMaxTemperatureRefreshes{.first = 11125, .stride = 1, .count = 10};
// Takes 11125 to 11134, ten above the list refresh of the same channel number, with
// RBResetCode_refresh at 11135 next. The name refers to USClearMinMaxMeasuredTemp without _DEVICE,
// which is the variable at offset 32 of the sensor channel family and the one the post_edit method
// is named after.
constexpr Member kClearMinMaxTemperatureRefreshesMembers[] = {
    {0, K::Refresh, "USClearMinMaxMeasuredTemp_{1}_refresh"},
};

// Refresh of the AWP status of channels 1 to 10.
constexpr Family kAWPStatusRefreshes{.first = 11136, .stride = 1, .count = 10};
// The counter stands at the end of the name here: USAWPStatus_refresh_1, where the families above
// write the number before _refresh. Code or searches that build a refresh name by adding a suffix
// to the variable's name do not find these. Channel n has 11135 + n, and the family ends at 11145.
constexpr Member kAWPStatusRefreshesMembers[] = {
    {0, K::Refresh, "USAWPStatus_refresh_{1}"},
};

// Refresh of the empty and full values of channels 1 to 10.
constexpr Family kEmptyFullValueRefreshes{.first = 11146, .stride = 1, .count = 10};
// The counter is followed by the fixed text _V2, whose 2 stays the same for each channel: channel
// 10 reads LEEmptyFullValue_refresh_10_V2. One relation serves the empty and the full value
// together, so there are ten IDs here, 11146 to 11155, and not twenty. RBNrOfDecimalsUpTo3_refresh
// at 11156 ends the section.
constexpr Member kEmptyFullValueRefreshesMembers[] = {
    {0, K::Refresh, "LEEmptyFullValue_refresh_{1}_V2"},
};

// --- Parameter-set interface ---------------------------------------------------------------------

constexpr Item kParameterSetInterface[] = {
    {11157, K::Menu, "PS_MainMenu"},
    {11158, K::Menu, "PS_ConfigMenu"},
    {11159, K::Variable, "PS_IsOnline", 4, 0x1000},
    {11160, K::Variable, "PS_Module", 7, 0x1000},
    {11161, K::Variable, "PS_Control", 2, 0x1000},
    {11162, K::Variable, "PS_Status", 2, 0x1000},
    {11163, K::Menu, "PS_TAB_ObserveParameters"},
    {11164, K::Variable, "PS_TAB_0_MaxNbrOfElements", 2, 0x1000},
    {11165, K::Menu, "PS_TAB_0_RootMenu"},
    {11166, K::Menu, "PS_TAB_0_DefaultMenu"},
    {11167, K::Collection, "MV"},
    {11168, K::Menu, "PS_TAB_0_DynamicParameterInterfaceMenu"},
    {11169, K::Menu, "PS_TAB_ProminentParameters"},
    {11170, K::Variable, "PS_TAB_1_MaxNbrOfElements", 2, 0x1000},
    {11171, K::Menu, "PS_TAB_1_RootMenu"},
    {11172, K::Menu, "Measuredvalues_MENU"},
    {11173, K::Menu, "PS_TAB_1_Header_Menu"},
    {11174, K::Menu, "PS_TAB_1_DefaultMenu"},
    {11175, K::Menu, "PS_TAB_1_DynamicParameterInterfaceMenu"},
};

// --- Parameter-set mapping -----------------------------------------------------------------------

constexpr Item kParameterSetMappingItems[] = {
    {11206, K::Variable, "PS_TAB_1_MappedParamID_00", 7, 0x1000},
    {11207, K::Variable, "PS_TAB_1_MappedParamID_01", 7, 0x1000},
};

// Mapped parameter IDs 00 to 29.
constexpr Family kMappedParameterIds{.first = 11176, .stride = 1, .count = 30};
// The number in the name counts from 00, so it is added directly to the first ID:
// PS_TAB_0_MappedParamID_07 is 11183, and 29 is 11205. The 0 after TAB is fixed text. The two
// mapped IDs of tab 1 are single items at 11206 and 11207, although they follow the same pattern
// with _00 and _01; a thirty-first instance here would collide with the first of them. Two digits
// keep all names equally long.
constexpr Member kMappedParameterIdsMembers[] = {
    {0, K::Variable, "PS_TAB_0_MappedParamID_{00}", 7, 0x1000},
};

// --- Function block header -----------------------------------------------------------------------

constexpr Item kFunctionBlockHeader[] = {
    {11208, K::Variable, "func1_AI_blk_dd_reference", 3, 0x4000},
    {11209, K::Variable, "func1_AI_blk_dd_rev", 3, 0x4000},
    {11210, K::Variable, "func1_AI_blk_profile", 3, 0x4000},
    {11211, K::Variable, "func1_AI_blk_profile_rev", 3, 0x4000},
    {11212, K::Variable, "func1_AI_blk_execution_time", 3, 0x4000},
    {11213, K::Variable, "func1_AI_blk_num_parameters", 3, 0x4000},
    {11214, K::Variable, "func1_AI_blk_index_view_1", 3, 0x4000},
    {11215, K::Variable, "func1_AI_blk_num_view_lists", 3, 0x4000},
    {11216, K::Variable, "func1_AI_st_rev", 3, 0x4000},
    {11217, K::Variable, "func1_AI_tag_desc", 7, 0x4000},
    {11218, K::Variable, "func1_AI_strategy", 3, 0x4000},
    {11219, K::Variable, "func1_AI_alert_key", 3, 0x4000},
};

// --- Physical block parameters -------------------------------------------------------------------

constexpr Item kPhysicalBlockParameters[] = {
    {11220, K::Variable, "phys_disabled_state_alarm_sum", 2, 0x4000},
    {11221, K::Variable, "phys_current_state_alarm_sum", 2, 0x4000},
    {11222, K::Variable, "phys_unacknowledged_state_alarm_sum", 2, 0x4000},
    {11223, K::Variable, "phys_unreported_state_alarm_sum", 2, 0x4000},
    {11224, K::Variable, "phys_blk_reserve", 2, 0x4000},
    {11225, K::Variable, "phys_alert_key", 3, 0x4000},
    {11226, K::Variable, "phys_strategy", 3, 0x4000},
    {11227, K::Variable, "phys_tag_desc", 7, 0x4000},
    {11228, K::Variable, "phys_st_rev", 3, 0x4000},
    {11229, K::Variable, "phys_blk_num_view_lists", 3, 0x4000},
    {11230, K::Variable, "phys_blk_index_view_1", 3, 0x4000},
    {11231, K::Variable, "phys_blk_num_parameters", 3, 0x4000},
    {11232, K::Variable, "phys_blk_execution_time", 3, 0x4000},
    {11233, K::Variable, "phys_blk_profile_rev", 3, 0x4000},
    {11234, K::Variable, "phys_blk_profile", 3, 0x4000},
    {11235, K::Variable, "phys_blk_dd_rev", 3, 0x4000},
    {11236, K::Variable, "phys_blk_dd_reference", 3, 0x4000},
};

// --- Function block collections and views --------------------------------------------------------

constexpr Item kFunctionBlockViews[] = {
    {11237, K::Collection, "func1"},
    {11238, K::Collection, "func1_short"},
    {11239, K::Collection, "func1_blank"},
    {11240, K::Menu, "Val_func1_out_display"},
    {11241, K::Menu, "BarVal_out_display_func1"},
    {11242, K::Menu, "Page_diagnosis_func1"},
    {11243, K::Menu, "OnlineWindow_S_alarm_func1"},
    {11244, K::Menu, "OnlineWindow_M_alarm_func1"},
    {11245, K::Menu, "Page_alarm_overview_func1"},
    {11246, K::Menu, "Page_alarm_hi_hi_alm_func1"},
    {11247, K::Menu, "Page_alarm_hi_alm_func1"},
    {11248, K::Menu, "Page_alarm_lo_alm_func1"},
    {11249, K::Menu, "Page_alarm_lo_lo_alm_func1"},
    {11250, K::Menu, "Page_alarm_sum_func1"},
    {11251, K::Menu, "Page_display_func1"},
    {11252, K::Menu, "Group_display_func1"},
    {11253, K::Menu, "Group_display_func1_out"},
    {11254, K::Menu, "Group_display_func1_in"},
    {11255, K::Menu, "OnlineDialog_simulation_func1"},
    {11256, K::Menu, "Page_simulation_input_func1"},
    {11257, K::Menu, "Group_simulate_input_func1"},
    {11258, K::Menu, "Page_simulation_output_func1"},
    {11259, K::Menu, "Group_simulate_output_func1"},
    {11260, K::Menu, "Tab_s_func1"},
    {11261, K::Menu, "Tab_m_func1"},
    {11262, K::Menu, "Tab_s_func1_batch"},
    {11263, K::Menu, "Tab_s_func1_pv_range"},
    {11264, K::Menu, "Tab_s_func1_outscale"},
    {11265, K::Menu, "Tab_s_func1_FSafe"},
    {11266, K::Menu, "Tab_m_func1_pv_range"},
    {11267, K::Menu, "Tab_m_func1_outscale"},
    {11268, K::Menu, "Tab_m_func1_FSafe"},
    {11269, K::Menu, "Tab_s_func1_limits"},
    {11270, K::Menu, "Tab_m_func1_limits"},
    {11271, K::Menu, "Tab_s_func1_interface"},
};

// --- Function block 1 ----------------------------------------------------------------------------

constexpr Item kFunctionBlock1[] = {
    {11272, K::Block, "function_block_1"},
    {11273, K::Variable, "func1_AI_blk_reserve", 2, 0x4000},
    {11274, K::Variable, "func1_AI_blk_object", 4, 0x4000},
    {11275, K::Variable, "func1_AI_blk_parent_class", 4, 0x4000},
    {11276, K::Variable, "func1_AI_blk_class", 4, 0x4000},
    {11277, K::Method, "method_check_func1_AI_alarm_hys"},
    {11278, K::Method, "method_check_func1_AI_alarm_hys_online"},
    {11279, K::Variable, "func1_AI_alarm_hys", 0, 0x4000},
    {11280, K::Variable, "func1_AI_hi_hi_lim", 0, 0x4000},
    {11281, K::Variable, "func1_AI_hi_lim", 0, 0x4000},
    {11282, K::Variable, "func1_AI_lo_lim", 0, 0x4000},
    {11283, K::Variable, "func1_AI_lo_lo_lim", 0, 0x4000},
    {11284, K::Command, "read_func1_AI_pv_ftime"},
    {11285, K::Command, "write_func1_AI_pv_ftime"},
    {11286, K::Variable, "func1_AI_pv_ftime", 0, 0x4000},
    {11287, K::Command, "read_func1_AI_channel"},
    {11288, K::Command, "write_func1_AI_channel"},
    {11289, K::Variable, "func1_AI_channel", 4, 0x4000},
    {11290, K::Variable, "func1_AI_target_mode", 4, 0x4000},
    {11291, K::Variable, "func1_AI_actual_mode", 4, 0x4200},
    {11292, K::Variable, "func1_AI_permitted_mode", 5, 0x4000},
    {11293, K::Variable, "func1_AI_normal_mode", 4, 0x4000},
    {11294, K::Variable, "func1_AI_current_state_alarm_sum", 5, 0x4000},
    {11295, K::Variable, "func1_AI_unacknowledged_state_alarm_sum", 5, 0x4000},
    {11296, K::Variable, "func1_AI_unreported_state_alarm_sum", 5, 0x4000},
    {11297, K::Variable, "func1_AI_disabled_state_alarm_sum", 5, 0x4000},
    {11298, K::Variable, "func1_AI_batch_id", 3, 0x4000},
    {11299, K::Variable, "func1_AI_batch_unit", 3, 0x4000},
    {11300, K::Variable, "func1_AI_batch_operation", 3, 0x4000},
    {11301, K::Variable, "func1_AI_batch_phase", 3, 0x4000},
    {11302, K::Variable, "func1_AI_out_value_DIAGNOSTIC", 0, 0x8200},
    {11303, K::Variable, "func1_AI_out_value", 0, 0x8200},
    {11304, K::Variable, "func1_AI_out_status_quality", 4, 0x8200},
    {11305, K::Variable, "func1_AI_out_status_limit", 4, 0x8200},
    {11306, K::Variable, "func1_AI_pv_upper_range_value", 0, 0x4000},
    {11307, K::Variable, "func1_AI_pv_lower_range_value", 0, 0x4000},
    {11308, K::Variable, "func1_AI_out_upper_range_value", 0, 0x4000},
    {11309, K::Variable, "func1_AI_out_lower_range_value", 0, 0x4000},
    {11310, K::Variable, "func1_AI_out_unit", 4, 0x4800},
    {11311, K::Unit, "AI_1_OUT_SCALE_UNIT"},
    {11312, K::Variable, "func1_AI_out_decimal_point", 2, 0x4000},
    {11313, K::Variable, "func1_AI_lin_type", 4, 0x4000},
    {11314, K::Variable, "func1_AI_FSafeType", 4, 0x4000},
    {11315, K::Variable, "func1_AI_FSafeValue", 0, 0x4000},
    {11316, K::Variable, "func1_AI_hi_hi_alm_unacknowledged", 3, 0x4200},
    {11317, K::Variable, "func1_AI_hi_hi_alm_state", 4, 0x4200},
    {11318, K::Variable, "func1_AI_hi_hi_alm_time_stamp", 18, 0x4200},
    {11319, K::Variable, "func1_AI_hi_hi_alm_subcode", 3, 0x4200},
    {11320, K::Variable, "func1_AI_hi_hi_alm_value", 0, 0x4200},
    {11321, K::Variable, "func1_AI_hi_alm_unacknowledged", 3, 0x4200},
    {11322, K::Variable, "func1_AI_hi_alm_state", 4, 0x4200},
    {11323, K::Variable, "func1_AI_hi_alm_time_stamp", 18, 0x4200},
    {11324, K::Variable, "func1_AI_hi_alm_subcode", 3, 0x4200},
    {11325, K::Variable, "func1_AI_hi_alm_value", 0, 0x4200},
    {11326, K::Variable, "func1_AI_lo_alm_unacknowledged", 3, 0x4200},
    {11327, K::Variable, "func1_AI_lo_alm_state", 4, 0x4200},
    {11328, K::Variable, "func1_AI_lo_alm_time_stamp", 18, 0x4200},
    {11329, K::Variable, "func1_AI_lo_alm_subcode", 3, 0x4200},
    {11330, K::Variable, "func1_AI_lo_alm_value", 0, 0x4200},
    {11331, K::Variable, "func1_AI_lo_lo_alm_unacknowledged", 3, 0x4200},
    {11332, K::Variable, "func1_AI_lo_lo_alm_state", 4, 0x4200},
    {11333, K::Variable, "func1_AI_lo_lo_alm_time_stamp", 18, 0x4200},
    {11334, K::Variable, "func1_AI_lo_lo_alm_subcode", 3, 0x4200},
    {11335, K::Variable, "func1_AI_lo_lo_alm_value", 0, 0x4200},
    {11336, K::Variable, "func1_AI_simulate_value", 0, 0x4800},
    {11337, K::Variable, "func1_AI_simulate_status_quality", 4, 0x4800},
    {11338, K::Variable, "func1_AI_simulate_status_limit", 4, 0x4800},
    {11339, K::Variable, "func1_AI_simulation_enabled", 4, 0x4000},
    {11340, K::Variable, "func1_AI_out_unit_text", 7, 0x4000},
    {11341, K::Command, "read_func1_AI_blk"},
    {11342, K::Command, "read_func1_AI_st_rev"},
    {11343, K::Command, "read_func1_AI_tag_desc"},
    {11344, K::Command, "write_func1_AI_tag_desc"},
    {11345, K::Command, "read_func1_AI_strategy"},
    {11346, K::Command, "write_func1_AI_strategy"},
    {11347, K::Command, "read_func1_AI_alert_key"},
    {11348, K::Command, "write_func1_AI_alert_key"},
    {11349, K::Command, "read_func1_AI_target_mode"},
    {11350, K::Command, "write_func1_AI_target_mode"},
    {11351, K::Command, "read_func1_AI_mode"},
    {11352, K::Command, "read_func1_AI_alarm"},
    {11353, K::Command, "read_func1_AI_batch_information"},
    {11354, K::Command, "write_func1_AI_batch_information"},
    {11355, K::Command, "read_func1_AI_out"},
    {11356, K::Command, "read_func1_AI_out_DIAGNOSTIC"},
    {11357, K::Command, "write_func1_AI_out"},
    {11358, K::Command, "read_func1_AI_pv"},
    {11359, K::Command, "write_func1_AI_pv"},
};

// --- Placeholder values --------------------------------------------------------------------------

// clang-format off
constexpr Item kPlaceholderValues[] = {
    {11360, K::Variable, "dummy_2bytes_value", 3, 0x4000},
    {11361, K::Variable, "dummy_1byte_value", 3, 0x4000},
    {11362, K::Command, "read_func1_AI_out_scale"},
    {11363, K::Variable, "dummy_float_value", 0, 0x4000},
    {11364, K::Command, "read_func1_AI_out_scale_2"},
    {11365, K::Command, "write_func1_AI_out_scale"},
    {11366, K::Command, "read_func1_AI_lin_type"},
    {11367, K::Command, "write_func1_AI_lin_type"},
    {11368, K::Command, "read_func1_AI_FSafeType"},
    {11369, K::Command, "write_func1_AI_FSafeType"},
    {11370, K::Command, "read_func1_AI_FSafeValue"},
    {11371, K::Command, "write_func1_AI_FSafeValue"},
    {11372, K::Command, "read_func1_AI_alarm_hys"},
    {11373, K::Command, "write_func1_AI_alarm_hys"},
    {11374, K::Command, "read_func1_AI_hi_hi_lim"},
    {11375, K::Command, "write_func1_AI_hi_hi_lim"},
    {11376, K::Command, "read_func1_AI_hi_lim"},
    {11377, K::Command, "write_func1_AI_hi_lim"},
    {11378, K::Command, "read_func1_AI_lo_lim"},
    {11379, K::Command, "write_func1_AI_lo_lim"},
    {11380, K::Command, "read_func1_AI_lo_lo_lim"},
    {11381, K::Command, "write_func1_AI_lo_lo_lim"},
    {11382, K::Command, "read_func1_AI_hi_hi_alm"},
    {11383, K::Command, "read_func1_AI_hi_alm"},
    {11384, K::Command, "read_func1_AI_lo_alm"},
    {11385, K::Command, "read_func1_AI_lo_lo_alm"},
    {11386, K::Command, "read_func1_AI_simulate"},
    {11387, K::Command, "write_func1_AI_simulate"},
    {11388, K::Command, "read_func1_AI_out_unit_text"},
    {11389, K::Command, "write_func1_AI_out_unit_text"},
};
// clang-format on

// --- Status-limit methods, GSD time-out and the physical block -----------------------------------

// clang-format off
constexpr Item kStatusLimitAndPhysicalBlock[] = {
    {11390, K::Method, "method_set_status_limit_1"},
    {11391, K::Method, "method_set_status_limit_1_offline"},
    {11392, K::Variable, "_LWRGSD_C1_Timeout", 2, 0x1000, C::GsdParameter},
    {11393, K::Block, "physical_block"},
    {11394, K::Variable, "phys_device_man_id", 2, 0x4000},
    {11395, K::Command, "read_phys_device_man_id"},
    {11396, K::Variable, "phys_device_id", 7, 0x4000},
    {11397, K::Command, "read_phys_device_id"},
    {11398, K::Variable, "phys_software_rev", 7, 0x4000},
    {11399, K::Command, "read_phys_software_rev"},
};
// clang-format on

// --- Order code, online state, printing and the diagnosis menu -----------------------------------

constexpr Item kOrderCodeAndOnlineState[] = {
    {11400, K::Method, "post_edit_OrderCodeLocal_Levelinputs"},
    {11401, K::Method, "post_edit_OrderCodeLocal_Customerspecific"},
    {11402, K::Method, "post_edit_OrderCodeLocal"},
    {11403, K::Command, "read_OrderCode_INFO"},
    {11404, K::Menu, "OrderCode_MENU"},
    {11405, K::Menu, "OrderCode_MENU_OFFLINE"},
    {11406, K::Menu, "OrderCode_MAIN_OFFLINE"},
    {11407, K::Method, "post_read_phys_device_id"},
    {11408, K::Variable, "__LWR__DTMOnlineState", 4, 0x1000},
    {11409, K::Variable, "is_Online", 2, 0x1000, C::OnlineState},
    {11410, K::Variable, "PrintActivate", 2, 0x1000},
    {11411, K::Refresh, "RBOrderCode23_refresh"},
    {11412, K::Menu, "DTM_DIAGNOSIS_MENU"},
};

// --- The declarations in one list ----------------------------------------------------------------

constexpr std::span<const Item> kItemLists[] = {
    kGeneratorItems,
    kProfileItems,
    kDiagnosisMenus,
    kGsdParameters,
    kGsdChannelModuleMenu,
    kDeviceRefreshes,
    kLinearisationCollectionItems,
    kLinearisationToolItems,
    kDeviceBlockCommands,
    kDisplayBlockCommands,
    kSynchronisationBlockCommands,
    kDeviceBlockVariables,
    kDisplayAndSynchronisationStandardParameters,
    kSensorBlockStandardParameters,
    kAnalogInputSelectionItems,
    kAnalogInputOutputItems,
    kDynamicInstanceItems,
    kHelperItems,
    kDeviceBlockSettings,
    kDisplayAndSynchronisationVariables,
    kDeviceIdentity,
    kDeviceMethods,
    kOnlineMenus,
    kOfflineMenus,
    kDiagnosticsAndTransfer,
    kDeviceAndChannelRefreshes,
    kParameterSetInterface,
    kParameterSetMappingItems,
    kFunctionBlockHeader,
    kPhysicalBlockParameters,
    kFunctionBlockViews,
    kFunctionBlock1,
    kPlaceholderValues,
    kStatusLimitAndPhysicalBlock,
    kOrderCodeAndOnlineState,
};

// clang-format off
constexpr FamilyRows kFamilies[] = {
    {"analog_input_block", kAnalogInputBlock, kAnalogInputBlockMembers},
    {"gsd_channel_slots", kGsdChannelSlots, kGsdChannelSlotsMembers},
    {"level_value_polling", kLevelValuePolling, kLevelValuePollingMembers},
    {"customer_unit_refreshes", kCustomerUnitRefreshes, kCustomerUnitRefreshesMembers},
    {"linearisation_point_commands", kLinearisationPointCommands, kLinearisationPointCommandsMembers, kLinearisationPointCommandsPoints},
    {"linearisation_point_arrays", kLinearisationPointArrays, kLinearisationPointArraysMembers},
    {"linearisation_point_values", kLinearisationPointValues, kLinearisationPointValuesMembers, kLinearisationPointValuesPoints},
    {"linearisation_collections", kLinearisationCollections, kLinearisationCollectionsMembers},
    {"linearisation_tool_variables", kLinearisationToolVariables, kLinearisationToolVariablesMembers},
    {"linearisation_table_methods", kLinearisationTableMethods, kLinearisationTableMethodsMembers},
    {"linearisation_menus", kLinearisationMenus, kLinearisationMenusMembers},
    {"actual_error_reads", kActualErrorReads, kActualErrorReadsMembers},
    {"last_error_reads", kLastErrorReads, kLastErrorReadsMembers},
    {"card_commands", kCardCommands, kCardCommandsMembers},
    {"display_input_commands", kDisplayInputCommands, kDisplayInputCommandsMembers},
    {"sensor_channel_commands", kSensorChannelCommands, kSensorChannelCommandsMembers},
    {"level_channel_commands", kLevelChannelCommands, kLevelChannelCommandsMembers},
    {"analog_input_source_commands", kAnalogInputSourceCommands, kAnalogInputSourceCommandsMembers},
    {"sv_input_enable_commands", kSVInputEnableCommands, kSVInputEnableCommandsMembers, kSVInputEnableCommandsPoints},
    {"av_input_enable_commands", kAVInputEnableCommands, kAVInputEnableCommandsMembers, kAVInputEnableCommandsPoints},
    {"sx_input_enable_commands", kSXInputEnableCommands, kSXInputEnableCommandsMembers, kSXInputEnableCommandsPoints},
    {"ax_input_enable_commands", kAXInputEnableCommands, kAXInputEnableCommandsMembers, kAXInputEnableCommandsPoints},
    {"us_block_tags", kUSBlockTags, kUSBlockTagsMembers},
    {"us_profiles", kUSProfiles, kUSProfilesMembers},
    {"us_profile_revisions", kUSProfileRevisions, kUSProfileRevisionsMembers},
    {"us_sim_distance_statuses", kUSSimDistanceStatuses, kUSSimDistanceStatusesMembers},
    {"ref_distance_amplitudes", kRefDistanceAmplitudes, kRefDistanceAmplitudesMembers},
    {"ref_distance_rel_amplitudes", kRefDistanceRelAmplitudes, kRefDistanceRelAmplitudesMembers},
    {"ref_distances_found", kRefDistancesFound, kRefDistancesFoundMembers},
    {"ai_input_sources", kAIInputSources, kAIInputSourcesMembers},
    {"ails_input_values", kAILSInputValues, kAILSInputValuesMembers},
    {"ai_out_values", kAIOutValues, kAIOutValuesMembers},
    {"ai_out_statuses", kAIOutStatuses, kAIOutStatusesMembers},
    {"ai_out_reads", kAIOutReads, kAIOutReadsMembers},
    {"ai_out_writes", kAIOutWrites, kAIOutWritesMembers},
    {"sensor_input_lists", kSensorInputLists, kSensorInputListsMembers},
    {"sensor_input_debug_lists", kSensorInputDebugLists, kSensorInputDebugListsMembers},
    {"svav_input_enables", kSVAVInputEnables, kSVAVInputEnablesMembers, kSVAVInputEnablesPoints},
    {"sxax_input_enables", kSXAXInputEnables, kSXAXInputEnablesMembers, kSXAXInputEnablesPoints},
    {"basic_setup6_helpers", kBasicSetup6Helpers, kBasicSetup6HelpersMembers, kBasicSetup6HelpersPoints},
    {"level_no_sensor_helpers", kLevelNoSensorHelpers, kLevelNoSensorHelpersMembers},
    {"basic_setup3_helpers", kBasicSetup3Helpers, kBasicSetup3HelpersMembers, kBasicSetup3HelpersPoints},
    {"analog_input_helpers", kAnalogInputHelpers, kAnalogInputHelpersMembers, kAnalogInputHelpersPoints},
    {"display_settings_helpers", kDisplaySettingsHelpers, kDisplaySettingsHelpersMembers},
    {"actual_errors", kActualErrors, kActualErrorsMembers},
    {"last_errors", kLastErrors, kLastErrorsMembers},
    {"cards", kCards, kCardsMembers},
    {"display_input", kDisplayInputs, kDisplayInputsMembers},
    {"sensor_channel", kSensorChannelVariables, kSensorChannelVariablesMembers},
    {"level_channel", kLevelChannelVariables, kLevelChannelVariablesMembers},
    {"sensor_channel_methods", kSensorChannelMethods, kSensorChannelMethodsMembers},
    {"customer_unit_methods", kCustomerUnitMethods, kCustomerUnitMethodsMembers},
    {"simulation_context_menus", kSimulationContextMenus, kSimulationContextMenusMembers},
    {"level_channel_menus", kLevelChannelMenus, kLevelChannelMenusMembers},
    {"analog_input_menus", kAnalogInputMenus, kAnalogInputMenusMembers},
    {"sensor_management_menus", kSensorManagementMenus, kSensorManagementMenusMembers},
    {"min_max_level_menus", kMinMaxLevelMenus, kMinMaxLevelMenusMembers},
    {"min_max_temperature_menus", kMinMaxTemperatureMenus, kMinMaxTemperatureMenusMembers},
    {"sensor_channel_menus", kSensorChannelMenus, kSensorChannelMenusMembers},
    {"level_menus", kLevelMenus, kLevelMenusMembers},
    {"level_channel_menus_offline", kLevelChannelMenusOffline, kLevelChannelMenusOfflineMembers},
    {"analog_input_menus_offline", kAnalogInputMenusOffline, kAnalogInputMenusOfflineMembers},
    {"sensor_management_menus_offline", kSensorManagementMenusOffline, kSensorManagementMenusOfflineMembers},
    {"min_max_level_menus_offline", kMinMaxLevelMenusOffline, kMinMaxLevelMenusOfflineMembers},
    {"min_max_temperature_menus_offline", kMinMaxTemperatureMenusOffline, kMinMaxTemperatureMenusOfflineMembers},
    {"sensor_channel_menus_offline", kSensorChannelMenusOffline, kSensorChannelMenusOfflineMembers},
    {"level_menus_offline", kLevelMenusOffline, kLevelMenusOfflineMembers},
    {"channel_unit_relations", kChannelUnitRelations, kChannelUnitRelationsMembers},
    {"channel_refreshes", kChannelRefreshes, kChannelRefreshesMembers},
    {"level_sensor_value_refreshes", kLevelSensorValueRefreshes, kLevelSensorValueRefreshesMembers},
    {"clear_min_max_temperature_refreshes", kClearMinMaxTemperatureRefreshes, kClearMinMaxTemperatureRefreshesMembers},
    {"awp_status_refreshes", kAWPStatusRefreshes, kAWPStatusRefreshesMembers},
    {"empty_full_value_refreshes", kEmptyFullValueRefreshes, kEmptyFullValueRefreshesMembers},
    {"mapped_parameter_ids", kMappedParameterIds, kMappedParameterIdsMembers},
};
// clang-format on

constexpr catalogue::declarations::Source kSource{kItemLists, kFamilies};

// The declarations are walked twice: poolSize measures all names, and its result is the array size
// makePool then fills. AI_01_st_rev counts 10 fixed characters, 2 digits and the NUL, so 13. Both
// walks go through forEachRow, so size and content follow one order, single items before families
// and not by ID; a mismatch throws, which ends constant evaluation and thus the compile. The pool
// has static storage, as kItems keeps pointers into it for the whole run.
constexpr auto kNames = catalogue::declarations::makePool<catalogue::declarations::poolSize(kSource)>(kSource);

}  // namespace

// makeTable repeats the walk that filled the pool and adds up the same lengths, so it has to get
// the same source: the first name, __LWR__phys_device_man_id, has 25 characters and a NUL, hence
// item 2's name starts at position 26. constinit refuses any start-up initialisation, so other
// translation units can read the table from their own static constructors. It also turns a throw
// for a duplicate, missing or outlying ID into a compile error. The extern declaration in the
// header gives this const object external linkage.
constinit const std::array<catalogue::Entry, catalogue::kTableSize> catalogue::kItems =
    catalogue::declarations::makeTable(kSource, kNames.chars);

// A third walk over the same source, storing just the category under each ID: entry 1664 becomes
// 3, 10788 becomes 1 and 11409 becomes 4, while ordinary items keep the 0 of the zeroed array.
// makeDataCategories has no check of its own for an ID declared twice; that check is made in the
// initialiser of kItems in this same file, so a table with such an ID does not get built. Values
// are stored as plain 16-bit numbers, the enum's underlying type.
constinit const std::array<std::uint16_t, catalogue::kTableSize> catalogue::DataCategoryTable =
    catalogue::declarations::makeDataCategories(kSource);

// Hands out a reference to the constant in the unnamed namespace, which no other translation unit
// can name directly. The object and the arrays its spans point to have static storage, so the
// reference and any span copied from it stay valid throughout the run, and nobody has to free
// them. What the caller sees is the unexpanded form: patterns such as AI_{01}_st_rev and family
// geometry. For finished names and IDs read kItems, or walk this source with forEachRow.
const catalogue::declarations::Source& catalogue::declarations::source() { return kSource; }
