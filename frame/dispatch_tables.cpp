/*
 * Turns the areas' bindings into three tables indexed by item ID and, separately, checks those
 * bindings. The lookups at the end read tables that expand() fills from moduleParts() at the first
 * call and that then stay unchanged. expand() tests nothing itself, so it relies on bindings that
 * pass bindingFaults(). The checks work on the areas handed to them and never touch the tables:
 * checkRole() records which area owns each ID, and reportUnbound() reads that record to find the
 * gaps.
 */
#include "frame/dispatch_tables.h"

#include <array>
#include <type_traits>
#include <utility>

#include "definitions/command_table.h"
#include "frame/module_parts.h"

namespace dispatch {
namespace {

// A pointer to one of the three spans in AreaBindings, so that expand() and checkRole() are
// written once and told which role to read.
template <class Function>
using Role = std::span<const Binding<Function>> AreaBindings::*;

// Writes every area's bindings of one role into a table; a later binding of an ID takes its
// place (the build makes sure that only an explicit replacement within an area does so).
template <class Function>
DispatchTable<Function> expand(Role<Function> role) {
    // IDs that no binding reaches keep this empty entry; calculator() tests for its null function.
    DispatchTable<Function> table{};
    for (const AreaBindings* area : moduleParts().areas)
        for (const Binding<Function>& binding : area->*role)
            forEachBound(binding, [&](std::int32_t id, Place place) {
                table[static_cast<std::size_t>(id)] = {binding.function, place};
            });
    return table;
}

// Expanded once, the first time a module object is initialised.
const DispatchTable<AttributeCalculator>& calculators() {
    static const DispatchTable<AttributeCalculator> table = expand(&AreaBindings::calculators);
    return table;
}

const DispatchTable<ValidityFunction>& validityFunctions() {
    static const DispatchTable<ValidityFunction> table = expand(&AreaBindings::validity);
    return table;
}

const DispatchTable<MethodEntry>& methodEntries() {
    static const DispatchTable<MethodEntry> table = expand(&AreaBindings::methods);
    return table;
}

std::string describe(const char* role, const AreaBindings& area, std::int32_t first, std::int32_t last,
                     std::int32_t step) {
    return std::string(role) + " binding " + std::to_string(first) + ".." + std::to_string(last) + " step " +
           std::to_string(step) + " of area " + area.name;
}

std::string itemText(std::int32_t id) { return std::to_string(id) + " (" + catalogue::item(id).name + ")"; }

constexpr std::size_t kUnbound = static_cast<std::size_t>(-1);

// For every ID, the index of the area that binds it in one role (kUnbound where none does).
using Owners = std::array<std::size_t, catalogue::kTableSize>;

// A validity binding without a function is one of kValidAtAllTimes: it covers only the items of
// its kinds among its IDs.
template <class Function>
bool coversOnlyItsKinds(const Binding<Function>& b) {
    return std::is_same_v<Function, ValidityFunction> && b.function == nullptr;
}

// Walks the areas in the given order and gives each ID to the first area that claims it. Faults
// are appended to `problems`, at most one line of each sort per binding, with a count and the
// first item concerned.
template <class Function>
Owners checkRole(const char* role, std::span<const AreaBindings* const> areas, Role<Function> member,
                 std::vector<std::string>& problems) {
    Owners owner;
    owner.fill(kUnbound);
    for (std::size_t area = 0; area < areas.size(); ++area) {
        for (const Binding<Function>& b : areas[area]->*member) {
            const std::string where = describe(role, *areas[area], b.first, b.last, b.step);
            // Must come before the walk below: a step of 0 or less would keep the loop from
            // ending, and catalogue::item() is asked only about IDs between two checked ends.
            if (b.step <= 0 || b.first > b.last || !catalogue::isItemId(b.first) || !catalogue::isItemId(b.last)) {
                problems.push_back(where + ": not a range of item IDs");
                continue;
            }
            if (b.function == nullptr && !coversOnlyItsKinds(b)) problems.push_back(where + ": no function");
            if (b.kinds == 0) problems.push_back(where + ": its form declares no kind of item");
            bool replacedSomething = false;
            std::int32_t wrongKinds = 0, bound = 0;
            std::string firstWrongKind, firstBound;
            // `last` is a bound and need not be hit: 10..15 step 2 visits 10, 12 and 14.
            for (std::int32_t id = b.first; id <= b.last; id += b.step) {
                const auto at = static_cast<std::size_t>(id);
                const bool ofItsKinds = (b.kinds & kindSet(catalogue::item(id).kind)) != 0;
                // Items of other kinds are passed over without being claimed, so another binding
                // may still own them.
                if (!ofItsKinds && coversOnlyItsKinds(b)) continue;
                // A form that declares no kinds was reported above; without the first test each of
                // its items would be counted here as well.
                if (b.kinds != 0 && !ofItsKinds && wrongKinds++ == 0) firstWrongKind = itemText(id);
                // The owner never changes once set. If area 0 holds 100..104 and area 1 then binds
                // 103..106 step 1, IDs 103 and 104 count as bound twice, the message names 103 and
                // area 0, and area 1 gets 105 and 106. `replaces` helps only against an earlier
                // binding of the same area.
                if (owner[at] == kUnbound) {
                    owner[at] = area;
                } else if (b.replaces && owner[at] == area) {
                    replacedSomething = true;
                } else if (bound++ == 0) {
                    firstBound = itemText(id) + " is already bound by area " + areas[owner[at]]->name;
                }
            }
            if (wrongKinds != 0)
                problems.push_back(where + ": " + std::to_string(wrongKinds) +
                                   " item(s) not of a kind its form serves, first " + firstWrongKind);
            if (bound != 0)
                problems.push_back(where + ": " + std::to_string(bound) + " item(s) bound twice, first " + firstBound);
            // One replaced ID is enough; the rest of the range may be new.
            if (b.replaces && !replacedSomething) problems.push_back(where + ": replaces nothing");
        }
    }
    return owner;
}

// One line for each item of the kinds `needed` that no area binds in the role.
void reportUnbound(const char* missing, const Owners& owner, KindSet needed, bool commandsHaveTheirForm,
                   std::vector<std::string>& problems) {
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const catalogue::Kind kind = catalogue::item(id).kind;
        if ((needed & kindSet(kind)) == 0 || owner[static_cast<std::size_t>(id)] != kUnbound) continue;
        // Matches the fallback in calculator(): a command held by the command table needs no
        // binding of its own.
        if (commandsHaveTheirForm && kind == catalogue::Kind::Command && commands::entry(id).isCommand()) continue;
        problems.push_back(itemText(id) + " has no " + missing);
    }
}

constexpr KindSet kEveryKind = ~KindSet{0};

}  // namespace

