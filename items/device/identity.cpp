// The module-local order-code and identity variables and the methods of the device's identity:
// reset-code, sensor and block-count actions, customer-unit copies, polling start, order-code
// confirmation, device validation, locking code, distance unit and the download guard.
//
// The order code is "TLX40-" followed by ten feature letters in position order. Feature n
// (from 1) is held as OrderCode_X (device) and OrderCodeLocal_X (offline, the next ID); the
// values of a feature are the ASCII codes of its letters.
#include <array>
#include <string>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/block_count.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "definitions/families/order_code_feature.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
#include "items/level/table_values.h"

namespace items::device {
namespace {

namespace analog_input_block = families::analog_input_block;
namespace block_count = families::block_count;
namespace level_channel = families::level_channel;
namespace linearisation_table = families::linearisation_table;
namespace sensor_channel = families::sensor_channel;

constexpr std::int32_t kWrongDevice = 3;  // __LWR__DTMOnlineState: "Wrong Device"

// --- order-code features -----------------------------------------------------------------------

// Feature n's device and offline variables: instance n of the family
// (definitions/families/order_code_feature.h).
namespace order_code_feature = families::order_code_feature;
namespace position = order_code_feature::feature;  // a feature by its position in the order code
constexpr const Family& kFeatures = order_code_feature::family;
constexpr std::int32_t kDeviceFeature = order_code_feature::device;
constexpr std::int32_t kLocalFeature = order_code_feature::local;

constexpr std::int32_t deviceFeature(std::int32_t n) { return kFeatures.id(n, kDeviceFeature); }
constexpr std::int32_t localFeature(std::int32_t n) { return kFeatures.id(n, kLocalFeature); }

struct FeatureLetter {
    std::int32_t value = 0;  // 0 ends the list
    const char* description = "";
    const char* localDescription = nullptr;  // only where the offline variable's text differs
};

struct Feature {
    const char* label = "";
    const char* help = nullptr;  // nullptr: no help step
    std::int32_t maxEnumIndex = 0;
    std::int32_t defaultValue = 0;
    std::array<FeatureLetter, 3> letters{};  // in ascending value order
};

constexpr const char* kLanguageHelp =
    "|en| cs: Czech, en: German; s: English; es: Spanish; fr: French; id: Bahasa (Indonesia, Malaysia);  it: "
    "Italian; ja: Japanese; ko: Korean; nl: Dutch; pl: Polish; pt: Portuguese; ru: Russian;  th: Thai; zh: "
    "Chinese  |de|cs: Tschechisch; de: Deutsch; en: Englisch; es: Spanisch; fr: Französisch; id: Bahasa "
    "(Indonesien, Malaysia);  it:Italienisch; ja: Japanisch; ko: Koreanisch; nl: Niederländisch; pl: Polnisch; "
    "pt: Portugiesisch; ru Russisch;   th:Thai; zh: Chinesisch"_t;

// In position order.
const std::array<Feature, kFeatures.count> kFeatureTable = {{
    {.label = "|en|approval[1]|de|Zulassung[1]",
     .maxEnumIndex = 82,
     .defaultValue = 82,
     .letters = {{{.value = 74, .description = "|en|J (ATEX II 3D)"},
                  {.value = 78, .description = "|en|N (CSA General Purpose)|es|N (CSA universal)"},
                  {.value = 82,
                   .description = "|en|R (Non-hazarous area)|de|R (Ex-freier Bereich)|es|R (Zona sin peligros)"}}}},
    {.label = "|en|application[2]|de|Anwendung[2]",
     .maxEnumIndex = 49,
     .defaultValue = 49,
     .letters = {{{.value = 49, .description = "1 (Level)"}}}},
    {.label = "|en|housing[3]|de|Gehäuse, Werkstoff[3]"_t,
     .maxEnumIndex = 50,
     .defaultValue = 50,
     .letters = {{{.value = 49,
                   .description = "|en|1 (Field mounting PC, IP66 NEMA 4x)|de|1 (Feldmontage PC, IP66 NEMA4x)"
                                  "|es|1 (Montaje en campo: PC, IP66 NEMA 4x)"},
                  {.value = 50,
                   .description = "|en|2 (DIN rail mounting PBT, IP20)|de|2 (Hutschienen Montage PBT, IP20)"
                                  "|es|2 (Montaje sobre raíl DIN: PBT, IP20)"_t}}}},
    {.label = "|en|operation[4]|de|Bedienung[4]",
     .maxEnumIndex = 75,
     .defaultValue = 67,
     .letters = {{{.value = 67,
                   .description = "|en|C (Illuminated display + keypad)|de|C (Beleuchtete Anzeige + Tastenfeld)"},
                  {.value = 69,
                   .description = "|en|E (Illuminated display + keypad, 96x96, panel mounting, front IP65)"
                                  "|de|E (Beleuchtete Anzeige + Tastenfeld, 96x96, Schalttafeleinbau, Front IP65)"},
                  {.value = 75,
                   .description = "|en|K (w/o display, via communication)|de|K (ohne Anzeige, via Kommunikation)"}}}},
    {.label = "|en|powersupply[5]|de|Hilfsenergie[5]",
     .maxEnumIndex = 66,
     .defaultValue = 65,
     .letters = {{{.value = 65, .description = "A (90-253 VAC)"}, {.value = 66, .description = "B (10,5-32 VDC)"}}}},
    {.label = "|en|level inputs[6]|de|Füllstand Eingang[6]"_t,
     .maxEnumIndex = 66,
     .defaultValue = 65,
     .letters = {{{.value = 65, .description = "A (5x Sensor SNR-xx)"},
                  {.value = 66, .description = "B (10x Sensor SNR-xx)"}}}},
    {.label = "|en|outputs[7]|de|Ausgang[7]",
     .maxEnumIndex = 51,
     .defaultValue = 51,
     .letters = {{{.value = 51, .description = "3 (PROFIBUS DP)"}}}},
    {.label = "|en|language[8]|de|Sprache[8]",
     .help = kLanguageHelp,
     .maxEnumIndex = 51,
     .defaultValue = 49,
     .letters = {{{.value = 49, .description = "1 (de, en, nl, fr, es, it)"},
                  {.value = 50, .description = "2 (*de, en, ru, po, cs)"},
                  {.value = 51, .description = "3 (*en, zh, ja, ko, th, id)"}}}},
    {.label = "|en|extras[9]|de|Zusatzausstattung[9]",
     .maxEnumIndex = 65,
     .defaultValue = 65,
     .letters = {{{.value = 65, .description = "|en|A (Basic version)|de|A (Grundausführung)"_t}}}},
    {.label = "|en|customer specific[10]|de|Kennzeichnung nach Kundenspezifikation[10]",
     .maxEnumIndex = 50,
     .defaultValue = 32,
     // The blank: the one text in which the pair differs.
     .letters = {{{.value = 32, .description = "  (none)", .localDescription = "0 (none) "},
                  {.value = 49, .description = "1 (Messstellenkennz.: siehe Zusatzspez.)"},
                  {.value = 50, .description = "2 (Voreinstellung Busadr.:siehe Zusatzspez.)"}}}},
}};

// OrderCode_X (class 14) and OrderCodeLocal_X (class 12) of every feature; the row says which.
enum class FeatureCopy : std::uint8_t { Device, Local };
constexpr FeatureCopy kDeviceFeatureCopy = FeatureCopy::Device;
constexpr FeatureCopy kLocalFeatureCopy = FeatureCopy::Local;

void feature(VariableForm& v, const FeatureCopy& copy) {
    const std::int32_t n = v.instance();
    const bool local = copy == FeatureCopy::Local;
    const bool levelinputsLocal = local && n == position::levelinputs;
    const Feature& f = kFeatureTable[static_cast<std::size_t>(n - 1)];
    v.classes({local ? 12 : 14}).label(f.label);
    if (f.help != nullptr) v.help(f.help);
    if (levelinputsLocal) {
        v.handling({Read, Write});
    } else {
        v.handling({Read});
    }
    v.enumType(1, f.maxEnumIndex);
    for (const FeatureLetter& letter : f.letters) {
        if (letter.value == 0) break;
        v.enumerator(letter.value,
                     local && letter.localDescription != nullptr ? letter.localDescription : letter.description);
    }
    v.defaultValue(f.defaultValue);
    // OrderCodeLocal_Levelinputs, the one writable local feature.
    if (levelinputsLocal) v.postEditActions({ids::post_edit_OrderCodeLocal_Levelinputs, ids::post_edit_OrderCodeLocal});
}

// --- the four single variables -------------------------------------------------------------------

void isOnlineLocal(VariableForm& v) {
    v.label("isOnlineLocal")
        .enumType(1, 1)
        .enumerator(0, "No")
        .enumerator(1, "Yes")
        .classes({12})
        .handling({Read, Write});
}
void deviceTypeLocal(VariableForm& v) {
    v.label("DeviceType")
        .classes({12})
        .handling({Read})
        .enumType(1, 0)
        .enumerator(0, "ECHOVANT S TLX40")
        .defaultValue(0);
}
// No handling step at all: the flag is neither read nor written by a command.
void orderCodeAvailable(VariableForm& v) {
    v.label("OrderCode Available").classes({12}).signedType(1, false).defaultValue(0);
}
void orderCodePrefix(VariableForm& v) {
    v.label("Device").classes({14}).handling({Read}).stringType(6).defaultValue("TLX40-");
}

// --- method attributes ------------------------------------------------------------------------

// Order A with the empty label: label, class flag 14, access; the row is the access.
constexpr auto kUnlabelledAccess = std::to_array<Access>({Online, Offline});
constexpr const Access& kOnlineAccess = kUnlabelledAccess[0];
constexpr const Access& kOfflineAccess = kUnlabelledAccess[1];

void unlabelled(MethodForm& m, const Access& access) { m.label("").classFlag(14).access(access); }
void startPollingAttributes(MethodForm& m) { m.classFlag(14).access(Online).label("starts polling"); }
void syncFamilyAttributes(MethodForm& m) { m.label("m_syncFamilyToHeader").classFlag(1).access(Online); }
void confirmOrderCodeAttributes(MethodForm& m) {
    m.classFlag(14).access(Offline).label("|en|Confirm Configuration|de|Best. Konfiguration|es|confirmar la config.");
}
void avoidW103Attributes(MethodForm& m) { m.label("avoid_W103").classFlag(1).access(Online); }

// --- reset code -------------------------------------------------------------------------------

// The entered reset code reaches the device once; the entry field is back at 0 before the write.
void postEditResetCode(MethodRun& run) {
    run.copyValue(ids::RBResetCode, ids::RBResetCode_999);
    run.putIntValue(ids::RBResetCode_999, 0);
    run.commitValues();
    run.sendWriteCommand(ids::write_RBResetCode);
}

// --- sensor and level channel methods (k = 1..10, three methods per channel) ----------------------

// Saves the level channel's full and empty value, zeroes their counters and switches their polling on.
void startPolling(MethodRun& run) {
    const std::int32_t k = run.instance();
    struct Polled {
        std::int32_t value, pollSwitch, savedCopy, counter;
    };
    const Polled full{level_channel::family.id(k, level_channel::LEFullValue),
                      level_channel::polling.id(k, level_channel::poll::poll_LEFullValue),
                      level_channel::polling.id(k, level_channel::poll::LEFullValue_DIAGNOSTICS),
                      level_channel::polling.id(k, level_channel::poll::CyclesForLEFullValue)};
    const Polled empty{level_channel::family.id(k, level_channel::LEEmptyValue),
                       level_channel::polling.id(k, level_channel::poll::poll_LEEmptyValue),
                       level_channel::polling.id(k, level_channel::poll::LEEmptyValue_DIAGNOSTICS),
                       level_channel::polling.id(k, level_channel::poll::CyclesForLEEmptyValue)};
    for (const Polled& p : {full, empty}) {
        run.copyValue(p.savedCopy, p.value);
        run.putLongValue(p.counter, 0);
        run.putLongValue(p.pollSwitch, 1);
    }
    run.commitValues();
}

// An edit field of sensor channel k passed to the device at once: copied into the device variable,
// cleared, sent by the channel's write command.
struct EditTransfer {
    std::int32_t offset = 0;  // the method's member of the channel methods
    std::int32_t field = 0;   // member offsets in the sensor channel
    std::int32_t deviceVariable = 0;
    std::int32_t writeCommand = 0;  // channel 1's write command
};
constexpr auto kEditTransfers = std::to_array<EditTransfer>({
    {.offset = sensor_channel::method::post_edit_USClearMinMaxMeasuredTemp,
     .field = sensor_channel::USClearMinMaxMeasuredTemp,
     .deviceVariable = sensor_channel::USClearMinMaxMeasuredTemp_DEVICE,
     .writeCommand = ids::write_USClearMinMaxMeasuredTemp_1_DEVICE},
    {.offset = sensor_channel::method::post_edit_USRecordMapToDo,
     .field = sensor_channel::USRecordMapToDo_LOCAL,
     .deviceVariable = sensor_channel::USRecordMapToDo,
     .writeCommand = ids::write_USRecordMapToDo_1},
});

void editTransfer(MethodRun& run, const EditTransfer& transfer) {
    const std::int32_t k = run.instance();
    const std::int32_t field = sensor_channel::family.id(k, transfer.field);
    run.copyValue(sensor_channel::family.id(k, transfer.deviceVariable), field);
    run.putIntValue(field, 0);
    run.commitValues();
    run.sendWriteCommand(sensor_channel::commands.id(k, transfer.writeCommand - sensor_channel::commands.first));
}

// --- block counts -------------------------------------------------------------------------------

// The kinds in the order of the post-read methods, AI first; the post-edit methods of the local
// copies follow the first six of them.
constexpr auto kPostReadKinds = std::to_array<block_count::BlockType>(
    {block_count::AI, block_count::CO, block_count::US, block_count::SY, block_count::LE, block_count::DY,
     block_count::BI, block_count::XT, block_count::SV, block_count::AV, block_count::SX, block_count::AX});
static_assert(ids::post_read_RBActualNumberOfAXBlocks - ids::post_read_RBActualNumberOfAIBlocks + 1 ==
              static_cast<std::int32_t>(kPostReadKinds.size()));

constexpr std::int32_t countOf(block_count::BlockType kind) { return block_count::family.id(kind, block_count::count); }
constexpr std::int32_t localCopyOf(block_count::BlockType kind) {
    return block_count::family.id(kind, block_count::local);
}

// Post-read: the local copy takes the device's count.
void postReadBlockCount(MethodRun& run) {
    const block_count::BlockType kind = kPostReadKinds[static_cast<std::size_t>(run.instance() - 1)];
    run.copyValue(localCopyOf(kind), countOf(kind));
    run.commitValues();
}
// Post-edit of a local copy: the device-side count takes the edited value.
void postEditBlockCount(MethodRun& run) {
    const block_count::BlockType kind = kPostReadKinds[static_cast<std::size_t>(run.instance() - 1)];
    run.copyValue(countOf(kind), localCopyOf(kind));
    run.commitValues();
}

// The seven kinds the order-code methods handle, in their order, with the count's read command.
struct CountedKind {
    block_count::BlockType kind = block_count::US;
    std::int32_t readCommand = 0;
};
constexpr auto kOrderCodeKinds = std::to_array<CountedKind>({
    {.kind = block_count::US, .readCommand = ids::read_RBActualNumberOfUSBlocks},
    {.kind = block_count::CO, .readCommand = ids::read_RBActualNumberOfCOBlocks},
    {.kind = block_count::LE, .readCommand = ids::read_RBActualNumberOfLEBlocks},
    {.kind = block_count::DY, .readCommand = ids::read_RBActualNumberOfDYBlocks},
    {.kind = block_count::AI, .readCommand = ids::read_RBActualNumberOfAIBlocks},
    {.kind = block_count::BI, .readCommand = ids::read_RBActualNumberOfBIBlocks},
    {.kind = block_count::XT, .readCommand = ids::read_RBActualNumberOfXTBlocks},
});
constexpr auto kValidatedKinds =
    std::to_array<block_count::BlockType>({block_count::US, block_count::LE, block_count::DY});

// --- customer units -----------------------------------------------------------------------------

// Copies level channel k's customer unit one way while the device has the channel's level block:
// to the local copy or from it, as the row says.
enum class CopyDirection : std::uint8_t { ToLocal, FromLocal };
constexpr CopyDirection kToLocal = CopyDirection::ToLocal;
constexpr CopyDirection kFromLocal = CopyDirection::FromLocal;

void customerUnit(MethodRun& run, const CopyDirection& direction) {
    const std::int32_t k = run.instance();
    const std::int32_t device = level_channel::family.id(k, level_channel::LECustomerUnit16);
    const std::int32_t local =
        linearisation_table::variables.id(k, linearisation_table::variable::LECustomerUnit16_LOCAL);
    if (run.getIntValue(ids::RBActualNumberOfLEBlocks) > level_channel::blockThreshold(k)) {
        if (direction == CopyDirection::ToLocal) {
            run.copyValue(local, device);
        } else {
            run.copyValue(device, local);
        }
        run.commitValues();
    }
}

// --- device family, order code, validation ------------------------------------------------------

// The header shows the device family as the device name.
void syncFamilyToHeader(MethodRun& run) {
    run.copyValue(ids::RBDeviceName_LOCAL, ids::RBDeviceFamily);
    run.commitValues();
}

// The order-code text from the ten OrderCode_X features: the prefix and each value's low byte.
std::string composeOrderCode(MethodRun& run) {
    std::string text = "TLX40-";
    for (std::int32_t n = 1; n <= kFeatures.count; ++n)
        text += static_cast<char>(run.getIntValue(deviceFeature(n)) & 0xFF);
    return text;
}

// Turns the chosen offline features into the device configuration (display block, five or ten
// channels and their list selections), copies the features that have a choice into the device's
// order code, marks the order code as confirmed, writes the order-code text and copies the block
// counts into their local copies.
void confirmOrderCode(MethodRun& run) {
    const std::int32_t language = run.getIntValue(localFeature(position::language));
    const std::int32_t operation = run.getIntValue(localFeature(position::operation));
    const std::int32_t levelinputs = run.getIntValue(localFeature(position::levelinputs));

    constexpr std::int32_t kLanguageList = ids::DYLSLanguages_1;
    if (language == 49) {
        run.putIntValue(kLanguageList, 1);
    } else if (language == 50) {
        run.putIntValue(kLanguageList, 3);
    } else if (language == 51) {
        run.putIntValue(kLanguageList, 7);
    }
    run.putIntValue(ids::RBActualNumberOfDYBlocks, operation == 67 || operation == 69 ? 1 : 0);

    // 'A' is the five-channel device, anything else the ten-channel one.
    const bool fiveChannels = levelinputs == 65;
    const std::int32_t channels = fiveChannels ? 5 : 10;
    const std::int32_t selection = fiveChannels ? 4 : 5;
    run.putIntValue(ids::RBActualNumberOfLEBlocks, channels);
    run.putIntValue(ids::RBActualNumberOfUSBlocks, channels);
    for (std::int32_t k = 1; k <= channels; ++k)
        run.putIntValue(level_channel::family.id(k, level_channel::LELSSensorValue), selection);
    for (std::int32_t k = 1; k <= analog_input_block::family.count; ++k)
        run.putIntValue(analog_input_block::inputSelector(k), selection);
    run.putIntValue(ids::DYLSBlockInput_1, selection);
    if (fiveChannels)
        for (std::int32_t k = 6; k <= 10; ++k) run.putLongValue(analog_input_block::inputSource(k), 0);

    for (const std::int32_t n : {position::approval, position::housing, position::operation, position::powersupply,
                                 position::levelinputs, position::language, position::customerspecific})
        run.copyValue(deviceFeature(n), localFeature(n));
    run.putIntValue(ids::OrderCodeLocal_Available, 1);
    run.commitValues();

    const std::string text = composeOrderCode(run);
    run.setLocalVariables({{"buffer", CDDCommonVariant(text.c_str())},
                           {"OrderCodeLocal_Language", CDDCommonVariant(language)},
                           {"OrderCodeLocal_Operation", CDDCommonVariant(operation)},
                           {"OrderCodeLocal_Levelinputs", CDDCommonVariant(levelinputs)},
                           {"AILSInputValue_1", CDDCommonVariant(0)}});  // never set: 0
    run.putStringValue(ids::RBOrderCode23, CStrPP(text.c_str()));
    run.commitValues();
    for (const CountedKind& counted : kOrderCodeKinds) run.copyValue(localCopyOf(counted.kind), countOf(counted.kind));
    run.commitValues();
}

// Registered by the validation when the device's order code differs from the offline one.
void deviceDifferentAbort(MethodRun& run) {
    run.putIntValue(ids::LWR_DTMOnlineState, kWrongDevice);
    run.commitValues();
}

// Builtin 4002 for one variable, named by its item name.
void passVariable(MethodRun& run, std::int32_t variable) {
    constexpr std::int32_t kPassVariable = 4002;
    run.callBuiltin(kPassVariable, CDDCommonVariant(run.request().definition(variable).getName().c_str()));
}

// Without a confirmed offline order code the device's configuration is taken into the offline
// data; with one, a device with another level-inputs letter is marked "Wrong Device".
void validateDevice(MethodRun& run) {
    const std::int32_t available = run.getIntValue(ids::OrderCodeLocal_Available);
    run.sendReadCommand(ids::read_phys_device_id);
    run.sendReadCommand(ids::read_OrderCode_INFO);
    run.commitValues();
    if (available == 0) {
        for (const CountedKind& counted : kOrderCodeKinds) run.sendReadCommand(counted.readCommand);
        for (const CountedKind& counted : kOrderCodeKinds) passVariable(run, countOf(counted.kind));
        run.sendReadCommand(ids::read_RBOrderCode23);
        passVariable(run, ids::RBOrderCode23);
        run.commitValues();
        for (std::int32_t k = 1; k <= level_channel::family.count; ++k)
            passVariable(run, level_channel::family.id(k, level_channel::LELSSensorValue));
        for (std::int32_t k = 1; k <= 10; ++k) passVariable(run, analog_input_block::inputSelector(k));
        passVariable(run, ids::DYLSBlockInput_1);
        for (const block_count::BlockType kind : kValidatedKinds) run.copyValue(localCopyOf(kind), countOf(kind));
        run.commitValues();
        for (std::int32_t n = 1; n <= kFeatures.count; ++n) run.copyValue(localFeature(n), deviceFeature(n));
        run.commitValues();
        return;
    }
    const std::int32_t onValue = run.getIntValue(deviceFeature(position::levelinputs));
    const std::int32_t offValue = run.getIntValue(localFeature(position::levelinputs));
    if (onValue == offValue) return;
    run.addAbortMethod(ids::OrdercodeOfTheDeviceIsDifferent_abort);
    run.putIntValue(ids::LWR_DTMOnlineState, kWrongDevice);
    run.commitValues();
    run.setLocalVariables({{"onValue", CDDCommonVariant(onValue)},
                           {"offValue", CDDCommonVariant(offValue)},
                           {"OrderCodeLocal_Available", CDDCommonVariant(available)},
                           {"RBActualNumberOfREBlocks", CDDCommonVariant(0)},  // the four never set: 0
                           {"RBActualNumberOfLEBlocks", CDDCommonVariant(0)},
                           {"RBActualNumberOfDYBlocks", CDDCommonVariant(0)},
                           {"i", CDDCommonVariant(0)}});
    run.displayMessage("The order code of the device is different from the order code in the offline data \n");
}

// --- locking code, distance unit, download guard ------------------------------------------------

// The entered code gives the locking state: the unlock code "unlocked", the second locking code
// "service unlock", any other code "code locked".
void postEditLockingCode(MethodRun& run) {
    const std::int32_t code = run.getEditedValue();
    if (code == settings::deviceUnlockCode()) {
        run.putIntValue(ids::RBStatusLocking, locking::kUnlocked);
    } else if (code == settings::secondLockingCode()) {
        run.putIntValue(ids::RBStatusLocking, locking::kServiceUnlocked);
    } else {
        run.putIntValue(ids::RBStatusLocking, locking::kCodeLocked);
    }
    run.commitValues();
}

// Every level channel the device has and that linearises gets the device's distance unit.
void postEditDistanceUnit(MethodRun& run) {
    const std::int32_t channels = run.getIntValue(ids::RBActualNumberOfLEBlocks);
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        if (channels > k - 1 && run.getIntValue(level_channel::family.id(k, level_channel::LELinearisation)) !=
                                    level::table_values::kLinearisationNone)
            run.copyValue(level_channel::family.id(k, level_channel::LEDistanceUnit16), ids::RBDistanceUnit16);
    }
    run.commitValues();
}

// During a download, waits while any current-error entry shows an initialising warning (W0153 or
// W0103), for at most 99 rounds of ten reads.
void avoidW103(MethodRun& run) {
    if (!(run.getIntValue(ids::is_DownloadActive) > 0)) return;
    // The ten current errors and their read commands, each in consecutive IDs.
    static_assert(ids::RBActualError10 == ids::RBActualError1 + 9 &&
                  ids::read_RBActualError10 == ids::read_RBActualError1 + 9);
    constexpr std::int32_t kFirstError = ids::RBActualError1;
    constexpr std::int32_t kFirstErrorCommand = ids::read_RBActualError1;
    constexpr std::int32_t kLastRound = 99;
    for (std::int32_t round = 1; round <= kLastRound; ++round) {
        for (std::int32_t n = 0; n < 10; ++n) run.sendReadCommand(kFirstErrorCommand + n);
        std::array<std::int32_t, 10> errors{};
        for (std::int32_t n = 0; n < 10; ++n) errors[static_cast<std::size_t>(n)] = run.getIntValue(kFirstError + n);
        bool initialising = false;
        for (const std::int32_t error : errors) {
            if (error == 153 || error == 103) {
                initialising = true;
                break;
            }
        }
        if (!initialising) return;
    }
}

// --- bindings -----------------------------------------------------------------------------------

// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::isOnlineLocal, asVariable<isOnlineLocal>),
    bindOne(ids::DeviceType_LOCAL, asVariable<deviceTypeLocal>),
    bindOne(ids::OrderCodeLocal_Available, asVariable<orderCodeAvailable>),
    bindOne(ids::OrderCode_TLX40, asVariable<orderCodePrefix>),
    bindFamily(kFeatures, kDeviceFeature, asVariable<feature>).withRow(kDeviceFeatureCopy),
    bindFamily(kFeatures, kLocalFeature, asVariable<feature>).withRow(kLocalFeatureCopy),
    bindOne(ids::post_edit_RBResetCode_999, asMethod<unlabelled>).withRow(kOnlineAccess),
    // Channel methods: clear min/max and record map (order A) beside start_polling_k (order B).
    bindEvery(sensor_channel::methods.first, sensor_channel::methods.last(sensor_channel::method::post_edit_USRecordMapToDo), 1, asMethod<unlabelled>)
        .withRow(kOnlineAccess),
    bindFamily(sensor_channel::methods, sensor_channel::method::start_polling, asMethod<startPollingAttributes>).replacing(),
    bindEvery(ids::post_read_RBActualNumberOfAIBlocks, ids::post_read_RBActualNumberOfAXBlocks, 1, asMethod<unlabelled>)
        .withRow(kOnlineAccess),
    bindEvery(ids::post_edit_RBActualNumberOfAIBlocks_LOCAL, ids::post_edit_RBActualNumberOfDYBlocks_LOCAL, 1,
              asMethod<unlabelled>)
        .withRow(kOfflineAccess),
    bindEvery(ids::SET_LECustomerUnit16_LOCAL_1, ids::SET_LECustomerUnit16_10, 1, asMethod<unlabelled>).withRow(kOnlineAccess),
    bindOne(ids::m_syncFamilyToHeader, asMethod<syncFamilyAttributes>),
    bindOne(ids::ConfirmOrderCode, asMethod<confirmOrderCodeAttributes>),
    bindOne(ids::LWR_ValidateDevice, asMethod<unlabelled>).withRow(kOnlineAccess),
    bindOne(ids::OrdercodeOfTheDeviceIsDifferent_abort, asMethod<unlabelled>).withRow(kOnlineAccess),
    bindOne(ids::avoid_W103, asMethod<avoidW103Attributes>),
    bindOne(ids::post_edit_RBDistanceUnit16, asMethod<unlabelled>).withRow(kOfflineAccess),
    bindOne(ids::post_edit_RBLockingCode, asMethod<unlabelled>).withRow(kOfflineAccess),
});
// clang-format on

