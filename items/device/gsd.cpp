// The PROFIBUS DP station parameters of the device's GSD file and the menu of the channel module
// set-up. No command transfers them: each carries class 12 only.
// 22 station-level parameters are rows of one table; the 20 configuration slots each have a
// set-up variable (which module occupies the slot) and a protection variable (whether the set-up
// may be changed).
#include <array>

#include "definitions/item_ids.h"
#include "frame/device_constants.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// --- Station-level parameters -----------------------------------------------------------------

// A default decides the type: a text default makes a character string, otherwise the parameter is a
// signed integer without range with the number default.
struct StationParameter {
    const char* label = "";
    std::int32_t size = 1;
    std::int32_t number = 0;
    const char* text = nullptr;
};

// In ID order, _LWRGSD_SIFlag first.
constexpr auto kStationParameters = std::to_array<StationParameter>({
    {.label = "SIFlag", .size = 1, .number = 140},
    {.label = "SlaveType", .size = 1, .number = 0},
    {.label = "Max_Diag_Data_Len", .size = 1, .number = 69},
    {.label = "Max_Alarm_Len", .size = 1, .number = 63},
    {.label = "Max_Channel_Data_Len", .size = 1, .number = 100},
    {.label = "Diag_Upd_Delay", .size = 1, .number = 0},
    {.label = "Alarm_Mode", .size = 1, .number = 0},
    {.label = "Add_SI_Flag", .size = 1, .number = 0},
    {.label = "C2_Timeout", .size = 2, .number = 4000},
    {.label = "1_6_OctetReserverd", .size = 8, .text = "00000000"},
    {.label = "Prm_Data_Len", .size = 2, .number = 10},
    {.label = "ParamFlags", .size = 1, .number = 16},
    {.label = "WatchDog1", .size = 1, .number = 1},
    {.label = "WatchDog2", .size = 1, .number = 1},
    {.label = "minTsdr", .size = 1, .number = 11},
    {.label = "identNumber", .size = 2, .number = maker::kIdentNumberV0201},
    {.label = "groupIdent", .size = 1, .number = 0},
    {.label = "userPrm", .size = 6, .text = "000000"},
    {.label = "Modular_Station", .size = 1, .number = 1},
    {.label = "MaxModule", .size = 1, .number = 20},
    {.label = "AddTab", .size = 256, .text = ""},
    {.label = "SlaveUserData", .size = 256, .text = ""},
});

static_assert(ids::LWRGSD_SIFlag + static_cast<std::int32_t>(kStationParameters.size()) - 1 ==
                  ids::LWRGSD_SlaveUserData,
              "a row for every station parameter");

void stationParameter(VariableForm& v) {
    const StationParameter& p = kStationParameters[static_cast<std::size_t>(v.instance() - 1)];
    v.label(p.label).classes({12});
    if (p.text != nullptr)
        v.stringType(p.size).defaultValue(p.text);
    else
        v.signedType(p.size, false).defaultValue(p.number);
}

// --- Configuration slots ----------------------------------------------------------------------

// Slot NN (01-20): _LWRGSD_ChannelSetupNN, then _LWRGSD_ChannelProtectionSlotNN.
constexpr Family kSlots = families::gsd_channel_slots::family;
constexpr std::int32_t kChannelSetup = families::gsd_channel_slots::LWRGSD_ChannelSetup;
constexpr std::int32_t kChannelProtection = families::gsd_channel_slots::LWRGSD_ChannelProtectionSlot;

// The slots' labels: a prefix followed by the two-digit slot number ("AI-01", "Protection 20").
constexpr auto kSetupLabels = text::numbered<kSlots.count, 16>("AI-#", 1, 2);
constexpr auto kProtectionLabels = text::numbered<kSlots.count, 24>("Protection #", 1, 2);

const char* slotLabel(const auto& labels, std::int32_t slot) {
    return labels[static_cast<std::size_t>(slot - 1)].c_str();
}

void channelProtection(VariableForm& v) {
    v.label(slotLabel(kProtectionLabels, v.instance())).classes({12});
    v.signedType(1, false).defaultValue(0);
}

// The set-up of a slot can be changed only while the slot's protection variable is 0.
void channelSetupVariable(VariableForm& v) {
    const std::int32_t slot = v.instance();
    v.label(slotLabel(kSetupLabels, slot)).classes({12});
    v.resetHandling();
    if (v.value(kSlots.id(slot, kChannelProtection)) == 0)
        v.allow({Write, Read});
    else
        v.allow({Read});
    v.enumType(1, 2).enumerator(1, "AI (OUT)", "42840805").enumerator(2, "Free Place", "00").defaultValue(1);
}

// --- The set-up menu --------------------------------------------------------------------------

constexpr MenuRow kChannelModuleSetup{
    .access = Offline, .label = "Channel Module Setup", .place = AccessPlace::AfterLabel};

void channelModuleSetup(MenuForm& m) {
    m.head(kChannelModuleSetup);
    for (std::int32_t slot = 1; slot <= kSlots.count; ++slot) m.item(kSlots.id(slot, kChannelSetup));
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(ids::LWRGSD_SIFlag, ids::LWRGSD_SlaveUserData, 1, asVariable<stationParameter>),
    bindFamily(kSlots, kChannelSetup, asVariable<channelSetupVariable>),
    bindFamily(kSlots, kChannelProtection, asVariable<channelProtection>),
    bindOne(ids::LWRGSD_channel_module_setup, asMenu<channelModuleSetup>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::LWRGSD_SIFlag, ids::LWRGSD_channel_module_setup),
});

}  // namespace

const AreaBindings kGsd{"items::device::kGsd", kCalculators, kAlwaysValid, {}};

}  // namespace items::device
