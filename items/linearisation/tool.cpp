// The linearisation tool's collections, per-table variables and menus: the road by which the
// external linearisation tool finds each of the ten tables (table nn belongs to level channel
// nn + 1) by fixed member keys.
#include <array>
#include <cstdint>

#include "items/areas.h"
#include "items/level/unit_codes.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {
namespace {

constexpr std::int32_t kTables = 10;

// --- Collections (IDs 3137-3200) ----------------------------------------------------------------

// Per table nn the six collections lie at 3141 + 6·nn onwards, in this order.
constexpr std::int32_t kFirstTableCollection = 3141;  // LinearisationArray_00
constexpr std::int32_t kCollectionStride = 6;
enum TableCollection : std::int32_t {
    kArray = 0,            // LinearisationArray_nn
    kMethodIndex = 1,      // LinearisationMethods_nn
    kVariableIndex = 2,    // LinearisationVariables_nn
    kMenuIndex = 3,        // LinearisationMenu_nn
    kMethodSet = 4,        // LinearisationMethods_nn_00
    kVariableSet = 5,      // LinearisationVariables_nn_00
};
constexpr std::int32_t tableCollection(std::int32_t table, TableCollection which) {
    return kFirstTableCollection + kCollectionStride * table + which;
}
constexpr std::int32_t tableOfCollection(std::int32_t id) { return (id - kFirstTableCollection) / kCollectionStride; }

constexpr std::int32_t kFirstTableMenu = 3311;  // LinearisationMenu_00_00

// Keys of the top-level index collections, one per table.
constexpr std::array<const char*, kTables> kTableKeys = {
    "DDLin_00", "DDLin_01", "DDLin_02", "DDLin_03", "DDLin_04",
    "DDLin_05", "DDLin_06", "DDLin_07", "DDLin_08", "DDLin_09",
};

// The four top-level index collections (3137-3140): under DDLin_nn the point-array collection,
// or the per-table index collection of the methods, variables or menu of table nn.
template <TableCollection Target>
void topLevelIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    for (std::int32_t table = 0; table < kTables; ++table) c.member(kTableKeys[table], tableCollection(table, Target));
}

// The thirty per-table index collections: one member, keyed "DDLin_00" in every table.
void methodIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member("DDLin_00", tableCollection(tableOfCollection(c.id()), kMethodSet));
}
void variableIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member("DDLin_00", tableCollection(tableOfCollection(c.id()), kVariableSet));
}
void menuIndex(CollectionForm& c) {
    c.emptyLabel().newMemberSet().member("DDLin_00", kFirstTableMenu + tableOfCollection(c.id()));
}

// The point arrays of table nn; the keys end in 00 in every table.
void pointArrays(CollectionForm& c) {
    const std::int32_t table = tableOfCollection(c.id());
    c.emptyLabel().newMemberSet();
    c.member("DDLin_XValArr_00", 2477 + 2 * table);  // XValue_nn_00
    c.member("DDLin_YValArr_00", 2478 + 2 * table);  // YValue_nn_00
}

// The transfer methods of table nn: write before read; the abort method is no member.
void transferMethods(CollectionForm& c) {
    const std::int32_t table = tableOfCollection(c.id());
    c.emptyLabel().newMemberSet();
    c.member("DDLin_WriteTable", 3283 + 3 * table);  // WriteTableToDevice_nn
    c.member("DDLin_ReadTable", 3281 + 3 * table);   // ReadTableFromDevice_nn
}

// Per-table variables of table nn at 3201 + 7·nn onwards.
constexpr std::int32_t kFirstTableVariable = 3201;  // StatusCallback_00
constexpr std::int32_t kTableVariableStride = 7;
enum TableVariable : std::int32_t {
    kStatus = 0,       // StatusCallback_nn
    kProgress = 1,     // ProgressCallback_nn
    kTypeX = 2,        // LinTypeX_nn
    kTypeY = 3,        // LinTypeY_nn
    kTankList = 4,     // LinTankList_nn
    kOutputUnit = 5,   // LECustomerUnit16_k_LOCAL
    kChannelId = 6,    // TofDeviceChannelk
};
constexpr std::int32_t tableVariable(std::int32_t table, TableVariable which) {
    return kFirstTableVariable + kTableVariableStride * table + which;
}
constexpr std::int32_t tableOfVariable(std::int32_t id) { return (id - kFirstTableVariable) / kTableVariableStride; }

