// The parameter-selection module: its switches, the mapped parameters of its two tabs, its menus
// and MV, the collection of the measured values of the ten channels.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "frame/composed_text.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/table_forms.h"
#include "items/texts/menu_labels.h"

namespace items::profile {
namespace {

namespace level_channel = families::level_channel;
namespace sensor_channel = families::sensor_channel;

// =============================================================================================
// The measured values of the ten channels: sensor temperature, level and sensor distance

constexpr std::int32_t kChannels = level_channel::family.count;

// One measured value of every channel: the member at `offset` of each instance of `family`, named
// itemName with the channel number; in MV it is the member memberName with the number.
struct ChannelValue {
    const char* itemName = "";
    Family family{};
    std::int32_t offset = 0;
    const char* memberName = "";
    const char* english = "";  // the description's two halves, each followed by the number
    const char* german = "";
};

// Channel 3 of this value becomes the item name "USSensorTemperature_DegC_3", the MV member "TE_3"
// and the description "|en|act temperature 3|de|Akt. Temperatur 3".
constexpr ChannelValue kTemperature{.itemName = "USSensorTemperature_DegC_",
                                    .family = sensor_channel::family,
                                    .offset = sensor_channel::USSensorTemperature_DegC,
                                    .memberName = "TE_",
                                    .english = "|en|act temperature ",
                                    .german = "|de|Akt. Temperatur "};
constexpr ChannelValue kLevel{.itemName = "LEVolumeValue_",
                              .family = level_channel::family,
                              .offset = level_channel::LEVolumeValue,
                              .memberName = "LE_",
                              .english = "|en|level ",
                              .german = "|de|Füllstand "_t};
constexpr ChannelValue kDistance{.itemName = "USSensorValue_mm_",
                                 .family = sensor_channel::family,
                                 .offset = sensor_channel::USSensorValue_mm,
                                 .memberName = "DI_",
                                 .english = "|en|act. distance ",
                                 .german = "|de|akt. Distanz "};

// One channel's item with its finished texts, composed at compile time. The capacities cover the
// longest texts of the three values at channel 10: 27 characters for
// "USSensorTemperature_DegC_10", 5 for a member such as "TE_10" and 44 for the temperature
// description. A longer name or description has to be checked against them.
struct ChannelItem {
    std::int32_t id = 0;
    text::ComposedText<32> name;
    text::ComposedText<8> member;
    text::ComposedText<48> description;
};

// The ten channels of each value, one value after the other.
constexpr std::array<ChannelItem, 3 * kChannels> channelItems(std::array<ChannelValue, 3> values) {
    std::array<ChannelItem, 3 * kChannels> items{};
    // Runs on across the values and is not reset per value, so channel k of the value at place v
    // (from 0) lands at v * kChannels + k - 1. With ten channels, channel 3 of the second value is
    // item 12.
    std::size_t at = 0;
    for (const ChannelValue& value : values) {
        // Channels count from 1, both for the family's instance and for the number in the texts;
        // only the array index starts at 0.
        for (std::int32_t k = 1; k <= kChannels; ++k) {
            ChannelItem& item = items[at++];
            item.id = value.family.id(k, value.offset);
            item.name.append(value.itemName).appendNumber(k);
            item.member.append(value.memberName).appendNumber(k);
            // The number is appended twice because each language half has to end with it.
            item.description.append(value.english).appendNumber(k).append(value.german).appendNumber(k);
        }
    }
    return items;
}

// MV's members: temperatures, levels, distances.
constexpr auto kMeasured = channelItems({kTemperature, kLevel, kDistance});
// Holds only while kLevel is the second value given to kMeasured. With ten channels "LE_1" is item
// 10; another order there would make the level entries name other members without a compile error.
constexpr std::size_t kFirstLevel = kChannels;  // MV's members "LE_1" to "LE_10" follow the temperatures

// The names and descriptions are pointers into kMeasured, not copies. That works because kMeasured
// is a constant at namespace scope; a local array of items could not be used here.
constexpr auto kMeasuredMembers = [] {
    std::array<CollectionMember, kMeasured.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = {.name = kMeasured[i].member.c_str(),
                      .item = kMeasured[i].id,
                      .description = kMeasured[i].description.c_str()};
    return members;
}();

void measuredValues(CollectionForm& c) { memberCollection(c, kMeasuredMembers); }

// The level members "LE_1" to "LE_n" of MV as menu entries, from entry `at` of `entries` on.
template <std::size_t N>
constexpr void addLevelMembers(std::array<EntryRow, N>& entries, std::size_t at, std::size_t count) {
    // `at` + `count` must not exceed N; the constant tables built with this function would
    // otherwise not compile. `count` must also stay within kChannels, since the items after
    // "LE_10" are the distances.
    for (std::size_t i = 0; i < count; ++i)
        entries[at + i] = {.id = ids::MV, .member = kMeasured[kFirstLevel + i].member.c_str()};
}

// =============================================================================================
// Parameter-selection module

constexpr const char* kModuleName = "modParameterSelect_online";

// Tab 0's positions: levels, temperatures, distances.
constexpr auto kPositions = channelItems({kLevel, kTemperature, kDistance});

// The default of PS_TAB_0_MappedParamID_nn: module, default menu, the item at position nn, two
// blanks with nn, "online", joined by "|".
constexpr auto kMappedParameterRecords = [] {
    // Position 12 is the temperature of channel 3, as the levels take 0 to 9, so its record reads
    // "modParameterSelect_online|PS_TAB_0_DefaultMenu|USSensorTemperature_DegC_3|  12|online". The
    // longest record, position 19 with the temperature of channel 10, has 86 characters and fits
    // the 96 reserved.
    std::array<text::ComposedText<96>, kPositions.size()> records{};
    for (std::size_t nn = 0; nn < records.size(); ++nn) {
        records[nn].append(kModuleName).append("|PS_TAB_0_DefaultMenu|").append(kPositions[nn].name.c_str());
        records[nn].append("|  ").appendNumber(static_cast<std::int32_t>(nn)).append("|online");
    }
    return records;
}();

void psIsOnline(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read}).enumType(1, 1).enumerator(0, "Offline").enumerator(1, "Online");
    v.defaultValue(1);
}
void psModule(VariableForm& v) {
    // The default is the same constant that opens each tab 0 record, so the module's name and the
    // records cannot drift apart.
    v.emptyLabel().classes({12}).handling({Read}).stringType(100).defaultValue(kModuleName);
}
// Handling before class.
void psControl(VariableForm& v) { v.label("Config").handling({Read}).classes({12}).signedType(1, false); }
// Unlike the other three variables of the configuration menu, this one can also be written.
void psStatus(VariableForm& v) { v.emptyLabel().classes({12}).handling({Read, Write}).signedType(1, false); }

