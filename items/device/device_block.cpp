// The device block's variables: identification, versions, counters, locking, units, block counts
// and the display, synchronisation and sensor block standard parameters.
//
// Two groups with two forms:
// - IDs 7358-7520: constant variables that all set their steps in one order (no label: the empty
//   text before the classes; a label: after the classes; then help, handling, unit, type, own
//   formats, range, enumerators, text default). Each is a row of `Shape`, filled by one function;
//   templates and block instances share their row. The four copy selections add an enumerator
//   list chosen by the current value of their list selector.
// - IDs 8078-8096 and 8117-8193: variables whose step order is their own (label first or handling
//   first), written as short functions; the electronics cards and the block counts are families.
#include <array>
#include <span>

#include "frame/settings.h"
#include "items/areas.h"
#include "items/device/locking_code.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"

namespace items::device {
namespace {

// RBStatusLocking, the device's locking status: 4 is "service unlock", 5 "debug unlocked".
using locking::kStatusLocking;

// ------------------------------------------------------------------------------------------------
// Texts shared by several items.

constexpr const char* kResetLabel = "|en|reset|de|Rücksetzen|es|borrar|it|reset|nl|reset|fr|Remise à zéro"_t;
constexpr const char* kResetHelp =
    "|en|for reset code\u00A0see manual|de|Zur Codeeingabe\u00A0siehe Betriebsanl.|es|código de borrado\u00A0ver manual"
    "|it|per codice reset\u00A0vedi manuale|nl|voor resetcode\u00A0zie handboek|fr|pour code r.à.z.\u00A0voir mise en serv."_t;
constexpr const char* kOrderCodeLabel =
    "|en|order code|de|Gerätebezeich.|es|codigo pedido|it|codice d'ordine|nl|bestelcode|fr|Code de commande"_t;

// ================================================================================================
// IDs 7358-7520: constant variables in one step order.

enum TypeCode : std::int32_t { Float = 0, Unsigned = 3, Enumerated = 4, Text = 7 };

struct Enumerator {
    std::int32_t value;
    const char* description;
};

// One variable's attributes. Steps left unset are left out.
struct Shape {
    const char* label = nullptr;  // nullptr: no label (the empty text once, before the classes)
    const char* help = nullptr;
    bool class9 = false;  // class 9 before 14 (read-only values); every variable has 14
    bool writable = false;
    const char* unit = nullptr;
    TypeCode type = Unsigned;
    std::int32_t size = 0;  // none for floating point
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
    for (const Enumerator& e : s.enumerators) v.enumerator(e.value, e.description);
    if (s.textDefault != nullptr) v.defaultValue(s.textDefault);
}

template <const Shape& S>
void constant(VariableForm& v) {
    fill(v, S);
}

// --- Identity, key locking and software versions ------------------------------------------------

constexpr Shape kOrderCode{.label = "order code|de|Gerätebezeich."_t, .writable = true, .type = Text, .size = 24};
constexpr Shape kDeviceTag{.label = "device marking|de|Gerätebezeichn."_t, .writable = true, .type = Text, .size = 32};

constexpr auto kKeyLockingStates = std::to_array<Enumerator>({{0, "key unlocked"}, {1, "key locked"}});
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

constexpr auto kDownloadModes =
    std::to_array<Enumerator>({{0, "parameter only"}, {1, "param+cust.map"}, {2, "mapping only"}});
constexpr Shape kDownloadMode{
    .label = "", .writable = true, .type = Enumerated, .size = 1, .maxEnumIndex = 2, .enumerators = kDownloadModes};

// Its default comes before its enumerators, so its maximum enumeration index is 0.
constexpr auto kIdentNumberKinds = std::to_array<Enumerator>({{0, "profile"}, {1, "manufacturer"}});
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
constexpr Shape kResetBlock{.label = kResetLabel,
                            .help = "",
                            .writable = true,
                            .size = 2,
                            .hasRange = true,
                            .minimum = 0,
                            .maximum = 65535};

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

constexpr auto kStartValues = std::to_array<Enumerator>({{0, "no|de|nein"}, {1, "yes|de|ja"}});
constexpr Shape kStartCopy{
    .label = "", .writable = true, .type = Enumerated, .size = 1, .maxEnumIndex = 1, .enumerators = kStartValues};

constexpr auto kLevelListSizes =
    std::to_array<Enumerator>({{0, "copy level l 0"}, {1, "copy level l 1"}, {2, "copy level l 2"}});
constexpr auto kSensorListSizes =
    std::to_array<Enumerator>({{0, "copy senso l 0"}, {1, "copy senso l 1"}, {2, "copy senso l 2"}});
constexpr Shape kLevelListSelector{
    .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 2, .enumerators = kLevelListSizes};
constexpr Shape kSensorListSelector{
    .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 2, .enumerators = kSensorListSizes};

// The channels a copy source or destination offers: channel j is the code first + j - 1.
struct ChannelList {
    std::int32_t selector;  // RBLSCopyLevel or RBLSCopySensor
    std::int32_t firstCode;
    std::array<const char*, 10> descriptions;
};

constexpr ChannelList kLevelChannels{7393,
                                     30200,
                                     {
                                         "|en|level 1|de|Füllstand 1|es|nivel 1|it|livello 1|nl|niveau 1|fr|Niveau 1"_t,
                                         "|en|level 2|de|Füllstand 2|es|nivel 2|it|livello 2|nl|niveau 2|fr|Niveau 2"_t,
                                         "|en|level 3|de|Füllstand 3|es|nivel 3|it|livello 3|nl|niveau 3|fr|Niveau 3"_t,
                                         "|en|level 4|de|Füllstand 4|es|nivel 4|it|livello 4|nl|niveau 4|fr|Niveau 4"_t,
                                         "|en|level 5|de|Füllstand 5|es|nivel 5|it|livello 5|nl|niveau 5|fr|Niveau 5"_t,
                                         "|en|level 6|de|Füllstand 6|es|nivel 6|it|livello 6|nl|niveau 6|fr|Niveau 6"_t,
                                         "|en|level 7|de|Füllstand 7|es|nivel 7|it|livello 7|nl|niveau 7|fr|Niveau 7"_t,
                                         "|en|level 8|de|Füllstand 8|es|nivel 8|it|livello 8|nl|niveau 8|fr|Niveau 8"_t,
                                         "|en|level 9|de|Füllstand 9|es|nivel 9|it|livello 9|nl|niveau 9|fr|Niveau 9"_t,
                                         "|en|level 10|de|Füllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10"_t,
                                     }};
constexpr ChannelList kSensorChannels{7394,
                                      30210,
                                      {"sensor 1", "sensor 2", "sensor 3", "sensor 4", "sensor 5", "sensor 6",
                                       "sensor 7", "sensor 8", "sensor 9", "sensor 10"}};

// A copy source or destination: the last channel's code is the maximum enumeration index; the
// selector's current value chooses the list: 0 all ten channels, 1 the first two, 2 the first
// five, any other value (or none) no channel at all.
constexpr Shape kLevelCopyChannel{.label = "", .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 30209};
constexpr Shape kSensorCopyChannel{.label = "", .writable = true, .type = Enumerated, .size = 2, .maxEnumIndex = 30219};

template <const Shape& S, const ChannelList& L>
void copyChannel(VariableForm& v) {
    fill(v, S);
    const CDDCommonVariant& selected = v.value(L.selector);
    const std::int32_t channels = selected == 0 ? 10 : selected == 1 ? 2 : selected == 2 ? 5 : 0;
    for (std::int32_t j = 0; j < channels; ++j) v.enumerator(L.firstCode + j, L.descriptions[static_cast<std::size_t>(j)]);
}

// ================================================================================================
// IDs 8078-8096 and 8117-8193: variables with their own step order.

// The locking states in which some identification values may be written.
bool debugUnlocked(VariableForm& v) { return locking::state(v.value(kStatusLocking)) == 5; }
bool serviceOrDebugUnlocked(VariableForm& v) {
    return locking::state(v.value(kStatusLocking)) == 5 || locking::state(v.value(kStatusLocking)) == 4;
}

// Readable always, writable (write granted first) while `open` holds.
template <bool (*Open)(VariableForm&)>
void handlingWhenUnlocked(VariableForm& v) {
    v.resetHandling();
    if (Open(v))
        v.allow({Write, Read});
    else
        v.allow({Read});
}

// --- Device name, versions, units and decimals ---------------------------------------------------

constexpr std::int32_t kSyncFamilyToHeader = 10209;     // m_syncFamilyToHeader
constexpr std::int32_t kPostEditDistanceUnit = 10214;   // post_edit_RBDistanceUnit16
constexpr std::int32_t kPostEditLockingCode = 10215;    // post_edit_RBLockingCode
constexpr std::int32_t kPostEditResetCode999 = 10140;   // post_edit_RBResetCode_999

constexpr const char* kDeviceNameLabel = "|en|device name";

void deviceName(VariableForm& v) {
    v.label(kDeviceNameLabel).classes({11});
    handlingWhenUnlocked<debugUnlocked>(v);
    v.stringType(16).defaultValue("ECHOVANT S TLX40");
}

void deviceFamily(VariableForm& v) {
    v.label("|en|device family|de|Geräte Familie|es|familia instrum.|it|famiglia strum.|nl|instrumentfamily"
            "|fr|Fam. d'appareils"_t)
        .classes({11});
    handlingWhenUnlocked<serviceOrDebugUnlocked>(v);
    v.stringType(16).defaultValue("TLX40").postEditActions({kSyncFamilyToHeader}).postReadActions({kSyncFamilyToHeader});
}

void deviceNameLocal(VariableForm& v) {
    v.label(kDeviceNameLabel).classes({12}).handling({Read}).stringType(16).defaultValue("TLX40");
}

void serialNumber(VariableForm& v) {
    v.label("|en|serial no.|de|Serien-Nr.|es|nº de serie|it|numero di serie|nl|serienummer|fr|N° de série"_t)
        .classes({11});
    handlingWhenUnlocked<serviceOrDebugUnlocked>(v);
    v.stringType(16).defaultValue("----------------");
}

void softwareVersion(VariableForm& v) {
    v.label("|en|software version|de|Software Version|es|versión software|it|versione softw.|nl|softwareversie"
            "|fr|version logiciel"_t)
        .classes({11})
        .handling({Read})
        .stringType(16)
        .defaultValue("01.00.xx");
}

void productionDate(VariableForm& v) {
    v.label("|en|date of product.|de|Herstelldatum|es|fecha fabricac.|it|data produzione|nl|productiedatum"
            "|fr|date fabrication"_t)
        .classes({11});
    handlingWhenUnlocked<debugUnlocked>(v);
    v.stringType(10);
}

void deviceRevision(VariableForm& v) {
    v.label("|en|dev. rev.").classes({11});
    handlingWhenUnlocked<debugUnlocked>(v);
    v.unsignedType(2, true).displayFormat("5u").editFormat("5u").minimum(0).maximum(65535);
}

void distanceUnit(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|distance unit|de|Längeneinheit|es|unidades de dist|it|Unità distanza|nl|lengte-eenheid"
               "|fr|Unité longueur"_t)
        .help("|en|unit for calculation\u00A0of distance|de|Einheit zur Berech-\u00A0nung der Distanz"
              "|es|unidad de cálculo\u00A0de distancia|it|unità di calcolo \u00A0della distanza"
              "|nl|eenheid voor\u00A0afstandsberekening|fr|Unité pour calcul\u00A0de distance"_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(1010)
        .enumerator(1010, "m")
        .enumerator(1018, "ft")
        .enumerator(1013, "mm")
        .enumerator(1019, "inch")
        .postEditActions({kPostEditDistanceUnit});
}

void temperatureUnit(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|temperature unit|de|Temperatureinh.|es|unidad temper.|it|unità temp.|nl|temp. eenheid"
               "|fr|Unité de Temp."_t)
        .help("|en|unit of temperature\u00A0measuring|de|Einheit zur Bestim-\u00A0mung der Temperatur"
              "|es|unidad de temper\u00A0medida|it|unità di misura\u00A0temperatura|nl|temperatuur-\u00A0eenheid"
              "|fr|Unité de la mesure\u00A0de température"_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(1001)
        .enumerator(1001, "|en|°C|de|°C|es|°C|it|°C|nl|°C|fr|°C"_t)
        .enumerator(1002, "|en|°F|de|°F|es|°F|it|°F|nl|°F|fr|°F"_t);
}

void decimals(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|no.of decimals|de|Nachkommast.|es|Nº de decimales|it|decimali|nl|aantal decim.|fr|Décimales"_t)
        .classes({11})
        .enumType(1, 0)
        .defaultValue(2)
        .enumerator(0, "x")
        .enumerator(1, "x.x")
        .enumerator(2, "x.xx")
        .enumerator(3, "x.xxx");
}

// --- Locking status, locking code, reset codes and counters ---------------------------------------

// The device's locking states, value 0 first; the module itself sets only 2, 3 and 4.
constexpr auto kLockingStates = std::to_array<const char*>({
    "|en|switch locked|de|HW verriegelt|es|int, bloqueo|it|blocco HW|nl|schak.vergren.|fr|Verrouill. HW",
    "|en|key locked|de|Tasten verrieg|es|tecla bloqueo|it|tasti bloccati|nl|toetsvergrend.|fr|Verrou.touches",
    "|en|code locked|de|Code verrieg.|es|codigo bloqueo|it|cod. bloccato|nl|code vergrend.|fr|Code vérrouil."_t,
    "|en|unlocked|de|entriegelt|es|desbloqueado|it|sbloccato|nl|niet vergrend.|fr|déverrouillé"_t,
    "|en|service unlock|de|Service offen|es|desbl.servicio|it|sblocc.service|nl|Service open|fr|service dever.",
    "|en|debug unlocked|de|debug offen|es|depur desbloq.|it|sblocc.debug|nl|debug open|fr|debug dever.",
    "|en|WHG locked|de|WHG verriegelt|es|WHG bloqueado|it|WHG-bloccato|nl|WHG vergrend.|fr|WHG verrouillé"_t,
    "|en|SIL locked|de|SIL verriegelt|es|SIL bloqueado|it|SIL-bloccato|nl|SIL vergrend.|fr|SIL verrouillé"_t,
    "|en|PM temp locked|de|PM temp. verr.|es|PM Temp. Bloq.|it|PM-bloc.tempor|nl|PM mstr vergr.|fr|PM temp. verr.",
    "|en|PM perm locked|de|PM perm. verr.|es|PM Perm. Bloq.|it|PM-bloc.perman|nl|PM perm.vergr.|fr|PM perm. verr.",
    "|en|SM temp locked|de|SM temp. verr.|es|SM Temp. Bloq.|it|SM-bloc.tempor|nl|SM temp.vergr.|fr|SM temp. verr.",
    "|en|SM perm locked|de|SM perm. verr.|es|SM Perm. Bloq.|it|SM-bloc.perman|nl|SM perm.vergr.|fr|SM perm. verr.",
    "|en|upload active|de|upload aktiv|es|carga activa|it|upload attivo|nl|upload actief|fr|upload actif",
    "|en|downl. Active|de|download aktiv|es|descar. activa|it|download att.|nl|downl. actief|fr|download actif",
    "|en|WHG/SIL lock.|de|WHG/SIL verr.|es|WHG/SIL aseg.|it|WHG/SIL blocc.|nl|WHG/SIL vergr.|fr|WHG/SIL verr.",
});

void statusLocking(VariableForm& v) {
    v.label("|en|status|de|Status|es|Estado|it|Status|nl|status|fr|Statut")
        .classes({9})
        .handling({Read})
        .enumType(1, 0)
        .defaultValue(3);
    for (std::size_t value = 0; value < kLockingStates.size(); ++value)
        v.enumerator(static_cast<std::int32_t>(value), kLockingStates[value]);
}


// The reset code as the device holds it (class 11) or as the module's own entry field (class 12),
// which is reset to 0 and passes its value on after an edit.
template <std::int32_t Class>
void resetCode(VariableForm& v) {
    v.handling({Read, Write})
        .label(kResetLabel)
        .help(kResetHelp)
        .classes({Class})
        .unsignedType(2, true)
        .displayFormat("5u")
        .editFormat("5u")
        .minimum(0)
        .maximum(65535);
}
void resetCodeEntry(VariableForm& v) {
    resetCode<12>(v);
    v.defaultValue(0).postEditActions({kPostEditResetCode999});
}

void operationHours(VariableForm& v) {
    v.label("|en|operation hours|de|Betriebsstunden|es|horas funcionam.|it|ore funzionam.|nl|bedrijfsuren"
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

// A read-only revision number of two bytes shown with five digits.
template <const char* const& Label>
void revisionNumber(VariableForm& v) {
    v.label(Label).classes({11}).handling({Read}).unsignedType(2, false).displayFormat("5u");
}
constexpr const char* kBuildNumberLabel = "|en|build number";
constexpr const char* kDdVersionLabel = "|en|DD version|de|DD Version|es|versión DD|it|versione DD|nl|DD-versie"
                                        "|fr|version DD"_t;

// --- Electronics cards 1-8 ---------------------------------------------------------------------------

// Card k's name, serial number, hardware version and hardware revision: IDs 8117 + 4(k - 1) on.
constexpr std::int32_t kFirstCard = 8117;
constexpr std::int32_t kCards = 8;
constexpr std::int32_t kCardStride = 4;
constexpr std::int32_t kLastCard = kFirstCard + kCardStride * (kCards - 1);

constexpr std::int32_t cardOf(std::int32_t id) { return (id - kFirstCard) / kCardStride + 1; }

// "|en|card" + the card's digit + the member's suffix, for cards 1-8.
template <std::size_t N>
constexpr auto cardLabels(const char (&suffix)[N]) {
    constexpr char head[] = "|en|card";
    std::array<std::array<char, sizeof head + N>, kCards> labels{};
    for (std::int32_t card = 1; card <= kCards; ++card) {
        auto& label = labels[static_cast<std::size_t>(card - 1)];
        std::size_t at = 0;
        for (std::size_t i = 0; head[i] != '\0'; ++i) label[at++] = head[i];
        label[at++] = static_cast<char>('0' + card);
        for (std::size_t i = 0; suffix[i] != '\0'; ++i) label[at++] = suffix[i];
    }
    return labels;
}

constexpr auto kCardNameLabels = cardLabels(" name");
constexpr auto kCardSerialLabels = cardLabels(" serial no");
constexpr auto kCardHardwareVersionLabels = cardLabels(" hwversion");
constexpr auto kCardHardwareRevisionLabels = cardLabels(" hwrev");

const char* cardLabel(const auto& labels, std::int32_t id) { return labels[static_cast<std::size_t>(cardOf(id) - 1)].data(); }

void cardName(VariableForm& v) {
    v.label(cardLabel(kCardNameLabels, v.id())).classes({11}).handling({Read}).stringType(23);
}
void cardSerialNumber(VariableForm& v) {
    v.label(cardLabel(kCardSerialLabels, v.id())).classes({11}).handling({Read}).stringType(16);
}
void cardHardware(VariableForm& v, const char* label) {
    v.label(label).classes({11}).handling({Read}).unsignedType(1, false).displayFormat("3u");
}
void cardHardwareVersion(VariableForm& v) { cardHardware(v, cardLabel(kCardHardwareVersionLabels, v.id())); }
void cardHardwareRevision(VariableForm& v) { cardHardware(v, cardLabel(kCardHardwareRevisionLabels, v.id())); }

// --- Start-up flags and block counts -----------------------------------------------------------------

// A read-only byte without label, shown with three digits.
template <std::int32_t Default>
void startUpByte(VariableForm& v) {
    v.emptyLabel().classes({11}).handling({Read}).unsignedType(1, false).defaultValue(Default).displayFormat("3u");
}

void syncGsmModem(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|modem sync")
        .classes({11})
        .enumType(1, 1)
        .enumerator(0, "|en|off")
        .enumerator(1, "|en|on");
}

// Each block kind has three variables from 8151 + 3(row): the count the device reports, the
// module's local twin (class 12, writable) and the diagnostic twin a separate command reads.
constexpr std::int32_t kFirstCount = 8151;
constexpr std::int32_t kCountStride = 3;
constexpr std::int32_t kLocalOffset = 1;
constexpr std::int32_t kDiagnosticOffset = 2;
constexpr std::int32_t kNoAction = 0;

struct BlockKind {
    const char* label;
    std::int32_t countClass;  // of the count and the diagnostic twin
    std::int32_t countDefault;
    std::int32_t localDefault;
    std::int32_t diagnosticDefault;
    std::int32_t countPostRead;       // post_read_RBActualNumberOf<XX>Blocks
    std::int32_t localPostEdit;       // post_edit_RBActualNumberOf<XX>Blocks_LOCAL, or none
    std::int32_t diagnosticPostRead;  // the count's post-read method, or none
    bool threeDigits;                 // own display format "3u"
};

// label, class, defaults (count / local / diagnostic), actions, "3u"
constexpr auto kBlockKinds = std::to_array<BlockKind>({
    {"Number of US blocks", 11, 10, 10, 1, 10173, 10185, kNoAction, true},  // 8151
    {"Number of CO blocks", 11, 0, 0, 1, 10172, 10184, kNoAction, true},    // 8154
    {"Number of LE blocks", 11, 10, 10, 1, 10175, 10187, kNoAction, true},  // 8157
    {"Number of DY blocks", 11, 1, 1, 1, 10176, kNoAction, kNoAction, true},  // 8160
    {"Number of AI blocks", 14, 20, 20, 20, 10171, 10183, kNoAction, false},  // 8163: class 14, "%u" stays
    {"Number of XT blocks", 11, 0, 0, 0, 10178, kNoAction, 10178, true},      // 8166
    {"Number of BI blocks", 11, 0, 0, 0, 10177, kNoAction, 10177, true},      // 8169
    {"Number of SY blocks", 11, 1, 1, 1, 10174, 10186, kNoAction, true},      // 8172
    {"Number of SV blocks", 11, 0, 0, 0, 10179, kNoAction, kNoAction, true},  // 8175
    {"Number of AV blocks", 11, 0, 0, 0, 10180, kNoAction, kNoAction, true},  // 8178
    {"Number of SX blocks", 11, 0, 0, 0, 10181, kNoAction, kNoAction, true},  // 8181
    {"Number of AX blocks", 11, 0, 0, 0, 10182, kNoAction, kNoAction, true},  // 8184
});
constexpr std::int32_t kLastCount = kFirstCount + kCountStride * static_cast<std::int32_t>(kBlockKinds.size() - 1);

const BlockKind& blockKindOf(std::int32_t id) {
    return kBlockKinds[static_cast<std::size_t>((id - kFirstCount) / kCountStride)];
}

void blockCountType(VariableForm& v, const BlockKind& kind, std::int32_t defaultValue) {
    v.unsignedType(1, false).defaultValue(defaultValue);
    if (kind.threeDigits) v.displayFormat("3u");
}

void blockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v.id());
    v.label(kind.label).classes({kind.countClass}).handling({Read});
    blockCountType(v, kind, kind.countDefault);
    v.postReadActions({kind.countPostRead});
}

void localBlockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v.id());
    v.label(kind.label).classes({12}).handling({Read, Write});
    blockCountType(v, kind, kind.localDefault);
    if (kind.localPostEdit != kNoAction) v.postEditActions({kind.localPostEdit});
}

