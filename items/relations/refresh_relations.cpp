// Refresh relations of the device, display, synchronisation, sensor and level blocks
// (IDs 10880-11156): per relation, the variables to read again and the variables whose change it
// follows.
//
// Every relation is a row of two ID lists, filled in by one calculator. The relations of the
// sensor and level channels are written once, for channel 1, and placed for channels 1-10 by their
// family's ID stride (22 inside the channels' common run, 1 in a run of their own); the channel-k
// relation names the channel-k twins of its row's variables (ID + 188(k - 1)). The reset-code
// relation's reread set follows from the variables' classes and is derived from the catalogue.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/catalogue.h"
#include "items/areas.h"
#include "items/forms/relation_forms.h"

namespace items::relations {
namespace {

using Id = std::int32_t;

constexpr Id kChannelStride = 188;  // sensor and level channel k: the channel-1 ID + 188(k - 1)
constexpr Id kChannels = 10;

// ---------------------------------------------------------------------------------------------
// Lists of IDs

// first, first + step, ..., last; a single ID when `last` is left out.
struct Run {
    Id first;
    Id last = 0;
    Id step = 1;
};

constexpr std::size_t kLongestList = 80;  // RBNrOfDecimalsUpTo3_refresh's reread set

struct IdList {
    std::array<Id, kLongestList> ids{};
    std::size_t count = 0;

