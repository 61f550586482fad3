// The module-local order-code and identity variables (IDs 10116-10139) and the methods of the
// device's identity (IDs 10140-10215): reset-code, sensor and block-count actions, customer-unit
// copies, polling start, order-code confirmation, device validation, locking code, distance unit
// and the download guard.
//
// The order code is "TLX40-" followed by ten feature letters in position order. Feature p
// (0-based) is held as OrderCode_X (device, ID 10120 + 2p) and OrderCodeLocal_X (offline, one
// more); the values of a feature are the ASCII codes of its letters.
#include <array>
#include <string>

#include "frame/settings.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// --- items the methods name --------------------------------------------------------------------

constexpr std::int32_t kLevelBlockCount = 8157;      // RBActualNumberOfLEBlocks
constexpr std::int32_t kOrderCodeAvailable = 10118;  // OrderCodeLocal_Available
constexpr std::int32_t kOrderCodeText = 8191;        // RBOrderCode23
constexpr std::int32_t kDtmOnlineState = 11408;      // __LWR__DTMOnlineState
constexpr std::int32_t kWrongDevice = 3;             // its value "Wrong Device"
constexpr std::int32_t kDeviceDifferentAbort = 10212;  // OrdercodeOfTheDeviceIsDifferent_abort
constexpr std::int32_t kChannelStride = 188;         // level and sensor channel variables

// Channel k's item of a family whose channel 1 is `first`.
constexpr std::int32_t channelItem(std::int32_t first, std::int32_t k, std::int32_t stride = kChannelStride) {
    return first + stride * (k - 1);
}
// The instance (1-based) of a method family from the method's ID.
constexpr std::int32_t instanceOf(std::int32_t id, std::int32_t first, std::int32_t stride) {
    return (id - first) / stride + 1;
}

// --- order-code features -----------------------------------------------------------------------

constexpr std::int32_t kFirstFeature = 10120;  // OrderCode_Approval
constexpr std::int32_t kFeatures = 10;
constexpr std::int32_t deviceFeature(std::int32_t position) { return kFirstFeature + 2 * position; }
constexpr std::int32_t localFeature(std::int32_t position) { return deviceFeature(position) + 1; }

namespace position {
constexpr std::int32_t approval = 0, housing = 2, operation = 3, powersupply = 4, levelinputs = 5,
                       language = 7, customerspecific = 9;
}  // namespace position

struct FeatureLetter {
    std::int32_t value;
    const char* description;
    const char* localDescription = nullptr;  // only where the offline variable's text differs
};

struct Feature {
    const char* label;
    const char* help;  // nullptr: no help step
    std::int32_t maxEnumIndex;
    std::int32_t defaultValue;
    std::array<FeatureLetter, 3> letters;  // in ascending value order; value 0 ends the list
};

constexpr const char* kLanguageHelp =
    "|en| cs: Czech, en: German; s: English; es: Spanish; fr: French; id: Bahasa (Indonesia, Malaysia);  it: "
    "Italian; ja: Japanese; ko: Korean; nl: Dutch; pl: Polish; pt: Portuguese; ru: Russian;  th: Thai; zh: "
    "Chinese  |de|cs: Tschechisch; de: Deutsch; en: Englisch; es: Spanisch; fr: Französisch; id: Bahasa "
    "(Indonesien, Malaysia);  it:Italienisch; ja: Japanisch; ko: Koreanisch; nl: Niederländisch; pl: Polnisch; "
    "pt: Portugiesisch; ru Russisch;   th:Thai; zh: Chinesisch"_t;

