// The parameter-selection module: its switches, the mapped parameters of its two tabs, its menus
// and MV, the collection of the measured values of the ten channels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/table_forms.h"

namespace items::profile {
namespace {

// Items named by more than one function.
constexpr std::int32_t kMeasuredValues = 11167;     // MV, the collection of the 30 measured values

// =============================================================================================
// The measured values of the ten channels: sensor temperature, level and sensor distance

// A short text put together at compile time from pieces and numbers.
template <std::size_t N>
struct BuiltText {
    std::array<char, N> chars{};
    std::size_t length = 0;

    constexpr BuiltText& add(const char* piece) {
        for (; *piece != '\0'; ++piece) chars[length++] = *piece;
        return *this;
    }
    constexpr BuiltText& add(std::int32_t number) {
        if (number >= 10) add(number / 10);
        chars[length++] = static_cast<char>('0' + number % 10);
        return *this;
    }
    constexpr const char* c_str() const { return chars.data(); }
};

constexpr std::int32_t kChannels = 10;
constexpr std::int32_t kChannelStride = 188;

// One measured value of every channel: its item of channel k is firstId + 188(k - 1), named
// itemName with k; in MV it is the member memberName with k.
struct ChannelValue {
    const char* itemName;
    std::int32_t firstId;
    const char* memberName;
    const char* english;  // the description's two parts, each followed by k
    const char* german;
};

constexpr ChannelValue kTemperature{
    "USSensorTemperature_DegC_", 8260, "TE_", "|en|act temperature ", "|de|Akt. Temperatur "};
constexpr ChannelValue kLevel{"LEVolumeValue_", 8391, "LE_", "|en|level ", "|de|Füllstand "_t};
constexpr ChannelValue kDistance{"USSensorValue_mm_", 8253, "DI_", "|en|act. distance ", "|de|akt. Distanz "};

struct ChannelItem {
    std::int32_t id;
    BuiltText<32> name;
    BuiltText<8> member;
    BuiltText<48> description;
};

// The ten channels of each family, one family after the other.
constexpr std::array<ChannelItem, 3 * kChannels> channelItems(std::array<ChannelValue, 3> families) {
    std::array<ChannelItem, 3 * kChannels> items{};
    std::size_t at = 0;
    for (const ChannelValue& family : families) {
        for (std::int32_t k = 1; k <= kChannels; ++k) {
            ChannelItem& item = items[at++];
            item.id = family.firstId + kChannelStride * (k - 1);
            item.name.add(family.itemName).add(k);
            item.member.add(family.memberName).add(k);
            item.description.add(family.english).add(k).add(family.german).add(k);
        }
    }
    return items;
}

// MV's members: temperatures, levels, distances.
constexpr auto kMeasured = channelItems({kTemperature, kLevel, kDistance});
constexpr std::size_t kFirstLevel = kChannels;  // MV's members "LE_1" to "LE_10" follow the temperatures

constexpr auto kMeasuredMembers = [] {
    std::array<Member, kMeasured.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = {kMeasured[i].member.c_str(), kMeasured[i].id, kMeasured[i].description.c_str()};
    return members;
}();

// The level members "LE_1" to "LE_n" of MV as menu entries.
template <std::size_t N>
constexpr std::array<Entry, N> levelMembers() {
    std::array<Entry, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = member(kMeasuredValues, kMeasured[kFirstLevel + i].member.c_str());
    return entries;
}

// =============================================================================================
// Parameter-selection module

constexpr const char* kModuleName = "modParameterSelect_online";

// Tab 0's positions: levels, temperatures, distances.
constexpr auto kPositions = channelItems({kLevel, kTemperature, kDistance});

// The default of PS_TAB_0_MappedParamID_nn: module, default menu, the item at position nn, two
// blanks with nn, "online", joined by "|".
constexpr auto kMappedParameterRecords = [] {
    std::array<BuiltText<96>, kPositions.size()> records{};
    for (std::size_t nn = 0; nn < records.size(); ++nn) {
        records[nn].add(kModuleName).add("|PS_TAB_0_DefaultMenu|").add(kPositions[nn].name.c_str()).add("|  ");
        records[nn].add(static_cast<std::int32_t>(nn)).add("|online");
    }
    return records;
}();

constexpr std::int32_t kFirstMappedParameter = 11176;  // PS_TAB_0_MappedParamID_00

void psIsOnline(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read}).enumType(1, 1).enumerator(0, "Offline").enumerator(1, "Online");
    v.defaultValue(1);
}
void psModule(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read}).stringType(100).defaultValue(kModuleName);
}
// Handling before class.
void psControl(VariableForm& v) { v.label("Config").handling({Read}).classes({12}).signedType(1, false); }
void psStatus(VariableForm& v) { v.emptyLabel().classes({12}).handling({Read, Write}).signedType(1, false); }

// PS_TAB_0_MaxNbrOfElements (30), PS_TAB_1_MaxNbrOfElements (2).
template <std::int32_t Count>
void maxNumberOfElements(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read}).signedType(1, false).defaultValue(Count);
}

