// Validity of the basic-setup, display and analog-input helper variables (IDs 7797-8077).
//
// Each helper stands for one configuration of the device, and its validity says whether the
// device is in that configuration now. Every condition asks the host for each value it compares
// (a value tested twice is read twice); a "select" reads its value once and compares it with its
// cases in order. The helpers form a few families, each written once over a table of constants:
//   - level channel k's sensor input and linearisation (pardLevelkNoSensor, parDVPBasicSetup6_m_Ik);
//   - level channel k's tank, medium and process set-up (parDVPBasicSetup3_m_Ik), read through the
//     input list of the sensor the channel selects;
//   - the analog inputs' calculation-block sources (pardAnalogInput_Ik_m);
//   - the block counts (par_Block_*_I10, pardSensManageSens1_*);
//   - the display settings (pardDisplaySettings2, pardDisplaySettings4-19).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

using Codes = std::span<const std::int32_t>;

constexpr std::int32_t kSensorBlocks = 8151;  // RBActualNumberOfUSBlocks
constexpr std::int32_t kLevelBlocks = 8157;   // RBActualNumberOfLEBlocks

// The value a missing answer of the host reads as: it compares unequal to every constant.
const CDDCommonVariant kNoValue;

// A select: `value` (read once) equals one of `cases`, compared in order.
bool isOneOf(const CDDCommonVariant& value, Codes cases) {
    return std::ranges::any_of(cases, [&](std::int32_t c) { return value == c; });
}

// Alternatives joined by "or": variable `id` equals one of `cases`, read anew for each comparison.
bool readsOneOf(Request& r, std::int32_t id, Codes cases) {
    return std::ranges::any_of(cases, [&](std::int32_t c) { return r.value(id) == c; });
}

// =============================================================================================
// Level channels

// Level channel k (1-10): its variables lie 188 IDs apart; channels 6-10 exist only with more than
// five blocks of a kind, channels 1-5 with more than none.
struct LevelChannel {
    std::int32_t k;

    std::int32_t blockThreshold() const { return k <= 5 ? 0 : 5; }
    std::int32_t selectedInput() const { return 8362 + 188 * (k - 1); }  // LESelectSensorInput_k
    std::int32_t linearisation() const { return 8371 + 188 * (k - 1); }  // LELinearisation_k
    std::int32_t tableEdit() const { return 8378 + 188 * (k - 1); }      // LEEdit_k
};

// The channel of a helper in a family of `stride` members per channel starting at `first`.
LevelChannel channelOf(std::int32_t id, std::int32_t first, std::int32_t stride) { return {(id - first) / stride + 1}; }

constexpr std::int32_t kNoSensor = 0;  // the selected-input code "no sensor"

// The channel exists (by the level-block count) and has a sensor input selected.
bool levelChannelHasSensor(Request& r, const LevelChannel& ch) {
    return r.value(kLevelBlocks) > ch.blockThreshold() && r.value(ch.selectedInput()) != kNoSensor;
}

// The channel exists by both block counts (the sensor count read only after the level count
// passed) and has a sensor input selected.
bool channelAndSensorBlocksHaveSensor(Request& r, const LevelChannel& ch) {
    return r.value(kLevelBlocks) > ch.blockThreshold() && r.value(kSensorBlocks) > ch.blockThreshold() &&
           r.value(ch.selectedInput()) != kNoSensor;
}

// --- pardLevelkNoSensor (7856 + k) -----------------------------------------------------------

constexpr std::int32_t kFirstNoSensor = 7857;
constexpr std::int32_t kLastNoSensor = 7866;

bool sensorSelected(Request& r) { return levelChannelHasSensor(r, {r.id() - kFirstNoSensor + 1}); }

// --- parDVPBasicSetup6_m_Ik (7797 + 6(k-1) + (m-1)): the linearisation ---------------------------

constexpr std::int32_t kFirstSetup6 = 7797;
constexpr std::int32_t kLastSetup6 = 7856;
constexpr std::int32_t kSetup6Stride = 6;

