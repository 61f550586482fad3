// The device block's variables: identification, versions, counters, locking, units, block counts
// and the display, synchronisation and sensor block standard parameters.
//
// Two groups with two forms:
// - RBOrderCode .. RefDistanceFound_mm_10: constant variables that all set their steps in one
//   order (no label: the empty text before the classes; a label: after the classes; then help,
//   handling, unit, type, own formats, range, enumerators, text default). Each binding names its
//   Shape as its row, filled by one function; templates and block instances share theirs. The four copy
//   selections add an enumerator list chosen by the current value of their list selector.
// - RBDeviceName .. RBActualNumberOfHOBlocks: variables whose step order is their own (label first
//   or handling first), written as short functions; the electronics cards and the block counts are
//   families.
#include <array>
#include <span>

#include "definitions/families/block_count.h"
#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/areas.h"
#include "items/device/locking_code.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
#include "items/profile/pa_unit_codes.h"
#include "items/texts/choices.h"
#include "items/texts/input_sources.h"
#include "items/texts/units.h"

namespace items::device {
namespace {

// ------------------------------------------------------------------------------------------------
// Texts shared by several items.

constexpr const char* kResetLabel = "|en|reset|de|Rücksetzen|es|borrar|it|reset|nl|reset|fr|Remise à zéro"_t;
constexpr const char* kResetHelp =
    "|en|for reset code\u00A0see manual|de|Zur Codeeingabe\u00A0siehe Betriebsanl.|es|código de borrado\u00A0ver manual"
    "|it|per codice reset\u00A0vedi manuale|nl|voor resetcode\u00A0zie handboek|fr|pour code r.à.z.\u00A0voir mise en serv."_t;
constexpr const char* kOrderCodeLabel =
    "|en|order code|de|Gerätebezeich.|es|codigo pedido|it|codice d'ordine|nl|bestelcode|fr|Code de commande"_t;

// ================================================================================================
// Constant variables in one step order.

enum TypeCode : std::int32_t { Float = 0, Unsigned = 3, Enumerated = 4, Text = 7 };

// One variable's attributes. Steps left unset are left out.
struct Shape {
    const char* label = nullptr;  // nullptr: no label (the empty text once, before the classes)
    const char* help = nullptr;
    bool class9 = false;  // class 9 before 14 (read-only values); every variable has 14
    bool writable = false;
    const char* unit = nullptr;
    TypeCode type = Unsigned;
    std::int32_t size = 0;                // none for floating point
    const char* displayFormat = nullptr;  // own formats, replacing the type's generic ones
    const char* editFormat = nullptr;
    bool hasRange = false;  // range 0, bounds of the type's kind (int, or double for floats)
    double minimum = 0;
    double maximum = 0;
    std::int32_t maxEnumIndex = 0;
    bool hasDefault = false;  // an int default of an enumeration, set before the enumerators
    std::int32_t enumDefault = 0;
    std::span<const Enumerator> enumerators{};
    const char* textDefault = nullptr;
};

CDDCommonVariant bound(const Shape& s, double value) {
    return s.type == Float ? CDDCommonVariant(value) : CDDCommonVariant(static_cast<std::int32_t>(value));
}

void fill(VariableForm& v, const Shape& s) {
    if (s.label == nullptr) v.emptyLabel();
    if (s.class9)
        v.classes({9, 14});
    else
        v.classes({14});
    if (s.label != nullptr) v.label(s.label);
    if (s.help != nullptr) v.help(s.help);
    if (s.writable)
        v.handling({Read, Write});
    else
        v.handling({Read});
    if (s.unit != nullptr) v.constantUnit(s.unit);
    switch (s.type) {
        case Float: v.floatType(s.hasRange); break;
        case Unsigned: v.unsignedType(s.size, s.hasRange); break;
        case Enumerated: v.enumType(s.size, s.maxEnumIndex); break;
        case Text: v.stringType(s.size); break;
    }
    if (s.displayFormat != nullptr) v.displayFormat(s.displayFormat).editFormat(s.editFormat);
    if (s.hasRange) v.minimum(bound(s, s.minimum)).maximum(bound(s, s.maximum));
    if (s.hasDefault) v.defaultValue(s.enumDefault);
    enumerators(v, s.enumerators);
    if (s.textDefault != nullptr) v.defaultValue(s.textDefault);
}

// --- Identity, key locking and software versions ------------------------------------------------

constexpr Shape kOrderCode{.label = "order code|de|Gerätebezeich."_t, .writable = true, .type = Text, .size = 24};
constexpr Shape kDeviceTag{.label = "device marking|de|Gerätebezeichn."_t, .writable = true, .type = Text, .size = 32};

constexpr auto kKeyLockingStates = std::to_array<Enumerator>({
    {.value = 0, .description = "key unlocked"},
    {.value = 1, .description = "key locked"},
});
constexpr Shape kKeyLockingStatus{.type = Enumerated, .size = 1, .maxEnumIndex = 1, .enumerators = kKeyLockingStates};

// Read-only numbers without range, by size; class 9 marks the two read-only identity values.
constexpr Shape kByteValue{.size = 1};
constexpr Shape kWordValue{.size = 2};
constexpr Shape kLongValue{.size = 4};
constexpr Shape kByteValueClass9{.class9 = true, .size = 1};
constexpr Shape kWordValueClass9{.class9 = true, .size = 2};

constexpr Shape kVersionNumber{.writable = true, .size = 1, .hasRange = true, .minimum = 0, .maximum = 99};
constexpr Shape kWritableVersionText{.writable = true, .type = Text, .size = 16};
constexpr Shape kVersionText{.type = Text, .size = 16};
constexpr Shape kEmptyLabelVersionText{.label = "", .type = Text, .size = 16};

// --- Counters, block maxima, VA values, HART and bus identity -----------------------------------

constexpr Shape kBusAddress{.label = "|en|instrument addr|de|Geräteadresse"_t, .size = 1};
constexpr Shape kWritableByte{.writable = true, .size = 1, .hasRange = true, .minimum = 0, .maximum = 255};
constexpr Shape kWritableWord{.writable = true, .size = 2, .hasRange = true, .minimum = 0, .maximum = 65535};
constexpr Shape kHartUniversalRevision{.writable = true, .size = 1, .hasRange = true, .minimum = 5, .maximum = 6};
constexpr Shape kHartText{.writable = true, .type = Text, .size = 3};
constexpr Shape kProfileRevisionText{
    .label = "|en|profile version|de|Profile Version", .type = Text, .size = 32, .textDefault = "3.0"};

constexpr auto kDownloadModes = std::to_array<Enumerator>({
    {.value = 0, .description = "parameter only"},
    {.value = 1, .description = "param+cust.map"},
    {.value = 2, .description = "mapping only"},
});
constexpr Shape kDownloadMode{
    .label = "", .writable = true, .type = Enumerated, .size = 1, .maxEnumIndex = 2, .enumerators = kDownloadModes};

// Its default comes before its enumerators, so its maximum enumeration index is 0.
constexpr auto kIdentNumberKinds = std::to_array<Enumerator>({
    {.value = 0, .description = "profile"},
    {.value = 1, .description = "manufacturer"},
});
constexpr Shape kIdentNumberSelector{
    .label = "|en|ident number|de|Ident Number|es|numero ident.|fr|Numero ident.|it|Numero ident.",
    .writable = true,
    .type = Enumerated,
    .size = 1,
    .maxEnumIndex = 0,
    .hasDefault = true,
    .enumDefault = 1,
    .enumerators = kIdentNumberKinds};

// --- Display, synchronisation and sensor block standard parameters ------------------------------

constexpr Shape kBlockText{.writable = true, .type = Text, .size = 32};  // block tags, tag descriptions
constexpr Shape kResetBlock{
    .label = kResetLabel, .help = "", .writable = true, .size = 2, .hasRange = true, .minimum = 0, .maximum = 65535};

// --- Sensor simulation status and reference distances -------------------------------------------

constexpr Shape kSimulationStatus{
    .label = "input status", .writable = true, .size = 1, .hasRange = true, .minimum = 0, .maximum = 255};

// A reference-distance result of sensor block k: display format "5.1f", edit format ".f".
constexpr Shape referenceResult(const char* label, const char* unit) {
    return {.label = label,
            .class9 = true,
            .unit = unit,
            .type = Float,
            .displayFormat = "5.1f",
            .editFormat = ".f",
            .hasRange = true,
            .minimum = -999999.0,
            .maximum = 999999.0};
}
// The template of a result differs from its instances in its edit format alone: "5.1f".
constexpr Shape resultTemplate(Shape s) {
    s.editFormat = "5.1f";
    return s;
}

constexpr Shape kReferenceAmplitude = referenceResult("|en|ref.dist.ampl", "dB");
constexpr Shape kRelativeReferenceAmplitude = referenceResult("RefDistAmplWC", "dB");
constexpr Shape kReferenceDistanceFound = referenceResult("|en|ref.dist.found", nullptr);
constexpr Shape kReferenceAmplitudeTemplate = resultTemplate(kReferenceAmplitude);
constexpr Shape kRelativeReferenceAmplitudeTemplate = resultTemplate(kRelativeReferenceAmplitude);
constexpr Shape kReferenceDistanceFoundTemplate = resultTemplate(kReferenceDistanceFound);

// --- Copy selections ------------------------------------------------------------------------------

constexpr auto kStartValues = std::to_array<Enumerator>({
    {.value = 0, .description = "no|de|nein"},
    {.value = 1, .description = "yes|de|ja"},
});
constexpr Shape kStartCopy{
    .label = "", .writable = true, .type = Enumerated, .size = 1, .maxEnumIndex = 1, .enumerators = kStartValues};

constexpr auto kLevelListSizes = std::to_array<Enumerator>({
    {.value = 0, .description = "copy level l 0"},
    {.value = 1, .description = "copy level l 1"},
    {.value = 2, .description = "copy level l 2"},
});
constexpr auto kSensorListSizes = std::to_array<Enumerator>({
    {.value = 0, .description = "copy senso l 0"},
    {.value = 1, .description = "copy senso l 1"},
    {.value = 2, .description = "copy senso l 2"},
});
constexpr Shape kLevelListSelector{
    .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 2, .enumerators = kLevelListSizes};
constexpr Shape kSensorListSelector{
    .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 2, .enumerators = kSensorListSizes};

// A copy source or destination: the channels it offers, channel j being the code firstCode + j - 1;
// the last channel's code is the maximum enumeration index. The selector's current value chooses
// the list: 0 all ten channels, 1 the first two, 2 the first five, any other value (or none) no
// channel at all.
struct CopyChannel {
    Shape shape;
    std::int32_t selector = 0;  // RBLSCopyLevel or RBLSCopySensor
    std::int32_t firstCode = 0;
    std::array<const char*, 10> descriptions{};
};

constexpr auto kCopyChannels = std::to_array<CopyChannel>({
    {.shape = {.label = "", .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 30209},
     .selector = ids::RBLSCopyLevel,
     .firstCode = 30200,
     .descriptions = {texts::kLevel1, texts::kLevel2, texts::kLevel3, texts::kLevel4, texts::kLevel5, texts::kLevel6,
                      texts::kLevel7, texts::kLevel8, texts::kLevel9, texts::kLevel10}},
    {.shape = {.label = "", .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 30219},
     .selector = ids::RBLSCopySensor,
     .firstCode = 30210,
     .descriptions = {"sensor 1", "sensor 2", "sensor 3", "sensor 4", "sensor 5", "sensor 6", "sensor 7", "sensor 8",
                      "sensor 9", "sensor 10"}},
});
constexpr const CopyChannel& kLevelCopy = kCopyChannels[0];
constexpr const CopyChannel& kSensorCopy = kCopyChannels[1];

void copyChannel(VariableForm& v, const CopyChannel& copy) {
    fill(v, copy.shape);
    const CDDCommonVariant& selected = v.value(copy.selector);
    const std::int32_t channels = selected == 0 ? 10 : selected == 1 ? 2 : selected == 2 ? 5 : 0;
    for (std::int32_t j = 0; j < channels; ++j)
        v.enumerator(copy.firstCode + j, copy.descriptions[static_cast<std::size_t>(j)]);
}

// A constant variable, bound with its Shape as its row.
void constantVariable(VariableForm& v, const Shape& shape) { fill(v, shape); }

// ================================================================================================
// Variables with their own step order.

// The locking states in which some identification values may be written.
bool debugUnlocked(VariableForm& v) { return locking::state(v.value(ids::RBStatusLocking)) == locking::kDebugUnlocked; }
bool serviceOrDebugUnlocked(VariableForm& v) {
    return locking::state(v.value(ids::RBStatusLocking)) == locking::kDebugUnlocked ||
           locking::state(v.value(ids::RBStatusLocking)) == locking::kServiceUnlocked;
}

// Readable always, writable (write granted first) while `open` holds.
void handlingWhenUnlocked(VariableForm& v, bool (*open)(VariableForm&)) {
    v.resetHandling();
    if (open(v))
        v.allow({Write, Read});
    else
        v.allow({Read});
}

// --- Device name, versions, units and decimals ---------------------------------------------------

constexpr const char* kDeviceNameLabel = "|en|device name";

void deviceName(VariableForm& v) {
    v.label(kDeviceNameLabel).classes({11});
    handlingWhenUnlocked(v, &debugUnlocked);
    v.stringType(16).defaultValue("ECHOVANT S TLX40");
}

void deviceFamily(VariableForm& v) {
    v.label(
         "|en|device family|de|Geräte Familie|es|familia instrum.|it|famiglia strum.|nl|instrumentfamily"
         "|fr|Fam. d'appareils"_t)
        .classes({11});
    handlingWhenUnlocked(v, &serviceOrDebugUnlocked);
    v.stringType(16)
        .defaultValue("TLX40")
        .postEditActions({ids::m_syncFamilyToHeader})
        .postReadActions({ids::m_syncFamilyToHeader});
}

void deviceNameLocal(VariableForm& v) {
    v.label(kDeviceNameLabel).classes({12}).handling({Read}).stringType(16).defaultValue("TLX40");
}

void serialNumber(VariableForm& v) {
    v.label("|en|serial no.|de|Serien-Nr.|es|nº de serie|it|numero di serie|nl|serienummer|fr|N° de série"_t)
        .classes({11});
    handlingWhenUnlocked(v, &serviceOrDebugUnlocked);
    v.stringType(16).defaultValue("----------------");
}

void softwareVersion(VariableForm& v) {
    v.label(
         "|en|software version|de|Software Version|es|versión software|it|versione softw.|nl|softwareversie"
         "|fr|version logiciel"_t)
        .classes({11})
        .handling({Read})
        .stringType(16)
        .defaultValue("01.00.xx");
}

void productionDate(VariableForm& v) {
    v.label(
         "|en|date of product.|de|Herstelldatum|es|fecha fabricac.|it|data produzione|nl|productiedatum"
         "|fr|date fabrication"_t)
        .classes({11});
    handlingWhenUnlocked(v, &debugUnlocked);
    v.stringType(10);
}

void deviceRevision(VariableForm& v) {
    v.label("|en|dev. rev.").classes({11});
    handlingWhenUnlocked(v, &debugUnlocked);
    v.unsignedType(2, true).displayFormat("5u").editFormat("5u").minimum(0).maximum(65535);
}

void distanceUnit(VariableForm& v) {
    v.handling({Read, Write})
        .label(texts::kDistanceUnit)
        .help(texts::kDistanceUnitHelp)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(profile::kMetre)
        .enumerator(profile::kMetre, "m")
        .enumerator(profile::kFoot, "ft")
        .enumerator(profile::kMillimetre, "mm")
        .enumerator(profile::kInch, "inch")
        .postEditActions({ids::post_edit_RBDistanceUnit16});
}

void temperatureUnit(VariableForm& v) {
    v.handling({Read, Write})
        .label(texts::kTemperatureUnit)
        .help(texts::kTemperatureUnitHelp)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(profile::kDegreeCelsius)
        .enumerator(profile::kDegreeCelsius, texts::kDegreesCelsius)
        .enumerator(profile::kDegreeFahrenheit, texts::kDegreesFahrenheit);
}

constexpr auto kDecimals = std::to_array<Enumerator>({
    {.value = 0, .description = "x"},
    {.value = 1, .description = "x.x"},
    {.value = 2, .description = "x.xx"},
    {.value = 3, .description = "x.xxx"},
});

void decimals(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|no.of decimals|de|Nachkommast.|es|Nº de decimales|it|decimali|nl|aantal decim.|fr|Décimales"_t)
        .classes({11})
        .enumType(1, 0)
        .defaultValue(2);
    enumerators(v, kDecimals);
}

// --- Locking status, locking code, reset codes and counters ---------------------------------------

// The device's locking states, the first state first; the module itself sets only code locked,
// unlocked and service unlocked.
// clang-format off
constexpr auto kLockingStates = std::to_array<Enumerator>({
    {.value = locking::kSwitchLocked, .description = "|en|switch locked|de|HW verriegelt|es|int, bloqueo|it|blocco HW|nl|schak.vergren.|fr|Verrouill. HW"},
    {.value = locking::kKeyLocked, .description = "|en|key locked|de|Tasten verrieg|es|tecla bloqueo|it|tasti bloccati|nl|toetsvergrend.|fr|Verrou.touches"},
    {.value = locking::kCodeLocked, .description = "|en|code locked|de|Code verrieg.|es|codigo bloqueo|it|cod. bloccato|nl|code vergrend.|fr|Code vérrouil."_t},
    {.value = locking::kUnlocked, .description = "|en|unlocked|de|entriegelt|es|desbloqueado|it|sbloccato|nl|niet vergrend.|fr|déverrouillé"_t},
    {.value = locking::kServiceUnlocked, .description = "|en|service unlock|de|Service offen|es|desbl.servicio|it|sblocc.service|nl|Service open|fr|service dever."},
    {.value = locking::kDebugUnlocked, .description = "|en|debug unlocked|de|debug offen|es|depur desbloq.|it|sblocc.debug|nl|debug open|fr|debug dever."},
    {.value = locking::kWhgLocked, .description = "|en|WHG locked|de|WHG verriegelt|es|WHG bloqueado|it|WHG-bloccato|nl|WHG vergrend.|fr|WHG verrouillé"_t},
    {.value = locking::kSilLocked, .description = "|en|SIL locked|de|SIL verriegelt|es|SIL bloqueado|it|SIL-bloccato|nl|SIL vergrend.|fr|SIL verrouillé"_t},
    {.value = locking::kPmTemporarilyLocked, .description = "|en|PM temp locked|de|PM temp. verr.|es|PM Temp. Bloq.|it|PM-bloc.tempor|nl|PM mstr vergr.|fr|PM temp. verr."},
    {.value = locking::kPmPermanentlyLocked, .description = "|en|PM perm locked|de|PM perm. verr.|es|PM Perm. Bloq.|it|PM-bloc.perman|nl|PM perm.vergr.|fr|PM perm. verr."},
    {.value = locking::kSmTemporarilyLocked, .description = "|en|SM temp locked|de|SM temp. verr.|es|SM Temp. Bloq.|it|SM-bloc.tempor|nl|SM temp.vergr.|fr|SM temp. verr."},
    {.value = locking::kSmPermanentlyLocked, .description = "|en|SM perm locked|de|SM perm. verr.|es|SM Perm. Bloq.|it|SM-bloc.perman|nl|SM perm.vergr.|fr|SM perm. verr."},
    {.value = locking::kUploadActive, .description = "|en|upload active|de|upload aktiv|es|carga activa|it|upload attivo|nl|upload actief|fr|upload actif"},
    {.value = locking::kDownloadActive, .description = "|en|downl. Active|de|download aktiv|es|descar. activa|it|download att.|nl|downl. actief|fr|download actif"},
    {.value = locking::kWhgSilLocked, .description = "|en|WHG/SIL lock.|de|WHG/SIL verr.|es|WHG/SIL aseg.|it|WHG/SIL blocc.|nl|WHG/SIL vergr.|fr|WHG/SIL verr."},
});
// clang-format on
static_assert(kLockingStates.front().value == locking::kFirstState &&
              kLockingStates.back().value == locking::kLastState);

void statusLocking(VariableForm& v) {
    v.label(texts::kStatusLabel).classes({9}).handling({Read}).enumType(1, 0).defaultValue(locking::kUnlocked);
    enumerators(v, kLockingStates);
}

// The reset code as the device holds it (class 11) or as the module's own entry field (class 12),
// which is reset to 0 and passes its value on after an edit.
void resetCodeSteps(VariableForm& v, std::int32_t itemClass) {
    v.handling({Read, Write})
        .label(kResetLabel)
        .help(kResetHelp)
        .classes({itemClass})
        .unsignedType(2, true)
        .displayFormat("5u")
        .editFormat("5u")
        .minimum(0)
        .maximum(65535);
}
void resetCode(VariableForm& v) { resetCodeSteps(v, 11); }
void resetCodeEntry(VariableForm& v) {
    resetCodeSteps(v, 12);
    v.defaultValue(0).postEditActions({ids::post_edit_RBResetCode_999});
}

void operationHours(VariableForm& v) {
    v.label(
         "|en|operation hours|de|Betriebsstunden|es|horas funcionam.|it|ore funzionam.|nl|bedrijfsuren"
         "|fr|heures fonction.")
        .classes({9})
        .handling({Read})
        .constantUnit("|en|h")
        .unsignedType(4, false)
        .displayFormat("6u");
}

void upTime(VariableForm& v) { v.label("|en|uptime").classes({9}).handling({Read}).stringType(10); }

void clearErrorList(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|reset errorlist")
        .classes({11})
        .enumType(1, 1)
        .enumerator(0, "|en|keep")
        .enumerator(1, "|en|erase");
}

// A read-only revision number of two bytes shown with five digits; the row is the number and its label.
struct RevisionNumberLabel {
    std::int32_t id = 0;
    const char* label = nullptr;
};
constexpr auto kRevisionNumberLabels = std::to_array<RevisionNumberLabel>({
    {.id = ids::RBBuildNumber, .label = "|en|build number"},
    {.id = ids::RBDD_REV,
     .label = "|en|DD version|de|DD Version|es|versión DD|it|versione DD|nl|DD-versie|fr|version DD"_t},
});

void revisionNumber(VariableForm& v, const RevisionNumberLabel& row) {
    v.label(row.label).classes({11}).handling({Read}).unsignedType(2, false).displayFormat("5u");
}

// --- Electronics cards 1-8 ---------------------------------------------------------------------------

// Card k's name, serial number, hardware version and hardware revision, one card after the other.
constexpr Family kCards = families::cards::family;
constexpr std::int32_t kCardName = 0;
constexpr std::int32_t kCardSerialNo = families::cards::RBCardSerialNo;
constexpr std::int32_t kCardHardwareVersion = families::cards::RBCardHardwareVersion;
constexpr std::int32_t kCardHardwareRevision = families::cards::RBCardHardwareRevision;

// "|en|card" + the card's digit + the member's suffix, for cards 1-8.
constexpr auto kCardNameLabels = text::numbered<kCards.count, 24>("|en|card# name");
constexpr auto kCardSerialLabels = text::numbered<kCards.count, 24>("|en|card# serial no");
constexpr auto kCardHardwareVersionLabels = text::numbered<kCards.count, 24>("|en|card# hwversion");
constexpr auto kCardHardwareRevisionLabels = text::numbered<kCards.count, 24>("|en|card# hwrev");

const char* cardLabel(const auto& labels, const VariableForm& v) {
    return labels[static_cast<std::size_t>(v.instance() - 1)].c_str();
}

void cardName(VariableForm& v) { v.label(cardLabel(kCardNameLabels, v)).classes({11}).handling({Read}).stringType(23); }
void cardSerialNumber(VariableForm& v) {
    v.label(cardLabel(kCardSerialLabels, v)).classes({11}).handling({Read}).stringType(16);
}
void cardHardware(VariableForm& v, const char* label) {
    v.label(label).classes({11}).handling({Read}).unsignedType(1, false).displayFormat("3u");
}
void cardHardwareVersion(VariableForm& v) { cardHardware(v, cardLabel(kCardHardwareVersionLabels, v)); }
void cardHardwareRevision(VariableForm& v) { cardHardware(v, cardLabel(kCardHardwareRevisionLabels, v)); }

// --- Start-up flags and block counts -----------------------------------------------------------------

// A read-only byte without label, shown with three digits; the row is the byte and its default.
struct StartUpByteDefault {
    std::int32_t id = 0;
    std::int32_t value = 0;
};
constexpr auto kStartUpByteDefaults = std::to_array<StartUpByteDefault>({
    {.id = ids::RBDeviceStartUpFlags, .value = 255},
    {.id = ids::RBActualNumberOfHOBlocks, .value = 1},
});

void startUpByte(VariableForm& v, const StartUpByteDefault& row) {
    v.emptyLabel().classes({11}).handling({Read}).unsignedType(1, false).defaultValue(row.value).displayFormat("3u");
}

void syncGsmModem(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|modem sync")
        .classes({11})
        .enumType(1, 1)
        .enumerator(0, "|en|off")
        .enumerator(1, "|en|on");
}

// Each block kind has three variables: the count the device reports, the module's local twin
// (class 12, writable) and the diagnostic twin a separate command reads.
namespace block_count = families::block_count;
constexpr std::int32_t kNoAction = 0;

struct BlockKind {
    const char* label = "";
    std::int32_t countClass = 11;  // of the count and the diagnostic twin
    std::int32_t countDefault = 0;
    std::int32_t localDefault = 0;
    std::int32_t diagnosticDefault = 0;
    std::int32_t countPostRead = kNoAction;       // post_read_RBActualNumberOf<XX>Blocks
    std::int32_t localPostEdit = kNoAction;       // post_edit_RBActualNumberOf<XX>Blocks_LOCAL, or none
    std::int32_t diagnosticPostRead = kNoAction;  // the count's post-read method, or none
    bool threeDigits = true;                      // own display format "3u"
};

// In the order of the kinds, US first.
// clang-format off
constexpr auto kBlockKinds = std::to_array<BlockKind>({
    {.label = "Number of US blocks", .countDefault = 10, .localDefault = 10, .diagnosticDefault = 1,
     .countPostRead = ids::post_read_RBActualNumberOfUSBlocks, .localPostEdit = ids::post_edit_RBActualNumberOfUSBlocks_LOCAL},
    {.label = "Number of CO blocks", .diagnosticDefault = 1,
     .countPostRead = ids::post_read_RBActualNumberOfCOBlocks, .localPostEdit = ids::post_edit_RBActualNumberOfCOBlocks_LOCAL},
    {.label = "Number of LE blocks", .countDefault = 10, .localDefault = 10, .diagnosticDefault = 1,
     .countPostRead = ids::post_read_RBActualNumberOfLEBlocks, .localPostEdit = ids::post_edit_RBActualNumberOfLEBlocks_LOCAL},
    {.label = "Number of DY blocks", .countDefault = 1, .localDefault = 1, .diagnosticDefault = 1,
     .countPostRead = ids::post_read_RBActualNumberOfDYBlocks},
    // Class 14, and the generic "%u" stays.
    {.label = "Number of AI blocks", .countClass = 14, .countDefault = 20, .localDefault = 20, .diagnosticDefault = 20,
     .countPostRead = ids::post_read_RBActualNumberOfAIBlocks, .localPostEdit = ids::post_edit_RBActualNumberOfAIBlocks_LOCAL,
     .threeDigits = false},
    {.label = "Number of XT blocks",
     .countPostRead = ids::post_read_RBActualNumberOfXTBlocks, .diagnosticPostRead = ids::post_read_RBActualNumberOfXTBlocks},
    {.label = "Number of BI blocks",
     .countPostRead = ids::post_read_RBActualNumberOfBIBlocks, .diagnosticPostRead = ids::post_read_RBActualNumberOfBIBlocks},
    {.label = "Number of SY blocks", .countDefault = 1, .localDefault = 1, .diagnosticDefault = 1,
     .countPostRead = ids::post_read_RBActualNumberOfSYBlocks, .localPostEdit = ids::post_edit_RBActualNumberOfSYBlocks_LOCAL},
    {.label = "Number of SV blocks", .countPostRead = ids::post_read_RBActualNumberOfSVBlocks},
    {.label = "Number of AV blocks", .countPostRead = ids::post_read_RBActualNumberOfAVBlocks},
    {.label = "Number of SX blocks", .countPostRead = ids::post_read_RBActualNumberOfSXBlocks},
    {.label = "Number of AX blocks", .countPostRead = ids::post_read_RBActualNumberOfAXBlocks},
});
// clang-format on
static_assert(kBlockKinds.size() == static_cast<std::size_t>(block_count::family.count));

const BlockKind& blockKindOf(const VariableForm& v) { return kBlockKinds[static_cast<std::size_t>(v.instance() - 1)]; }

void blockCountType(VariableForm& v, const BlockKind& kind, std::int32_t defaultValue) {
    v.unsignedType(1, false).defaultValue(defaultValue);
    if (kind.threeDigits) v.displayFormat("3u");
}

void blockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v);
    v.label(kind.label).classes({kind.countClass}).handling({Read});
    blockCountType(v, kind, kind.countDefault);
    v.postReadActions({kind.countPostRead});
}

void localBlockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v);
    v.label(kind.label).classes({12}).handling({Read, Write});
    blockCountType(v, kind, kind.localDefault);
    if (kind.localPostEdit != kNoAction) v.postEditActions({kind.localPostEdit});
}

void diagnosticBlockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v);
    v.label(kind.label).classes({kind.countClass}).handling({Read});
    blockCountType(v, kind, kind.diagnosticDefault);
    if (kind.diagnosticPostRead != kNoAction) v.postReadActions({kind.diagnosticPostRead});
}

// --- Device flags, device tag and order code ------------------------------------------------------------

void deviceFlag(VariableForm& v) {
    v.emptyLabel().classes({11}).handling({Read}).unsignedType(2, false).displayFormat("0u");
}

void deviceTag23(VariableForm& v) {
    v.handling({Read, Write})
        .label(
            "|en|device marking|de|Gerätebezeichn.|es|marcado instrum.|it|marcatura disp.|nl|instrument tag"
            "|fr|Désignation"_t)
        .classes({11})
        .stringType(23)
        .defaultValue("-----------------------");
}

// The order code as the device holds it (class 11) and the module's own copy (class 12).
struct OrderCode23 {
    std::int32_t id = 0;
    std::int32_t itemClass = 11;
    const char* defaultValue = "";
};
constexpr auto kOrderCodes23 = std::to_array<OrderCode23>({
    {.id = ids::RBOrderCode23, .itemClass = 11, .defaultValue = "TLX40-Q47BDD62B"},
    {.id = ids::RBOrderCode23_LOCAL, .itemClass = 12, .defaultValue = "TLX40-*****A***"},
});

