// The twenty error-list variables: current errors 1-10 (RBActualError1-10) and last errors 1-10
// (RBLastError1-10), in ID order. Each is a read-only two-byte enumeration of the device error
// codes; the members differ in nothing but their label, which names the list and the member's
// number.
#include <array>
#include <cstddef>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/device/error_codes.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

using text::ComposedText;

constexpr std::int32_t kMembers = 10;  // per list
static_assert(ids::RBLastError1 == ids::RBActualError1 + kMembers &&
                  ids::RBLastError10 == ids::RBLastError1 + kMembers - 1,
              "the last errors follow the current errors");

// Six languages; '#' stands for the member's number. The French current-error label has no blank
// before the number.
constexpr const char* kCurrentErrorLabel =
    "|en|actual error #|de|Akt. Fehler #|es|error actual #|it|errore atttivo #|nl|actuele fout #|fr|Erreur actu.#";
constexpr const char* kLastErrorLabel =
    "|en|last error #|de|Letzt. Fehler #|es|ultimo error #|it|ultimo errore #|nl|laatste fout #|fr|Dern. erreur #";

using Label = ComposedText<128>;

// The labels of the twenty variables in ID order.
constexpr auto kLabels = [] {
    std::array<Label, 2 * kMembers> labels{};
    for (std::int32_t k = 1; k <= kMembers; ++k) {
        labels[static_cast<std::size_t>(k - 1)].append(kCurrentErrorLabel, k);
        labels[static_cast<std::size_t>(kMembers + k - 1)].append(kLastErrorLabel, k);
    }
    // RBActualError10 has no blank before the number in its Italian section either.
    labels[kMembers - 1] = Label{}.append(
        "|en|actual error 10|de|Akt. Fehler 10|es|error actual 10|it|errore atttivo10|nl|actuele fout 10|fr|Erreur "
        "actu.10");
    return labels;
}();

// Read-only; the default 0 is the code of the last enumerator, "SYSTEM OK".
void errorListVariable(VariableForm& v) {
    v.label(kLabels[static_cast<std::size_t>(v.instance() - 1)].c_str()).classes({9}).handling({Read});
    v.enumType(2, 0).defaultValue(0);
    enumerators(v, kDeviceErrorCodes);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(ids::RBActualError1, ids::RBLastError10, 1, asVariable<errorListVariable>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::RBActualError1, ids::RBLastError10),
});

}  // namespace

// No validity functions: the twenty variables are valid at all times.
const AreaBindings kErrorLists{"items::device::kErrorLists", kCalculators, kAlwaysValid, {}};

}  // namespace items::device