// Linearisation types (LELinearisation_k) and table edit modes (LEEdit_k).
constexpr std::array<std::int32_t, 1> kLinear = {1};
constexpr std::array<std::int32_t, 1> kTable = {7};
constexpr std::array<std::int32_t, 2> kCylinderOrSphere = {20, 3};  // "horizontal cyl", "sphere"
constexpr std::array<std::int32_t, 2> kPyramidOrCone = {4, 5};      // "pyramid bottom", "conical bottom"
constexpr std::array<std::int32_t, 1> kAngledBottom = {6};
constexpr std::array<std::int32_t, 2> kReadOrManual = {0, 240};
constexpr std::array<std::int32_t, 2> kDeleteOrSemiAutomatic = {3, 241};

// Member m: the linearisation type is one of `types` (a select) and, for a table, the table's
// edit mode one of `editModes` (a second select).
struct LinearisationSetup {
    Codes types;
    Codes editModes;  // empty: not read
};

constexpr std::array<LinearisationSetup, 7> kLinearisationSetups = {{
    {},                                // (members count from 1)
    {kLinear, {}},                     // parDVPBasicSetup6_1_Ik
    {kTable, kReadOrManual},           // parDVPBasicSetup6_2_Ik
    {kTable, kDeleteOrSemiAutomatic},  // parDVPBasicSetup6_3_Ik
    {kCylinderOrSphere, {}},           // parDVPBasicSetup6_4_Ik
    {kPyramidOrCone, {}},              // parDVPBasicSetup6_5_Ik
    {kAngledBottom, {}},               // parDVPBasicSetup6_6_Ik
}};

template <std::size_t M>
bool linearisationSetup(Request& r) {
    const LinearisationSetup& setup = kLinearisationSetups[M];
    const LevelChannel ch = channelOf(r.id(), kFirstSetup6, kSetup6Stride);
    if (!levelChannelHasSensor(r, ch)) return false;
    if (!isOneOf(r.value(ch.linearisation()), setup.types)) return false;
    return setup.editModes.empty() || isOneOf(r.value(ch.tableEdit()), setup.editModes);
}

// --- parDVPBasicSetup3_m_Ik (7867 + 9(k-1) + (m-1)): tank, medium and process ------------------

constexpr std::int32_t kFirstSetup3 = 7867;
constexpr std::int32_t kLastSetup3 = 7956;
constexpr std::int32_t kSetup3Stride = 9;

constexpr std::int32_t kInstanceArray = 7645;  // variable_array_DynamicInstanz_L

// Members of a sensor input list.
constexpr const char* kTankShape = "POS26";        // USTankShapeWithOpenLevel_n
constexpr const char* kMediumProperty = "POS27";   // USMediumProperty_n
constexpr const char* kProcessCondition = "POS28";  // USProcessCondLiquidSolid_n

// Member `name` of the input list that channel k's selected input chooses: the current value of
// the sensor variable the member refers to. The whole path is asked of the host again on every
// read, the selected input included: its value indexes variable_array_DynamicInstanz_L, whose
// element refers to the list. A step the host cannot answer ends the read with the empty value.
const CDDCommonVariant& selectedListMember(Request& r, const LevelChannel& ch, const char* name) {
    const AttributeCalculation& self = r.self();
    TemporaryKeeper& keeper = r.keeper();
    const Context context = r.context();
    const CDDCommonVariant& selected = r.value(ch.selectedInput());
    if (selected.isEmpty()) return kNoValue;
    CDDObject* element = keeper.keep(self.model()->getArrayElement(context, self.definition(kInstanceArray), selected.getLong()));
    if (element == nullptr) return kNoValue;
    CDDObject* referred = keeper.keep(self.model()->dereference(context, element));
    if (referred == nullptr || referred->getDefinition() == nullptr) return kNoValue;
    CDDObject* list = keeper.keep(self.model()->getObject(context, referred->getDefinition()));
    if (list == nullptr) return kNoValue;
    CDDObject* member = keeper.keep(self.model()->getMember(context, list, CStrPP(name)));
    if (member == nullptr || member->getDefinition() == nullptr) return kNoValue;
    const CDDCommonVariant* value = keeper.keep(self.model()->getValue(context, member->getDefinition()));
    return value != nullptr ? *value : kNoValue;
}

