// The PROFIBUS DP station parameters of the device's GSD file (IDs 1664-1725) and the menu of
// the channel module set-up (ID 1726). No command transfers them: each carries class 12 only.
// 22 station-level parameters are rows of one table; the 20 configuration slots each have a
// set-up variable (which module occupies the slot) and a protection variable (whether the set-up
// may be changed).
#include <array>

#include "frame/device_constants.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// --- Station-level parameters -----------------------------------------------------------------

// A default decides the type: an int default makes a signed integer without range, a text
// default a character string.
struct StationDefault {
    constexpr StationDefault(std::int32_t value) : number(value) {}
    constexpr StationDefault(const char* value) : text(value) {}
    std::int32_t number = 0;
    const char* text = nullptr;
};

struct StationParameter {
    const char* label;
    std::int32_t size;
    StationDefault defaultValue;
};

constexpr std::int32_t kFirstStationParameter = 1664;

// label, size, default                                   (ID, from 1664)
constexpr auto kStationParameters = std::to_array<StationParameter>({
    {"SIFlag", 1, 140},                                    // 1664
    {"SlaveType", 1, 0},                                   // 1665
    {"Max_Diag_Data_Len", 1, 69},                          // 1666
    {"Max_Alarm_Len", 1, 63},                              // 1667
    {"Max_Channel_Data_Len", 1, 100},                      // 1668
    {"Diag_Upd_Delay", 1, 0},                              // 1669
    {"Alarm_Mode", 1, 0},                                  // 1670
    {"Add_SI_Flag", 1, 0},                                 // 1671
    {"C2_Timeout", 2, 4000},                               // 1672
    {"1_6_OctetReserverd", 8, "00000000"},                 // 1673
    {"Prm_Data_Len", 2, 10},                               // 1674
    {"ParamFlags", 1, 16},                                 // 1675
    {"WatchDog1", 1, 1},                                   // 1676
    {"WatchDog2", 1, 1},                                   // 1677
    {"minTsdr", 1, 11},                                    // 1678
    {"identNumber", 2, maker::kIdentNumberV0201},          // 1679
    {"groupIdent", 1, 0},                                  // 1680
    {"userPrm", 6, "000000"},                              // 1681
    {"Modular_Station", 1, 1},                             // 1682
    {"MaxModule", 1, 20},                                  // 1683
    {"AddTab", 256, ""},                                   // 1684
    {"SlaveUserData", 256, ""},                            // 1685
});

static_assert(kFirstStationParameter + kStationParameters.size() == 1686, "the slots follow the station parameters");

void stationParameter(VariableForm& v) {
    const StationParameter& p = kStationParameters[static_cast<std::size_t>(v.id() - kFirstStationParameter)];
    v.label(p.label).classes({12});
    if (p.defaultValue.text != nullptr)
        v.stringType(p.size).defaultValue(p.defaultValue.text);
    else
        v.signedType(p.size, false).defaultValue(p.defaultValue.number);
}

// --- Configuration slots ----------------------------------------------------------------------

// Slot NN (01-20): _LWRGSD_ChannelSetupNN at 1684 + 2·NN, _LWRGSD_ChannelProtectionSlotNN next.
constexpr std::int32_t kSlots = 20;
constexpr std::int32_t kFirstChannelSetup = 1686;
constexpr std::int32_t kLastChannelSetup = kFirstChannelSetup + 2 * (kSlots - 1);
constexpr std::int32_t kSlotStride = 2;
constexpr std::int32_t kProtectionOffset = 1;

constexpr std::int32_t slotOf(std::int32_t id) { return (id - kFirstChannelSetup) / kSlotStride + 1; }
constexpr std::int32_t channelSetup(std::int32_t slot) { return kFirstChannelSetup + kSlotStride * (slot - 1); }

// The slots' labels: a prefix followed by the two-digit slot number ("AI-01", "Protection 20").
constexpr auto kSetupLabels = text::numbered<kSlots, 16>("AI-#", 1, 2);
constexpr auto kProtectionLabels = text::numbered<kSlots, 24>("Protection #", 1, 2);

const char* slotLabel(const auto& labels, std::int32_t slot) { return labels[static_cast<std::size_t>(slot - 1)].c_str(); }

void channelProtection(VariableForm& v) {
    v.label(slotLabel(kProtectionLabels, slotOf(v.id() - kProtectionOffset))).classes({12});
    v.signedType(1, false).defaultValue(0);
}

// The set-up of a slot can be changed only while the slot's protection variable is 0.
void channelSetupVariable(VariableForm& v) {
    const std::int32_t slot = slotOf(v.id());
    v.label(slotLabel(kSetupLabels, slot)).classes({12});
    v.resetHandling();
    if (v.value(channelSetup(slot) + kProtectionOffset) == 0)
        v.allow({Write, Read});
    else
        v.allow({Read});
    v.enumType(1, 2).enumerator(1, "AI (OUT)", "42840805").enumerator(2, "Free Place", "00").defaultValue(1);
}

// --- The set-up menu --------------------------------------------------------------------------

void channelModuleSetup(MenuForm& m) {
    m.label("Channel Module Setup").access(Offline);
    m.entries();
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) m.item(channelSetup(slot));
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstStationParameter,
                                   kFirstStationParameter + static_cast<std::int32_t>(kStationParameters.size()) - 1, 1,
                                   &variableCalculator<stationParameter>),
    bindEvery<AttributeCalculator>(kFirstChannelSetup, kLastChannelSetup, kSlotStride, &variableCalculator<channelSetupVariable>),
    bindEvery<AttributeCalculator>(kFirstChannelSetup + kProtectionOffset, kLastChannelSetup + kProtectionOffset,
                                   kSlotStride, &variableCalculator<channelProtection>),
    bindOne<AttributeCalculator>(1726, &menuCalculator<channelModuleSetup>),
});

}  // namespace

const AreaBindings kGsd{kCalculators, {}, {}};

}  // namespace items::device
