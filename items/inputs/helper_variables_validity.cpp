// Validity of the basic-setup, display and analog-input helper variables. The first helper of each
// analog input (pardAnalogInput_Ik_1) is valid at all times; every other has a condition.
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

#include "definitions/families/analog_input_block.h"
#include "definitions/families/calculation_block.h"
#include "definitions/families/display_input.h"
#include "definitions/families/level_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/display/display_modes.h"
#include "items/forms/form_bindings.h"
#include "items/inputs/input_sources.h"
#include "items/level/table_values.h"

namespace items::inputs {
namespace {

namespace level_channel = families::level_channel;
namespace analog_input_block = families::analog_input_block;
namespace calculation_block = families::calculation_block;
namespace display_input = families::display_input;

using Codes = std::span<const std::int32_t>;

constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;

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

// Level channel k (1-10) and the variables of it that the helpers read.
struct LevelChannel {
    std::int32_t k;

    constexpr std::int32_t blockThreshold() const { return level_channel::blockThreshold(k); }
    constexpr std::int32_t selectedInput() const {
        return level_channel::family.id(k, level_channel::LESelectSensorInput);
    }
    constexpr std::int32_t linearisation() const { return level_channel::family.id(k, level_channel::LELinearisation); }
    constexpr std::int32_t tableEdit() const { return level_channel::family.id(k, level_channel::LEEdit); }
};

constexpr std::int32_t kNoSensor = items::inputs::kNoSourceCode;  // the selected input "no sensor"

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

// --- pardLevelkNoSensor ----------------------------------------------------------------------

bool sensorSelected(Request& r) { return levelChannelHasSensor(r, {r.instance()}); }

// --- parDVPBasicSetup6_m_Ik: the linearisation ----------------------------------------------------

// Linearisation types (LELinearisation_k) and table edit modes (LEEdit_k).
constexpr std::array<std::int32_t, 1> kLinear = {level::table_values::kLinearisationLinear};
constexpr std::array<std::int32_t, 1> kTable = {level::table_values::kLinearisationByTable};
constexpr std::array<std::int32_t, 2> kPyramidOrCone = {level::table_values::kLinearisationPyramidBottom,
                                                        level::table_values::kLinearisationConicalBottom};
constexpr std::array<std::int32_t, 1> kAngledBottom = {level::table_values::kLinearisationAngledBottom};
constexpr std::array<std::int32_t, 2> kReadOrManual = {level::table_values::kEditRead,
                                                       level::table_values::kEditManual};
constexpr std::array<std::int32_t, 2> kDeleteOrSemiAutomatic = {level::table_values::kEditDelete,
                                                                level::table_values::kEditSemiAutomatic};

// Member m: the linearisation type is one of `types` (a select) and, for a table, the table's
// edit mode one of `editModes` (a second select).
struct LinearisationSetup {
    Codes types{};
    Codes editModes{};  // empty: not read
};

// Row m - 1 stands for member m (parDVPBasicSetup6_m_Ik).
constexpr auto kLinearisationSetups = std::to_array<LinearisationSetup>({
    {.types = kLinear},
    {.types = kTable, .editModes = kReadOrManual},
    {.types = kTable, .editModes = kDeleteOrSemiAutomatic},
    {.types = level::table_values::kHorizontalCylinderOrSphere},
    {.types = kPyramidOrCone},
    {.types = kAngledBottom},
});

bool linearisationSetup(Request& r, const LinearisationSetup& setup) {
    const LevelChannel ch{r.instance()};
    if (!levelChannelHasSensor(r, ch)) return false;
    if (!isOneOf(r.value(ch.linearisation()), setup.types)) return false;
    return setup.editModes.empty() || isOneOf(r.value(ch.tableEdit()), setup.editModes);
}

// --- parDVPBasicSetup3_m_Ik: tank, medium and process ----------------------------------------------

// Members of a sensor input list.
constexpr const char* kTankShape = "POS26";         // USTankShapeWithOpenLevel_n
constexpr const char* kMediumProperty = "POS27";    // USMediumProperty_n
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
    CDDObject* element = keeper.keep(self.model()->getArrayElement(
        context, self.definition(ids::variable_array_DynamicInstanz_L), selected.getLong()));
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
    Codes shapeFirst{};  // empty: not tested first
    Medium medium = Medium::NotSolid;
    Conveyor conveyor = Conveyor::NotRead;
    Codes shapeLast{};  // empty: not tested last
};

// Row m - 1 stands for member m (parDVPBasicSetup3_m_Ik).
constexpr auto kTankSetups = std::to_array<TankSetup>({
    {.shapeFirst = kDomeCeiling},
    {.shapeLast = kHorizontalCylinderOrSphere},
    {.shapeLast = kBypassOrStillingWell},
    {.shapeFirst = kFlatCeiling},
    {.shapeFirst = kNoCeiling},
    {.medium = Medium::Solid, .conveyor = Conveyor::Off, .shapeLast = kClosedVessels},
    {.medium = Medium::Solid, .conveyor = Conveyor::On},
    {.shapeFirst = kNoCeiling, .medium = Medium::Solid, .conveyor = Conveyor::Off},
    {.shapeFirst = kDomeCeiling, .medium = Medium::Solid, .conveyor = Conveyor::Off},
});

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

bool tankSetup(Request& r, const TankSetup& setup) {
    const LevelChannel ch{r.instance()};
    return channelAndSensorBlocksHaveSensor(r, ch) && tankShapeIs(r, ch, setup.shapeFirst) &&
           mediumIs(r, ch, setup.medium) && conveyorIs(r, ch, setup.conveyor) && tankShapeIs(r, ch, setup.shapeLast);
}

// =============================================================================================
// Calculation blocks as input sources

// Alternatives joined by "or": variable `id` names one of the blocks of `kind`, compared in block
// order and read anew for each comparison.
bool readsBlockOf(Request& r, std::int32_t id, const calculation_block::Blocks& kind) {
    for (std::int32_t n = 1; n <= kind.blocks.count; ++n)
        if (r.value(id) == kind.code(n)) return true;
    return false;
}

// --- pardAnalogInput_Ik_m ----------------------------------------------------------------------
// Member 1 is always valid (no function); members 2-5 while AIInputSource_k names a block of
// their kind (SV, AV, SX, AX: row m - 2 of kKinds), whatever list its selector offers now.

bool analogInputFromKind(Request& r, const calculation_block::Blocks& kind) {
    return readsBlockOf(r, analog_input_block::inputSource(r.instance()), kind);
}

// --- pardDisplaySettings2 and 4-19 --------------------------------------------------------------

constexpr std::int32_t kDisplayMode = ids::DYDisplayModeWithBargraph_1;
constexpr std::int32_t displayInputSource(std::int32_t n) {
    return display_input::family.id(n, display_input::DYInputSource_1);
}

// Display modes: the maximum-size and the alternating modes show inputs 3-6 too, listed in the order
// each test compares them.
using items::display_modes::kBargraphProfile;
using items::display_modes::kOneValueWithBargraph;
constexpr std::array<std::int32_t, 3> kWideModes = {items::display_modes::kValueMaxSize,
                                                    items::display_modes::kAlternating3x2Values,
                                                    items::display_modes::kAlternating5x2Values};
constexpr std::array<std::int32_t, 3> kModesWithSixInputs = {items::display_modes::kAlternating3x2Values,
                                                             items::display_modes::kAlternating5x2Values,
                                                             items::display_modes::kValueMaxSize};
constexpr std::array<std::int32_t, 2> kModesWithTenInputs = {items::display_modes::kAlternating5x2Values,
                                                             items::display_modes::kValueMaxSize};

bool wideDisplayMode(Request& r) { return isOneOf(r.value(kDisplayMode), kWideModes); }

// pardDisplaySettings4-19 each stand for one calculation block, in the order of these kinds: the
// ten-input sums, the five-input sums, the ten-input averages, the five-input averages.
constexpr std::array<calculation_block::Blocks, 4> kDisplayedKinds = {
    calculation_block::kSumsOfTen, calculation_block::kSumsOfFive, calculation_block::kAveragesOfTen,
    calculation_block::kAveragesOfFive};

constexpr auto kDisplayedBlocks = [] {
    std::array<std::int32_t, ids::pardDisplaySettings19 - ids::pardDisplaySettings4 + 1> codes{};
    std::size_t i = 0;
    for (const calculation_block::Blocks& kind : kDisplayedKinds)
        for (std::int32_t n = 1; n <= kind.blocks.count; ++n) codes[i++] = kind.code(n);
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
    const std::int32_t block = kDisplayedBlocks[static_cast<std::size_t>(r.instance() - 1)];
    const bool showsValues = r.value(kDisplayMode) != kBargraphProfile;
    if (!showsValues) return false;
    if (inputShows(r, 1, 1, block)) return true;
    const bool showsTwoValues = r.value(kDisplayMode) != kOneValueWithBargraph;
    if (!showsTwoValues) return false;
    if (inputShows(r, 2, 2, block)) return true;
    if (!readsOneOf(r, kDisplayMode, kModesWithSixInputs)) return false;
    if (inputShows(r, 3, 6, block)) return true;
    if (!readsOneOf(r, kDisplayMode, kModesWithTenInputs)) return false;
    return inputShows(r, 7, 10, block);
}

// --- Block counts --------------------------------------------------------------------------------

// A helper that stands for a number of blocks of a kind: exactly that number, or at least it.
struct BlockCount {
    std::int32_t helper = 0;
    std::int32_t blocks = kSensorBlocks;  // the block count read
    std::int32_t number = 0;
    bool atLeast = false;
};

constexpr auto kBlockCounts = std::to_array<BlockCount>({
    {.helper = ids::par_Block_LE_I10, .blocks = kLevelBlocks, .number = 10},
    {.helper = ids::par_Block_US_I10, .number = 10},
    {.helper = ids::pardSensManageSens1_I5, .number = 5, .atLeast = true},
    {.helper = ids::pardSensManageSens1_I10, .number = 10, .atLeast = true},
});

bool blockCount(Request& r, const BlockCount& row) {
    return row.atLeast ? r.value(row.blocks) >= row.number : r.value(row.blocks) == row.number;
}

// =============================================================================================

constexpr std::int32_t kLinearisationMembers = static_cast<std::int32_t>(kLinearisationSetups.size());
constexpr std::int32_t kTankMembers = static_cast<std::int32_t>(kTankSetups.size());
constexpr std::int32_t kAnalogInputKinds = static_cast<std::int32_t>(calculation_block::kKinds.size());
static_assert(level_channel::linearisationSetupHelpers.stride == kLinearisationMembers);
static_assert(level_channel::basicSetupHelpers.stride == kTankMembers);
static_assert(analog_input_block::validityHelpers.stride == 1 + kAnalogInputKinds);

constexpr auto kConditions = [] {
    std::array<Binding<ValidityFunction>,
               kLinearisationMembers + 1 + kTankMembers + kAnalogInputKinds + 2 + kBlockCounts.size()>
        bindings{};
    std::size_t n = 0;
    for (std::int32_t row = 0; row < kLinearisationMembers; ++row)
        bindings[n++] = bindFamily(level_channel::linearisationSetupHelpers, row, asValidity<linearisationSetup>)
                            .withRow(kLinearisationSetups[static_cast<std::size_t>(row)]);
    bindings[n++] = bindEvery(level_channel::noSensor(1), level_channel::noSensor(level_channel::family.count), 1,
                              asValidity<sensorSelected>);
    for (std::int32_t row = 0; row < kTankMembers; ++row)
        bindings[n++] = bindFamily(level_channel::basicSetupHelpers, row, asValidity<tankSetup>)
                            .withRow(kTankSetups[static_cast<std::size_t>(row)]);
    for (std::int32_t row = 0; row < kAnalogInputKinds; ++row)  // members 2-5 at offsets 1-4
        bindings[n++] = bindFamily(analog_input_block::validityHelpers, row + 1, asValidity<analogInputFromKind>)
                            .withRow(calculation_block::kKinds[static_cast<std::size_t>(row)]);
    bindings[n++] = bindOne(ids::pardDisplaySettings2, asValidity<wideDisplayMode>);
    bindings[n++] = bindEvery(ids::pardDisplaySettings4, ids::pardDisplaySettings19, 1, asValidity<displayShowsBlock>);
    for (const BlockCount& row : kBlockCounts) bindings[n++] = bindOne(row.helper, asValidity<blockCount>).withRow(row);
    if (n != bindings.size()) throw "a binding left unfilled";
    return bindings;
}();

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid =
    validAtAllTimesInEvery<analog_input_block::validityHelpers>(ids::pardAnalogInput_I1_1, ids::pardAnalogInput_I1_1);

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kHelperVariablesValidity{"items::inputs::kHelperVariablesValidity", {}, kValidity, {}};

}  // namespace items::inputs