// Tank shapes (POS26).
constexpr std::array<std::int32_t, 1> kDomeCeiling = {0};
constexpr std::array<std::int32_t, 2> kHorizontalCylinderOrSphere = {20, 5};
constexpr std::array<std::int32_t, 2> kBypassOrStillingWell = {2, 3};
constexpr std::array<std::int32_t, 1> kFlatCeiling = {4};
constexpr std::array<std::int32_t, 1> kNoCeiling = {6};
constexpr std::array<std::int32_t, 5> kClosedVessels = {20, 2, 3, 4, 5};  // all but dome and no ceiling

// Medium properties (POS27): 2 "solid<4mm" and 3 "solid>4mm" are the solids.
constexpr std::int32_t kFineSolid = 2;
constexpr std::int32_t kCoarseSolid = 3;
// Process condition (POS28).
constexpr std::int32_t kConveyorBelt = 7;

enum class Medium { NotSolid, Solid };
enum class Conveyor { NotRead, Off, On };

// Configuration m. Its tests run in this order: the tank shape when it is asked first, the medium,
// the process condition (solids only), the tank shape when it is asked last. Each tank-shape test
// reads the member once.
struct TankSetup {
    Codes shapeFirst;  // empty: not tested first
    Medium medium;
    Conveyor conveyor;
    Codes shapeLast;  // empty: not tested last
};

constexpr std::array<TankSetup, 10> kTankSetups = {{
    {},                                                                // (members count from 1)
    {kDomeCeiling, Medium::NotSolid, Conveyor::NotRead, {}},           // parDVPBasicSetup3_1_Ik
    {{}, Medium::NotSolid, Conveyor::NotRead, kHorizontalCylinderOrSphere},  // parDVPBasicSetup3_2_Ik
    {{}, Medium::NotSolid, Conveyor::NotRead, kBypassOrStillingWell},  // parDVPBasicSetup3_3_Ik
    {kFlatCeiling, Medium::NotSolid, Conveyor::NotRead, {}},           // parDVPBasicSetup3_4_Ik
    {kNoCeiling, Medium::NotSolid, Conveyor::NotRead, {}},             // parDVPBasicSetup3_5_Ik
    {{}, Medium::Solid, Conveyor::Off, kClosedVessels},                // parDVPBasicSetup3_6_Ik
    {{}, Medium::Solid, Conveyor::On, {}},                             // parDVPBasicSetup3_7_Ik
    {kNoCeiling, Medium::Solid, Conveyor::Off, {}},                    // parDVPBasicSetup3_8_Ik
    {kDomeCeiling, Medium::Solid, Conveyor::Off, {}},                  // parDVPBasicSetup3_9_Ik
}};

bool mediumIs(Request& r, const LevelChannel& ch, Medium medium) {
    if (medium == Medium::Solid)
        return selectedListMember(r, ch, kMediumProperty) == kFineSolid ||
               selectedListMember(r, ch, kMediumProperty) == kCoarseSolid;
    return selectedListMember(r, ch, kMediumProperty) != kFineSolid &&
           selectedListMember(r, ch, kMediumProperty) != kCoarseSolid;
}

bool conveyorIs(Request& r, const LevelChannel& ch, Conveyor conveyor) {
    switch (conveyor) {
        case Conveyor::Off: return selectedListMember(r, ch, kProcessCondition) != kConveyorBelt;
        case Conveyor::On: return selectedListMember(r, ch, kProcessCondition) == kConveyorBelt;
        case Conveyor::NotRead: break;
    }
    return true;
}

bool tankShapeIs(Request& r, const LevelChannel& ch, Codes shapes) {
    return shapes.empty() || isOneOf(selectedListMember(r, ch, kTankShape), shapes);
}

template <std::size_t M>
bool tankSetup(Request& r) {
    const TankSetup& setup = kTankSetups[M];
    const LevelChannel ch = channelOf(r.id(), kFirstSetup3, kSetup3Stride);
    return channelAndSensorBlocksHaveSensor(r, ch) && tankShapeIs(r, ch, setup.shapeFirst) &&
           mediumIs(r, ch, setup.medium) && conveyorIs(r, ch, setup.conveyor) && tankShapeIs(r, ch, setup.shapeLast);
}