const std::array<Feature, kFeatures> kFeatureTable = {{
    {"|en|approval[1]|de|Zulassung[1]", nullptr, 82, 82,
     {{{74, "|en|J (ATEX II 3D)"},
       {78, "|en|N (CSA General Purpose)|es|N (CSA universal)"},
       {82, "|en|R (Non-hazarous area)|de|R (Ex-freier Bereich)|es|R (Zona sin peligros)"}}}},
    {"|en|application[2]|de|Anwendung[2]", nullptr, 49, 49, {{{49, "1 (Level)"}}}},
    {"|en|housing[3]|de|Gehäuse, Werkstoff[3]"_t, nullptr, 50, 50,
     {{{49, "|en|1 (Field mounting PC, IP66 NEMA 4x)|de|1 (Feldmontage PC, IP66 NEMA4x)|es|1 (Montaje en campo: PC, "
            "IP66 NEMA 4x)"},
       {50, "|en|2 (DIN rail mounting PBT, IP20)|de|2 (Hutschienen Montage PBT, IP20)|es|2 (Montaje sobre raíl DIN: "
            "PBT, IP20)"_t}}}},
    {"|en|operation[4]|de|Bedienung[4]", nullptr, 75, 67,
     {{{67, "|en|C (Illuminated display + keypad)|de|C (Beleuchtete Anzeige + Tastenfeld)"},
       {69, "|en|E (Illuminated display + keypad, 96x96, panel mounting, front IP65)|de|E (Beleuchtete Anzeige + "
            "Tastenfeld, 96x96, Schalttafeleinbau, Front IP65)"},
       {75, "|en|K (w/o display, via communication)|de|K (ohne Anzeige, via Kommunikation)"}}}},
    {"|en|powersupply[5]|de|Hilfsenergie[5]", nullptr, 66, 65, {{{65, "A (90-253 VAC)"}, {66, "B (10,5-32 VDC)"}}}},
    {"|en|level inputs[6]|de|Füllstand Eingang[6]"_t, nullptr, 66, 65,
     {{{65, "A (5x Sensor SNR-xx)"}, {66, "B (10x Sensor SNR-xx)"}}}},
    {"|en|outputs[7]|de|Ausgang[7]", nullptr, 51, 51, {{{51, "3 (PROFIBUS DP)"}}}},
    {"|en|language[8]|de|Sprache[8]", kLanguageHelp, 51, 49,
     {{{49, "1 (de, en, nl, fr, es, it)"}, {50, "2 (*de, en, ru, po, cs)"}, {51, "3 (*en, zh, ja, ko, th, id)"}}}},
    {"|en|extras[9]|de|Zusatzausstattung[9]", nullptr, 65, 65,
     {{{65, "|en|A (Basic version)|de|A (Grundausführung)"_t}}}},
    {"|en|customer specific[10]|de|Kennzeichnung nach Kundenspezifikation[10]", nullptr, 50, 32,
     {{{32, "  (none)", "0 (none) "},  // the blank: the one text in which the pair differs
       {49, "1 (Messstellenkennz.: siehe Zusatzspez.)"},
       {50, "2 (Voreinstellung Busadr.:siehe Zusatzspez.)"}}}},
}};

// The post-edit actions of OrderCodeLocal_Levelinputs, the one writable local feature.
constexpr std::int32_t kPostEditLevelinputs = 11400;  // post_edit_OrderCodeLocal_Levelinputs
constexpr std::int32_t kPostEditOrderCode = 11402;    // post_edit_OrderCodeLocal

// OrderCode_X (class 14) and OrderCodeLocal_X (class 12) of every feature.
void feature(VariableForm& v) {
    const std::int32_t p = (v.id() - kFirstFeature) / 2;
    const bool local = (v.id() - kFirstFeature) % 2 == 1;
    const bool levelinputsLocal = local && p == position::levelinputs;
    const Feature& f = kFeatureTable[static_cast<std::size_t>(p)];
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
        v.enumerator(letter.value, local && letter.localDescription != nullptr ? letter.localDescription
                                                                                : letter.description);
    }
    v.defaultValue(f.defaultValue);
    if (levelinputsLocal) v.postEditActions({kPostEditLevelinputs, kPostEditOrderCode});
}

// --- the four single variables -------------------------------------------------------------------

void isOnlineLocal(VariableForm& v) {
    v.label("isOnlineLocal").enumType(1, 1).enumerator(0, "No").enumerator(1, "Yes").classes({12}).handling(
        {Read, Write});
}
void deviceTypeLocal(VariableForm& v) {
    v.label("DeviceType").classes({12}).handling({Read}).enumType(1, 0).enumerator(0, "ECHOVANT S TLX40").defaultValue(0);
}
// No handling step at all: the flag is neither read nor written by a command.
void orderCodeAvailable(VariableForm& v) { v.label("OrderCode Available").classes({12}).signedType(1, false).defaultValue(0); }
void orderCodePrefix(VariableForm& v) {
    v.label("Device").classes({14}).handling({Read}).stringType(6).defaultValue("TLX40-");
}