void mappedParameterTab0(VariableForm& v) {
    const auto& record = kMappedParameterRecords[static_cast<std::size_t>(v.id() - kFirstMappedParameter)];
    v.emptyLabel().classes({12}).handling({Read, Write}).stringType(200).defaultValue(record.c_str());
}
void mappedParameterTab1(VariableForm& v) {
    v.emptyLabel().classes({12}).handling({Read, Write}).stringType(200).defaultValue("");
}

constexpr Entry kPsMainEntries[] = {{11158}, {11163}, {11169}};
constexpr Entry kPsConfigEntries[] = {{11159}, {11160}, {11161}, {11162}};
constexpr Entry kPsObserveEntries[] = {{11164}, {11165}, {11166}, {11168}};
constexpr Entry kPsRoot0Entries[] = {{10237}};  // matrix_parameters
constexpr auto kPsDefault0Entries = [] {
    std::array<Entry, kPositions.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {kPositions[i].id};
    return entries;
}();
constexpr auto kPsDynamic0Entries = [] {
    std::array<Entry, kPositions.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {kFirstMappedParameter + static_cast<std::int32_t>(i)};
    return entries;
}();
constexpr Entry kPsProminentEntries[] = {{11170}, {11171}, {11174}, {11175}};
constexpr Entry kPsRoot1Entries[] = {{11172}};  // Measuredvalues_MENU
constexpr Entry kPsDynamic1Entries[] = {{11206}, {11207}};
constexpr auto kMeasuredValuesEntries = levelMembers<kChannels>();
constexpr auto kPsHeaderEntries = [] {
    std::array<Entry, kChannels + 2> entries{};
    entries.front() = readOnly(8190);  // RBDeviceTag23
    const auto levels = levelMembers<kChannels>();
    for (std::size_t i = 0; i < levels.size(); ++i) entries[i + 1] = levels[i];
    entries.back() = readOnly(8078);  // RBDeviceName
    return entries;
}();
constexpr auto kPsDefault1Entries = levelMembers<2>();

using enum AccessPlace;
constexpr MenuRow kPsMainMenu{First, Offline, "unused", nullptr, kPsMainEntries};
constexpr MenuRow kPsConfigMenu{First, Online, "unused", nullptr, kPsConfigEntries};
constexpr MenuRow kPsObserveParameters{First, Online, "Observe", nullptr, kPsObserveEntries};
constexpr MenuRow kPsRootMenu0{First, Online, "null", nullptr, kPsRoot0Entries};
constexpr MenuRow kPsDefaultMenu0{First, Online, "null", nullptr, kPsDefault0Entries};
constexpr MenuRow kPsDynamicMenu0{First, Online, "null", nullptr, kPsDynamic0Entries};
constexpr MenuRow kPsProminentParameters{First, Online, "Prominent parameter", nullptr, kPsProminentEntries};
constexpr MenuRow kPsRootMenu1{First, Online, "root menu", nullptr, kPsRoot1Entries};
constexpr MenuRow kMeasuredValuesMenu{
    First, Online, "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale", nullptr,
    kMeasuredValuesEntries};
constexpr MenuRow kPsHeaderMenu1{First, Online, "measured values", nullptr, kPsHeaderEntries};
constexpr MenuRow kPsDefaultMenu1{First, Online, "default menu", nullptr, kPsDefault1Entries};
constexpr MenuRow kPsDynamicMenu1{First, Online, "null", nullptr, kPsDynamic1Entries};

// =============================================================================================
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    menu<kPsMainMenu>(11157),
    menu<kPsConfigMenu>(11158),
    variable<psIsOnline>(11159),
    variable<psModule>(11160),
    variable<psControl>(11161),
    variable<psStatus>(11162),
    menu<kPsObserveParameters>(11163),
    variable<maxNumberOfElements<30>>(11164),
    menu<kPsRootMenu0>(11165),
    menu<kPsDefaultMenu0>(11166),
    bindOne<AttributeCalculator>(kMeasuredValues, &collectionCalculator<memberCollection<kMeasuredMembers>>),
    menu<kPsDynamicMenu0>(11168),
    menu<kPsProminentParameters>(11169),
    variable<maxNumberOfElements<2>>(11170),
    menu<kPsRootMenu1>(11171),
    menu<kMeasuredValuesMenu>(11172),
    menu<kPsHeaderMenu1>(11173),
    menu<kPsDefaultMenu1>(11174),
    menu<kPsDynamicMenu1>(11175),
    bindEvery<AttributeCalculator>(kFirstMappedParameter, 11205, 1, &variableCalculator<mappedParameterTab0>),
    bindEvery<AttributeCalculator>(11206, 11207, 1, &variableCalculator<mappedParameterTab1>),
});

}  // namespace

const AreaBindings kParameterSelection{kCalculators, {}, {}};

}  // namespace items::profile
