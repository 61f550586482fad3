// The linearisation tool's collections, per-table variables and menus: the road by which the
// external linearisation tool finds each of the ten tables (table nn belongs to level channel
// k = nn + 1) by fixed member keys. Every per-table item is bound to its member of every table
// (definitions/families/linearisation_table.h) and takes the table from its instance.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/level/table_values.h"
#include "items/level/unit_codes.h"
#include "items/texts/choices.h"
#include "items/texts/units.h"

namespace items::linearisation {
namespace {

namespace level_channel = families::level_channel;
namespace linearisation_table = families::linearisation_table;

// --- Collections ---------------------------------------------------------------------------------

// Keys of the top-level index collections, one per table: "DDLin_00" .. "DDLin_09".
constexpr auto kTableKeys = text::numbered<linearisation_table::kTables, 16>("DDLin_#", 0, 2);

// The four top-level index collections: under DDLin_nn the point-array collection, or the
// per-table index collection of the methods, variables or menu of table nn.
struct TopLevelIndex {
    std::int32_t id = 0;
    std::int32_t target = 0;  // the member of the tables' collections it lists
};
constexpr auto kTopLevelIndexes = std::to_array<TopLevelIndex>({
    {.id = ids::LinearisationTables, .target = linearisation_table::collection::LinearisationArray},
    {.id = ids::LinearisationMethods, .target = linearisation_table::collection::LinearisationMethods},
    {.id = ids::LinearisationVariables, .target = linearisation_table::collection::LinearisationVariables},
    {.id = ids::LinearisationMenus, .target = linearisation_table::collection::LinearisationMenu},
});

void topLevelIndex(CollectionForm& c, const TopLevelIndex& index) {
    const std::int32_t target = index.target;
    c.emptyLabel().newMemberSet();
    for (std::int32_t k = 1; k <= linearisation_table::kTables; ++k)
        c.member(kTableKeys[static_cast<std::size_t>(k - 1)].c_str(), linearisation_table::collections.id(k, target));
}

// The thirty per-table index collections: one member, keyed "DDLin_00" in every table.
void methodIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member(
        "DDLin_00",
        linearisation_table::collections.id(c.instance(), linearisation_table::collection::LinearisationMethods_00));
}
void variableIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member(
        "DDLin_00",
        linearisation_table::collections.id(c.instance(), linearisation_table::collection::LinearisationVariables_00));
}
void menuIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member("DDLin_00", linearisation_table::menu(c.instance()));
}

// The point arrays of the table; the keys end in 00 in every table.
void pointArrays(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    c.member("DDLin_XValArr_00",
             linearisation_table::pointArrays.id(c.instance(), linearisation_table::point_array::XValue_00));
    c.member("DDLin_YValArr_00",
             linearisation_table::pointArrays.id(c.instance(), linearisation_table::point_array::YValue_00));
}

// The transfer methods of the table: write before read; the abort method is no member.
void transferMethods(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    c.member("DDLin_WriteTable",
             linearisation_table::methods.id(c.instance(), linearisation_table::method::WriteTableToDevice));
    c.member("DDLin_ReadTable",
             linearisation_table::methods.id(c.instance(), linearisation_table::method::ReadTableFromDevice));
}

// A member of the variable collection: either one of the table's own variables, the level
// channel's level unit, or one variable shared by all ten tables.
enum class Follows { Nothing, TableVariable, LevelUnit };
struct VariableMember {
    const char* key = "";
    Follows follows = Follows::Nothing;
    std::int32_t item = 0;  // the shared variable, or the table variable's member
};