// =============================================================================================
// Calculation blocks as input sources

// Input-source codes of the summing and averaging blocks, in block order.
constexpr std::array<std::int32_t, 3> kSumsOfFive = {10895, 10995, 11095};      // SV 1-3
constexpr std::array<std::int32_t, 3> kAveragesOfFive = {11195, 11295, 11395};  // AV 1-3
constexpr std::array<std::int32_t, 5> kSumsOfTen = {11545, 11695, 11845, 11995, 12145};      // SX 1-5
constexpr std::array<std::int32_t, 5> kAveragesOfTen = {12295, 12445, 12595, 12745, 12895};  // AX 1-5

// --- pardAnalogInput_Ik_m (7957 + 5(k-1) + (m-1)) ----------------------------------------------
// Member 1 is always valid (no function); members 2-5 while AIInputSource_k names a block of
// their group, whatever list its selector offers now.

constexpr std::int32_t kFirstAnalogInput = 7957;
constexpr std::int32_t kLastAnalogInput = 8056;
constexpr std::int32_t kAnalogInputStride = 5;

constexpr std::int32_t analogInputSource(std::int32_t k) { return 7521 + k; }  // AIInputSource_k

constexpr std::array<Codes, 6> kAnalogInputGroups = {{
    {}, {},           // (members count from 1; member 1 has no condition)
    kSumsOfFive,      // pardAnalogInput_Ik_2
    kAveragesOfFive,  // pardAnalogInput_Ik_3
    kSumsOfTen,       // pardAnalogInput_Ik_4
    kAveragesOfTen,   // pardAnalogInput_Ik_5
}};

template <std::size_t M>
bool analogInputFromGroup(Request& r) {
    const std::int32_t k = (r.id() - kFirstAnalogInput) / kAnalogInputStride + 1;
    return readsOneOf(r, analogInputSource(k), kAnalogInputGroups[M]);
}

// --- pardDisplaySettings2 and 4-19 --------------------------------------------------------------

constexpr std::int32_t kDisplayMode = 8198;  // DYDisplayModeWithBargraph_1
constexpr std::int32_t displayInputSource(std::int32_t n) { return 8199 + 2 * n; }  // DYInput<n>Source_1

// Display modes.
constexpr std::int32_t kOneValue = 30230;          // "1x value+bargr": input 1 counts
constexpr std::int32_t kBargraphProfile = 30235;   // "bargr. profil": no input counts
// "value max size", "alter. 3x2 val", "alter.5x2 val.": inputs 3-6 count too, in the order each
// test compares them.
constexpr std::array<std::int32_t, 3> kWideModes = {30232, 30233, 30234};
constexpr std::array<std::int32_t, 3> kModesWithSixInputs = {30233, 30234, 30232};
constexpr std::array<std::int32_t, 2> kModesWithTenInputs = {30234, 30232};

constexpr std::int32_t kWideDisplayHelper = 8059;  // pardDisplaySettings2

bool wideDisplayMode(Request& r) { return isOneOf(r.value(kDisplayMode), kWideModes); }

// pardDisplaySettingsN (8056 + N, N 4-19) stands for one calculation block: the ten-input sums,
// the five-input sums, the ten-input averages, the five-input averages.
constexpr std::int32_t kFirstBlockHelper = 8060;
constexpr std::int32_t kLastBlockHelper = 8075;

constexpr auto kDisplayedBlocks = [] {
    std::array<std::int32_t, 16> codes{};
    auto out = codes.begin();
    for (const Codes group : {Codes(kSumsOfTen), Codes(kSumsOfFive), Codes(kAveragesOfTen), Codes(kAveragesOfFive)})
        out = std::ranges::copy(group, out).out;
    return codes;
}();

// Display input n, for n from `first` to `last` in order, has `block` as its source.
bool inputShows(Request& r, std::int32_t first, std::int32_t last, std::int32_t block) {
    for (std::int32_t n = first; n <= last; ++n)
        if (r.value(displayInputSource(n)) == block) return true;
    return false;
}

