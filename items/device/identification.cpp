// Device identification, generator and filler variables and the placeholder method meth_Dummy.
// The pairs: a value the physical block reports (read by a command) beside the value the module
// expects (its default or its one enumerator).
#include <array>

#include "definitions/item_ids.h"
#include "frame/device_constants.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// The text of an ident-number enumerator: the device version and the number in hex,
// "Echovant S / TLX 40 / DP / V0x.01.xx (0xHHHH)".
constexpr auto identText(std::int32_t ident, const char* version) {
    text::ComposedText<48> composed;
    composed.append("Echovant S / TLX 40 / DP / ")
        .append(version)
        .append(" (0x")
        .appendNumber(ident, 4, 16)
        .append(')');
    return composed;
}

constexpr auto kPreviousVersionText = identText(maker::kIdentNumberV0101, "V01.01.xx");
constexpr auto kCurrentVersionText = identText(maker::kIdentNumberV0201, "V02.01.xx");

// Physical-block values, read by the block's commands.
void physDeviceManId(VariableForm& v) { v.emptyLabel().classes({14}).signedType(2, false).handling({Read}); }
void physDeviceId(VariableForm& v) { v.emptyLabel().classes({14}).stringType(16).handling({Read}); }
void physSoftwareRev(VariableForm& v) { v.emptyLabel().classes({14}).stringType(16).handling({Read}); }
void physProfileRev(VariableForm& v) { v.emptyLabel().classes({14}).signedType(2, false).handling({Read}); }

// The expected values beside them.
void deviceManId(VariableForm& v) {
    v.emptyLabel().classes({12}).signedType(2, false).defaultValue(maker::kManufacturerNumber);
}
void ddDeviceId(VariableForm& v) { v.emptyLabel().classes({12}).enumType(1, 0).enumerator(0, "ECHOVANT S TLX40"); }
void softwareRev(VariableForm& v) { v.emptyLabel().classes({12}).enumType(1, 0).enumerator(0, "01.01.*"); }
void profileRev(VariableForm& v) { v.emptyLabel().classes({12}).enumType(2, 768).enumerator(768, "3.0"); }
void identNumber(VariableForm& v) {
    v.emptyLabel()
        .classes({12})
        .enumType(2, maker::kIdentNumberV0101)
        .enumerator(maker::kIdentNumberV0101, kPreviousVersionText.c_str())
        .enumerator(maker::kIdentNumberV0201, kCurrentVersionText.c_str());
}

// Generator fillers of the profile header record, 1, 2 and 4 bytes: each row is a filler and its size.
struct GeneratorFiller {
    std::int32_t id = 0;
    std::int32_t size = 0;
};
constexpr auto kGeneratorFillers = std::to_array<GeneratorFiller>({
    {.id = ids::LWR_dummy_8bit, .size = 1},
    {.id = ids::LWR_dummy_16bit, .size = 2},
    {.id = ids::LWR_dummy_32bit, .size = 4},
});

void generatorFiller(VariableForm& v, const GeneratorFiller& filler) {
    v.emptyLabel().classes({14}).unsignedType(filler.size, false);
}

// Fillers of the block records.
void dummy1Byte(VariableForm& v) { v.label("dummy_1_byte").classes({14}).unsignedType(1, false).defaultValue(0); }
void dummy2Bytes(VariableForm& v) { v.label("dummy_2_bytes").classes({14}).unsignedType(2, false).defaultValue(0); }
void dummy4Bytes(VariableForm& v) { v.label("dummy_4_bytes").classes({14}).floatType(false).defaultValue(0.0); }
void dummy8Bytes(VariableForm& v) { v.label("dummy_8_bytes").classes({14}).stringType(8); }

// The device type shown offline; its handling comes before its type.
void deviceNameLocal(VariableForm& v) {
    v.label("DeviceType").classes({12}).handling({Read}).enumType(1, 0).defaultValue(0).enumerator(0, "TLX40 Profile");
}

void methDummy(MethodForm& m) {
    m.classFlag(14).label("Method Dummy for preventing error message on qelmor-generation").access(Offline);
}
void methDummyBody(MethodRun&) {}

// The items bound one by one; then each generator filler with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::LWR_phys_device_man_id, asVariable<physDeviceManId>),
    bindOne(ids::LWR_device_man_id, asVariable<deviceManId>),
    bindOne(ids::LWR_phys_device_id, asVariable<physDeviceId>),
    bindOne(ids::LWR_DD_device_id, asVariable<ddDeviceId>),
    bindOne(ids::LWR_phys_software_rev, asVariable<physSoftwareRev>),
    bindOne(ids::LWR_software_rev, asVariable<softwareRev>),
    bindOne(ids::LWR_phys_profile_rev, asVariable<physProfileRev>),
    bindOne(ids::LWR_profile_rev, asVariable<profileRev>),
    bindOne(ids::LWR_ident_number, asVariable<identNumber>),
    bindOne(ids::dummy_1_byte, asVariable<dummy1Byte>),
    bindOne(ids::dummy_2_bytes, asVariable<dummy2Bytes>),
    bindOne(ids::dummy_4_bytes, asVariable<dummy4Bytes>),
    bindOne(ids::dummy_8_bytes, asVariable<dummy8Bytes>),
    bindOne(ids::DeviceNameLocal, asVariable<deviceNameLocal>),
    bindOne(ids::meth_Dummy, asMethod<methDummy>),
});
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kGeneratorFillers, asVariable<generatorFiller>));

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne(ids::meth_Dummy, asMethodBody<methDummyBody>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(catalogue::kFirstId, ids::DeviceNameLocal),
    validAtAllTimes(ids::meth_Dummy),
});

}  // namespace

const AreaBindings kIdentification{"items::device::kIdentification", kCalculators, kAlwaysValid, kMethods};

}  // namespace items::device