constexpr VariableMember kVariableMembers[] = {
    {.key = "DD_DeviceState", .item = ids::RBActualError1},
    {.key = "DDLin_StatusCB", .follows = Follows::TableVariable, .item = linearisation_table::variable::StatusCallback},
    // The status again: availability has no variable of its own.
    {.key = "DDLin_Availability",
     .follows = Follows::TableVariable,
     .item = linearisation_table::variable::StatusCallback},
    {.key = "DDLin_ProgressCB",
     .follows = Follows::TableVariable,
     .item = linearisation_table::variable::ProgressCallback},
    {.key = "DDLin_TypeX", .follows = Follows::TableVariable, .item = linearisation_table::variable::LinTypeX},
    {.key = "DDLin_TypeY", .follows = Follows::TableVariable, .item = linearisation_table::variable::LinTypeY},
    {.key = "DDLin_TankList", .follows = Follows::TableVariable, .item = linearisation_table::variable::LinTankList},
    {.key = "DDLin_OutputUnit",
     .follows = Follows::TableVariable,
     .item = linearisation_table::variable::LECustomerUnit16_LOCAL},
    {.key = "DDLin_InputUnit", .follows = Follows::LevelUnit},
    {.key = "DD_TofDeviceType", .item = ids::DDTofDeviceType_LOCAL},
    {.key = "DD_TofDeviceVersion", .item = ids::DDTofDeviceVersion_LOCAL},
    {.key = "DD_TofDeviceNameShort", .item = ids::DDTofDeviceNameShort_LOCAL},
    {.key = "DD_TofDeviceNameLong", .item = ids::DDTofDeviceNameLong_LOCAL},
    {.key = "DD_TofDeviceBlockID", .item = ids::DDTofDeviceBlockLE_LOCAL},
    {.key = "DD_TofDeviceTableID", .item = ids::LinTable1},  // one for all ten tables
    {.key = "DD_TofDeviceChannelID",
     .follows = Follows::TableVariable,
     .item = linearisation_table::variable::TofDeviceChannel},
    {.key = "DD_Tag", .item = ids::RBDeviceTag23},
    {.key = "DD_OrderCode", .item = ids::RBOrderCode23},
    {.key = "DD_DeviceAddress", .item = ids::RBDeviceBusAddress},
    {.key = "DD_DeviceSerialNumber", .item = ids::RBSerienNr},
};

// The item that member `m` names in the table of level channel k.
constexpr std::int32_t memberItem(const VariableMember& m, std::int32_t k) {
    switch (m.follows) {
        case Follows::TableVariable: return linearisation_table::variables.id(k, m.item);
        case Follows::LevelUnit: return level_channel::family.id(k, level_channel::LELevelUnit16);
        case Follows::Nothing: break;
    }
    return m.item;
}

void tableVariables(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    for (const VariableMember& m : kVariableMembers) c.member(m.key, memberItem(m, c.instance()));
}

// --- Per-table variables -------------------------------------------------------------------------

// Every variable of this area lives only in the host's model: class 12 alone, handling untouched.
constexpr std::int32_t kLocalClass = 12;

// The tool's transfer states, values 0 to 21.
// clang-format off
constexpr std::array<const char*, 22> kStatusStates = {
    "IDLE",              "UPLOAD_STARTED",      "UPLOAD_ENDED",       "UPLOAD_CANCELED",   "DOWNLOAD_STARTED",
    "DOWNLOAD_ENDED",    "DOWNLOAD_CANCELED",   "ENTRY_READ_TABLE",   "EXIT_READ_TABLE",   "ENTRY_WRITE_TABLE",
    "EXIT_WRITE_TABLE",  "ENTRY_PRE_UPLOAD",    "EXIT_PRE_UPLOAD",    "ENTRY_POST_UPLOAD", "EXIT_POST_UPLOAD",
    "ENTRY_PRE_DOWNLOAD", "EXIT_PRE_DOWNLOAD",  "ENTRY_POST_DOWNLOAD", "EXIT_POST_DOWNLOAD", "PRE_ACTIVATE",
    "POST_ACTIVATE",     "INVALID",
};
// clang-format on

void statusCallback(VariableForm& v) {
    v.label("Status Callback").classes({kLocalClass}).enumType(1, 21);
    for (std::int32_t state = 0; state < static_cast<std::int32_t>(kStatusStates.size()); ++state)
        v.enumerator(state, kStatusStates[state]);
}

// Points transferred so far.
void progressCallback(VariableForm& v) {
    v.label("Progress Callback").classes({kLocalClass}).signedType(1, false).defaultValue(std::int32_t{0});
}

// The X and Y values of a table's points: one range, maximum before minimum, both doubles.
void linTypeX(VariableForm& v) {
    v.label("X-Value").classes({kLocalClass}).floatType(true).formats("8.3f", "8.3f");
    v.maximum(100000.0).minimum(0.0);
}
void linTypeY(VariableForm& v) {
    v.label("Y-Value").classes({kLocalClass}).floatType(true).formats("8.3f", "8.3f");
    v.maximum(999999.0).minimum(-999999.0);
}