// --- method attributes ------------------------------------------------------------------------

// Order A with the empty label: label, classes, access.
template <std::int32_t Flag, Access A>
void unlabelled(MethodForm& m) {
    m.label("").classFlag(Flag).access(A);
}
void startPollingAttributes(MethodForm& m) { m.classFlag(14).access(Online).label("starts polling"); }
void syncFamilyAttributes(MethodForm& m) { m.label("m_syncFamilyToHeader").classFlag(1).access(Online); }
void confirmOrderCodeAttributes(MethodForm& m) {
    m.classFlag(14).access(Offline).label("|en|Confirm Configuration|de|Best. Konfiguration|es|confirmar la config.");
}
void avoidW103Attributes(MethodForm& m) { m.label("avoid_W103").classFlag(1).access(Online); }

// --- reset code -------------------------------------------------------------------------------

// The entered reset code reaches the device once; the entry field is back at 0 before the write.
void postEditResetCode(MethodRun& run) {
    run.copyValue(8090 /* RBResetCode */, 8091 /* RBResetCode_999 */);
    run.putIntValue(8091, 0);
    run.commitValues();
    run.sendWriteCommand(3347 /* write_RBResetCode */);
}

// --- sensor and level channel families (k = 1..10, three methods per channel) -------------------

constexpr std::int32_t kFirstStartPolling = 10141;  // start_polling_1; then clear min/max, record map
constexpr std::int32_t kChannelMethods = 3;
constexpr std::int32_t kLastChannelMethod = 10170;  // post_edit_USRecordMapToDo_10

// Saves the level channel's full and empty value, zeroes their counters and switches their polling on.
void startPolling(MethodRun& run) {
    const std::int32_t k = instanceOf(run.id(), kFirstStartPolling, kChannelMethods);
    struct Polled {
        std::int32_t value, pollSwitch;  // the saved copy and counter follow the switch
    };
    const Polled full{channelItem(8367, k) /* LEFullValue_k */, channelItem(1731, k, 8) /* poll_LEFullValue_k */};
    const Polled empty{channelItem(8366, k) /* LEEmptyValue_k */, channelItem(1727, k, 8) /* poll_LEEmptyValue_k */};
    for (const Polled& p : {full, empty}) {
        run.copyValue(p.pollSwitch + 1, p.value);
        run.putLongValue(p.pollSwitch + 2, 0);
        run.putLongValue(p.pollSwitch, 1);
    }
    run.commitValues();
}

// An edit field passed to the device at once: copied into the device variable, cleared, sent.
struct EditTransfer {
    std::int32_t firstMethod, field, deviceVariable, writeCommand;  // channel 1
};
constexpr std::array<EditTransfer, 2> kEditTransfers = {{
    {10142, 8268, 8267, 3671},  // USClearMinMaxMeasuredTemp_k -> _k_DEVICE
    {10143, 8248, 8247, 3642},  // USRecordMapToDo_k_LOCAL -> USRecordMapToDo_k
}};
constexpr std::int32_t kSensorCommandStride = 226;

template <std::size_t Family>
void editTransfer(MethodRun& run) {
    const EditTransfer& f = kEditTransfers[Family];
    const std::int32_t k = instanceOf(run.id(), f.firstMethod, kChannelMethods);
    const std::int32_t field = channelItem(f.field, k);
    run.copyValue(channelItem(f.deviceVariable, k), field);
    run.putIntValue(field, 0);
    run.commitValues();
    run.sendWriteCommand(channelItem(f.writeCommand, k, kSensorCommandStride));
}

// --- block counts -------------------------------------------------------------------------------

// The block counts in the order of the post-read methods 10171-10182; each local copy follows its
// count (RBActualNumberOfXXBlocks_LOCAL = count + 1).
constexpr std::array<std::int32_t, 12> kBlockCounts = {
    8163,  // AI
    8154,  // CO
    8151,  // US
    8172,  // SY
    8157,  // LE
    8160,  // DY
    8169,  // BI
    8166,  // XT
    8175,  // SV
    8178,  // AV
    8181,  // SX
    8184,  // AX
};
constexpr std::int32_t localCopy(std::int32_t count) { return count + 1; }
constexpr std::int32_t kFirstPostRead = 10171;  // post_read_RBActualNumberOfAIBlocks
constexpr std::int32_t kFirstPostEdit = 10183;  // post_edit_RBActualNumberOfAIBlocks_LOCAL, AI..DY

