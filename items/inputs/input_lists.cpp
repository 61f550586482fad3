// The dynamic instance array, the sensor input-list collections and the summing and averaging input
// enables.
//
// variable_array_DynamicInstanz_L maps an input-source code to the input-list collection of a
// sensor channel: code 0 (no sensor), the distance code of sensor n and the debug code of sensor n.
// Each collection names eleven variables of its sensor channel under fixed keys; other areas reach a
// level channel's sensor through the element of its selected input and a member's key. The enables
// switch input j of a summing or averaging block on or off. All answers are constant: the host is
// asked nothing and no current value is read.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/calculation_block.h"
#include "definitions/families/sensor_channel.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/inputs/input_sources.h"

namespace items::inputs {
namespace {

namespace sensor_channel = families::sensor_channel;
namespace calculation_block = families::calculation_block;

// --- The sensor input-list collections --------------------------------------------------------

// The collections of sensors 1-10 and of their debug inputs, one ID apart.
constexpr Family kSensorLists = families::sensor_input_lists::family;
constexpr Family kDebugLists = families::sensor_input_debug_lists::family;

// A member of a list: its key and the sensor channel's member it names.
struct ListMember {
    const char* key = "";
    std::int32_t offset = 0;
};

constexpr ListMember kListMembers[] = {
    {.key = "POS24", .offset = sensor_channel::USSensorDetectionMode},
    {.key = "POS25", .offset = sensor_channel::USIdentifiedSensorType},
    {.key = "POS26", .offset = sensor_channel::USTankShapeWithOpenLevel},
    {.key = "POS27", .offset = sensor_channel::USMediumProperty},
    {.key = "POS28", .offset = sensor_channel::USProcessCondLiquidSolid},
    {.key = "POS30", .offset = sensor_channel::USCheckDistance},
    {.key = "POS31", .offset = sensor_channel::USMapRecordDistance_mm},
    {.key = "POS32", .offset = sensor_channel::USRecordMapToDo_LOCAL},
    {.key = "POS33", .offset = sensor_channel::USActivateClearMap},
    {.key = "POS39", .offset = sensor_channel::USSensorValue_mm},
    {.key = "POS83", .offset = sensor_channel::BlockDistanceReadonly_mm},
};

// The list of sensor channel k, its instance. The no-sensor collection lists those of channel 1,
// like the sensor 1 collection; a debug collection those of its sensor, like the plain one.
void sensorInputList(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    for (const ListMember& m : kListMembers) c.member(m.key, sensor_channel::family.id(c.instance(), m.offset));
}

// --- The dynamic instance array ---------------------------------------------------------------

// 518 characters: English, German, French, Italian, Spanish; the triple blanks and the two blanks
// before each marker belong to the text, as does the final blank.
constexpr const char* kInstanceArrayHelp =
    "Digital measurement that changes with respect to time without user   intervention.  "
    "|de|Digitaler Meßwert, der ohne Zutun des Bedieners zeitweise seinen   Wert ändern kann.  "
    "|fr|Valeur de mesure numérique qui peut changer dans le temps sans intervention   de l'utilisateur.  "
    "|it|Variabile apparecchio di campo. Valore di misura digitale che può   variare il proprio valore in "
    "funzione del tempo senza l'intervento   dell'utente.  "
    "|es|Valor digital medido que se altera temporalmente sin la intervención   del usuario. "_t;

// No sensor first, then the ten sensors, then their ten debug inputs (not in ascending code order).
void dynamicInstanceArray(ItemArrayForm& a) {
    a.emptyLabel().help(kInstanceArrayHelp).newElementSet();
    a.element(kNoSourceCode, ids::var_collection_SensorInputList0_no_sensor);
    for (std::int32_t n = 1; n <= sensor_channel::family.count; ++n) a.element(distanceCode(n), kSensorLists.id(n));
    for (std::int32_t n = 1; n <= sensor_channel::family.count; ++n) a.element(debugCode(n), kDebugLists.id(n));
}

// --- Input enables of the summing and averaging blocks ---------------------------------------

// Input j is level channel j; three blanks also before 10.
constexpr auto kInputLabels = text::numbered<10, 16>("Level   #");

// The one-byte no/yes switch of input j, its instance in its block's enables; help, handling and
// default are left as they were.
void inputEnable(VariableForm& v) {
    v.classes({14}).label(kInputLabels[static_cast<std::size_t>(v.instance() - 1)].c_str());
    v.enumType(1, 1).enumerator(0, "no").enumerator(1, "yes");
}

constexpr std::size_t enabledBlocks() {
    std::size_t count = 0;
    for (const calculation_block::Blocks& kind : calculation_block::kKinds)
        count += static_cast<std::size_t>(kind.blocks.count);
    return count;
}

// The array, the lists, then the enables of every block of every kind, each block's as a family of
// its inputs.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, 4 + enabledBlocks()> all{};
    std::size_t at = 0;
    all[at++] = bindOne(ids::variable_array_DynamicInstanz_L, asItemArray<dynamicInstanceArray>);
    all[at++] = bindOne(ids::var_collection_SensorInputList0_no_sensor, asCollection<sensorInputList>);
    all[at++] = bindFamily(kSensorLists, 0, asCollection<sensorInputList>);
    all[at++] = bindFamily(kDebugLists, 0, asCollection<sensorInputList>);
    for (const calculation_block::Blocks& kind : calculation_block::kKinds)
        for (std::int32_t n = 1; n <= kind.blocks.count; ++n)
            all[at++] = bindFamily(kind.enables(n), 0, asVariable<inputEnable>);
    return all;
}();

}  // namespace

const AreaBindings kInputLists{"items::inputs::kInputLists", kCalculators, {}, {}};

}  // namespace items::inputs