void tankList(VariableForm& v) {
    v.emptyLabel().classes({kLocalClass}).enumType(1, 4);
    v.enumerator(0, "StandardCircularModules").enumerator(1, "StandardCylinder").enumerator(2, "StandardCylinder90");
    v.enumerator(3, "StandardRectangularModules").enumerator(4, "StandardSphere");
}

// The channel's customer unit as the tool sets it; each edit runs the channel's
// SET_LECustomerUnit16_k, which copies it into LECustomerUnit16_k.
// Maximum enumerator index 0 (as the channel's own unit variable), default "%".
void localCustomerUnit(VariableForm& v) {
    v.label(texts::kCustomerUnit);
    v.classes({kLocalClass}).handling({Read, Write}).enumType(2, 0).defaultValue(profile::kPercent);
    enumerators(v, level::kQuantityUnits);
    v.enumerator(level::kCustomerSpecificUnit, level::kCustomerSpecificText);
    v.postEditActions({linearisation_table::customerUnitMethods.id(
        v.instance(), linearisation_table::unit_method::SET_LECustomerUnit16)});
}

// The channel identification: the channel number k in each of five languages.
constexpr auto kChannelLabels = text::numbered<linearisation_table::kTables, 192>(
    "Linearization tables LE:  #  |de|Linearisierungstabellen LE:  #  |it|Tabella di Linearizzazione LE:  #  "
    "|fr|Tableaux de Linéarisation LE:  #  |es|Tablas de Linealizatión LE:  #"_t);

void toolDeviceChannel(VariableForm& v) {
    v.label(kChannelLabels[static_cast<std::size_t>(v.instance() - 1)].c_str())
        .classes({kLocalClass})
        .signedType(1, false);
}

// --- Tool identification variables ---------------------------------------------------------------

// The table identification, one for all ten tables.
void toolTable(VariableForm& v) { v.label(texts::kLevel).classes({kLocalClass}).unsignedType(1, false); }

// Text identifications DDTofDeviceType_LOCAL .. DDTofDeviceBlockLE_LOCAL: the label and the
// initial value are the same text.
constexpr std::array<const char*, 5> kToolTexts = {
    "R42K08",      // DDTofDeviceType_LOCAL
    "8.0",         // DDTofDeviceVersion_LOCAL
    "TLX40",       // DDTofDeviceNameShort_LOCAL
    "Echovant S",  // DDTofDeviceNameLong_LOCAL
    "LE",          // DDTofDeviceBlockLE_LOCAL
};

void toolText(VariableForm& v) {
    const char* text = kToolTexts[static_cast<std::size_t>(v.instance() - 1)];
    v.label(text).classes({kLocalClass}).stringType(16).initialValue(text);
}

// Enumerated settings no other item names. With a default the maximum enumerator index is 0;
// without, the largest value.
void deviceKind(VariableForm& v) {
    v.emptyLabel().classes({kLocalClass}).enumType(1, 0).defaultValue(std::int32_t{1});
    v.enumerator(0, "Undefined").enumerator(1, "Level").enumerator(2, "Pressure");
}
void tableDisplayType(VariableForm& v) {
    v.emptyLabel().classes({kLocalClass}).enumType(1, 0).defaultValue(std::int32_t{1});
    v.enumerator(0, "Undefined").enumerator(1, "Standard").enumerator(2, "DipTable");
}
void differentialUnitMap(VariableForm& v) {
    v.emptyLabel().classes({kLocalClass}).enumType(1, 45).enumerator(45, "mm").enumerator(44, "in");
}
void linMode(VariableForm& v) {
    v.emptyLabel().classes({kLocalClass}).enumType(1, level::table_values::kEditSemiAutomatic);
    v.enumerator(level::table_values::kEditRead, texts::kRead)
        .enumerator(level::table_values::kEditManual, texts::kManual)
        .enumerator(level::table_values::kEditSemiAutomatic, texts::kSemiAutomatic);
    v.enumerator(level::table_values::kEditDelete, texts::kDelete);
}

// --- Table menus ---------------------------------------------------------------------------------

// "LinMenu_  nn" for table nn.
constexpr auto kMenuLabels = text::numbered<linearisation_table::kTables, 16>("LinMenu_  #", 0, 2);
constexpr MenuRow kMenuHead{.access = Online};