// Post-read: the local copy takes the device's count.
void postReadBlockCount(MethodRun& run) {
    const std::int32_t count = kBlockCounts[static_cast<std::size_t>(run.id() - kFirstPostRead)];
    run.copyValue(localCopy(count), count);
    run.commitValues();
}
// Post-edit of a local copy: the device-side count takes the edited value.
void postEditBlockCount(MethodRun& run) {
    const std::int32_t count = kBlockCounts[static_cast<std::size_t>(run.id() - kFirstPostEdit)];
    run.copyValue(count, localCopy(count));
    run.commitValues();
}

// The seven kinds the order-code methods handle, in their order: count and its read command.
struct CountedKind {
    std::int32_t count, readCommand;
};
constexpr std::array<CountedKind, 7> kOrderCodeKinds = {{
    {8151, 3448},  // US
    {8154, 3495},  // CO
    {8157, 3454},  // LE
    {8160, 3457},  // DY
    {8163, 3460},  // AI
    {8169, 3497},  // BI
    {8166, 3496},  // XT
}};
constexpr std::array<std::int32_t, 3> kValidatedLocalCounts = {8151, 8157, 8160};  // US, LE, DY

// --- customer units -----------------------------------------------------------------------------

constexpr std::int32_t kFirstCustomerUnitMethod = 10189;  // SET_LECustomerUnit16_LOCAL_1
constexpr std::int32_t kLastCustomerUnitMethod = 10208;   // SET_LECustomerUnit16_10

