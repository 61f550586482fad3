// The profile view of the device: the profile menus (IDs 22-26) and the thirteen standard
// parameters of the profile physical block (IDs 28-57). Every parameter has a label, a help text
// and class 14; the six the user may set are writable only while the device is unlocked.
#include <array>

#include "frame/device_constants.h"
#include "items/analog_input/block_family.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// --- Menus ------------------------------------------------------------------------------------

namespace ai = items::analog_input;

// MenuProfile: the identification tab before the output tab, although the latter has the lower ID.
void menuProfile(MenuForm& m) {
    m.label("Ultrasonic level meter  |de|Ultraschall Füllstandsmeßeinrichtung"_t).access(Online);
    m.entries().items({24 /* profile_Tab_s_ident */, 23 /* profile_Tab_Output */});
}

void profileTabOutput(MenuForm& m) {
    m.label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida").access(Online);
    m.entries();
    for (std::int32_t k = 1; k <= ai::kBlockCount; ++k) m.item(ai::inBlock(k, ai::offset::menuAI));  // MenuAI_kk
}

// The identification tabs set their access before their label.
void profileTabIdent(MenuForm& m) {
    m.access(Offline).label("Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"_t);
    m.entries().items({
        25,  // profile_Tab_s_ident_opunit
        26,  // profile_Tab_s_ident_device
        33,  // profile_phys_target_mode
        36,  // profile_phys_actual_mode
        48,  // profile_phys_write_locking
        51,  // profile_phys_factory_reset
    });
}

void profileTabIdentOpunit(MenuForm& m) {
    m.access(Offline).label("Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa"_t);
    m.entries().items({30 /* profile_phys_tag_desc */, 54 /* profile_phys_descriptor */});
}

void profileTabIdentDevice(MenuForm& m) {
    m.access(Offline).label("Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"_t);
    m.entries().items({
        42,  // profile_phys_device_man_id
        44,  // profile_phys_device_id
        46,  // profile_phys_device_ser_num
        38,  // profile_phys_software_rev
        40,  // profile_phys_hardware_rev
        28,  // profile_phys_st_rev
        57,  // profile_phys_ident_number
    });
}

// --- Texts of the block parameters ------------------------------------------------------------

constexpr const char* kAuto = "AUTO";
constexpr const char* kManual = "MAN";
constexpr const char* kOutOfService =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio"_t;

// --- Block parameters -------------------------------------------------------------------------

void stRev(VariableForm& v) {
    v.label("Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  |sp|Revisión estática n°"_t);
    v.help("The revision level of the static data associated with the block.  The Static Revision No. is changed by the device each time data are  written to the static parameter.  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.  Wird nach jeder Parameteränderung inkrementiert.  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée  à chaque modification de paramètre.  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato  dopo ogni modifica dei parametri.  |sp|El nivel de revisión de datos estáticos relacionados con el bloque.  Se incrementa cada vez que se cambian parámetros."_t);
    v.classes({14}).unsignedType(2, false).defaultValue(0);
    v.handling({Read});
}

void tagDesc(VariableForm& v) {
    v.label("TAG");
    v.help("TAG: Text; can be used in any way. A recommended use is as a unique label for a   Process Device in the plant.  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es wird   empfohlen, eine eindeutige Kennzeichnung für das Prozessgerät in der Anlage zu   vergeben."_t);
    v.classes({14}).stringType(32);
    v.lockedHandling();
}

void targetMode(VariableForm& v) {
    v.label("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |sp|Modo de destino");
    v.help("Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  |fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  |sp|Modos de destino: Modo ajustable para el bloque."_t);
    v.classes({14}).enumType(1, 0).defaultValue(8);
    v.enumerator(0, "Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie déportée  |it|Uscita remota  |sp|Salida remota"_t)
        .enumerator(8, kAuto)
        .enumerator(16, kManual)
        .enumerator(128, kOutOfService);
    v.lockedHandling();
}