// The method bodies bound one by one, then the edit transfers of every channel, each with its row.
// clang-format off
constexpr auto kSingleMethods = std::to_array<Binding<MethodEntry>>({
    bindOne(ids::post_edit_RBResetCode_999, asMethodBody<postEditResetCode>),
    bindFamily(sensor_channel::methods, sensor_channel::method::start_polling, asMethodBody<startPolling>),
    bindEvery(ids::post_read_RBActualNumberOfAIBlocks, ids::post_read_RBActualNumberOfAXBlocks, 1,
              asMethodBody<postReadBlockCount>),
    bindEvery(ids::post_edit_RBActualNumberOfAIBlocks_LOCAL, ids::post_edit_RBActualNumberOfDYBlocks_LOCAL, 1,
              asMethodBody<postEditBlockCount>),
    bindFamily(linearisation_table::customerUnitMethods, linearisation_table::unit_method::SET_LECustomerUnit16_LOCAL, asMethodBody<customerUnit>).withRow(kToLocal),
    bindFamily(linearisation_table::customerUnitMethods, linearisation_table::unit_method::SET_LECustomerUnit16, asMethodBody<customerUnit>).withRow(kFromLocal),
    bindOne(ids::m_syncFamilyToHeader, asMethodBody<syncFamilyToHeader>),
    bindOne(ids::ConfirmOrderCode, asMethodBody<confirmOrderCode>),
    bindOne(ids::LWR_ValidateDevice, asMethodBody<validateDevice>),
    bindOne(ids::OrdercodeOfTheDeviceIsDifferent_abort, asMethodBody<deviceDifferentAbort>),
    bindOne(ids::avoid_W103, asMethodBody<avoidW103>),
    bindOne(ids::post_edit_RBDistanceUnit16, asMethodBody<postEditDistanceUnit>),
    bindOne(ids::post_edit_RBLockingCode, asMethodBody<postEditLockingCode>),
});
// clang-format on
constexpr auto kMethods =
    joined(kSingleMethods, bindEachRow(sensor_channel::methods, kEditTransfers, asMethodBody<editTransfer>));

}  // namespace

// Validity of these items is answered by the identity validity area.
// Validity, conditions and valid at all times alike, is bound in identity_validity.cpp.
const AreaBindings kIdentity{"items::device::kIdentity", kCalculators, {}, kMethods};

}  // namespace items::device
