// The profile view of the device: the profile menus and the thirteen standard parameters of the
// profile physical block. Every parameter has a label, a help text and class 14; the six the user
// may set are writable only while the device is unlocked.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "frame/device_constants.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/profile/table_forms.h"
#include "items/texts/block_modes.h"
#include "items/texts/block_parameters.h"

namespace items::device {
namespace {

namespace analog_input_block = families::analog_input_block;

// --- Menus ------------------------------------------------------------------------------------

// MenuProfile: the identification tab before the output tab, although the latter has the lower ID.
constexpr auto kProfileEntries =
    std::to_array<EntryRow>({{.id = ids::profile_Tab_s_ident}, {.id = ids::profile_Tab_Output}});
// The first two rows are menus themselves, with their own rows in kMenus below; the other four are
// parameters bound in kSingleBindings. The three entry lists for identification split the thirteen
// parameters between them, 4 here, 2 in kOpunitEntries and 7 in kDeviceEntries, with no parameter
// listed twice. A new parameter therefore needs a row in one of these lists to appear under this
// tab, besides its binding.
constexpr auto kIdentEntries = std::to_array<EntryRow>({
    {.id = ids::profile_Tab_s_ident_opunit},
    {.id = ids::profile_Tab_s_ident_device},
    {.id = ids::profile_phys_target_mode},
    {.id = ids::profile_phys_actual_mode},
    {.id = ids::profile_phys_write_locking},
    {.id = ids::profile_phys_factory_reset},
});
// Both entries are free texts of type stringType(32) that the user may set; the string parameters
// in kDeviceEntries are 16 long and read-only.
constexpr auto kOpunitEntries =
    std::to_array<EntryRow>({{.id = ids::profile_phys_tag_desc}, {.id = ids::profile_phys_descriptor}});
// The first six entries are read-only. The identification number closes the list and is the one
// entry here that can be written, under the lock condition its setter applies.
constexpr auto kDeviceEntries = std::to_array<EntryRow>({
    {.id = ids::profile_phys_device_man_id},
    {.id = ids::profile_phys_device_id},
    {.id = ids::profile_phys_device_ser_num},
    {.id = ids::profile_phys_software_rev},
    {.id = ids::profile_phys_hardware_rev},
    {.id = ids::profile_phys_st_rev},
    {.id = ids::profile_phys_ident_number},
});

// The identification tabs set their access before their label; the other two after it.
// clang-format off
constexpr auto kMenus = std::to_array<profile::TableMenu>({
    {.id = ids::MenuProfile,
     .menu = {.label = "Ultrasonic level meter  |de|Ultraschall Füllstandsmeßeinrichtung"_t,
              .place = AccessPlace::AfterLabel,
              .entries = kProfileEntries}},
    {.id = ids::profile_Tab_s_ident,
     .menu = {.access = Offline,
              .label = "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"_t,
              .entries = kIdentEntries}},
    {.id = ids::profile_Tab_s_ident_opunit,
     .menu = {.access = Offline,
              .label = "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa"_t,
              .entries = kOpunitEntries}},
    {.id = ids::profile_Tab_s_ident_device,
     .menu = {.access = Offline,
              .label = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"_t,
              .entries = kDeviceEntries}},
});
// clang-format on

// The output tab: the menu of every analog-input block, block 1 first.
constexpr MenuRow kOutputTab{.label = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
                             .place = AccessPlace::AfterLabel};

// This menu is built by a function instead of a row of kMenus because its entries are computed
// from the block family, whereas a table row points to a fixed entry list. For that reason it has
// its own line in kSingleBindings.
void profileTabOutput(MenuForm& m) {
    // The row passed here carries a label and an access place but no entries; the loop below
    // supplies those.
    m.head(kOutputTab);
    // Block numbers start at 1, so the bound is inclusive: with a count of 2 the loop adds the
    // menus of blocks 1 and 2. Starting at 0 or testing with < would ask for a block 0 or drop the
    // last one. The tab follows the family count, so a change in the number of blocks needs no
    // edit here.
    for (std::int32_t k = 1; k <= analog_input_block::family.count; ++k)
        m.item(analog_input_block::family.id(k, analog_input_block::MenuAI));
}

// --- Enumerators of the block parameters ------------------------------------------------------

constexpr auto kTargetModes = std::to_array<Enumerator>({
    {.value = 0, .description = texts::kRemoteOutput},
    {.value = 8, .description = "AUTO"},
    {.value = 16, .description = "MAN"},
    {.value = 128, .description = texts::kOutOfService},
});
// The mode the block reached offers no remote output.
constexpr std::span<const Enumerator> kActualModes = std::span(kTargetModes).subspan(1);

// The values are the numbers the parameter holds, not positions in the list. identNumber takes 0
// as its default, so the profile-specific row must keep that value for the default to have a text.
constexpr auto kIdentNumbers = std::to_array<Enumerator>({
    {.value = 0,
     .description = "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
                    "|sp|Específico del perfil"_t},
    {.value = 1,
     .description = "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
                    "|it|Specifico del costruttore  |sp|Específico del fabricante"_t},
});

// --- Block parameters -------------------------------------------------------------------------

void stRev(VariableForm& v) {
    // Label and help come from the shared block-parameter texts, so a change of wording there also
    // shows up here.
    v.label(texts::kStaticRevision);
    v.help(texts::kStaticRevisionHelp);
    v.classes({14}).unsignedType(2, false).defaultValue(0);
    // Read stands alone in the list, so the user can see the value but not write it. The seven
    // read-only parameters state this themselves; the six that can be set call lockedHandling
    // instead.
    v.handling({Read});
}

// Differs from descriptor, the other text of length 32, in that no default value is given.
void tagDesc(VariableForm& v) {
    v.label("TAG");
    v.help(texts::kTagDescriptionHelp);
    v.classes({14}).stringType(32);
    // The call takes no argument: the lock condition is kept in the form and shared by the six
    // writable parameters, so none of them can drift from the others. Calling handling with a
    // fixed list here would detach the tag from that condition.
    v.lockedHandling();
}

void targetMode(VariableForm& v) {
    v.label(texts::kTargetMode);
    v.help(texts::kTargetModeHelp);
    // The default 8 is the AUTO row of kTargetModes. If the values of that table change, this
    // default and the one in actualMode must follow.
    v.classes({14}).enumType(1, 0).defaultValue(8);
    // Offers the whole table: 0, 8, 16 and 128.
    enumerators(v, kTargetModes);
    v.lockedHandling();
}

// The mode the block reached: carries class 9 before 14 and offers no remote output.
void actualMode(VariableForm& v) {
    v.label(texts::kActualMode);
    v.help(texts::kActualModeHelp);
    v.classes({9, 14}).enumType(1, 0).defaultValue(8);
    // kActualModes is a view into kTargetModes that skips its first row by position, not by value,
    // leaving 8, 16 and 128. The remote-output row must therefore stay first: a row inserted
    // before it would be dropped in its place, and remote output would be offered here. The
    // default 8 is still among the remaining rows.
    enumerators(v, kActualModes);
    v.handling({Read});
}

void softwareRev(VariableForm& v) {
    // A plain literal without the _t suffix, as with the other pure ASCII texts of this file; the
    // literals that contain accented letters or umlauts carry the suffix.
    v.label("Software Revision  |de|Software-Revision");
    v.help(
        "Software Revision: This revision corresponds to the software or firmware that is   embedded in the Process Device.  |de|Software Revision: Revisionsstand der Software oder Firmware, die im Prozessgerät   vorhanden ist."_t);
    // The revision is a text, so its default is the string "1" and not the number 1. hardwareRev
    // does the same.
    v.classes({14}).stringType(16).defaultValue("1");
    v.handling({Read});
}

void hardwareRev(VariableForm& v) {
    v.label(
        "Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  |sp|Revisión de hardware"_t);
    v.help(
        "Revision that corresponds to the electronics hardware of the Field Device.  |de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes.  |fr|Date de révision de l'électronique de l'appareil de terrain.  |it|Versione della parte elettronica dell'apparecchio di campo.  |sp|Estado de la revisión del sistema electrónico del aparato de campo."_t);
    v.classes({14}).stringType(16).defaultValue("1");
    v.handling({Read});
}

// The maker: its one enumerator comes before the default value.
void deviceManId(VariableForm& v) {
    v.label("Manufacturer  |de|Hersteller");
    v.help(
        "Manufacturer: References a specific manufacturer, which is usually a company   name, that is responsible for the manufacture of this Process Device.  |de|Hersteller: kennzeichnet eindeutig den Hersteller des Prozessgerätes. Üblicherweise   der Name der Firma, die das entsprechende Prozessgerät herstellt."_t);
    v.classes({14}).enumType(2, maker::kManufacturerNumber);
    // The same constant serves as the type's argument, the enumerator and the default, so the
    // default has a matching text whatever number the constant holds. Replacing one of the three
    // with a literal would lose that link.
    v.enumerator(maker::kManufacturerNumber, "Quorvane").defaultValue(maker::kManufacturerNumber);
    v.handling({Read});
}

void deviceId(VariableForm& v) {
    v.label("Product designation  |de|Produktname");
    v.help(
        "Product designation: References the type of Process Device, usually an advertised   model number, that is unique to a single manufacturer.  |de|Produktname: Typ des Prozessgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird."_t);
    // Despite the ID in the item's name, the value is a text of type stringType(16), not a number;
    // the numeric identification is the separate parameter set up in identNumber.
    v.classes({14}).stringType(16).defaultValue("");
    v.handling({Read});
}

void deviceSerNum(VariableForm& v) {
    v.label(
        "Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  |it|Numero di serie dell'apparecchio  |sp|Número de serie del aparato"_t);
    v.help(
        "Uniquely identifies the Field Device. Therefore, this variable cannot  be modified by the Host.  |de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht  vom Anwender verändert werden.  |fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc  pas être modifié par l'utilisateur.  |it|Denomina univocamente l'apparecchio di campo. Questo numero non è  quindi modificabile dall'utente  |sp|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado  por el usuario."_t);
    // No default value is set, unlike for the two revision texts and the product name, which share
    // this type.
    v.classes({14}).stringType(16);
    v.handling({Read});
}

void writeLocking(VariableForm& v) {
    v.label(
        "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  |sp|Cierre de seguridad"_t);
    v.help(
        "Storage location for a password used by the host software to check  if the device parameters are accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient  zur Überprüfung der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel  hôte pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve  per il controllo dei diritti di accesso.  |sp|Posición de memoria para una contraseña destinada al host; sirve  para verificar los derechos de acceso."_t);
    // A plain number without enumerators or a default value, so the form offers no named choices
    // for it. factoryReset is set up in the same way.
    v.classes({14}).unsignedType(2, false);
    v.lockedHandling();
}

void factoryReset(VariableForm& v) {
    v.label(
        "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d fornitura  |sp|Reposición al estado original de suministro"_t);
    v.help(
        "Command for setting device for default value.  |de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen.  |fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine.  |it|Comando per portare l'apparecchio nella sua configurazione di fabbrica.  |sp|Comando para reponer el aparato a la configuración ajustada de fábrica."_t);
    v.classes({14}).unsignedType(2, false);
    // The reset is a parameter that is written, not a method, so this handling is what ties the
    // command to the unlocked state.
    v.lockedHandling();
}

void descriptor(VariableForm& v) {
    v.label("Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |sp|Descripción"_t);
    v.help(
        "Text that is associated with the Field Device. This text can be used  by the user in any way. There is no specific recommended use.  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es  gibt keine Anwendungsempfehlung.  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.  Aucune utilisation n'est conseillée.  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.  Non esistono raccomandazioni al riguardo.  |sp|Texto libre guardado en el aparato de campo. Su uso es libre. No  hay recomendaciones acerca de su empleo."_t);
    // The type matches that of tagDesc, next to which this text stands in the operation-unit menu.
    v.classes({14}).stringType(32).defaultValue("");
    v.lockedHandling();
}

// The label has no German section.
void identNumber(VariableForm& v) {
    v.label(
        "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  |sp|Nº de identificación PROFIBUS"_t);
    v.help(
        "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided  by the PNO. There are profile specific Ident_Numbers. A device may  have a profile specific one and the manufacturer specific one. The  user is able to chose one of both using this parameters.  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,  Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein  Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische  haben.Der Benutzer kann eine davon auswählen.  |fr|Un des numéros d'identification de la PTO doit être affecté à chaque  appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification  spécifiques à un profil. Un appareil peut avoir un numéro spécifique  au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  |it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di  un numero di identificazione assegnatogli dal PTO (Organizzazione  utenti PROFIBUS). Esistono numeri di identificazione specifici per  il profilo. Un dispositivo può essere dotato di un numero specifico  di profilo o di un numero specifico del costruttore. L'utente puó  scegliere tra i due  |sp|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de  identificación asignado por la PNO. Existen códigos específicos del  perfil. Un aparato puede poseer un código de identificación específico  del perfil o del fabricante. El usuario puede elegir uno de ambos."_t);
    // The default 0 selects the profile-specific row of kIdentNumbers; 1 would select the
    // manufacturer-specific one.
    v.classes({14}).enumType(1, 0).defaultValue(0);
    // Enumerators follow the default value here, as in the two mode parameters; deviceManId has
    // them the other way round.
    enumerators(v, kIdentNumbers);
    v.lockedHandling();
}

// The items bound one by one, then the menus of the menu table, each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::profile_Tab_Output, asMenu<profileTabOutput>),
    bindOne(ids::profile_phys_st_rev, asVariable<stRev>),
    bindOne(ids::profile_phys_tag_desc, asVariable<tagDesc>),
    bindOne(ids::profile_phys_target_mode, asVariable<targetMode>),
    bindOne(ids::profile_phys_actual_mode, asVariable<actualMode>),
    bindOne(ids::profile_phys_software_rev, asVariable<softwareRev>),
    bindOne(ids::profile_phys_hardware_rev, asVariable<hardwareRev>),
    bindOne(ids::profile_phys_device_man_id, asVariable<deviceManId>),
    bindOne(ids::profile_phys_device_id, asVariable<deviceId>),
    bindOne(ids::profile_phys_device_ser_num, asVariable<deviceSerNum>),
    bindOne(ids::profile_phys_write_locking, asVariable<writeLocking>),
    bindOne(ids::profile_phys_factory_reset, asVariable<factoryReset>),
    bindOne(ids::profile_phys_descriptor, asVariable<descriptor>),
    bindOne(ids::profile_phys_ident_number, asVariable<identNumber>),
});
// Joins the 14 single bindings with one binding for each of the 4 rows of kMenus, 18 in all: 5
// menus and 13 parameters. A menu added to kMenus is bound without further edits, while a new
// parameter or a computed menu needs its own line in kSingleBindings. An item should appear in one
// of the two sources, not both.
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kMenus, asMenu<profile::tableMenuAt>));

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::MenuProfile, ids::profile_phys_ident_number),
});

}  // namespace

// Stands outside the unnamed namespace because other code refers to it by name, while the tables
// it is built from stay local to this source. A const object at namespace scope has internal
// linkage unless an earlier declaration says extern, so the declaration must be visible before
// this line. The area supplies both calculators and validity, whereas kIdentityValidity leaves the
// calculator place empty. Validity is given as an ID range, so a new item numbered outside that
// range needs an entry of its own.
const AreaBindings kProfile{"items::device::kProfile", kCalculators, kAlwaysValid, {}};

}  // namespace items::device
