// The reference host's device-description model, kept in memory.
//
// It keeps its own copy of every item, transfer list and dependency set the module gives it,
// answers current values that a caller sets (a variable never set answers int 0), and answers
// block, object, member and array-element queries from the items it holds, asking the module for
// an item's attributes the first time it needs them, as a real host would.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/module_interfaces.h"
#include "host/call_log.h"

class ReferenceModel final : public DDModel {
public:
    explicit ReferenceModel(HostCallLog& log) : log_(log) {
        // Room for a whole device description, so the build does not rehash.
        items_.reserve(kExpectedItems);
        ids_.reserve(kExpectedItems);
        received_.reserve(kExpectedItems);
    }

    // The module whose calculators answer attribute questions about the model's items.
    void attachModule(IAttributeCalculation* module) { module_ = module; }

    // --- DDModel -----------------------------------------------------------------------------
    void addObject(CDDObject* item) override;
    void putRequestItems(CDDTransactionRef* command, CDDDefinitionSet* request) override;
    void putReplyItems(CDDTransactionRef* command, CDDDefinitionSet* reply) override;
    void putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) override;
    CDDBlock* getBlock(Context context, CDDDefinition* block) override;
    CDDObject* getObject(Context context, CDDDefinition* item) override;
    CDDObject* getMember(Context context, CDDObject* collection, CStrPP name) override;
    CDDObject* getArrayElement(Context context, CDDDefinition* itemArray, std::int32_t index) override;
    CDDObject* dereference(Context context, CDDObject* element) override;
    CDDCommonVariant* getValue(Context context, CDDDefinition* variable) override;

    // --- what the host and its users read -------------------------------------------------------
    // The item as the module defined it (no attributes asked), or null.
    const CDDObject* item(std::int32_t id) const;
    std::optional<std::int32_t> idOf(const std::string& name) const;
    // IDs in the order the model received the items.
    const std::vector<std::int32_t>& received() const { return received_; }
    std::map<std::int32_t, std::size_t> countsByKind() const;

    struct TransferLists {
        std::optional<std::vector<std::int32_t>> request;
        std::optional<std::vector<std::int32_t>> reply;
    };
    const std::map<std::int32_t, TransferLists>& transferLists() const { return transfers_; }
    // Per variable, in registration order: the unit relations that depend on it.
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>& dependentUnits() const {
        return dependencies_;
    }

    // A fresh copy of the item with its attributes calculated by the module.
    std::unique_ptr<CDDObject> calculated(Context context, std::int32_t id);

    // Current values, by ID.
    // Setting a value forgets the attributes calculated so far, since they may depend on it.
    void setValue(std::int32_t id, const CDDCommonVariant& value) {
        values_[id] = value;
        forgetAttributes();
    }
    CDDCommonVariant value(std::int32_t id) const;
    // Every value set so far, to be put back with restoreValues (which forgets the attributes
    // calculated so far, as setValue does).
    using Values = std::unordered_map<std::int32_t, CDDCommonVariant>;
    const Values& values() const { return values_; }
    void restoreValues(const Values& values) {
        values_ = values;
        forgetAttributes();
    }

    // Which current values a calculation reads: between beginReads and endReads, the IDs of the
    // values the module asks for, directly or through an item whose attributes the model calculated
    // earlier and kept (in the order asked, repeats kept). Calls nest: an outer calculation's reads
    // include those of the calculations within it.
    void beginReads() { reads_.emplace_back(); }
    std::vector<std::int32_t> endReads();

private:
    static constexpr std::size_t kExpectedItems = 16384;

    // The stored item with its attributes, calculated on first need.
    CDDObject* withAttributes(Context context, std::int32_t id);
    static std::string describe(const CDDDefinition& definition);
    void forgetAttributes() {
        withAttributes_.clear();
        withAttributesReads_.clear();
    }
    // Counts the reads in `ids` to the calculation that runs now, if any.
    void noteReads(const std::vector<std::int32_t>& ids) {
        if (!reads_.empty()) reads_.back().insert(reads_.back().end(), ids.begin(), ids.end());
    }

    HostCallLog& log_;
    IAttributeCalculation* module_ = nullptr;
    std::unordered_map<std::int32_t, std::unique_ptr<CDDObject>> items_;
    std::unordered_map<std::int32_t, std::unique_ptr<CDDObject>> withAttributes_;
    // What each kept item's calculation read, and the reads of the calculations running now.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> withAttributesReads_;
    std::vector<std::vector<std::int32_t>> reads_;
    std::unordered_map<std::string, std::int32_t> ids_;
    std::vector<std::int32_t> received_;
    std::map<std::int32_t, TransferLists> transfers_;
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> dependencies_;
    Values values_;
};