    constexpr void add(Id id) { ids[count++] = id; }
    constexpr std::span<const Id> span() const { return {ids.data(), count}; }
};

constexpr IdList ids(std::initializer_list<Run> runs) {
    IdList list;
    for (const Run& run : runs)
        for (Id id = run.first; id <= std::max(run.first, run.last); id += run.step) list.add(id);
    return list;
}

// For k = 1 to 10, the channel-k twins of `channel1` in their order; then `after`.
constexpr IdList everyChannel(std::initializer_list<Id> channel1, std::initializer_list<Id> after = {}) {
    IdList list;
    for (Id k = 1; k <= kChannels; ++k)
        for (const Id id : channel1) list.add(id + kChannelStride * (k - 1));
    for (const Id id : after) list.add(id);
    return list;
}

struct Relation {
    IdList reread;
    IdList changed;
};

// ---------------------------------------------------------------------------------------------
// Device, display and synchronisation blocks

constexpr Id kDeviceStartUpFlags = 8149;  // RBDeviceStartUpFlags

constexpr Relation kDistanceUnit{
    // LEDistanceUnit16_k, LESensorUnit16_k, USDistanceUnit16_k for every channel
    everyChannel({8374, 8364, 8252}, {kDeviceStartUpFlags}),
    ids({{8085}}),  // RBDistanceUnit16
};
constexpr Relation kTemperatureUnit{
    everyChannel({8259 /* USTemperatureUnit16_k */}, {kDeviceStartUpFlags}),
    ids({{8086}}),  // RBTemperatureUnit16
};
// The values whose display follows the number of decimals (and the sensor value beside them).
constexpr Relation kNrOfDecimals{
    everyChannel({
        8363,  // LESensorValue_k
        8369,  // LELevelValue_k
        8391,  // LEVolumeValue_k
        8392,  // LEMaxMeasuredVolume_k
        8393,  // LEMinMeasuredVolume_k
        8253,  // USSensorValue_mm_k
        8254,  // USSensorValue_mm_k_SERVICE
        8343,  // BlockDistanceReadonly_mm_k
    }),
    ids({{8087}}),  // RBNrOfDecimalsUpTo3
};
constexpr Relation kDeviceStandard{
    ids({
        {8078},        // RBDeviceName
        {8081, 8090},  // RBSerienNr .. RBResetCode
        {8092, 8093},  // RBOpHourCounter_h, RBUpTimeStr
        {8096, 8116},  // RBDD_REV, RBActualError1..10, RBLastError1..10
        {8190, 8191},  // RBDeviceTag23, RBOrderCode23
    }),
    ids({{8187}}),  // RBVAStandard
};
constexpr Relation kDeviceService{
    ids({
        {8094, 8095},  // RBClearErrorList, RBBuildNumber
        {8117, 8148},  // RBCard1Name .. RBCard8HardwareRevision, four per card
        {8150},        // RBSyncGSMModem
    }),
    ids({{8188}}),  // RBVAService
};
constexpr Relation kDisplayStandard{
    ids({
        {8194, 8196},  // DYLanguage_1, DYBackToHome_1, DYFormatDisplayDecInch_1
        {8198},        // DYDisplayModeWithBargraph_1
        {8200},        // DYLabelText_1
    }),
    ids({{8223}}),  // DYVAStandard_1
};
// Input n of the display: DYInput<n>Source_1 at 8199 + 2n, DYInput<n>Text_1 after it.
constexpr Relation kDisplayInputs1{ids({{8201, 8202}}), ids({{8226}})};      // DYVAInput1_1
constexpr Relation kDisplayInputs2{ids({{8203, 8204}}), ids({{8227}})};      // DYVAInput2_1
constexpr Relation kDisplayInputs3to6{ids({{8205, 8212}}), ids({{8228}})};   // DYVAInput3to6_1
constexpr Relation kDisplayInputs7to10{ids({{8213, 8220}}), ids({{8229}})};  // DYVAInput7to10_1
constexpr Relation kDisplaySeparator{
    ids({{8197}}),  // DYSeparationCharacter_1
    ids({{8225}}),  // DYVASepCharactor_1
};
constexpr Relation kDisplayChangeTime{
    ids({{8199}}),  // DYChangeTime_1
    ids({{8230}}),  // DYVAChangeTime_1
};
constexpr Relation kSynchronisationService{
    ids({{8232, 8234}}),  // SYSynchronisationDelay_ms_1, SYSynchronisationAlarm_1, SYSyncAlarmDelay_ms_1
    ids({{8235}}),        // SYVAService_1
};
// The display's list selectors: the variables whose enumeration each selects.
constexpr Relation kBlockInputSelector{
    ids({{8201, 8219, 2}}),  // DYInput1Source_1 .. DYInput10Source_1
    ids({{8221}}),           // DYLSBlockInput_1
};
constexpr Relation kDisplayModeSelector{
    ids({{8198}}),  // DYDisplayModeWithBargraph_1
    ids({{8222}}),  // DYLSDisplayMode_1
};
constexpr Relation kLanguageSelector{
    ids({{8194}}),  // DYLanguage_1
    ids({{8231}}),  // DYLSLanguages_1
};

// ---------------------------------------------------------------------------------------------
// Sensor channel 1 (variables 8236-8361)

constexpr Relation kSensorStandard{
    ids({
        {8236, 8237},  // USOperationMode_1, USSensorDetectionMode_1
        {8240, 8243},  // USTankShapeWithOpenLevel_1 .. USAWPStatus_1
        {8244, 8245},  // USCheckDistance_1, USMapRecordDistance_mm_1
        {8247},        // USRecordMapToDo_1
        {8249},        // USActivateClearMap_1
        {8252, 8256},  // USDistanceUnit16_1 .. USInSafetyDistance_1
        {8258, 8260},  // USOnNoEchoDelayTime_s_1, USTemperatureUnit16_1, USSensorTemperature_DegC_1
        {8263, 8266},  // USMaxMeasuredTemp_DegC_1 .. USMinMeasuredTemp_DegC_1_SERVICE
        {8270},        // MaxValidSensorTemp_DegC_1
        {8272, 8273},  // USOnHighMeasuredTemp_1, USOutputOnTempSensDefect_1
        {8275, 8277},  // USPriorityLevel_1, USSensorDetectManualStart_1, USSSignalToNoiseRatio_dB_1
        {8343},        // BlockDistanceReadonly_mm_1
        {8361},        // USDetectionWindow_1
    }),
    ids({{8344}}),  // USVAStandard_1
};
constexpr Relation kSensorService{
    ids({
        {8250},        // USSimDistanceMode_1
        {8268, 8269},  // USClearMinMaxMeasuredTemp_1, USAirTempValue_DegC_1
        {8274},        // USValOnTempSensDef_DegC_1
        {8278, 8335},  // SmoothWindowSize_mm_1 .. MaxLevelDistance_mm_1
        {8338, 8342},  // EchoAbsAmpl_dB_1 .. AddSampleDistance_mm_1
        {8350, 8354},  // JumpDelayRemainTime_s_1 .. EchoDelayWindowSize_mm_1
        {8356, 8360},  // MergingEchoDist_mm_1 .. InnovAtFiltKonstMax_mm_1
    }),
    ids({{8345}}),  // USVAService_1
};
constexpr Relation kSafetyDistanceAlarm{
    ids({{8257}}),  // USAcknSafetyDistanceAlarm_1
    ids({{8346}}),  // USVAAcknSafetyDistAlarm_1
};
constexpr Relation kSimulatedDistance{
    ids({{8251}}),  // USSimDistanceValue_mm_1
    ids({{8348}}),  // USVASimDistanceValue_1
};
constexpr Relation kSensorRecognition{
    ids({{8238}}),  // USIdentifiedSensorType_1
    ids({{8349}}),  // USVASensorrecognition_1
};
constexpr Relation kTemperatureExtremes{
    ids({
        {8265, 8266},  // USMinMeasuredTemp_DegC_1, its _SERVICE twin
        {8263, 8264},  // USMaxMeasuredTemp_DegC_1, its _SERVICE twin
    }),
    ids({{8268}}),  // USClearMinMaxMeasuredTemp_1
};
constexpr Relation kModificationStatus{
    ids({{8243}}),  // USAWPStatus_1
    ids({
        {8278, 8285},  // SmoothWindowSize_mm_1 .. FacScanRate_mm_1
        {8290, 8293},  // RefineMaxPosMode_1 .. FiltKonstMin_s_1
        {8296},        // FirstEchoMode_1
        {8299, 8300},  // FirstEchoAt0dBEchoAmpl_dB_1, AmplFor0dBFirstEcho_dB_1
        {8306, 8307},  // MappingAdder_dB_1, MapWindowSize_mm_1
        {8319},        // USSendFreqCalculationType_1
        {8322},        // USSendFreqForResonance_Hz_1
        {8258},        // USOnNoEchoDelayTime_s_1
        {8361},        // USDetectionWindow_1
        {8248},        // USRecordMapToDo_1_LOCAL
    }),
};

// ---------------------------------------------------------------------------------------------
// Level channel 1 (variables 8362-8423)

constexpr Relation kLevelStandard{
    ids({
        {8362, 8365},  // LESelectSensorInput_1, LESensorValue_1, LESensorUnit16_1, LESensorOffset_1
        {8368, 8371},  // LELevelUnit16_1, LELevelValue_1, LELevelOffset_1, LELinearisation_1
        {8383, 8384},  // LESelectUllageMode_1, LESelectErrorHandling_1
        {8388},        // LESelectSimulationMode_1
        {8391, 8394},  // LEVolumeValue_1 .. LEClearMinMaxMeasuredVol_1
        {8397},        // LESelectLimiterMode_1
        {8400},        // LEOutputValueUnit16_1
    }),
    ids({{8404}}),  // LEVAStandard_1
};
constexpr Relation kLevelService{
    ids({
        {8387},        // LEValueNoiseFillingRamp_1
        {8395, 8396},  // LEPosSpeedLimit_1, LENegSpeedLimit_1
    }),
    ids({{8405}}),  // LEVAService_1
};
constexpr Relation kFullEmpty{ids({{8366, 8367}}), ids({{8406}})};  // LEEmptyValue_1, LEFullValue_1; LEVAFullEmpty_1
constexpr Relation kLimiterLower{ids({{8399}}), ids({{8407}})};     // LELowerLimiterValue_1; LEVALimiterLowerValue_1
constexpr Relation kLimiterUpper{ids({{8398}}), ids({{8408}})};     // LEUpperLimiterValue_1; LEVALimiterUpperValue_1
constexpr Relation kSimValueLevel{ids({{8389}}), ids({{8409}})};    // LESimulationValueLevel_1; LEVASimValueLevel_1
constexpr Relation kSimValueVolume{ids({{8390}}), ids({{8410}})};   // LESimulationValueVolume_1; LEVASimValueVolume_1
constexpr Relation kErrorConstant{ids({{8385}}), ids({{8418}})};    // LEValueErrorConstant_1; LEVAErrorHandlConstant_1
constexpr Relation kErrorRamp{ids({{8386}}), ids({{8419}})};        // LEValueErrorRamp_1; LEVAErrorHandRamp_1
constexpr Relation kUnitUserText{ids({{8373}}), ids({{8411}})};     // LELinUnitText_1; LEVALinUnitUserText_1
constexpr Relation kUnitText{
    ids({
        {8377},  // LELinMaxVolume_1
        {8382},  // LEInputVolume_1
        {8390},  // LESimulationValueVolume_1
    }),
    ids({{8373}}),  // LELinUnitText_1
};
constexpr Relation kMaxVolume{ids({{8377}}), ids({{8412}})};           // LELinMaxVolume_1; LEVAMaxVol_1
constexpr Relation kDiameter{ids({{8375}}), ids({{8413}})};            // LELinTankDiameter_1; LEVADiameter_1
constexpr Relation kIntermediateLength{ids({{8376}}), ids({{8414}})};  // LELinIntermediateLength_1; LEVAIntermediatLength_1
constexpr Relation kTable{
    ids({{8378, 8382}}),  // LEEdit_1, LEStatusTable_1, LETabNumber_1, LEInputLevelManual_1, LEInputVolume_1
    ids({{8415}}),        // LEVATable_1
};
constexpr Relation kDistanceUnitCode{ids({{8374}}), ids({{8416}})};  // LEDistanceUnit16_1; LEVADistanceUnit_1
constexpr Relation kCustomerUnit{ids({{8372}}), ids({{8417}})};      // LECustomerUnit16_1; LEVACustomerUnit_1
constexpr Relation kSensorInput{ids({{8362}}), ids({{8403}})};       // LESelectSensorInput_1; LELSSensorValue_1
// The empty and full calibration: echo-evaluation settings of the sensor channel of the same number.
constexpr Relation kEmptyFull{
    ids({
        {8341, 8342},  // ZeroDistance_mm_1, AddSampleDistance_mm_1
        {8313},        // SensorTypeResistance_Ohm_1
        {8270, 8271},  // MaxValidSensorTemp_DegC_1, its _SERVICE twin
        {8285},        // FacScanRate_mm_1
        {8291, 8292},  // ParableFitWindow_mm_1, MaxEchoWidthGravity_mm_1
        {8360},        // InnovAtFiltKonstMax_mm_1
        {8307},        // MapWindowSize_mm_1
        {8312},        // USStoredSensorType_1
        {8318},        // BlockDistance_mm_1
        {8343},        // BlockDistanceReadonly_mm_1
        {8319},        // USSendFreqCalculationType_1
    }),
    ids({
        {8367},  // LEFullValue_1
        {8366},  // LEEmptyValue_1
    }),
};

// ---------------------------------------------------------------------------------------------
// Where the relations lie

constexpr Id kFirstRelation = 10880;
constexpr Id kLastRelation = 11156;
constexpr Id kResetCodeRelation = 11135;  // RBResetCode_refresh, below
constexpr Id kChannelRun = 22;            // relation IDs of channel k: its channel-1 twin + 22(k - 1)

// A relation and the IDs of its instances: `instances` IDs from `first` by `step`; instance k
// names the channel-k twins of the row's variables. Device-block relations have one instance.
struct Placement {
    Id first;
    const Relation* relation;
    Id instances = 1;
    Id step = 0;
};

constexpr Placement channelRun(Id first, const Relation& relation) { return {first, &relation, kChannels, kChannelRun}; }
constexpr Placement ownRun(Id first, const Relation& relation) { return {first, &relation, kChannels, 1}; }

constexpr auto kPlacements = std::to_array<Placement>({
    {10880, &kDistanceUnit},            // RBDistanceUnit16_refresh
    {10881, &kTemperatureUnit},         // RBTemperatureUnit16_refresh
    {10882, &kDeviceStandard},          // RBVAStandard_refresh
    {10883, &kDeviceService},           // RBVAService_refresh
    {10884, &kDisplayStandard},         // DYVAStandard_1_refresh
    {10885, &kDisplaySeparator},        // DYVASepCharactor_1_refresh
    {10886, &kDisplayInputs1},          // DYVAInput1_1_refresh
    {10887, &kDisplayInputs2},          // DYVAInput2_1_refresh
    {10888, &kDisplayInputs3to6},       // DYVAInput3to6_1_refresh
    {10889, &kDisplayInputs7to10},      // DYVAInput7to10_1_refresh
    {10890, &kDisplayChangeTime},       // DYVAChangeTime_1_refresh
    {10891, &kSynchronisationService},  // SYVAService_1_refresh
    // The channels' common run, 22 relations per channel.
    channelRun(10892, kSensorStandard),       // USVAStandard_k_refresh
    channelRun(10893, kSensorService),        // USVAService_k_refresh
    channelRun(10894, kSafetyDistanceAlarm),  // USVAAcknSafetyDistAlarm_k_refresh
    channelRun(10895, kSimulatedDistance),    // USVASimDistanceValue_k_refresh
    channelRun(10896, kSensorRecognition),    // USVASensorrecognition_k_refresh
    channelRun(10897, kLevelStandard),        // LEVAStandard_k_refresh
    channelRun(10898, kLevelService),         // LEVAService_k_refresh
    channelRun(10899, kFullEmpty),            // LEVAFullEmpty_k_refresh
    channelRun(10900, kLimiterLower),         // LEVALimiterLowerValue_k_refresh
    channelRun(10901, kLimiterUpper),         // LEVALimiterUpperValue_k_refresh
    channelRun(10902, kSimValueLevel),        // LEVASimValueLevel_k_refresh
    channelRun(10903, kSimValueVolume),       // LEVASimValueVolume_k_refresh
    channelRun(10904, kUnitUserText),         // LEVALinUnitUserText_k_refresh
    channelRun(10905, kUnitText),             // LELinUnitText_k_refresh
    channelRun(10906, kMaxVolume),            // LEVAMaxVol_k_refresh
    channelRun(10907, kDiameter),             // LEVADiameter_k_refresh
    channelRun(10908, kIntermediateLength),   // LEVAIntermediatLength_k_refresh
    channelRun(10909, kTable),                // LEVATable_k_refresh
    channelRun(10910, kDistanceUnitCode),     // LEVADistanceUnit_k_refresh
    channelRun(10911, kCustomerUnit),         // LEVACustomerUnit_k_refresh
    channelRun(10912, kErrorConstant),        // LEVAErrorHandlConstant_k_refresh
    channelRun(10913, kErrorRamp),            // LEVAErrorHandRamp_k_refresh
    {11112, &kBlockInputSelector},            // DYLSBlockInput_1_refresh
    {11113, &kDisplayModeSelector},           // DYLSDisplayMode_1_refresh
    {11114, &kLanguageSelector},              // DYLSLanguages_1_refresh
    ownRun(11115, kSensorInput),              // LELSSensorValue_k_refresh
    ownRun(11125, kTemperatureExtremes),      // USClearMinMaxMeasuredTemp_k_refresh
    ownRun(11136, kModificationStatus),       // USAWPStatus_refresh_k
    ownRun(11146, kEmptyFull),                // LEEmptyFullValue_refresh_k_V2
    {11156, &kNrOfDecimals},                  // RBNrOfDecimalsUpTo3_refresh
});

// Per relation ID: its row and the instance it is of.
struct Slot {
    const Relation* relation = nullptr;
    Id instance = 0;
};

constexpr std::size_t kRelationCount = kLastRelation - kFirstRelation + 1;

constexpr std::array<Slot, kRelationCount> kSlots = [] {
    std::array<Slot, kRelationCount> slots{};
    for (const Placement& p : kPlacements)
        for (Id k = 1; k <= p.instances; ++k) {
            Slot& slot = slots[static_cast<std::size_t>(p.first + p.step * (k - 1) - kFirstRelation)];
            if (slot.relation != nullptr) throw "two relations placed at one ID";
            slot = {p.relation, k};
        }
    return slots;
}();

// Every ID of the range but the reset-code relation's has its row.
static_assert([] {
    for (std::size_t i = 0; i < kRelationCount; ++i)
        if ((kSlots[i].relation == nullptr) != (static_cast<Id>(i) + kFirstRelation == kResetCodeRelation)) return false;
    return true;
}());

// The one form of every listed relation: the row's variables, moved to the relation's channel.
CDDObject* refreshRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    const Slot& slot = kSlots[static_cast<std::size_t>(id - kFirstRelation)];
    const Id shift = kChannelStride * (slot.instance - 1);
    const auto moved = [shift](const IdList& list) {
        IdList twins;
        for (const Id member : list.span()) twins.add(member + shift);
        return twins;
    };
    const IdList reread = moved(slot.relation->reread);
    const IdList changed = moved(slot.relation->changed);
    fillRefresh(request, item, reread.span(), changed.span());
    return item;
}

// ---------------------------------------------------------------------------------------------
// RBResetCode_refresh: once the reset-code entry has changed, every variable of the device's own
// blocks and channels that holds a device setting is read again. These are the variables from
// RBOrderCode (7358) on whose classes include neither 9 (measured and other dynamic values) nor
// 12 (local, not held by the device), less the block counts, channel values and order-code parts
// listed below; inserted in ascending ID.

constexpr Id kResetCodeEntry = 8091;  // RBResetCode_999
constexpr Id kFirstResettable = 7358;  // RBOrderCode
constexpr std::uint32_t kDynamicOrLocal = (1u << 9) | (1u << 12);

constexpr auto kNotReset = std::to_array<Id>({
    // Block counts of the device block
    8154,        // RBActualNumberOfCOBlocks
    8166, 8168,  // RBActualNumberOfXTBlocks, its _DIAGNOSTIC twin
    8169, 8171,  // RBActualNumberOfBIBlocks, its _DIAGNOSTIC twin
    8175, 8177,  // RBActualNumberOfSVBlocks, its _DIAGNOSTIC twin
    8178, 8180,  // RBActualNumberOfAVBlocks, its _DIAGNOSTIC twin
    8181, 8183,  // RBActualNumberOfSXBlocks, its _DIAGNOSTIC twin
    8184, 8186,  // RBActualNumberOfAXBlocks, its _DIAGNOSTIC twin
    // Parts of the order code
    10119,  // OrderCode_TLX40
    10120,  // OrderCode_Approval
    10122,  // OrderCode_Application
    10124,  // OrderCode_Housing
    10126,  // OrderCode_Operation
    10128,  // OrderCode_Powersupply
    10130,  // OrderCode_Levelinputs
    10132,  // OrderCode_Outputs
    10134,  // OrderCode_Language
    10136,  // OrderCode_Extras
    10138,  // OrderCode_Customerspecific
});
// Of every channel k, the twins of these channel-1 variables.
constexpr auto kChannelNotReset = std::to_array<Id>({
    8246,  // MapRecordDist_mm_1
    8271,  // MaxValidSensorTemp_DegC_1_SERVICE
    8422,  // ZeroPointFromLE_FS_mm_1
});

bool isExcludedFromReset(Id id) {
    if (std::find(kNotReset.begin(), kNotReset.end(), id) != kNotReset.end()) return true;
    for (const Id channel1 : kChannelNotReset) {
        const Id offset = id - channel1;
        if (offset >= 0 && offset % kChannelStride == 0 && offset / kChannelStride < kChannels) return true;
    }
    return false;
}

struct ResetSet {
    std::array<Id, catalogue::kLastId - kFirstResettable + 1> ids{};
    std::size_t count = 0;
};

ResetSet collectResetSet() {
    ResetSet set;
    for (Id id = kFirstResettable; id <= catalogue::kLastId; ++id) {
        const catalogue::Entry& entry = catalogue::item(id);
        if (entry.kind != catalogue::Kind::Variable || (entry.classMask & kDynamicOrLocal) != 0) continue;
        if (isExcludedFromReset(id)) continue;
        set.ids[set.count++] = id;
    }
    return set;
}

CDDObject* resetCodeRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    static const ResetSet kReread = collectResetSet();  // derived once, on the first request
    Request request(self, context, id, place);
    fillRefresh(request, item, std::span(kReread.ids.data(), kReread.count), std::span(&kResetCodeEntry, 1));
    return item;
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstRelation, kResetCodeRelation - 1, 1, &refreshRelation),
    bindOne<AttributeCalculator>(kResetCodeRelation, &resetCodeRelation),
    bindEvery<AttributeCalculator>(kResetCodeRelation + 1, kLastRelation, 1, &refreshRelation),
});

}  // namespace

const AreaBindings kRefreshRelations{kCalculators, {}, {}};

}  // namespace items::relations