// A member of the variable collection: either one of the table's own variables, the level
// channel's level unit, or one variable shared by all ten tables.
enum class Follows { Nothing, TableVariable, LevelUnit };
struct VariableMember {
    const char* key;
    Follows follows;
    std::int32_t id;  // the shared variable's ID, or the TableVariable
};

constexpr std::int32_t kFirstLevelUnit = 8368;  // LELevelUnit16_1
constexpr std::int32_t kLevelChannelStride = 188;

constexpr VariableMember kVariableMembers[] = {
    {"DD_DeviceState", Follows::Nothing, 8097},  // RBActualError1
    {"DDLin_StatusCB", Follows::TableVariable, kStatus},
    {"DDLin_Availability", Follows::TableVariable, kStatus},  // the status again: no variable of its own
    {"DDLin_ProgressCB", Follows::TableVariable, kProgress},
    {"DDLin_TypeX", Follows::TableVariable, kTypeX},
    {"DDLin_TypeY", Follows::TableVariable, kTypeY},
    {"DDLin_TankList", Follows::TableVariable, kTankList},
    {"DDLin_OutputUnit", Follows::TableVariable, kOutputUnit},
    {"DDLin_InputUnit", Follows::LevelUnit, 0},
    {"DD_TofDeviceType", Follows::Nothing, 3276},       // DDTofDeviceType_LOCAL
    {"DD_TofDeviceVersion", Follows::Nothing, 3277},    // DDTofDeviceVersion_LOCAL
    {"DD_TofDeviceNameShort", Follows::Nothing, 3278},  // DDTofDeviceNameShort_LOCAL
    {"DD_TofDeviceNameLong", Follows::Nothing, 3279},   // DDTofDeviceNameLong_LOCAL
    {"DD_TofDeviceBlockID", Follows::Nothing, 3280},    // DDTofDeviceBlockLE_LOCAL
    {"DD_TofDeviceTableID", Follows::Nothing, 3275},    // LinTable1, one for all ten tables
    {"DD_TofDeviceChannelID", Follows::TableVariable, kChannelId},
    {"DD_Tag", Follows::Nothing, 8190},                 // RBDeviceTag23
    {"DD_OrderCode", Follows::Nothing, 8191},           // RBOrderCode23
    {"DD_DeviceAddress", Follows::Nothing, 7408},       // RBDeviceBusAddress
    {"DD_DeviceSerialNumber", Follows::Nothing, 8081},  // RBSerienNr
};

constexpr std::int32_t memberItem(const VariableMember& m, std::int32_t table) {
    switch (m.follows) {
        case Follows::TableVariable: return tableVariable(table, static_cast<TableVariable>(m.id));
        case Follows::LevelUnit: return kFirstLevelUnit + kLevelChannelStride * table;
        case Follows::Nothing: break;
    }
    return m.id;
}

void tableVariables(CollectionForm& c) {
    const std::int32_t table = tableOfCollection(c.id());
    c.emptyLabel().newMemberSet();
    for (const VariableMember& m : kVariableMembers) c.member(m.key, memberItem(m, table));
}

// --- Per-table variables (IDs 3201-3270) ---------------------------------------------------------

// Every variable of this part lives only in the host's model: class 12 alone, handling untouched.
constexpr std::int32_t kLocalClass = 12;

// The tool's transfer states, values 0 to 21.
constexpr std::array<const char*, 22> kStatusStates = {
    "IDLE",              "UPLOAD_STARTED",      "UPLOAD_ENDED",       "UPLOAD_CANCELED",   "DOWNLOAD_STARTED",
    "DOWNLOAD_ENDED",    "DOWNLOAD_CANCELED",   "ENTRY_READ_TABLE",   "EXIT_READ_TABLE",   "ENTRY_WRITE_TABLE",
    "EXIT_WRITE_TABLE",  "ENTRY_PRE_UPLOAD",    "EXIT_PRE_UPLOAD",    "ENTRY_POST_UPLOAD", "EXIT_POST_UPLOAD",
    "ENTRY_PRE_DOWNLOAD", "EXIT_PRE_DOWNLOAD",  "ENTRY_POST_DOWNLOAD", "EXIT_POST_DOWNLOAD", "PRE_ACTIVATE",
    "POST_ACTIVATE",     "INVALID",
};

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
// SET_LECustomerUnit16_k (10190 + 2(k - 1)), which copies it into LECustomerUnit16_k.
constexpr std::int32_t kFirstSetCustomerUnit = 10190;  // SET_LECustomerUnit16_1