// PS_TAB_0_MaxNbrOfElements and PS_TAB_1_MaxNbrOfElements: the number of each tab's positions.
struct MaxNumberOfElements {
    std::int32_t id = 0;
    std::int32_t count = 0;
};
// The counts are plain numbers and do not follow the tables. 30 has to equal the size of
// kPositions (three values of ten channels) and 2 the number of mapped parameters of tab 1; a
// change to either tab has to be repeated here.
constexpr auto kMaxNumberOfElements = std::to_array<MaxNumberOfElements>({
    {.id = ids::PS_TAB_0_MaxNbrOfElements, .count = 30},
    {.id = ids::PS_TAB_1_MaxNbrOfElements, .count = 2},
});

// One form serves both tabs: bindEachRow hands it the row that belongs to the item, and the row's
// count becomes the default.
void maxNumberOfElements(VariableForm& v, const MaxNumberOfElements& row) {
    v.emptyLabel().classes({12}).handling({Read}).signedType(1, false).defaultValue(row.count);
}

void mappedParameterTab0(VariableForm& v) {
    // Instances count from 1 over the bound range, records from 0: PS_TAB_0_MappedParamID_00 is
    // instance 1 and takes record 0, PS_TAB_0_MappedParamID_29 takes record 29. The bound range
    // must not grow beyond kPositions, or this would read past the last record.
    const auto& record = kMappedParameterRecords[static_cast<std::size_t>(v.instance() - 1)];
    v.emptyLabel().classes({12}).handling({Read, Write}).stringType(200).defaultValue(record.c_str());
}
void mappedParameterTab1(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read, Write}).stringType(200).defaultValue("");
}

