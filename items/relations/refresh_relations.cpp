// Refresh relations of the device, display, synchronisation, sensor and level blocks
// (RBDistanceUnit16_refresh .. RBNrOfDecimalsUpTo3_refresh): per relation, the variables to read
// again and the variables whose change it follows.
//
// Every relation is a row of two ID lists, filled in by one calculator. The relations of the
// sensor and level channels are written once, for channel 1, and placed for channels 1-10 by their
// family's ID stride (22 inside the channels' common run, 1 in a run of their own); the channel-k
// relation names the channel-k twins of its row's variables (k - 1 channel strides on). Each
// placement is a binding whose row is the placement and whose instance is the channel. The reset-code
// relation's reread set follows from the variables' classes and is derived from the catalogue.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/catalogue.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"

namespace items::relations {
namespace {

using Id = std::int32_t;

// Sensor and level channel k: the channel-1 ID moved by the channels' shift.
constexpr const Family& kChannelFamily = families::sensor_channel::family;
constexpr Id kChannels = kChannelFamily.count;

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

constexpr IdList idList(std::initializer_list<Run> runs) {
    IdList list;
    for (const Run& run : runs)
        for (Id id = run.first; id <= std::max(run.first, run.last); id += run.step) list.add(id);
    return list;
}

// For k = 1 to 10, the channel-k twins of `channel1` in their order; then `after`.
constexpr IdList everyChannel(std::initializer_list<Id> channel1, std::initializer_list<Id> after = {}) {
    IdList list;
    for (Id k = 1; k <= kChannels; ++k)
        for (const Id id : channel1) list.add(id + kChannelFamily.shift(k));
    for (const Id id : after) list.add(id);
    return list;
}

struct Relation {
    IdList reread;
    IdList changed;
};

// ---------------------------------------------------------------------------------------------
// Device, display and synchronisation blocks

constexpr Id kDeviceStartUpFlags = ids::RBDeviceStartUpFlags;

constexpr Relation kDistanceUnit{
    // LEDistanceUnit16_k, LESensorUnit16_k, USDistanceUnit16_k for every channel
    everyChannel({ids::LEDistanceUnit16_1, ids::LESensorUnit16_1, ids::USDistanceUnit16_1}, {kDeviceStartUpFlags}),
    idList({{ids::RBDistanceUnit16}}),
};
constexpr Relation kTemperatureUnit{
    everyChannel({ids::USTemperatureUnit16_1}, {kDeviceStartUpFlags}),
    idList({{ids::RBTemperatureUnit16}}),
};
// The values whose display follows the number of decimals (and the sensor value beside them).
// clang-format off
constexpr Relation kNrOfDecimals{
    everyChannel({
        ids::LESensorValue_1,  // LESensorValue_k
        ids::LELevelValue_1,  // LELevelValue_k
        ids::LEVolumeValue_1,  // LEVolumeValue_k
        ids::LEMaxMeasuredVolume_1,  // LEMaxMeasuredVolume_k
        ids::LEMinMeasuredVolume_1,  // LEMinMeasuredVolume_k
        ids::USSensorValue_mm_1,  // USSensorValue_mm_k
        ids::USSensorValue_mm_1_SERVICE,  // USSensorValue_mm_k_SERVICE
        ids::BlockDistanceReadonly_mm_1,  // BlockDistanceReadonly_mm_k
    }),
    idList({{ids::RBNrOfDecimalsUpTo3}}),
};
// clang-format on
constexpr Relation kDeviceStandard{
    idList({
        {ids::RBDeviceName},
        {ids::RBSerienNr, ids::RBResetCode},  // RBSerienNr .. RBResetCode
        {ids::RBOpHourCounter_h, ids::RBUpTimeStr},
        {ids::RBDD_REV, ids::RBLastError10},  // RBDD_REV, RBActualError1..10, RBLastError1..10
        {ids::RBDeviceTag23, ids::RBOrderCode23},
    }),
    idList({{ids::RBVAStandard}}),
};
constexpr Relation kDeviceService{
    idList({
        {ids::RBClearErrorList, ids::RBBuildNumber},
        {ids::RBCard1Name, ids::RBCard8HardwareRevision},  // RBCard1Name .. RBCard8HardwareRevision, four per card
        {ids::RBSyncGSMModem},
    }),
    idList({{ids::RBVAService}}),
};
constexpr Relation kDisplayStandard{
    idList({
        {ids::DYLanguage_1, ids::DYFormatDisplayDecInch_1},  // DYLanguage_1, DYBackToHome_1, DYFormatDisplayDecInch_1
        {ids::DYDisplayModeWithBargraph_1},
        {ids::DYLabelText_1},
    }),
    idList({{ids::DYVAStandard_1}}),
};
// Input n of the display: DYInput<n>Source_1, DYInput<n>Text_1 after it. Inputs 1 and 2 have a
// validity variable each; inputs 3-6 share one, and so do inputs 7-10.
constexpr Relation kDisplayInputs1{idList({{ids::DYInput1Source_1, ids::DYInput1Text_1}}),
                                   idList({{ids::DYVAInput1_1}})};
constexpr Relation kDisplayInputs2{idList({{ids::DYInput2Source_1, ids::DYInput2Text_1}}),
                                   idList({{ids::DYVAInput2_1}})};
constexpr Relation kDisplayInputs3to6{idList({{ids::DYInput3Source_1, ids::DYInput6Text_1}}),
                                      idList({{ids::DYVAInput3to6_1}})};
constexpr Relation kDisplayInputs7to10{idList({{ids::DYInput7Source_1, ids::DYInput10Text_1}}),
                                       idList({{ids::DYVAInput7to10_1}})};
constexpr Relation kDisplaySeparator{
    idList({{ids::DYSeparationCharacter_1}}),
    idList({{ids::DYVASepCharactor_1}}),
};
constexpr Relation kDisplayChangeTime{
    idList({{ids::DYChangeTime_1}}),
    idList({{ids::DYVAChangeTime_1}}),
};
constexpr Relation kSynchronisationService{
    // SYSynchronisationDelay_ms_1, SYSynchronisationAlarm_1, SYSyncAlarmDelay_ms_1
    idList({{ids::SYSynchronisationDelay_ms_1, ids::SYSyncAlarmDelay_ms_1}}),
    idList({{ids::SYVAService_1}}),
};
// The display's list selectors: the variables whose enumeration each selects.
constexpr Relation kBlockInputSelector{
    idList({{ids::DYInput1Source_1, ids::DYInput10Source_1, 2}}),  // DYInput1Source_1 .. DYInput10Source_1
    idList({{ids::DYLSBlockInput_1}}),
};
constexpr Relation kDisplayModeSelector{
    idList({{ids::DYDisplayModeWithBargraph_1}}),
    idList({{ids::DYLSDisplayMode_1}}),
};
constexpr Relation kLanguageSelector{
    idList({{ids::DYLanguage_1}}),
    idList({{ids::DYLSLanguages_1}}),
};

// ---------------------------------------------------------------------------------------------
// Sensor channel 1

constexpr Relation kSensorStandard{
    idList({
        {ids::USOperationMode_1, ids::USSensorDetectionMode_1},
        {ids::USTankShapeWithOpenLevel_1, ids::USAWPStatus_1},  // USTankShapeWithOpenLevel_1 .. USAWPStatus_1
        {ids::USCheckDistance_1, ids::USMapRecordDistance_mm_1},
        {ids::USRecordMapToDo_1},
        {ids::USActivateClearMap_1},
        {ids::USDistanceUnit16_1, ids::USInSafetyDistance_1},  // USDistanceUnit16_1 .. USInSafetyDistance_1
        // USOnNoEchoDelayTime_s_1, USTemperatureUnit16_1, USSensorTemperature_DegC_1
        {ids::USOnNoEchoDelayTime_s_1, ids::USSensorTemperature_DegC_1},
        // USMaxMeasuredTemp_DegC_1 .. USMinMeasuredTemp_DegC_1_SERVICE
        {ids::USMaxMeasuredTemp_DegC_1, ids::USMinMeasuredTemp_DegC_1_SERVICE},
        {ids::MaxValidSensorTemp_DegC_1},
        {ids::USOnHighMeasuredTemp_1, ids::USOutputOnTempSensDefect_1},
        // USPriorityLevel_1, USSensorDetectManualStart_1, USSSignalToNoiseRatio_dB_1
        {ids::USPriorityLevel_1, ids::USSSignalToNoiseRatio_dB_1},
        {ids::BlockDistanceReadonly_mm_1},
        {ids::USDetectionWindow_1},
    }),
    idList({{ids::USVAStandard_1}}),
};
// clang-format off
constexpr Relation kSensorService{
    idList({
        {ids::USSimDistanceMode_1},
        {ids::USClearMinMaxMeasuredTemp_1, ids::USAirTempValue_DegC_1},
        {ids::USValOnTempSensDef_DegC_1},
        {ids::SmoothWindowSize_mm_1, ids::MaxLevelDistance_mm_1},  // SmoothWindowSize_mm_1 .. MaxLevelDistance_mm_1
        {ids::EchoAbsAmpl_dB_1, ids::AddSampleDistance_mm_1},  // EchoAbsAmpl_dB_1 .. AddSampleDistance_mm_1
        // JumpDelayRemainTime_s_1 .. EchoDelayWindowSize_mm_1
        {ids::JumpDelayRemainTime_s_1, ids::EchoDelayWindowSize_mm_1},
        {ids::MergingEchoDist_mm_1, ids::InnovAtFiltKonstMax_mm_1},  // MergingEchoDist_mm_1 .. InnovAtFiltKonstMax_mm_1
    }),
    idList({{ids::USVAService_1}}),
};
// clang-format on
constexpr Relation kSafetyDistanceAlarm{
    idList({{ids::USAcknSafetyDistanceAlarm_1}}),
    idList({{ids::USVAAcknSafetyDistAlarm_1}}),
};
constexpr Relation kSimulatedDistance{
    idList({{ids::USSimDistanceValue_mm_1}}),
    idList({{ids::USVASimDistanceValue_1}}),
};
constexpr Relation kSensorRecognition{
    idList({{ids::USIdentifiedSensorType_1}}),
    idList({{ids::USVASensorrecognition_1}}),
};
constexpr Relation kTemperatureExtremes{
    idList({
        // USMinMeasuredTemp_DegC_1, its _SERVICE twin
        {ids::USMinMeasuredTemp_DegC_1, ids::USMinMeasuredTemp_DegC_1_SERVICE},
        // USMaxMeasuredTemp_DegC_1, its _SERVICE twin
        {ids::USMaxMeasuredTemp_DegC_1, ids::USMaxMeasuredTemp_DegC_1_SERVICE},
    }),
    idList({{ids::USClearMinMaxMeasuredTemp_1}}),
};
// clang-format off
constexpr Relation kModificationStatus{
    idList({{ids::USAWPStatus_1}}),
    idList({
        {ids::SmoothWindowSize_mm_1, ids::FacScanRate_mm_1},  // SmoothWindowSize_mm_1 .. FacScanRate_mm_1
        {ids::RefineMaxPosMode_1, ids::FiltKonstMin_s_1},  // RefineMaxPosMode_1 .. FiltKonstMin_s_1
        {ids::FirstEchoMode_1},
        {ids::FirstEchoAt0dBEchoAmpl_dB_1, ids::AmplFor0dBFirstEcho_dB_1},
        {ids::MappingAdder_dB_1, ids::MapWindowSize_mm_1},
        {ids::USSendFreqCalculationType_1},
        {ids::USSendFreqForResonance_Hz_1},
        {ids::USOnNoEchoDelayTime_s_1},
        {ids::USDetectionWindow_1},
        {ids::USRecordMapToDo_1_LOCAL},
    }),
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Level channel 1

constexpr Relation kLevelStandard{
    idList({
        // LESelectSensorInput_1, LESensorValue_1, LESensorUnit16_1, LESensorOffset_1
        {ids::LESelectSensorInput_1, ids::LESensorOffset_1},
        // LELevelUnit16_1, LELevelValue_1, LELevelOffset_1, LELinearisation_1
        {ids::LELevelUnit16_1, ids::LELinearisation_1},
        {ids::LESelectUllageMode_1, ids::LESelectErrorHandling_1},
        {ids::LESelectSimulationMode_1},
        {ids::LEVolumeValue_1, ids::LEClearMinMaxMeasuredVol_1},  // LEVolumeValue_1 .. LEClearMinMaxMeasuredVol_1
        {ids::LESelectLimiterMode_1},
        {ids::LEOutputValueUnit16_1},
    }),
    idList({{ids::LEVAStandard_1}}),
};
constexpr Relation kLevelService{
    idList({
        {ids::LEValueNoiseFillingRamp_1},
        {ids::LEPosSpeedLimit_1, ids::LENegSpeedLimit_1},
    }),
    idList({{ids::LEVAService_1}}),
};
constexpr Relation kFullEmpty{idList({{ids::LEEmptyValue_1, ids::LEFullValue_1}}), idList({{ids::LEVAFullEmpty_1}})};
constexpr Relation kLimiterLower{idList({{ids::LELowerLimiterValue_1}}), idList({{ids::LEVALimiterLowerValue_1}})};
constexpr Relation kLimiterUpper{idList({{ids::LEUpperLimiterValue_1}}), idList({{ids::LEVALimiterUpperValue_1}})};
constexpr Relation kSimValueLevel{idList({{ids::LESimulationValueLevel_1}}), idList({{ids::LEVASimValueLevel_1}})};
constexpr Relation kSimValueVolume{idList({{ids::LESimulationValueVolume_1}}), idList({{ids::LEVASimValueVolume_1}})};
constexpr Relation kErrorConstant{idList({{ids::LEValueErrorConstant_1}}), idList({{ids::LEVAErrorHandlConstant_1}})};
constexpr Relation kErrorRamp{idList({{ids::LEValueErrorRamp_1}}), idList({{ids::LEVAErrorHandRamp_1}})};
constexpr Relation kUnitUserText{idList({{ids::LELinUnitText_1}}), idList({{ids::LEVALinUnitUserText_1}})};
constexpr Relation kUnitText{
    idList({
        {ids::LELinMaxVolume_1},
        {ids::LEInputVolume_1},
        {ids::LESimulationValueVolume_1},
    }),
    idList({{ids::LELinUnitText_1}}),
};
constexpr Relation kMaxVolume{idList({{ids::LELinMaxVolume_1}}), idList({{ids::LEVAMaxVol_1}})};
constexpr Relation kDiameter{idList({{ids::LELinTankDiameter_1}}), idList({{ids::LEVADiameter_1}})};
constexpr Relation kIntermediateLength{idList({{ids::LELinIntermediateLength_1}}),
                                       idList({{ids::LEVAIntermediatLength_1}})};
constexpr Relation kTable{
    // LEEdit_1, LEStatusTable_1, LETabNumber_1, LEInputLevelManual_1, LEInputVolume_1
    idList({{ids::LEEdit_1, ids::LEInputVolume_1}}),
    idList({{ids::LEVATable_1}}),
};
constexpr Relation kDistanceUnitCode{idList({{ids::LEDistanceUnit16_1}}), idList({{ids::LEVADistanceUnit_1}})};
constexpr Relation kCustomerUnit{idList({{ids::LECustomerUnit16_1}}), idList({{ids::LEVACustomerUnit_1}})};
constexpr Relation kSensorInput{idList({{ids::LESelectSensorInput_1}}), idList({{ids::LELSSensorValue_1}})};
// The empty and full calibration: echo-evaluation settings of the sensor channel of the same number.
constexpr Relation kEmptyFull{
    idList({
        {ids::ZeroDistance_mm_1, ids::AddSampleDistance_mm_1},
        {ids::SensorTypeResistance_Ohm_1},
        // MaxValidSensorTemp_DegC_1, its _SERVICE twin
        {ids::MaxValidSensorTemp_DegC_1, ids::MaxValidSensorTemp_DegC_1_SERVICE},
        {ids::FacScanRate_mm_1},
        {ids::ParableFitWindow_mm_1, ids::MaxEchoWidthGravity_mm_1},
        {ids::InnovAtFiltKonstMax_mm_1},
        {ids::MapWindowSize_mm_1},
        {ids::USStoredSensorType_1},
        {ids::BlockDistance_mm_1},
        {ids::BlockDistanceReadonly_mm_1},
        {ids::USSendFreqCalculationType_1},
    }),
    idList({
        {ids::LEFullValue_1},
        {ids::LEEmptyValue_1},
    }),
};

// ---------------------------------------------------------------------------------------------
// Where the relations lie

// A relation and the IDs of its instances: `instances` IDs from `first` by `step`; instance k
// names the channel-k twins of the row's variables. Device-block relations have one instance.
struct Placement {
    Id first = 0;
    const Relation* relation = nullptr;
    Id instances = 1;
    Id step = 1;
};

// Relation IDs of channel k in the channels' common run: its channel-1 twin + (k - 1) run strides.
constexpr Id kChannelRun = ids::USVAStandard_2_refresh - ids::USVAStandard_1_refresh;

constexpr Placement single(Id id, const Relation& relation) { return {.first = id, .relation = &relation}; }
constexpr Placement channelRun(Id first, const Relation& relation) {
    return {.first = first, .relation = &relation, .instances = kChannels, .step = kChannelRun};
}
constexpr Placement ownRun(Id first, const Relation& relation) {
    return {.first = first, .relation = &relation, .instances = kChannels};
}

constexpr auto kPlacements = std::to_array<Placement>({
    single(ids::RBDistanceUnit16_refresh, kDistanceUnit),
    single(ids::RBTemperatureUnit16_refresh, kTemperatureUnit),
    single(ids::RBVAStandard_refresh, kDeviceStandard),
    single(ids::RBVAService_refresh, kDeviceService),
    single(ids::DYVAStandard_1_refresh, kDisplayStandard),
    single(ids::DYVASepCharactor_1_refresh, kDisplaySeparator),
    single(ids::DYVAInput1_1_refresh, kDisplayInputs1),
    single(ids::DYVAInput2_1_refresh, kDisplayInputs2),
    single(ids::DYVAInput3to6_1_refresh, kDisplayInputs3to6),
    single(ids::DYVAInput7to10_1_refresh, kDisplayInputs7to10),
    single(ids::DYVAChangeTime_1_refresh, kDisplayChangeTime),
    single(ids::SYVAService_1_refresh, kSynchronisationService),
    // The channels' common run, one channel stride of relations per channel.
    channelRun(ids::USVAStandard_1_refresh, kSensorStandard),
    channelRun(ids::USVAService_1_refresh, kSensorService),
    channelRun(ids::USVAAcknSafetyDistAlarm_1_refresh, kSafetyDistanceAlarm),
    channelRun(ids::USVASimDistanceValue_1_refresh, kSimulatedDistance),
    channelRun(ids::USVASensorrecognition_1_refresh, kSensorRecognition),
    channelRun(ids::LEVAStandard_1_refresh, kLevelStandard),
    channelRun(ids::LEVAService_1_refresh, kLevelService),
    channelRun(ids::LEVAFullEmpty_1_refresh, kFullEmpty),
    channelRun(ids::LEVALimiterLowerValue_1_refresh, kLimiterLower),
    channelRun(ids::LEVALimiterUpperValue_1_refresh, kLimiterUpper),
    channelRun(ids::LEVASimValueLevel_1_refresh, kSimValueLevel),
    channelRun(ids::LEVASimValueVolume_1_refresh, kSimValueVolume),
    channelRun(ids::LEVALinUnitUserText_1_refresh, kUnitUserText),
    channelRun(ids::LELinUnitText_1_refresh, kUnitText),
    channelRun(ids::LEVAMaxVol_1_refresh, kMaxVolume),
    channelRun(ids::LEVADiameter_1_refresh, kDiameter),
    channelRun(ids::LEVAIntermediatLength_1_refresh, kIntermediateLength),
    channelRun(ids::LEVATable_1_refresh, kTable),
    channelRun(ids::LEVADistanceUnit_1_refresh, kDistanceUnitCode),
    channelRun(ids::LEVACustomerUnit_1_refresh, kCustomerUnit),
    channelRun(ids::LEVAErrorHandlConstant_1_refresh, kErrorConstant),
    channelRun(ids::LEVAErrorHandRamp_1_refresh, kErrorRamp),
    single(ids::DYLSBlockInput_1_refresh, kBlockInputSelector),
    single(ids::DYLSDisplayMode_1_refresh, kDisplayModeSelector),
    single(ids::DYLSLanguages_1_refresh, kLanguageSelector),
    ownRun(ids::LELSSensorValue_1_refresh, kSensorInput),
    ownRun(ids::USClearMinMaxMeasuredTemp_1_refresh, kTemperatureExtremes),
    ownRun(ids::USAWPStatus_refresh_1, kModificationStatus),
    ownRun(ids::LEEmptyFullValue_refresh_1_V2, kEmptyFull),
    single(ids::RBNrOfDecimalsUpTo3_refresh, kNrOfDecimals),
});

// Every ID of the range but the reset-code relation's has its placement (a second placement of one
// ID fails the build's binding check).
static_assert([] {
    Id placed = 0;
    for (const Placement& p : kPlacements) placed += p.instances;
    return placed + 1 == ids::RBNrOfDecimalsUpTo3_refresh - ids::RBDistanceUnit16_refresh + 1;
}());

// The one form of every listed relation: the row's variables, moved to the relation's channel.
CDDObject* refreshRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place,
                           const Placement& placement) {
    Request request(self, context, id, place);
    const Id shift = kChannelFamily.shift(request.instance());
    const auto moved = [shift](const IdList& list) {
        IdList twins;
        for (const Id member : list.span()) twins.add(member + shift);
        return twins;
    };
    const IdList reread = moved(placement.relation->reread);
    const IdList changed = moved(placement.relation->changed);
    fillRefresh(request, item, reread.span(), changed.span());
    return item;
}

// ---------------------------------------------------------------------------------------------
// RBResetCode_refresh: once the reset-code entry has changed, every variable of the device's own
// blocks and channels that holds a device setting is read again. These are the variables from
// RBOrderCode on whose classes include neither 9 (measured and other dynamic values) nor
// 12 (local, not held by the device), less the block counts, channel values and order-code parts
// listed below; inserted in ascending ID.

constexpr Id kResetCodeEntry = ids::RBResetCode_999;
constexpr Id kFirstResettable = ids::RBOrderCode;
constexpr std::uint32_t kDynamicOrLocal = (1u << 9) | (1u << 12);

// clang-format off
constexpr auto kNotReset = std::to_array<Id>({
    // Block counts of the device block
    ids::RBActualNumberOfCOBlocks,
    // RBActualNumberOfXTBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfXTBlocks, ids::RBActualNumberOfXTBlocks_DIAGNOSTIC,
    // RBActualNumberOfBIBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfBIBlocks, ids::RBActualNumberOfBIBlocks_DIAGNOSTIC,
    // RBActualNumberOfSVBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfSVBlocks, ids::RBActualNumberOfSVBlocks_DIAGNOSTIC,
    // RBActualNumberOfAVBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfAVBlocks, ids::RBActualNumberOfAVBlocks_DIAGNOSTIC,
    // RBActualNumberOfSXBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfSXBlocks, ids::RBActualNumberOfSXBlocks_DIAGNOSTIC,
    // RBActualNumberOfAXBlocks, its _DIAGNOSTIC twin
    ids::RBActualNumberOfAXBlocks, ids::RBActualNumberOfAXBlocks_DIAGNOSTIC,
    // Parts of the order code
    ids::OrderCode_TLX40,
    ids::OrderCode_Approval,
    ids::OrderCode_Application,
    ids::OrderCode_Housing,
    ids::OrderCode_Operation,
    ids::OrderCode_Powersupply,
    ids::OrderCode_Levelinputs,
    ids::OrderCode_Outputs,
    ids::OrderCode_Language,
    ids::OrderCode_Extras,
    ids::OrderCode_Customerspecific,
});
// clang-format on
// Of every channel k, the twins of these channel-1 variables.
constexpr auto kChannelNotReset = std::to_array<Id>({
    ids::MapRecordDist_mm_1,
    ids::MaxValidSensorTemp_DegC_1_SERVICE,
    ids::ZeroPointFromLE_FS_mm_1,
});

bool isExcludedFromReset(Id id) {
    if (std::find(kNotReset.begin(), kNotReset.end(), id) != kNotReset.end()) return true;
    for (const Id channel1 : kChannelNotReset) {
        const Id offset = id - channel1;
        if (offset >= 0 && offset % kChannelFamily.stride == 0 && offset / kChannelFamily.stride < kChannels)
            return true;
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

CDDObject* resetCodeRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id,
                             Place place) {
    static const ResetSet kReread = collectResetSet();  // derived once, on the first request
    Request request(self, context, id, place);
    fillRefresh(request, item, std::span(kReread.ids.data(), kReread.count), std::span(&kResetCodeEntry, 1));
    return item;
}

// One binding per placement, naming it as its row, and the reset-code relation's.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kPlacements.size() + 1> bindings{};
    for (std::size_t row = 0; row < kPlacements.size(); ++row) {
        const Placement& p = kPlacements[row];
        bindings[row] = bindEvery(p.first, p.first + p.step * (p.instances - 1), p.step,
                                  asRowCalculator<&refreshRelation>(catalogue::Kind::Refresh))
                            .withRow(p);
    }
    bindings[kPlacements.size()] =
        bindOne(ids::RBResetCode_refresh, asCalculator(&resetCodeRelation, catalogue::Kind::Refresh));
    return bindings;
}();

}  // namespace

const AreaBindings kRefreshRelations{"items::relations::kRefreshRelations", kCalculators, {}, {}};

}  // namespace items::relations