// An area's own binding wins over the shared command form, which comes with an empty place. The ID
// must be a valid table index; nothing here checks it.
Bound<AttributeCalculator> calculator(std::int32_t id) {
    const Bound<AttributeCalculator>& bound = calculators()[static_cast<std::size_t>(id)];
    if (bound.function != nullptr) return bound;
    return {commands::entry(id).isCommand() ? moduleParts().commandCalculator : nullptr, Place{}};
}

Bound<ValidityFunction> validityFunction(std::int32_t id) { return validityFunctions()[static_cast<std::size_t>(id)]; }

Bound<MethodEntry> methodEntry(std::int32_t id) { return methodEntries()[static_cast<std::size_t>(id)]; }

// Only the messages matter here, so the owners that checkRole() returns are dropped.
std::vector<std::string> bindingFaults(std::span<const AreaBindings* const> areas) {
    std::vector<std::string> problems;
    checkRole("attribute", areas, &AreaBindings::calculators, problems);
    checkRole("validity", areas, &AreaBindings::validity, problems);
    checkRole("method", areas, &AreaBindings::methods, problems);
    return problems;
}

std::vector<std::string> unboundItems(std::span<const AreaBindings* const> areas) {
    // `faults` is filled and thrown away, because bindingFaults() reports the same lines;
    // bindingProblems() would otherwise show them twice.
    std::vector<std::string> faults, problems;
    reportUnbound("attribute calculator", checkRole("attribute", areas, &AreaBindings::calculators, faults), kEveryKind,
                  true, problems);
    reportUnbound("validity binding", checkRole("validity", areas, &AreaBindings::validity, faults),
                  kValidAtAllTimes.kinds, false, problems);
    reportUnbound("method entry", checkRole("method", areas, &AreaBindings::methods, faults),
                  kindSet(catalogue::Kind::Method), false, problems);
    return problems;
}

std::vector<std::string> bindingProblems(std::span<const AreaBindings* const> areas) {
    std::vector<std::string> problems = bindingFaults(areas);
    for (std::string& line : unboundItems(areas)) problems.push_back(std::move(line));
    return problems;
}

}  // namespace dispatch