// Maximum enumerator index 0 (as the channel's own unit variable), default 1342 "%".
void localCustomerUnit(VariableForm& v) {
    v.label("|en|customer unit|de|Kundeneinheit|es|unidad. usuario|it|Unità di misura|nl|klanteenheid|fr|Unité utilisat."_t);
    v.classes({kLocalClass}).handling({Read, Write}).enumType(2, 0).defaultValue(std::int32_t{1342});
    for (const level::UnitCode& unit : level::kQuantityUnits) v.enumerator(unit.code, unit.text);
    v.enumerator(level::kCustomerSpecificUnit, level::kCustomerSpecificText);
    v.postEditActions({kFirstSetCustomerUnit + 2 * tableOfVariable(v.id())});
}

// The channel identification: the channel number k in each of five languages.
constexpr std::array<const char*, kTables> kChannelLabels = {
#define CHANNEL_LABEL(k)                                                                                  \
    "Linearization tables LE:  " #k "  |de|Linearisierungstabellen LE:  " #k                                 \
    "  |it|Tabella di Linearizzazione LE:  " #k "  |fr|Tableaux de Linéarisation LE:  " #k                   \
    "  |es|Tablas de Linealizatión LE:  " #k ""_t
    CHANNEL_LABEL(1), CHANNEL_LABEL(2), CHANNEL_LABEL(3), CHANNEL_LABEL(4), CHANNEL_LABEL(5),
    CHANNEL_LABEL(6), CHANNEL_LABEL(7), CHANNEL_LABEL(8), CHANNEL_LABEL(9), CHANNEL_LABEL(10),
#undef CHANNEL_LABEL
};

void toolDeviceChannel(VariableForm& v) {
    v.label(kChannelLabels[tableOfVariable(v.id())]).classes({kLocalClass}).signedType(1, false);
}

// --- Tool identification variables (IDs 3271-3280) ----------------------------------------------

// The table identification, one for all ten tables.
void toolTable(VariableForm& v) {
    v.label("|en|level|de|Füllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"_t).classes({kLocalClass}).unsignedType(1, false);
}

// Text identifications: the label and the initial value are the same text.
constexpr std::int32_t kFirstToolText = 3276;  // DDTofDeviceType_LOCAL
constexpr std::array<const char*, 5> kToolTexts = {
    "R42K08",      // DDTofDeviceType_LOCAL
    "8.0",         // DDTofDeviceVersion_LOCAL
    "TLX40",       // DDTofDeviceNameShort_LOCAL
    "Echovant S",  // DDTofDeviceNameLong_LOCAL
    "LE",          // DDTofDeviceBlockLE_LOCAL
};

void toolText(VariableForm& v) {
    const char* text = kToolTexts[v.id() - kFirstToolText];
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
    v.emptyLabel().classes({kLocalClass}).enumType(1, 241);
    v.enumerator(0, "|en|read|de|lesen|es|leer|it|leggi|nl|lezen|fr|Lire");
    v.enumerator(240, "|en|manual|de|manuell|es|manual|it|manuale|nl|handmatig|fr|Manuelle");
    v.enumerator(241, "|en|semi-automatic|de|halbautomat.|es|semiautomatico|it|semi-auto.|nl|half-automat.|fr|Semi-automat.");
    v.enumerator(3, "|en|delete|de|Löschen|es|borrar|it|cancella|nl|wissen|fr|Effacer"_t);
}

// --- Table menus (IDs 3311-3320) ----------------------------------------------------------------

constexpr std::array<const char*, kTables> kMenuLabels = {
    "LinMenu_  00", "LinMenu_  01", "LinMenu_  02", "LinMenu_  03", "LinMenu_  04",
    "LinMenu_  05", "LinMenu_  06", "LinMenu_  07", "LinMenu_  08", "LinMenu_  09",
};

constexpr std::int32_t kPoints = 32;
constexpr std::int32_t kFirstPointVariable = 2497;  // LE_InputVolume_1_0; LEInputLevelManual_1_0 just after
constexpr std::int32_t kPointVariablesPerTable = 2 * kPoints;