// The table's variables in the order of its variable collection (the status once), as table 00's.
constexpr EntryRow kOwnVariables[] = {
    {.id = ids::StatusCallback_00}, {.id = ids::ProgressCallback_00}, {.id = ids::LinTypeX_00},
    {.id = ids::LinTypeY_00},       {.id = ids::LinTankList_00},      {.id = ids::LECustomerUnit16_1_LOCAL},
};
// clang-format off
constexpr EntryRow kToolTextEntries[] = {
    {.id = ids::DDTofDeviceType_LOCAL},     {.id = ids::DDTofDeviceVersion_LOCAL}, {.id = ids::DDTofDeviceNameShort_LOCAL},
    {.id = ids::DDTofDeviceNameLong_LOCAL}, {.id = ids::DDTofDeviceBlockLE_LOCAL}, {.id = ids::LinTable1},
};
// clang-format on
constexpr EntryRow kDeviceEntries[] = {
    {.id = ids::RBDeviceTag23}, {.id = ids::RBOrderCode23}, {.id = ids::RBDeviceBusAddress}, {.id = ids::RBSerienNr}};

// Methods read before write, the table's variables in the order of its variable collection (the
// status once), then all X points and all Y points.
void linearisationMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head(kMenuHead, kMenuLabels[static_cast<std::size_t>(k - 1)].c_str());
    m.item(linearisation_table::methods.id(k, linearisation_table::method::ReadTableFromDevice))
        .item(linearisation_table::methods.id(k, linearisation_table::method::WriteTableToDevice));
    m.item(ids::RBActualError1);
    m.entries(kOwnVariables, linearisation_table::variables, k);
    m.item(level_channel::family.id(k, level_channel::LELevelUnit16));
    m.entries(kToolTextEntries);
    m.item(linearisation_table::variables.id(k, linearisation_table::variable::TofDeviceChannel));
    m.entries(kDeviceEntries);
    for (std::int32_t n = 0; n < linearisation_table::kPoints; ++n)
        m.item(linearisation_table::pointVariables.id(k, linearisation_table::xValue(n)));
    for (std::int32_t n = 0; n < linearisation_table::kPoints; ++n)
        m.item(linearisation_table::pointVariables.id(k, linearisation_table::yValue(n)));
}

// The items and members bound one by one, then the top-level index collections, each with its row.
// clang-format off
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationArray, asCollection<pointArrays>),
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationMethods, asCollection<methodIndex>),
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationVariables, asCollection<variableIndex>),
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationMenu, asCollection<menuIndex>),
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationMethods_00, asCollection<transferMethods>),
    bindFamily(linearisation_table::collections, linearisation_table::collection::LinearisationVariables_00, asCollection<tableVariables>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::StatusCallback, asVariable<statusCallback>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::ProgressCallback, asVariable<progressCallback>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::LinTypeX, asVariable<linTypeX>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::LinTypeY, asVariable<linTypeY>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::LinTankList, asVariable<tankList>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::LECustomerUnit16_LOCAL, asVariable<localCustomerUnit>),
    bindFamily(linearisation_table::variables, linearisation_table::variable::TofDeviceChannel, asVariable<toolDeviceChannel>),
    bindOne(ids::DeviceKind, asVariable<deviceKind>),
    bindOne(ids::TableDisplayType, asVariable<tableDisplayType>),
    bindOne(ids::DifferentialUnitMap, asVariable<differentialUnitMap>),
    bindOne(ids::LinMode_00, asVariable<linMode>),
    bindOne(ids::LinTable1, asVariable<toolTable>),
    bindEvery(ids::DDTofDeviceType_LOCAL, ids::DDTofDeviceBlockLE_LOCAL, 1, asVariable<toolText>),
    bindEvery(linearisation_table::menu(1), linearisation_table::menu(linearisation_table::kTables), 1, asMenu<linearisationMenu>),
});
// clang-format on
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kTopLevelIndexes, asCollection<topLevelIndex>));

}  // namespace

// Validity, conditions and valid at all times alike, is bound in table_status_validity.cpp.
const AreaBindings kTool{"items::linearisation::kTool", kCalculators, {}, {}};

}  // namespace items::linearisation