// The mode the block reached: carries class 9 before 14 and offers no remote output.
void actualMode(VariableForm& v) {
    v.label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |sp|Modo actual");
    v.help("The actual mode attribute reflects the mode of operation it is able  to achieve. Comparison of the actual with the target indicates whether  the target was achieved. The actual mode is set by the block.  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden  kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob  der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  |fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.  La comparaison entre le mode actuel et le mode cible indique si le  mode cible a été atteint. Le mode actuel est activé par le bloc.  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra  modo attuale e modo di destinazione indica se il modo di destinazione  è stato raggiunto. Il modo attuale viene impostato dal gruppo.  |sp|El modo actual indica el modo de operación que se puede alcanzar.  La comparación del modo actual con el modo de destino indica si ha  sido alcanzado el modo de destino. El modo actual lo establece el bloque."_t);
    v.classes({9, 14}).enumType(1, 0).defaultValue(8);
    v.enumerator(8, kAuto).enumerator(16, kManual).enumerator(128, kOutOfService);
    v.handling({Read});
}

void softwareRev(VariableForm& v) {
    v.label("Software Revision  |de|Software-Revision");
    v.help("Software Revision: This revision corresponds to the software or firmware that is   embedded in the Process Device.  |de|Software Revision: Revisionsstand der Software oder Firmware, die im Prozessgerät   vorhanden ist."_t);
    v.classes({14}).stringType(16).defaultValue("1");
    v.handling({Read});
}

void hardwareRev(VariableForm& v) {
    v.label("Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  |sp|Revisión de hardware"_t);
    v.help("Revision that corresponds to the electronics hardware of the Field Device.  |de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes.  |fr|Date de révision de l'électronique de l'appareil de terrain.  |it|Versione della parte elettronica dell'apparecchio di campo.  |sp|Estado de la revisión del sistema electrónico del aparato de campo."_t);
    v.classes({14}).stringType(16).defaultValue("1");
    v.handling({Read});
}

// The maker: its one enumerator comes before the default value.
void deviceManId(VariableForm& v) {
    v.label("Manufacturer  |de|Hersteller");
    v.help("Manufacturer: References a specific manufacturer, which is usually a company   name, that is responsible for the manufacture of this Process Device.  |de|Hersteller: kennzeichnet eindeutig den Hersteller des Prozessgerätes. Üblicherweise   der Name der Firma, die das entsprechende Prozessgerät herstellt."_t);
    v.classes({14}).enumType(2, maker::kManufacturerNumber);
    v.enumerator(maker::kManufacturerNumber, "Quorvane").defaultValue(maker::kManufacturerNumber);
    v.handling({Read});
}

void deviceId(VariableForm& v) {
    v.label("Product designation  |de|Produktname");
    v.help("Product designation: References the type of Process Device, usually an advertised   model number, that is unique to a single manufacturer.  |de|Produktname: Typ des Prozessgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird."_t);
    v.classes({14}).stringType(16).defaultValue("");
    v.handling({Read});
}

void deviceSerNum(VariableForm& v) {
    v.label("Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  |it|Numero di serie dell'apparecchio  |sp|Número de serie del aparato"_t);
    v.help("Uniquely identifies the Field Device. Therefore, this variable cannot  be modified by the Host.  |de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht  vom Anwender verändert werden.  |fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc  pas être modifié par l'utilisateur.  |it|Denomina univocamente l'apparecchio di campo. Questo numero non è  quindi modificabile dall'utente  |sp|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado  por el usuario."_t);
    v.classes({14}).stringType(16);
    v.handling({Read});
}

void writeLocking(VariableForm& v) {
    v.label("Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  |sp|Cierre de seguridad"_t);
    v.help("Storage location for a password used by the host software to check  if the device parameters are accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient  zur Überprüfung der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel  hôte pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve  per il controllo dei diritti di accesso.  |sp|Posición de memoria para una contraseña destinada al host; sirve  para verificar los derechos de acceso."_t);
    v.classes({14}).unsignedType(2, false);
    v.lockedHandling();
}