// The block is the source of a display input that counts in the current display mode. Each
// gate reads the mode again, and an input that does not count is not read.
bool displayShowsBlock(Request& r) {
    const std::int32_t block = kDisplayedBlocks[static_cast<std::size_t>(r.id() - kFirstBlockHelper)];
    const bool showsValues = r.value(kDisplayMode) != kBargraphProfile;
    if (!showsValues) return false;
    if (inputShows(r, 1, 1, block)) return true;
    const bool showsTwoValues = r.value(kDisplayMode) != kOneValue;
    if (!showsTwoValues) return false;
    if (inputShows(r, 2, 2, block)) return true;
    if (!readsOneOf(r, kDisplayMode, kModesWithSixInputs)) return false;
    if (inputShows(r, 3, 6, block)) return true;
    if (!readsOneOf(r, kDisplayMode, kModesWithTenInputs)) return false;
    return inputShows(r, 7, 10, block);
}

// --- Block counts --------------------------------------------------------------------------------

template <std::int32_t Count, std::int32_t Number>
bool countIs(Request& r) {
    return r.value(Count) == Number;
}

template <std::int32_t Count, std::int32_t Number>
bool countAtLeast(Request& r) {
    return r.value(Count) >= Number;
}

// =============================================================================================

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindEvery<ValidityFunction>(kFirstSetup6 + 0, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<1>>),
    bindEvery<ValidityFunction>(kFirstSetup6 + 1, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<2>>),
    bindEvery<ValidityFunction>(kFirstSetup6 + 2, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<3>>),
    bindEvery<ValidityFunction>(kFirstSetup6 + 3, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<4>>),
    bindEvery<ValidityFunction>(kFirstSetup6 + 4, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<5>>),
    bindEvery<ValidityFunction>(kFirstSetup6 + 5, kLastSetup6, kSetup6Stride, &validityFunction<linearisationSetup<6>>),
    bindEvery<ValidityFunction>(kFirstNoSensor, kLastNoSensor, 1, &validityFunction<sensorSelected>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 0, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<1>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 1, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<2>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 2, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<3>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 3, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<4>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 4, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<5>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 5, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<6>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 6, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<7>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 7, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<8>>),
    bindEvery<ValidityFunction>(kFirstSetup3 + 8, kLastSetup3, kSetup3Stride, &validityFunction<tankSetup<9>>),
    bindEvery<ValidityFunction>(kFirstAnalogInput + 1, kLastAnalogInput, kAnalogInputStride, &validityFunction<analogInputFromGroup<2>>),
    bindEvery<ValidityFunction>(kFirstAnalogInput + 2, kLastAnalogInput, kAnalogInputStride, &validityFunction<analogInputFromGroup<3>>),
    bindEvery<ValidityFunction>(kFirstAnalogInput + 3, kLastAnalogInput, kAnalogInputStride, &validityFunction<analogInputFromGroup<4>>),
    bindEvery<ValidityFunction>(kFirstAnalogInput + 4, kLastAnalogInput, kAnalogInputStride, &validityFunction<analogInputFromGroup<5>>),
    bindOne<ValidityFunction>(8057, &validityFunction<countIs<kLevelBlocks, 10>>),         // par_Block_LE_I10
    bindOne<ValidityFunction>(8058, &validityFunction<countIs<kSensorBlocks, 10>>),        // par_Block_US_I10
    bindOne<ValidityFunction>(kWideDisplayHelper, &validityFunction<wideDisplayMode>),      // pardDisplaySettings2
    bindEvery<ValidityFunction>(kFirstBlockHelper, kLastBlockHelper, 1, &validityFunction<displayShowsBlock>),
    bindOne<ValidityFunction>(8076, &validityFunction<countAtLeast<kSensorBlocks, 5>>),    // pardSensManageSens1_I5
    bindOne<ValidityFunction>(8077, &validityFunction<countAtLeast<kSensorBlocks, 10>>),   // pardSensManageSens1_I10
});

}  // namespace

const AreaBindings kHelperValidity{{}, kValidity, {}};

}  // namespace validity