// Copies the channel's customer unit one way while the device has the channel's level block:
// the threshold is 0 for channels 1-5 and 5 for channels 6-10.
template <bool ToLocal>
void customerUnit(MethodRun& run) {
    const std::int32_t k = instanceOf(run.id(), kFirstCustomerUnitMethod, 2);
    const std::int32_t device = channelItem(8372, k);    // LECustomerUnit16_k
    const std::int32_t local = channelItem(3206, k, 7);  // LECustomerUnit16_k_LOCAL
    const std::int32_t threshold = k <= 5 ? 0 : 5;
    if (run.getIntValue(kLevelBlockCount) > threshold) {
        if (ToLocal) {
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
    run.copyValue(8080 /* RBDeviceName_LOCAL */, 8079 /* RBDeviceFamily */);
    run.commitValues();
}

// The order-code text from the ten OrderCode_X features: the prefix and each value's low byte.
std::string composeOrderCode(MethodRun& run) {
    std::string text = "TLX40-";
    for (std::int32_t p = 0; p < kFeatures; ++p) text += static_cast<char>(run.getIntValue(deviceFeature(p)) & 0xFF);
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

    constexpr std::int32_t kLanguageList = 8231;  // DYLSLanguages_1
    if (language == 49) {
        run.putIntValue(kLanguageList, 1);
    } else if (language == 50) {
        run.putIntValue(kLanguageList, 3);
    } else if (language == 51) {
        run.putIntValue(kLanguageList, 7);
    }
    run.putIntValue(8160 /* RBActualNumberOfDYBlocks */, operation == 67 || operation == 69 ? 1 : 0);

    // 'A' is the five-channel device, anything else the ten-channel one.
    const bool fiveChannels = levelinputs == 65;
    const std::int32_t channels = fiveChannels ? 5 : 10;
    const std::int32_t selection = fiveChannels ? 4 : 5;
    run.putIntValue(kLevelBlockCount, channels);
    run.putIntValue(8151 /* RBActualNumberOfUSBlocks */, channels);
    for (std::int32_t k = 1; k <= channels; ++k) run.putIntValue(channelItem(8403, k) /* LELSSensorValue_k */, selection);
    for (std::int32_t k = 1; k <= 20; ++k) run.putIntValue(channelItem(7543, k, 1) /* AILSInputValue_k */, selection);
    run.putIntValue(8221 /* DYLSBlockInput_1 */, selection);
    if (fiveChannels)
        for (std::int32_t k = 6; k <= 10; ++k) run.putLongValue(7521 + k /* AIInputSource_k */, 0);

    for (const std::int32_t p : {position::approval, position::housing, position::operation, position::powersupply,
                                 position::levelinputs, position::language, position::customerspecific})
        run.copyValue(deviceFeature(p), localFeature(p));
    run.putIntValue(kOrderCodeAvailable, 1);
    run.commitValues();

    const std::string text = composeOrderCode(run);
    run.setLocalVariables({{"buffer", CDDCommonVariant(text.c_str())},
                           {"OrderCodeLocal_Language", CDDCommonVariant(language)},
                           {"OrderCodeLocal_Operation", CDDCommonVariant(operation)},
                           {"OrderCodeLocal_Levelinputs", CDDCommonVariant(levelinputs)},
                           {"AILSInputValue_1", CDDCommonVariant(0)}});  // never set: 0
    run.putStringValue(kOrderCodeText, CStrPP(text.c_str()));
    run.commitValues();
    for (const CountedKind& kind : kOrderCodeKinds) run.copyValue(localCopy(kind.count), kind.count);
    run.commitValues();
}

// Registered by the validation when the device's order code differs from the offline one.
void deviceDifferentAbort(MethodRun& run) {
    run.putIntValue(kDtmOnlineState, kWrongDevice);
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
    const std::int32_t available = run.getIntValue(kOrderCodeAvailable);
    run.sendReadCommand(11397 /* read_phys_device_id */);
    run.sendReadCommand(11403 /* read_OrderCode_INFO */);
    run.commitValues();
    if (available == 0) {
        for (const CountedKind& kind : kOrderCodeKinds) run.sendReadCommand(kind.readCommand);
        for (const CountedKind& kind : kOrderCodeKinds) passVariable(run, kind.count);
        run.sendReadCommand(3504 /* read_RBOrderCode23 */);
        passVariable(run, kOrderCodeText);
        run.commitValues();
        for (std::int32_t k = 1; k <= 10; ++k) passVariable(run, channelItem(8403, k) /* LELSSensorValue_k */);
        for (std::int32_t k = 1; k <= 10; ++k) passVariable(run, channelItem(7543, k, 1) /* AILSInputValue_k */);
        passVariable(run, 8221 /* DYLSBlockInput_1 */);
        for (const std::int32_t count : kValidatedLocalCounts) run.copyValue(localCopy(count), count);
        run.commitValues();
        for (std::int32_t p = 0; p < kFeatures; ++p) run.copyValue(localFeature(p), deviceFeature(p));
        run.commitValues();
        return;
    }
    const std::int32_t onValue = run.getIntValue(deviceFeature(position::levelinputs));
    const std::int32_t offValue = run.getIntValue(localFeature(position::levelinputs));
    if (onValue == offValue) return;
    run.addAbortMethod(kDeviceDifferentAbort);
    run.putIntValue(kDtmOnlineState, kWrongDevice);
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
    constexpr std::int32_t kStatusLocking = 8088;  // RBStatusLocking
    const std::int32_t code = run.getEditedValue();
    if (code == settings::deviceUnlockCode()) {
        run.putIntValue(kStatusLocking, 3);
    } else if (code == settings::secondLockingCode()) {
        run.putIntValue(kStatusLocking, 4);
    } else {
        run.putIntValue(kStatusLocking, 2);
    }
    run.commitValues();
}

// Every level channel the device has and that linearises gets the device's distance unit.
void postEditDistanceUnit(MethodRun& run) {
    const std::int32_t channels = run.getIntValue(kLevelBlockCount);
    for (std::int32_t k = 1; k <= 10; ++k) {
        if (channels > k - 1 && run.getIntValue(channelItem(8371, k) /* LELinearisation_k */) != 0)
            run.copyValue(channelItem(8374, k) /* LEDistanceUnit16_k */, 8085 /* RBDistanceUnit16 */);
    }
    run.commitValues();
}

// During a download, waits while any current-error entry shows an initialising warning (W0153 or
// W0103), for at most 99 rounds of ten reads.
void avoidW103(MethodRun& run) {
    if (!(run.getIntValue(10789 /* is_DownloadActive */) > 0)) return;
    constexpr std::int32_t kFirstError = 8097;         // RBActualError1
    constexpr std::int32_t kFirstErrorCommand = 3354;  // read_RBActualError1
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

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(10116, &variableCalculator<isOnlineLocal>),
    bindOne<AttributeCalculator>(10117, &variableCalculator<deviceTypeLocal>),
    bindOne<AttributeCalculator>(10118, &variableCalculator<orderCodeAvailable>),
    bindOne<AttributeCalculator>(10119, &variableCalculator<orderCodePrefix>),
    bindEvery<AttributeCalculator>(kFirstFeature, 10139, 1, &variableCalculator<feature>),
    bindOne<AttributeCalculator>(10140, &methodCalculator<unlabelled<14, Online>>),
    // Channel methods: clear min/max and record map (order A) beside start_polling_k (order B).
    bindEvery<AttributeCalculator>(kFirstStartPolling, kLastChannelMethod, 1, &methodCalculator<unlabelled<14, Online>>),
    bindEvery<AttributeCalculator>(kFirstStartPolling, kLastChannelMethod, kChannelMethods,
                                   &methodCalculator<startPollingAttributes>)
        .replacing(),
    bindEvery<AttributeCalculator>(kFirstPostRead, 10182, 1, &methodCalculator<unlabelled<14, Online>>),
    bindEvery<AttributeCalculator>(kFirstPostEdit, 10188, 1, &methodCalculator<unlabelled<14, Offline>>),
    bindEvery<AttributeCalculator>(kFirstCustomerUnitMethod, kLastCustomerUnitMethod, 1,
                                   &methodCalculator<unlabelled<14, Online>>),
    bindOne<AttributeCalculator>(10209, &methodCalculator<syncFamilyAttributes>),
    bindOne<AttributeCalculator>(10210, &methodCalculator<confirmOrderCodeAttributes>),
    bindOne<AttributeCalculator>(10211, &methodCalculator<unlabelled<14, Online>>),
    bindOne<AttributeCalculator>(10212, &methodCalculator<unlabelled<14, Online>>),
    bindOne<AttributeCalculator>(10213, &methodCalculator<avoidW103Attributes>),
    bindOne<AttributeCalculator>(10214, &methodCalculator<unlabelled<14, Offline>>),
    bindOne<AttributeCalculator>(10215, &methodCalculator<unlabelled<14, Offline>>),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne<MethodEntry>(10140, &methodEntry<postEditResetCode>),
    bindEvery<MethodEntry>(kFirstStartPolling, kLastChannelMethod, kChannelMethods, &methodEntry<startPolling>),
    bindEvery<MethodEntry>(10142, kLastChannelMethod, kChannelMethods, &methodEntry<editTransfer<0>>),
    bindEvery<MethodEntry>(10143, kLastChannelMethod, kChannelMethods, &methodEntry<editTransfer<1>>),
    bindEvery<MethodEntry>(kFirstPostRead, 10182, 1, &methodEntry<postReadBlockCount>),
    bindEvery<MethodEntry>(kFirstPostEdit, 10188, 1, &methodEntry<postEditBlockCount>),
    bindEvery<MethodEntry>(kFirstCustomerUnitMethod, kLastCustomerUnitMethod, 2, &methodEntry<customerUnit<true>>),
    bindEvery<MethodEntry>(kFirstCustomerUnitMethod + 1, kLastCustomerUnitMethod, 2, &methodEntry<customerUnit<false>>),
    bindOne<MethodEntry>(10209, &methodEntry<syncFamilyToHeader>),
    bindOne<MethodEntry>(10210, &methodEntry<confirmOrderCode>),
    bindOne<MethodEntry>(10211, &methodEntry<validateDevice>),
    bindOne<MethodEntry>(kDeviceDifferentAbort, &methodEntry<deviceDifferentAbort>),
    bindOne<MethodEntry>(10213, &methodEntry<avoidW103>),
    bindOne<MethodEntry>(10214, &methodEntry<postEditDistanceUnit>),
    bindOne<MethodEntry>(10215, &methodEntry<postEditLockingCode>),
});

}  // namespace

// Validity of these items is answered by the identity validity area.
const AreaBindings kIdentity{kCalculators, {}, kMethods};

}  // namespace items::device
