// Readers of a calculated item's final attributes, shared by the item tests: which class codes a
// variable has set, which values its type enumerates, and an object of the class a kind of item has.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"
#include "frame/attribute_calculation.h"

// The class codes set on `variable`, in ascending order.
inline std::vector<std::int32_t> classesSet(const CDDVariable& variable) {
    std::vector<std::int32_t> codes;
    for (std::int32_t code = 0; code < ClassCodeCount; ++code)
        if (variable.getClass()->getClassInfo(code).value_or(false)) codes.push_back(code);
    return codes;
}

// The values of `type`'s enumerators, in the order they were added.
inline std::vector<std::int32_t> enumeratorValues(const CDDType& type) {
    std::vector<std::int32_t> values;
    for (const CDDEnumerator& e : *type.getEnumeratorSet()) values.push_back(*e.getValue());
    return values;
}

// The IDs of `menu`'s entries, in order.
inline std::vector<std::int32_t> entryIds(const CDDMenu& menu) {
    std::vector<std::int32_t> ids;
    for (const CDDMenuItem& entry : *menu.getMenuItems()) ids.push_back(entry.getDefinition()->getID());
    return ids;
}

// The IDs of the definitions in `definitions` (a list or a set), in order.
template <class Definitions>
std::vector<std::int32_t> definitionIds(const Definitions& definitions) {
    std::vector<std::int32_t> ids;
    for (const CDDDefinition& d : definitions) ids.push_back(d.getID());
    return ids;
}

// The names of the definitions in `definitions` (a list or a set), in order.
template <class Definitions>
std::vector<std::string> definitionNames(const Definitions& definitions) {
    std::vector<std::string> names;
    for (const CDDDefinition& d : definitions) names.push_back(d.getName().c_str());
    return names;
}

// The first of `type`'s enumerators with value `value`, or null where none has it.
inline const CDDEnumerator* enumeratorOf(const CDDType& type, std::int32_t value) {
    for (const CDDEnumerator& e : *type.getEnumeratorSet())
        if (*e.getValue() == value) return &e;
    return nullptr;
}

// The value and the description of each of `type`'s enumerators, in the order they were added
// ("<unset>" for a description that was not set).
inline std::vector<std::pair<std::int32_t, std::string>> enumeratorRows(const CDDType& type) {
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (const CDDEnumerator& e : *type.getEnumeratorSet())
        rows.emplace_back(*e.getValue(), e.getDescription() ? e.getDescription()->c_str() : "<unset>");
    return rows;
}

// Whether `type`'s default value is `expected`, of the same kind (none where `expected` is none).
inline ::testing::AssertionResult hasDefault(const CDDType& type, const std::optional<CDDCommonVariant>& expected) {
    const std::optional<CDDCommonVariant>& actual = type.getDefaultValue();
    if (actual.has_value() != expected.has_value())
        return ::testing::AssertionFailure() << (actual ? "a default where none was expected" : "no default");
    if (!expected) return ::testing::AssertionSuccess();
    if (actual->kind() != expected->kind() || !(*actual == *expected))
        return ::testing::AssertionFailure()
               << "default " << om_trace::format(*actual) << ", expected " << om_trace::format(*expected);
    return ::testing::AssertionSuccess();
}

// A new object of the class that items of `kind` have, carrying `definition`.
inline std::unique_ptr<CDDObject> objectOf(catalogue::Kind kind, const CDDDefinition& definition) {
    using catalogue::Kind;
    switch (kind) {
        case Kind::Variable: return std::make_unique<CDDVariable>(definition);
        case Kind::Command: return std::make_unique<CDDCommand>(definition);
        case Kind::Menu: return std::make_unique<CDDMenu>(definition);
        case Kind::Method: return std::make_unique<CDDMethod>(definition);
        case Kind::Refresh: return std::make_unique<CDDRefresh>(definition);
        case Kind::Unit: return std::make_unique<CDDUnit>(definition);
        case Kind::Collection: return std::make_unique<CDDCollection>(definition);
        case Kind::ItemArray: return std::make_unique<CDDItemArray>(definition);
        case Kind::Block: return std::make_unique<CDDBlock>(definition, BlockKindDefault);
    }
    return nullptr;
}