void diagnosticBlockCount(VariableForm& v) {
    const BlockKind& kind = blockKindOf(v.id());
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
        .label("|en|device marking|de|Gerätebezeichn.|es|marcado instrum.|it|marcatura disp.|nl|instrument tag"
               "|fr|Désignation"_t)
        .classes({11})
        .stringType(23)
        .defaultValue("-----------------------");
}

// The order code as the device holds it (class 11) and the module's own copy (class 12).
template <std::int32_t Class, const char* const& Default>
void orderCode23(VariableForm& v) {
    v.label(kOrderCodeLabel).classes({Class});
    handlingWhenUnlocked<serviceOrDebugUnlocked>(v);
    v.stringType(23).defaultValue(Default);
}
constexpr const char* kDeviceOrderCode = "TLX40-Q47BDD62B";
constexpr const char* kLocalOrderCode = "TLX40-*****A***";

// ================================================================================================
// Bindings.

template <VariableSteps Steps>
constexpr Binding<AttributeCalculator> one(std::int32_t id) {
    return bindOne<AttributeCalculator>(id, &variableCalculator<Steps>);
}
template <VariableSteps Steps>
constexpr Binding<AttributeCalculator> every(std::int32_t first, std::int32_t last, std::int32_t step = 1) {
    return bindEvery<AttributeCalculator>(first, last, step, &variableCalculator<Steps>);
}
// A display or synchronisation block parameter: the template and its instance _1 next to it.
template <const Shape& S>
constexpr Binding<AttributeCalculator> templateAndInstance(std::int32_t templateId) {
    return every<constant<S>>(templateId, templateId + 1);
}
// A sensor block parameter: the template, then the instances of sensor blocks 1-10.
constexpr std::int32_t kSensorBlocks = 10;
template <const Shape& S>
constexpr Binding<AttributeCalculator> sensorBlockInstances(std::int32_t templateId) {
    return every<constant<S>>(templateId + 1, templateId + kSensorBlocks);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    // Identity, key locking and software versions.
    one<constant<kOrderCode>>(7358),                                  // RBOrderCode
    one<constant<kDeviceTag>>(7359),                                  // RBDeviceTag
    one<constant<kKeyLockingStatus>>(7360),                           // RBKeyLockingStatus
    one<constant<kWordValue>>(7361),                                  // RBGlobalStRev
    every<constant<kVersionNumber>>(7368, 7369),                      // RBMajorSWVersion, RBMinorSWVersion
    one<constant<kWritableVersionText>>(7370),                        // RBAddSWVersion
    one<constant<kEmptyLabelVersionText>>(7371),                      // RBuCSWVersion
    every<constant<kByteValue>>(7372, 7374),                          // RBuCMain/Major/MinorSWVersion
    one<constant<kVersionText>>(7375),                                // RBuCAddSWVersion
    one<constant<kEmptyLabelVersionText>>(7376),                      // RBDSPSWVersion
    every<constant<kWordValue>>(7377, 7379),                          // RBDSPMain/Major/MinorSWVersion
    one<constant<kVersionText>>(7380),                                // RBDSPAddSWVersion
    one<constant<kEmptyLabelVersionText>>(7381),                      // RBDisplaySWVersion
    every<constant<kByteValue>>(7382, 7384),                          // RBDisplayMain/Major/MinorSWVersion
    one<constant<kVersionText>>(7385),                                // RBDisplayAddSWVersion
    // Copy selections.
    every<copyChannel<kLevelCopyChannel, kLevelChannels>>(7362, 7363),     // RBCopyLevelSrc, RBCopyLevelDest
    one<constant<kStartCopy>>(7364),                                       // RBStartCopyLevel
    every<copyChannel<kSensorCopyChannel, kSensorChannels>>(7365, 7366),   // RBCopySensorSrc, RBCopySensorDest
    one<constant<kStartCopy>>(7367),                                       // RBStartCopySensor
    one<constant<kLevelListSelector>>(7393),                               // RBLSCopyLevel
    one<constant<kSensorListSelector>>(7394),                              // RBLSCopySensor
    // Counters, block maxima, VA values, HART and bus identity.
    every<constant<kLongValue>>(7386, 7387),                          // RBOpHoursCounter_sec, RBUpTime_sec
    every<constant<kWritableByte>>(7388, 7392),                       // RBMaxNumberOf{US,SY,LE,DY,AI}Blocks
    every<constant<kWritableWord>>(7395, 7396),                       // RBVAOpModeLevel, RBVARTCNotAvailable
    one<constant<kByteValue>>(7397),                                  // RBChannel
    one<constant<kWordValue>>(7398),                                  // RBNrNVQueueEntry
    one<constant<kWritableByte>>(7399),                               // RBHARTDeviceType
    one<constant<kHartUniversalRevision>>(7400),                      // RBHARTUniversalRevision
    one<constant<kWritableByte>>(7401),                               // RBHARTFlags
    every<constant<kHartText>>(7402, 7403),                           // RBHARTDeviceID, RBHARTTranducerSerialNum
    one<constant<kWritableByte>>(7404),                               // RBHARTPrivLableDistribut
    one<constant<kHartText>>(7405),                                   // RBHARTFinalAssemblyNumber
    one<constant<kWritableByte>>(7406),                               // RBHARTManufacturerIDCode
    one<constant<kDownloadMode>>(7407),                               // RBDownloadMode
    one<constant<kBusAddress>>(7408),                                 // RBDeviceBusAddress
    one<constant<kProfileRevisionText>>(7409),                        // RBPAProfileRevision
    one<constant<kWordValueClass9>>(7410),                            // RBIdentNumber
    one<constant<kIdentNumberSelector>>(7411),                        // RBIdentNumberSelector
    // Display block (template, instance 1).
    templateAndInstance<kBlockText>(7412),                            // DYBlockTag
    templateAndInstance<kWordValue>(7414),                            // DYProfile
    templateAndInstance<kWordValue>(7416),                            // DYProfileRevision
    templateAndInstance<kWordValue>(7418),                            // DYStRev
    templateAndInstance<kBlockText>(7420),                            // DYTagDesc
    templateAndInstance<kByteValueClass9>(7422),                      // DYKeyboardState
    templateAndInstance<kResetBlock>(7424),                           // DYResetBlock
    // Synchronisation block (template, instance 1).
    templateAndInstance<kBlockText>(7426),                            // SYBlockTag
    templateAndInstance<kWordValue>(7428),                            // SYProfile
    templateAndInstance<kWordValue>(7430),                            // SYProfileRevision
    templateAndInstance<kWordValue>(7432),                            // SYStRev
    templateAndInstance<kBlockText>(7434),                            // SYTagDesc
    templateAndInstance<kWritableByte>(7436),                         // SYTarget
    templateAndInstance<kByteValue>(7438),                            // SYActual
    templateAndInstance<kResetBlock>(7440),                           // SYResetBlock
    templateAndInstance<kByteValue>(7442),                            // SYChannel
    // Sensor blocks (template, instances 1-10).
    one<constant<kBlockText>>(7444),                                  // USBlockTag
    sensorBlockInstances<kBlockText>(7444),
    one<constant<kWordValue>>(7455),                                  // USProfile
    sensorBlockInstances<kWordValue>(7455),
    one<constant<kWordValue>>(7466),                                  // USProfileRevision
    sensorBlockInstances<kWordValue>(7466),
    one<constant<kSimulationStatus>>(7477),                           // USSimDistanceStatus
    sensorBlockInstances<kSimulationStatus>(7477),
    one<constant<kReferenceAmplitudeTemplate>>(7488),                 // RefDistanceAmplitude_dB
    sensorBlockInstances<kReferenceAmplitude>(7488),
    one<constant<kRelativeReferenceAmplitudeTemplate>>(7499),         // RefDistanceRelAmplitude_dB
    sensorBlockInstances<kRelativeReferenceAmplitude>(7499),
    one<constant<kReferenceDistanceFoundTemplate>>(7510),             // RefDistanceFound_mm
    sensorBlockInstances<kReferenceDistanceFound>(7510),

    // Device name, versions, units and decimals.
    one<deviceName>(8078),                                            // RBDeviceName
    one<deviceFamily>(8079),                                          // RBDeviceFamily
    one<deviceNameLocal>(8080),                                       // RBDeviceName_LOCAL
    one<serialNumber>(8081),                                          // RBSerienNr
    one<softwareVersion>(8082),                                       // RBSWVersion
    one<productionDate>(8083),                                        // RBProductionData
    one<deviceRevision>(8084),                                        // RBDeviceRevision
    one<distanceUnit>(8085),                                          // RBDistanceUnit16
    one<temperatureUnit>(8086),                                       // RBTemperatureUnit16
    one<decimals>(8087),                                              // RBNrOfDecimalsUpTo3
    // Locking status, locking code, reset codes and counters.
    one<statusLocking>(8088),                                         // RBStatusLocking
    one<lockingCodeVariable>(8089),                                           // RBLockingCode
    one<resetCode<11>>(8090),                                         // RBResetCode
    one<resetCodeEntry>(8091),                                        // RBResetCode_999
    one<operationHours>(8092),                                        // RBOpHourCounter_h
    one<upTime>(8093),                                                // RBUpTimeStr
    one<clearErrorList>(8094),                                        // RBClearErrorList
    one<revisionNumber<kBuildNumberLabel>>(8095),                     // RBBuildNumber
    one<revisionNumber<kDdVersionLabel>>(8096),                       // RBDD_REV
    // Electronics cards 1-8.
    every<cardName>(kFirstCard, kLastCard, kCardStride),              // RBCard<k>Name
    every<cardSerialNumber>(kFirstCard + 1, kLastCard + 1, kCardStride),      // RBCard<k>SerialNo
    every<cardHardwareVersion>(kFirstCard + 2, kLastCard + 2, kCardStride),   // RBCard<k>HardwareVersion
    every<cardHardwareRevision>(kFirstCard + 3, kLastCard + 3, kCardStride),  // RBCard<k>HardwareRevision
    // Start-up flags and block counts.
    one<startUpByte<255>>(8149),                                      // RBDeviceStartUpFlags
    one<syncGsmModem>(8150),                                          // RBSyncGSMModem
    every<blockCount>(kFirstCount, kLastCount, kCountStride),         // RBActualNumberOf<XX>Blocks
    every<localBlockCount>(kFirstCount + kLocalOffset, kLastCount + kLocalOffset, kCountStride),
    every<diagnosticBlockCount>(kFirstCount + kDiagnosticOffset, kLastCount + kDiagnosticOffset, kCountStride),
    one<startUpByte<1>>(8193),                                        // RBActualNumberOfHOBlocks
    // Device flags, device tag and order code.
    every<deviceFlag>(8187, 8189),                                    // RBVAStandard, RBVAService, RBVARTCAvailable
    one<deviceTag23>(8190),                                           // RBDeviceTag23
    one<orderCode23<11, kDeviceOrderCode>>(8191),                     // RBOrderCode23
    one<orderCode23<12, kLocalOrderCode>>(8192),                      // RBOrderCode23_LOCAL
});

}  // namespace

const AreaBindings kDeviceBlock{kCalculators, {}, {}};

// RBLockingCode, and its diagnostic twin RBLockingCode_DIAGNOSTIC with the same attributes.
void lockingCodeVariable(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|code|de|Code|es|código|it|codice|nl|code|fr|Code"_t)
        .classes({11})
        .unsignedType(2, true)
        .defaultValue(settings::deviceUnlockCode())
        .displayFormat("5u")
        .editFormat("5u")
        .minimum(0)
        .maximum(65535)
        .postEditActions({kPostEditLockingCode});
}

}  // namespace items::device