void orderCode23(VariableForm& v, const OrderCode23& code) {
    v.label(kOrderCodeLabel).classes({code.itemClass});
    handlingWhenUnlocked(v, &serviceOrDebugUnlocked);
    v.stringType(23).defaultValue(code.defaultValue);
}

// ================================================================================================
// Bindings.

// A constant variable: the IDs first..last, filled from `shape`.
constexpr Binding<AttributeCalculator> constants(std::int32_t first, std::int32_t last, const Shape& shape) {
    return bindEvery(first, last, 1, asVariable<constantVariable>).withRow(shape);
}
constexpr Binding<AttributeCalculator> constant(std::int32_t id, const Shape& shape) {
    return constants(id, id, shape);
}

// The items bound one by one; then the revision numbers, the start-up bytes and the order codes,
// each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    // Identity, key locking and software versions.
    constant(ids::RBOrderCode, kOrderCode),
    constant(ids::RBDeviceTag, kDeviceTag),
    constant(ids::RBKeyLockingStatus, kKeyLockingStatus),
    constant(ids::RBGlobalStRev, kWordValue),
    constants(ids::RBMajorSWVersion, ids::RBMinorSWVersion, kVersionNumber),
    constant(ids::RBAddSWVersion, kWritableVersionText),
    constant(ids::RBuCSWVersion, kEmptyLabelVersionText),
    constants(ids::RBuCMainSWVersion, ids::RBuCMinorSWVersion, kByteValue),
    constant(ids::RBuCAddSWVersion, kVersionText),
    constant(ids::RBDSPSWVersion, kEmptyLabelVersionText),
    constants(ids::RBDSPMainSWVersion, ids::RBDSPMinorSWVersion, kWordValue),
    constant(ids::RBDSPAddSWVersion, kVersionText),
    constant(ids::RBDisplaySWVersion, kEmptyLabelVersionText),
    constants(ids::RBDisplayMainSWVersion, ids::RBDisplayMinorSWVersion, kByteValue),
    constant(ids::RBDisplayAddSWVersion, kVersionText),
    // Copy selections.
    bindEvery(ids::RBCopyLevelSrc, ids::RBCopyLevelDest, 1, asVariable<copyChannel>).withRow(kLevelCopy),
    constant(ids::RBStartCopyLevel, kStartCopy),
    bindEvery(ids::RBCopySensorSrc, ids::RBCopySensorDest, 1, asVariable<copyChannel>).withRow(kSensorCopy),
    constant(ids::RBStartCopySensor, kStartCopy),
    constant(ids::RBLSCopyLevel, kLevelListSelector),
    constant(ids::RBLSCopySensor, kSensorListSelector),
    // Counters, block maxima, VA values, HART and bus identity.
    constants(ids::RBOpHoursCounter_sec, ids::RBUpTime_sec, kLongValue),
    constants(ids::RBMaxNumberOfUSBlocks, ids::RBMaxNumberOfAIBlocks, kWritableByte),
    constants(ids::RBVAOpModeLevel, ids::RBVARTCNotAvailable, kWritableWord),
    constant(ids::RBChannel, kByteValue),
    constant(ids::RBNrNVQueueEntry, kWordValue),
    constant(ids::RBHARTDeviceType, kWritableByte),
    constant(ids::RBHARTUniversalRevision, kHartUniversalRevision),
    constant(ids::RBHARTFlags, kWritableByte),
    constants(ids::RBHARTDeviceID, ids::RBHARTTranducerSerialNum, kHartText),
    constant(ids::RBHARTPrivLableDistribut, kWritableByte),
    constant(ids::RBHARTFinalAssemblyNumber, kHartText),
    constant(ids::RBHARTManufacturerIDCode, kWritableByte),
    constant(ids::RBDownloadMode, kDownloadMode),
    constant(ids::RBDeviceBusAddress, kBusAddress),
    constant(ids::RBPAProfileRevision, kProfileRevisionText),
    constant(ids::RBIdentNumber, kWordValueClass9),
    constant(ids::RBIdentNumberSelector, kIdentNumberSelector),
    // Display block: the template and its instance _1.
    constants(ids::DYBlockTag, ids::DYBlockTag_1, kBlockText),
    constants(ids::DYProfile, ids::DYProfile_1, kWordValue),
    constants(ids::DYProfileRevision, ids::DYProfileRevision_1, kWordValue),
    constants(ids::DYStRev, ids::DYStRev_1, kWordValue),
    constants(ids::DYTagDesc, ids::DYTagDesc_1, kBlockText),
    constants(ids::DYKeyboardState, ids::DYKeyboardState_1, kByteValueClass9),
    constants(ids::DYResetBlock, ids::DYResetBlock_1, kResetBlock),
    // Synchronisation block: the template and its instance _1.
    constants(ids::SYBlockTag, ids::SYBlockTag_1, kBlockText),
    constants(ids::SYProfile, ids::SYProfile_1, kWordValue),
    constants(ids::SYProfileRevision, ids::SYProfileRevision_1, kWordValue),
    constants(ids::SYStRev, ids::SYStRev_1, kWordValue),
    constants(ids::SYTagDesc, ids::SYTagDesc_1, kBlockText),
    constants(ids::SYTarget, ids::SYTarget_1, kWritableByte),
    constants(ids::SYActual, ids::SYActual_1, kByteValue),
    constants(ids::SYResetBlock, ids::SYResetBlock_1, kResetBlock),
    constants(ids::SYChannel, ids::SYChannel_1, kByteValue),
    // Sensor blocks: the template, then the instances of sensor blocks 1-10.
    constants(ids::USBlockTag, ids::USBlockTag_10, kBlockText),
    constants(ids::USProfile, ids::USProfile_10, kWordValue),
    constants(ids::USProfileRevision, ids::USProfileRevision_10, kWordValue),
    constants(ids::USSimDistanceStatus, ids::USSimDistanceStatus_10, kSimulationStatus),
    constant(ids::RefDistanceAmplitude_dB, kReferenceAmplitudeTemplate),
    constants(ids::RefDistanceAmplitude_dB_1, ids::RefDistanceAmplitude_dB_10, kReferenceAmplitude),
    constant(ids::RefDistanceRelAmplitude_dB, kRelativeReferenceAmplitudeTemplate),
    constants(ids::RefDistanceRelAmplitude_dB_1, ids::RefDistanceRelAmplitude_dB_10, kRelativeReferenceAmplitude),
    constant(ids::RefDistanceFound_mm, kReferenceDistanceFoundTemplate),
    constants(ids::RefDistanceFound_mm_1, ids::RefDistanceFound_mm_10, kReferenceDistanceFound),

    // Device name, versions, units and decimals.
    bindOne(ids::RBDeviceName, asVariable<deviceName>),
    bindOne(ids::RBDeviceFamily, asVariable<deviceFamily>),
    bindOne(ids::RBDeviceName_LOCAL, asVariable<deviceNameLocal>),
    bindOne(ids::RBSerienNr, asVariable<serialNumber>),
    bindOne(ids::RBSWVersion, asVariable<softwareVersion>),
    bindOne(ids::RBProductionData, asVariable<productionDate>),
    bindOne(ids::RBDeviceRevision, asVariable<deviceRevision>),
    bindOne(ids::RBDistanceUnit16, asVariable<distanceUnit>),
    bindOne(ids::RBTemperatureUnit16, asVariable<temperatureUnit>),
    bindOne(ids::RBNrOfDecimalsUpTo3, asVariable<decimals>),
    // Locking status, locking code, reset codes and counters.
    bindOne(ids::RBStatusLocking, asVariable<statusLocking>),
    bindOne(ids::RBLockingCode, asVariable<lockingCodeVariable>),
    bindOne(ids::RBResetCode, asVariable<resetCode>),
    bindOne(ids::RBResetCode_999, asVariable<resetCodeEntry>),
    bindOne(ids::RBOpHourCounter_h, asVariable<operationHours>),
    bindOne(ids::RBUpTimeStr, asVariable<upTime>),
    bindOne(ids::RBClearErrorList, asVariable<clearErrorList>),
    // Electronics cards 1-8.
    bindFamily(kCards, kCardName, asVariable<cardName>),
    bindFamily(kCards, kCardSerialNo, asVariable<cardSerialNumber>),
    bindFamily(kCards, kCardHardwareVersion, asVariable<cardHardwareVersion>),
    bindFamily(kCards, kCardHardwareRevision, asVariable<cardHardwareRevision>),
    // Block counts.
    bindOne(ids::RBSyncGSMModem, asVariable<syncGsmModem>),
    bindFamily(block_count::family, block_count::count, asVariable<blockCount>),
    bindFamily(block_count::family, block_count::local, asVariable<localBlockCount>),
    bindFamily(block_count::family, block_count::diagnostic, asVariable<diagnosticBlockCount>),
    // Device flags and device tag.
    bindEvery(ids::RBVAStandard, ids::RBVARTCAvailable, 1, asVariable<deviceFlag>),
    bindOne(ids::RBDeviceTag23, asVariable<deviceTag23>),
});
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kRevisionNumberLabels, asVariable<revisionNumber>),
                                     bindEachRow(kStartUpByteDefaults, asVariable<startUpByte>),
                                     bindEachRow(kOrderCodes23, asVariable<orderCode23>));

}  // namespace

// Validity, conditions and valid at all times alike, is bound in device_block_validity.cpp.
const AreaBindings kDeviceBlock{"items::device::kDeviceBlock", kCalculators, {}, {}};

// RBLockingCode, and its diagnostic twin RBLockingCode_DIAGNOSTIC with the same attributes. Its
// range is the one the module's settings hold for the codes that stand for its values.
void lockingCodeVariable(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|code|de|Code|es|código|it|codice|nl|code|fr|Code"_t)
        .classes({11})
        .unsignedType(2, true)
        .defaultValue(settings::deviceUnlockCode())
        .displayFormat("5u")
        .editFormat("5u")
        .minimum(settings::kLockingCodeMinimum)
        .maximum(settings::kLockingCodeMaximum)
        .postEditActions({ids::post_edit_RBLockingCode});
}

}  // namespace items::device