constexpr EntryRow kPsMainEntries[] = {
    {.id = ids::PS_ConfigMenu}, {.id = ids::PS_TAB_ObserveParameters}, {.id = ids::PS_TAB_ProminentParameters}};
constexpr EntryRow kPsConfigEntries[] = {
    {.id = ids::PS_IsOnline}, {.id = ids::PS_Module}, {.id = ids::PS_Control}, {.id = ids::PS_Status}};
constexpr EntryRow kPsObserveEntries[] = {{.id = ids::PS_TAB_0_MaxNbrOfElements},
                                          {.id = ids::PS_TAB_0_RootMenu},
                                          {.id = ids::PS_TAB_0_DefaultMenu},
                                          {.id = ids::PS_TAB_0_DynamicParameterInterfaceMenu}};
constexpr EntryRow kPsRoot0Entries[] = {{.id = ids::matrix_parameters}};
// Entry i is the measured item itself, while entry i of kPsDynamic0Entries is the mapped parameter
// whose default record names that item. Both are built from the order of kPositions, so reordering
// the values there moves menu, records and mapped parameters together.
constexpr auto kPsDefault0Entries = [] {
    std::array<EntryRow, kPositions.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {.id = kPositions[i].id};
    return entries;
}();
constexpr auto kPsDynamic0Entries = [] {
    std::array<EntryRow, kPositions.size()> entries{};
    // Relies on the IDs of the thirty mapped parameters being consecutive, as does their binding
    // with step 1.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {.id = ids::PS_TAB_0_MappedParamID_00 + static_cast<std::int32_t>(i)};
    return entries;
}();
constexpr EntryRow kPsProminentEntries[] = {{.id = ids::PS_TAB_1_MaxNbrOfElements},
                                            {.id = ids::PS_TAB_1_RootMenu},
                                            {.id = ids::PS_TAB_1_DefaultMenu},
                                            {.id = ids::PS_TAB_1_DynamicParameterInterfaceMenu}};
constexpr EntryRow kPsRoot1Entries[] = {{.id = ids::Measuredvalues_MENU}};
constexpr EntryRow kPsDynamic1Entries[] = {{.id = ids::PS_TAB_1_MappedParamID_00},
                                           {.id = ids::PS_TAB_1_MappedParamID_01}};
constexpr auto kMeasuredValuesEntries = [] {
    std::array<EntryRow, kChannels> entries{};
    addLevelMembers(entries, 0, kChannels);
    return entries;
}();
// Two places more than there are channels: the device tag at 0, the levels from 1 on and the
// device name last. With ten channels "LE_1" is entry 1, "LE_10" entry 10 and the name entry 11.
// The levels start at 1 so that they do not overwrite the tag.
constexpr auto kPsHeaderEntries = [] {
    std::array<EntryRow, kChannels + 2> entries{};
    entries.front() = {.id = ids::RBDeviceTag23, .qualifier = ReadOnly};
    addLevelMembers(entries, 1, kChannels);
    entries.back() = {.id = ids::RBDeviceName, .qualifier = ReadOnly};
    return entries;
}();
// Only the levels of channels 1 and 2, one for each of tab 1's two mapped parameters. The array's
// size sets how many are taken.
constexpr auto kPsDefault1Entries = [] {
    std::array<EntryRow, 2> entries{};
    addLevelMembers(entries, 0, entries.size());
    return entries;
}();

