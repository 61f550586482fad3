// The physical-block identification read when the host connects, the GSD C1 time-out, the items
// through which the host keeps its connection state, the diagnosis menu, and the order code: the
// methods that turn the offline order-code features into block counts, list selectors and the
// order-code text, and the menus that show it.
#include "items/profile/function_block_identification.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/order_code_feature.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"
#include "items/forms/enumerator.h"
#include "items/forms/relation_forms.h"

namespace items::profile {
namespace {

namespace analog_input_block = families::analog_input_block;
namespace level_channel = families::level_channel;

// The ten order-code features, n = 1 (Approval) to 10 (Customerspecific): the device's value and
// its module-local twin (definitions/families/order_code_feature.h).
namespace order_code_feature = families::order_code_feature;
constexpr std::int32_t kFeatureCount = order_code_feature::family.count;
constexpr std::int32_t orderCodeFeature(std::int32_t n) {
    return order_code_feature::family.id(n, order_code_feature::device);
}
constexpr std::int32_t localFeature(std::int32_t n) {
    return order_code_feature::family.id(n, order_code_feature::local);
}
constexpr std::int32_t kLevelInputsFeature = order_code_feature::feature::levelinputs;
constexpr std::int32_t kCustomerSpecificFeature = order_code_feature::feature::customerspecific;
// The level-inputs option A: five sensors; any other option gives ten.
constexpr std::int32_t kFiveLevelInputs = 'A';

// The device's order code starts with this prefix; the features follow it without a separator.
constexpr std::string_view kOrderCodePrefix = "TLX40-";
// The text buffer: prefix, ten features, then NUL up to the terminator at position 23.
constexpr std::size_t kOrderCodeBufferSize = 24;

// Block counts and the local copies the offline configuration keeps of them, in copy order.
struct BlockCount {
    std::int32_t count = 0;
    std::int32_t localCopy = 0;
};
constexpr BlockCount kBlockCounts[] = {
    {.count = ids::RBActualNumberOfUSBlocks, .localCopy = ids::RBActualNumberOfUSBlocks_LOCAL},
    {.count = ids::RBActualNumberOfCOBlocks, .localCopy = ids::RBActualNumberOfCOBlocks_LOCAL},
    {.count = ids::RBActualNumberOfLEBlocks, .localCopy = ids::RBActualNumberOfLEBlocks_LOCAL},
    {.count = ids::RBActualNumberOfDYBlocks, .localCopy = ids::RBActualNumberOfDYBlocks_LOCAL},
    {.count = ids::RBActualNumberOfAIBlocks, .localCopy = ids::RBActualNumberOfAIBlocks_LOCAL},
    {.count = ids::RBActualNumberOfBIBlocks, .localCopy = ids::RBActualNumberOfBIBlocks_LOCAL},
    {.count = ids::RBActualNumberOfXTBlocks, .localCopy = ids::RBActualNumberOfXTBlocks_LOCAL},
};

// List selectors: one per level channel (LELSSensorValue_k), one per analog-input block
// (AILSInputValue_k) and the display block's (DYLSBlockInput_1).
constexpr std::int32_t levelSensorSelector(std::int32_t k) {
    return level_channel::family.id(k, level_channel::LELSSensorValue);
}

// The host's connection states; 0 and 1 share a text.
constexpr Enumerator kConnectionStates[] = {
    {.value = 0, .description = "Not Connected"},
    {.value = 1, .description = "Not Connected"},
    {.value = 2, .description = "No Device"},
    {.value = 3, .description = "Wrong Device"},
    {.value = 10, .description = "Prepare to Disconnect ..."},
    {.value = 11, .description = "Disconnecting..."},
    {.value = 20, .description = "Connecting..."},
    {.value = 21, .description = "Check Connection..."},
    {.value = 100, .description = "Connected"},
};

constexpr const char* kOrderCodeMenuLabel = "|en|Configuration|de|Konfiguration|es|configuración"_t;

}  // namespace

// --- GSD time-out and physical-block identification ----------------------------------------------

// No handling: the host alone uses it.
void gsdC1Timeout(VariableForm& v) { v.label("C1_Timeout").classes({12}).signedType(2, false).defaultValue(0); }

void physDeviceManId(VariableForm& v) { v.emptyLabel().classes({14}).handling({Read}).signedType(2, false); }

// Reading the device identifier tells the host it is online.
void physDeviceId(VariableForm& v) {
    v.emptyLabel().classes({14}).handling({Read}).stringType(16).postReadActions({ids::post_read_phys_device_id});
}

void physSoftwareRev(VariableForm& v) { v.emptyLabel().classes({14}).handling({Read}).stringType(16); }

// --- connection state, online flag, service switch, diagnosis menu -------------------------------

void dtmOnlineState(VariableForm& v) {
    v.label("Online Mode").classes({12}).handling({Read, Write}).enumType(1, 100);
    enumerators(v, kConnectionStates);
}

// Set only by post_read_phys_device_id; no handling of its own.
void isOnline(VariableForm& v) { v.emptyLabel().classes({12}).signedType(1, false).defaultValue(0); }

void printActivate(VariableForm& v) {
    v.label("PrintActivate").classes({12}).handling({Read, Write}).signedType(1, false).defaultValue(0);
}

void diagnosisMenu(MenuForm& m) {
    m.access(Offline).label("|en|Instrument health status|de|Gerätestatus"_t).entries().item(ids::RBActualError1);
}

void postReadDeviceIdMethod(MethodForm& m) { m.label("").classFlag(14).access(Online); }

// A refused write does not end the run.
void markOnline(MethodRun& run) {
    run.putIntValue(ids::is_Online, 1);
    run.commitValues();
}

// --- order code ----------------------------------------------------------------------------------

// When the order-code text changes, the host reads the approval feature again.
CDDObject* orderCodeRefresh(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id,
                            Place place) {
    Request request(self, context, id, place);
    constexpr std::array<std::int32_t, 1> kReread = {ids::OrderCode_Approval};
    constexpr std::array<std::int32_t, 1> kChanged = {ids::RBOrderCode23};
    fillRefresh(request, item, kReread, kChanged);
    return item;
}

// Online: the text as the item allows, every feature read only.
void orderCodeMenu(MenuForm& m) {
    m.access(Online).label(kOrderCodeMenuLabel).entries().item(ids::RBOrderCode23);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(orderCodeFeature(n), ReadOnly);
}

// Offline, for editing: the local features as each allows (only the level inputs can be written),
// then the confirmation.
void orderCodeMenuOffline(MenuForm& m) {
    m.access(Offline).label(kOrderCodeMenuLabel).entries().item(ids::RBOrderCode23, ReadOnly);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(localFeature(n));
    m.item(ids::ConfirmOrderCode);
}

// Offline, for reading.
void orderCodeMainOffline(MenuForm& m) {
    m.access(Offline).label(kOrderCodeMenuLabel).entries().item(ids::RBOrderCode23, ReadOnly);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(localFeature(n), ReadOnly);
}

void orderCodeMethod(MethodForm& m) { m.label("").classFlag(14).access(Offline); }

// Five level inputs (option A) give five level and sensor blocks and selector 4; any other option
// ten blocks and selector 5. Level channels 6-10 keep their selectors with five inputs.
void levelInputsFromOrderCode(MethodRun& run) {
    const bool fiveInputs = run.getIntValue(localFeature(kLevelInputsFeature)) == kFiveLevelInputs;
    const std::int32_t blocks = fiveInputs ? 5 : 10;
    const std::int32_t selector = fiveInputs ? 4 : 5;
    run.putIntValue(ids::RBActualNumberOfLEBlocks, blocks);
    run.putIntValue(ids::RBActualNumberOfUSBlocks, blocks);
    for (std::int32_t k = 1; k <= blocks; ++k) run.putIntValue(levelSensorSelector(k), selector);
    for (std::int32_t k = 1; k <= analog_input_block::family.count; ++k)
        run.putIntValue(analog_input_block::inputSelector(k), selector);
    run.putIntValue(ids::DYLSBlockInput_1, selector);
    run.copyValue(orderCodeFeature(kLevelInputsFeature), localFeature(kLevelInputsFeature));
    run.commitValues();
}

void customerSpecificFromOrderCode(MethodRun& run) {
    run.copyValue(orderCodeFeature(kCustomerSpecificFeature), localFeature(kCustomerSpecificFeature));
    run.commitValues();
}

// The order-code text from the device features (low byte of each value as its letter), then the
// local copies of the block counts. Only the text's write is checked; a failure ends the run before
// anything is committed. The buffer is cleared first, so the text ends after the tenth feature (or
// at the first feature that holds 0).
void composeOrderCode(MethodRun& run) {
    std::array<char, kOrderCodeBufferSize> buffer{};
    std::copy(kOrderCodePrefix.begin(), kOrderCodePrefix.end(), buffer.begin());
    for (std::int32_t n = 1; n <= kFeatureCount; ++n)
        buffer[kOrderCodePrefix.size() + static_cast<std::size_t>(n) - 1] =
            static_cast<char>(run.getIntValue(orderCodeFeature(n)) & 0xFF);
    run.setLocalVariables({{"buffer", CDDCommonVariant(buffer.data())}});
    run.putStringValue(ids::RBOrderCode23, CStrPP(buffer.data()));
    run.commitValues();
    for (const BlockCount& b : kBlockCounts) run.copyValue(b.localCopy, b.count);
    run.commitValues();
}

}  // namespace items::profile