void factoryReset(VariableForm& v) {
    v.label("Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d fornitura  |sp|Reposición al estado original de suministro"_t);
    v.help("Command for setting device for default value.  |de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen.  |fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine.  |it|Comando per portare l'apparecchio nella sua configurazione di fabbrica.  |sp|Comando para reponer el aparato a la configuración ajustada de fábrica."_t);
    v.classes({14}).unsignedType(2, false);
    v.lockedHandling();
}

void descriptor(VariableForm& v) {
    v.label("Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |sp|Descripción"_t);
    v.help("Text that is associated with the Field Device. This text can be used  by the user in any way. There is no specific recommended use.  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es  gibt keine Anwendungsempfehlung.  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.  Aucune utilisation n'est conseillée.  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.  Non esistono raccomandazioni al riguardo.  |sp|Texto libre guardado en el aparato de campo. Su uso es libre. No  hay recomendaciones acerca de su empleo."_t);
    v.classes({14}).stringType(32).defaultValue("");
    v.lockedHandling();
}

// The label has no German section.
void identNumber(VariableForm& v) {
    v.label("PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  |sp|Nº de identificación PROFIBUS"_t);
    v.help("Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided  by the PNO. There are profile specific Ident_Numbers. A device may  have a profile specific one and the manufacturer specific one. The  user is able to chose one of both using this parameters.  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,  Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein  Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische  haben.Der Benutzer kann eine davon auswählen.  |fr|Un des numéros d'identification de la PTO doit être affecté à chaque  appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification  spécifiques à un profil. Un appareil peut avoir un numéro spécifique  au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  |it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di  un numero di identificazione assegnatogli dal PTO (Organizzazione  utenti PROFIBUS). Esistono numeri di identificazione specifici per  il profilo. Un dispositivo può essere dotato di un numero specifico  di profilo o di un numero specifico del costruttore. L'utente puó  scegliere tra i due  |sp|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de  identificación asignado por la PNO. Existen códigos específicos del  perfil. Un aparato puede poseer un código de identificación específico  del perfil o del fabricante. El usuario puede elegir uno de ambos."_t);
    v.classes({14}).enumType(1, 0).defaultValue(0);
    v.enumerator(0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  |sp|Específico del perfil"_t)
        .enumerator(1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  |it|Specifico del costruttore  |sp|Específico del fabricante"_t);
    v.lockedHandling();
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(22, &menuCalculator<menuProfile>),
    bindOne<AttributeCalculator>(23, &menuCalculator<profileTabOutput>),
    bindOne<AttributeCalculator>(24, &menuCalculator<profileTabIdent>),
    bindOne<AttributeCalculator>(25, &menuCalculator<profileTabIdentOpunit>),
    bindOne<AttributeCalculator>(26, &menuCalculator<profileTabIdentDevice>),
    bindOne<AttributeCalculator>(28, &variableCalculator<stRev>),
    bindOne<AttributeCalculator>(30, &variableCalculator<tagDesc>),
    bindOne<AttributeCalculator>(33, &variableCalculator<targetMode>),
    bindOne<AttributeCalculator>(36, &variableCalculator<actualMode>),
    bindOne<AttributeCalculator>(38, &variableCalculator<softwareRev>),
    bindOne<AttributeCalculator>(40, &variableCalculator<hardwareRev>),
    bindOne<AttributeCalculator>(42, &variableCalculator<deviceManId>),
    bindOne<AttributeCalculator>(44, &variableCalculator<deviceId>),
    bindOne<AttributeCalculator>(46, &variableCalculator<deviceSerNum>),
    bindOne<AttributeCalculator>(48, &variableCalculator<writeLocking>),
    bindOne<AttributeCalculator>(51, &variableCalculator<factoryReset>),
    bindOne<AttributeCalculator>(54, &variableCalculator<descriptor>),
    bindOne<AttributeCalculator>(57, &variableCalculator<identNumber>),
});

}  // namespace

const AreaBindings kProfile{kCalculators, {}, {}};

}  // namespace items::device
