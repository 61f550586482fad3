// The physical-block identification read when the host connects, the GSD C1 time-out, the items
// through which the host keeps its connection state, the diagnosis menu, and the order code: the
// methods that turn the offline order-code features into block counts, list selectors and the
// order-code text, and the menus that show it.
#include "items/profile/function_block_identification.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "items/forms/relation_forms.h"

namespace items::profile {
namespace {

constexpr std::int32_t kPostReadDeviceId = 11407;  // post_read_phys_device_id
constexpr std::int32_t kIsOnline = 11409;          // is_Online
constexpr std::int32_t kActualError = 8097;        // RBActualError1
constexpr std::int32_t kOrderCodeText = 8191;      // RBOrderCode23
constexpr std::int32_t kConfirmOrderCode = 10210;  // ConfirmOrderCode

// The ten order-code features, n = 1 (Approval) to 10 (Customerspecific): the device's value
// OrderCode_<feature> and its module-local twin OrderCodeLocal_<feature> right after it.
constexpr std::int32_t kFeatureCount = 10;
constexpr std::int32_t orderCodeFeature(std::int32_t n) { return 10120 + 2 * (n - 1); }
constexpr std::int32_t localFeature(std::int32_t n) { return orderCodeFeature(n) + 1; }
constexpr std::int32_t kLevelInputsFeature = 6;
constexpr std::int32_t kCustomerSpecificFeature = 10;
// The level-inputs option A: five sensors; any other option gives ten.
constexpr std::int32_t kFiveLevelInputs = 'A';

// The device's order code starts with this prefix; the features follow it without a separator.
constexpr std::string_view kOrderCodePrefix = "TLX40-";
// The text buffer: prefix, ten features, then NUL up to the terminator at position 23.
constexpr std::size_t kOrderCodeBufferSize = 24;

// Block counts and the local copies the offline configuration keeps of them, in copy order.
struct BlockCount {
    std::int32_t count;
    std::int32_t localCopy;
};
constexpr std::array<BlockCount, 7> kBlockCounts = {{
    {8151, 8152},  // RBActualNumberOfUSBlocks
    {8154, 8155},  // RBActualNumberOfCOBlocks
    {8157, 8158},  // RBActualNumberOfLEBlocks
    {8160, 8161},  // RBActualNumberOfDYBlocks
    {8163, 8164},  // RBActualNumberOfAIBlocks
    {8169, 8170},  // RBActualNumberOfBIBlocks
    {8166, 8167},  // RBActualNumberOfXTBlocks
}};
constexpr std::int32_t kLevelBlocks = 8157;   // RBActualNumberOfLEBlocks
constexpr std::int32_t kSensorBlocks = 8151;  // RBActualNumberOfUSBlocks

// List selectors: one per level channel (LELSSensorValue_k), one per analog-input block
// (AILSInputValue_k) and the display block's (DYLSBlockInput_1).
constexpr std::int32_t levelSensorSelector(std::int32_t k) { return 8403 + 188 * (k - 1); }
constexpr std::int32_t analogInputSelector(std::int32_t k) { return 7543 + (k - 1); }
constexpr std::int32_t kAnalogInputBlocks = 20;
constexpr std::int32_t kDisplaySelector = 8221;

struct Enumerator {
    std::int32_t value;
    const char* description;
};

// The host's connection states; 0 and 1 share a text.
constexpr std::array<Enumerator, 9> kConnectionStates = {{
    {0, "Not Connected"},
    {1, "Not Connected"},
    {2, "No Device"},
    {3, "Wrong Device"},
    {10, "Prepare to Disconnect ..."},
    {11, "Disconnecting..."},
    {20, "Connecting..."},
    {21, "Check Connection..."},
    {100, "Connected"},
}};

constexpr const char* kOrderCodeMenuLabel = "|en|Configuration|de|Konfiguration|es|configuración"_t;

}  // namespace

// --- GSD time-out and physical-block identification ----------------------------------------------

// No handling: the host alone uses it.
void gsdC1Timeout(VariableForm& v) { v.label("C1_Timeout").classes({12}).signedType(2, false).defaultValue(0); }

void physDeviceManId(VariableForm& v) { v.emptyLabel().classes({14}).handling({Read}).signedType(2, false); }

// Reading the device identifier tells the host it is online.
void physDeviceId(VariableForm& v) {
    v.emptyLabel().classes({14}).handling({Read}).stringType(16).postReadActions({kPostReadDeviceId});
}

void physSoftwareRev(VariableForm& v) { v.emptyLabel().classes({14}).handling({Read}).stringType(16); }

// --- connection state, online flag, service switch, diagnosis menu -------------------------------

void dtmOnlineState(VariableForm& v) {
    v.label("Online Mode").classes({12}).handling({Read, Write}).enumType(1, 100);
    for (const Enumerator& state : kConnectionStates) v.enumerator(state.value, state.description);
}

// Set only by post_read_phys_device_id; no handling of its own.
void isOnline(VariableForm& v) { v.emptyLabel().classes({12}).signedType(1, false).defaultValue(0); }

void printActivate(VariableForm& v) {
    v.label("PrintActivate").classes({12}).handling({Read, Write}).signedType(1, false).defaultValue(0);
}

void diagnosisMenu(MenuForm& m) {
    m.access(Offline).label("|en|Instrument health status|de|Gerätestatus"_t).entries().item(kActualError);
}

void postReadDeviceIdMethod(MethodForm& m) { m.label("").classFlag(14).access(Online); }

// A refused write does not end the run.
void markOnline(MethodRun& run) {
    run.putIntValue(kIsOnline, 1);
    run.commitValues();
}

// --- order code ----------------------------------------------------------------------------------

// When the order-code text changes, the host reads the approval feature again.
CDDObject* orderCodeRefresh(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    constexpr std::array<std::int32_t, 1> kReread = {orderCodeFeature(1)};  // OrderCode_Approval
    constexpr std::array<std::int32_t, 1> kChanged = {kOrderCodeText};
    fillRefresh(request, item, kReread, kChanged);
    return item;
}

// Online: the text as the item allows, every feature read only.
void orderCodeMenu(MenuForm& m) {
    m.access(Online).label(kOrderCodeMenuLabel).entries().item(kOrderCodeText);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(orderCodeFeature(n), ReadOnly);
}

// Offline, for editing: the local features as each allows (only the level inputs can be written),
// then the confirmation.
void orderCodeMenuOffline(MenuForm& m) {
    m.access(Offline).label(kOrderCodeMenuLabel).entries().item(kOrderCodeText, ReadOnly);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(localFeature(n));
    m.item(kConfirmOrderCode);
}

// Offline, for reading.
void orderCodeMainOffline(MenuForm& m) {
    m.access(Offline).label(kOrderCodeMenuLabel).entries().item(kOrderCodeText, ReadOnly);
    for (std::int32_t n = 1; n <= kFeatureCount; ++n) m.item(localFeature(n), ReadOnly);
}

void orderCodeMethod(MethodForm& m) { m.label("").classFlag(14).access(Offline); }

// Five level inputs (option A) give five level and sensor blocks and selector 4; any other option
// ten blocks and selector 5. Level channels 6-10 keep their selectors with five inputs.
void levelInputsFromOrderCode(MethodRun& run) {
    const bool fiveInputs = run.getIntValue(localFeature(kLevelInputsFeature)) == kFiveLevelInputs;
    const std::int32_t blocks = fiveInputs ? 5 : 10;
    const std::int32_t selector = fiveInputs ? 4 : 5;
    run.putIntValue(kLevelBlocks, blocks);
    run.putIntValue(kSensorBlocks, blocks);
    for (std::int32_t k = 1; k <= blocks; ++k) run.putIntValue(levelSensorSelector(k), selector);
    for (std::int32_t k = 1; k <= kAnalogInputBlocks; ++k) run.putIntValue(analogInputSelector(k), selector);
    run.putIntValue(kDisplaySelector, selector);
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
    run.putStringValue(kOrderCodeText, CStrPP(buffer.data()));
    run.commitValues();
    for (const BlockCount& b : kBlockCounts) run.copyValue(b.localCopy, b.count);
    run.commitValues();
}

}  // namespace items::profile