// Methods read before write, the table's variables in the order of its variable collection (the
// status once), then all X points and all Y points.
void tableMenu(MenuForm& m) {
    const std::int32_t table = m.id() - kFirstTableMenu;
    m.access(Online).label(kMenuLabels[table]).entries();
    m.item(3281 + 3 * table).item(3283 + 3 * table);  // ReadTableFromDevice_nn, WriteTableToDevice_nn
    m.item(8097);                                     // RBActualError1
    for (const TableVariable own : {kStatus, kProgress, kTypeX, kTypeY, kTankList, kOutputUnit})
        m.item(tableVariable(table, own));
    m.item(kFirstLevelUnit + kLevelChannelStride * table);  // LELevelUnit16_k
    m.items({3276, 3277, 3278, 3279, 3280, 3275});          // tool texts, LinTable1
    m.item(tableVariable(table, kChannelId));
    m.items({8190, 8191, 7408, 8081});  // RBDeviceTag23, RBOrderCode23, RBDeviceBusAddress, RBSerienNr
    const std::int32_t firstPoint = kFirstPointVariable + kPointVariablesPerTable * table;
    for (std::int32_t n = 0; n < kPoints; ++n) m.item(firstPoint + 2 * n + 1);  // LEInputLevelManual_k_n
    for (std::int32_t n = 0; n < kPoints; ++n) m.item(firstPoint + 2 * n);      // LE_InputVolume_k_n
}

constexpr std::int32_t kLastTableCollection = tableCollection(kTables - 1, kVariableSet);  // 3200
constexpr std::int32_t kLastTableVariable = tableVariable(kTables - 1, kChannelId);      // 3270

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(3137, &collectionCalculator<topLevelIndex<kArray>>),         // LinearisationTables
    bindOne<AttributeCalculator>(3138, &collectionCalculator<topLevelIndex<kMethodIndex>>),   // LinearisationMethods
    bindOne<AttributeCalculator>(3139, &collectionCalculator<topLevelIndex<kVariableIndex>>), // LinearisationVariables
    bindOne<AttributeCalculator>(3140, &collectionCalculator<topLevelIndex<kMenuIndex>>),     // LinearisationMenus
    bindEvery<AttributeCalculator>(tableCollection(0, kArray), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<pointArrays>),
    bindEvery<AttributeCalculator>(tableCollection(0, kMethodIndex), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<methodIndex>),
    bindEvery<AttributeCalculator>(tableCollection(0, kVariableIndex), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<variableIndex>),
    bindEvery<AttributeCalculator>(tableCollection(0, kMenuIndex), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<menuIndex>),
    bindEvery<AttributeCalculator>(tableCollection(0, kMethodSet), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<transferMethods>),
    bindEvery<AttributeCalculator>(tableCollection(0, kVariableSet), kLastTableCollection, kCollectionStride,
                                   &collectionCalculator<tableVariables>),
    bindEvery<AttributeCalculator>(tableVariable(0, kStatus), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<statusCallback>),
    bindEvery<AttributeCalculator>(tableVariable(0, kProgress), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<progressCallback>),
    bindEvery<AttributeCalculator>(tableVariable(0, kTypeX), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<linTypeX>),
    bindEvery<AttributeCalculator>(tableVariable(0, kTypeY), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<linTypeY>),
    bindEvery<AttributeCalculator>(tableVariable(0, kTankList), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<tankList>),
    bindEvery<AttributeCalculator>(tableVariable(0, kOutputUnit), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<localCustomerUnit>),
    bindEvery<AttributeCalculator>(tableVariable(0, kChannelId), kLastTableVariable, kTableVariableStride,
                                   &variableCalculator<toolDeviceChannel>),
    bindOne<AttributeCalculator>(3271, &variableCalculator<deviceKind>),           // DeviceKind
    bindOne<AttributeCalculator>(3272, &variableCalculator<tableDisplayType>),     // TableDisplayType
    bindOne<AttributeCalculator>(3273, &variableCalculator<differentialUnitMap>),  // DifferentialUnitMap
    bindOne<AttributeCalculator>(3274, &variableCalculator<linMode>),              // LinMode_00
    bindOne<AttributeCalculator>(3275, &variableCalculator<toolTable>),            // LinTable1
    bindEvery<AttributeCalculator>(kFirstToolText, kFirstToolText + 4, 1, &variableCalculator<toolText>),
    bindEvery<AttributeCalculator>(kFirstTableMenu, kFirstTableMenu + kTables - 1, 1, &menuCalculator<tableMenu>),
});

}  // namespace

const AreaBindings kTool{kCalculators, {}, {}};

}  // namespace items::linearisation