// Rows are found by their ID, so their order here is free and need not match that of the bindings.
// If two rows named the same ID, the first would be used. A row takes effect only through a
// menuBinding for its ID.
constexpr TableMenu kMenus[] = {
    {.id = ids::PS_MainMenu, .menu = {.access = Offline, .label = "unused", .entries = kPsMainEntries}},
    {.id = ids::PS_ConfigMenu, .menu = {.access = Online, .label = "unused", .entries = kPsConfigEntries}},
    {.id = ids::PS_TAB_ObserveParameters, .menu = {.access = Online, .label = "Observe", .entries = kPsObserveEntries}},
    {.id = ids::PS_TAB_0_RootMenu, .menu = {.access = Online, .label = "null", .entries = kPsRoot0Entries}},
    {.id = ids::PS_TAB_0_DefaultMenu, .menu = {.access = Online, .label = "null", .entries = kPsDefault0Entries}},
    {.id = ids::PS_TAB_0_DynamicParameterInterfaceMenu,
     .menu = {.access = Online, .label = "null", .entries = kPsDynamic0Entries}},
    {.id = ids::PS_TAB_ProminentParameters,
     .menu = {.access = Online, .label = "Prominent parameter", .entries = kPsProminentEntries}},
    {.id = ids::PS_TAB_1_RootMenu, .menu = {.access = Online, .label = "root menu", .entries = kPsRoot1Entries}},
    {.id = ids::Measuredvalues_MENU,
     .menu = {.access = Online, .label = texts::kActualMeasuredValueMenu, .entries = kMeasuredValuesEntries}},
    {.id = ids::PS_TAB_1_Header_Menu,
     .menu = {.access = Online, .label = "measured values", .entries = kPsHeaderEntries}},
    {.id = ids::PS_TAB_1_DefaultMenu,
     .menu = {.access = Online, .label = "default menu", .entries = kPsDefault1Entries}},
    {.id = ids::PS_TAB_1_DynamicParameterInterfaceMenu,
     .menu = {.access = Online, .label = "null", .entries = kPsDynamic1Entries}},
};

// The row is looked up while the constant binding table is built and travels with the binding, so
// tableMenuAt receives it without a search at run time. Adding a menu takes both a row in kMenus
// and a binding.
constexpr Binding<AttributeCalculator> menuBinding(std::int32_t id) { return tableMenuBinding<kMenus>(id); }

// =============================================================================================
// Bindings

// The items bound one by one, then the tabs' numbers of positions, each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    menuBinding(ids::PS_MainMenu),
    menuBinding(ids::PS_ConfigMenu),
    bindOne(ids::PS_IsOnline, asVariable<psIsOnline>),
    bindOne(ids::PS_Module, asVariable<psModule>),
    bindOne(ids::PS_Control, asVariable<psControl>),
    bindOne(ids::PS_Status, asVariable<psStatus>),
    menuBinding(ids::PS_TAB_ObserveParameters),
    menuBinding(ids::PS_TAB_0_RootMenu),
    menuBinding(ids::PS_TAB_0_DefaultMenu),
    bindOne(ids::MV, asCollection<measuredValues>),
    menuBinding(ids::PS_TAB_0_DynamicParameterInterfaceMenu),
    menuBinding(ids::PS_TAB_ProminentParameters),
    menuBinding(ids::PS_TAB_1_RootMenu),
    menuBinding(ids::Measuredvalues_MENU),
    menuBinding(ids::PS_TAB_1_Header_Menu),
    menuBinding(ids::PS_TAB_1_DefaultMenu),
    menuBinding(ids::PS_TAB_1_DynamicParameterInterfaceMenu),
    bindEvery(ids::PS_TAB_0_MappedParamID_00, ids::PS_TAB_0_MappedParamID_29, 1, asVariable<mappedParameterTab0>),
    bindEvery(ids::PS_TAB_1_MappedParamID_00, ids::PS_TAB_1_MappedParamID_01, 1, asVariable<mappedParameterTab1>),
});
constexpr auto kCalculators =
    joined(kSingleBindings, bindEachRow(kMaxNumberOfElements, asVariable<maxNumberOfElements>));

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::PS_MainMenu, ids::PS_TAB_1_MappedParamID_01),
});

}  // namespace

// The only name this area gives to the rest of the program; the tables behind it stay local to the
// unnamed namespace. The lists go by position: the attribute calculators come first, then the
// validity bindings.
const AreaBindings kParameterSelection{"items::profile::kParameterSelection", kCalculators, kAlwaysValid, {}};

}  // namespace items::profile
