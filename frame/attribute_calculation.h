// The module's working object and the interface the host holds it by.
//
// The host creates an AttributeCalculation through GetAttributeCalculation, gives it its
// CalculationHost through init, lets it define every item through defineItems, and then asks it,
// any number of times and in any order, for attributes, validity and method runs. The object
// holds the host pointer and two tables indexed by definition ID: the calculator of every item
// (with the item's kind, so the dispatch checks the host's object with the same read) and the
// definition of every item the build made.
//
// A question the module cannot answer safely is refused without a call on anything it did not
// obtain: no item object, an item without a definition, no host, an object whose class does not
// fit the kind of its definition ID, a question before a build has made every definition, or a
// host that gives no model while the question runs. Attributes then return the item (no further
// change; null for no item), validity answers false and executeMethod -1; a wrong kind is
// reported where the frame reports one.
//
// While a question or a build runs, the host may call back into the object (from any call the
// module makes on the host, its model, its reporter or a method runtime) and ask questions of its
// own, but not change what the running question uses. Every call that changes the host, the item
// model or the built state is refused then: init with any argument (null, the host it has or
// another; init also refills the dispatch table), detachHost, defineItems and defineItem; the other
// operations only read the object or change the objects handed to them. A refused call changes
// nothing and returns normally: init, detachHost and defineItem return void, which has no failure
// to give, and none of the four throws, since an exception would unwind through the host's callback
// into the question waiting on it. The refusal shows in the question or build in progress instead,
// which ends as if the host had given no model: a question makes no further call on the host (its
// next model, runtime or reporter call throws MissingModel instead) and answers as for a question
// it cannot answer (attributes: the item, not marked available; validity false; executeMethod -1);
// a build hands no further item to the model, finishes the transfer lists and unit relations if it
// is registering them, and throws MissingModel to the host. Deleting the object is the one change
// it cannot refuse: a host deletes it only while nothing runs.
//
// Requests read the object and change nothing but the atomic count of questions running and the
// refusal mark, so several threads may ask one built object at once; init, detachHost, defineItems
// and defineItem change it and are not made while another thread asks.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "definitions/catalogue.h"
#include "frame/host_interfaces.h"
#include "frame/host_model.h"
#include "frame/module_interfaces.h"

class AttributeCalculation;

// Where an item stands in the binding that serves it: its instance, the member number of its
// family (1 for the binding's first ID, 2 for first + step, ...), and the row of the area's table
// that the binding names (null where the function reads none; frame/bindings.h types it).
struct Place {
    std::int32_t instance = 1;
    const void* row = nullptr;
};

// Per-item operations. Each receives the object, the request context, the host's item object, the
// item's definition ID (which the dispatch has already read) and its place in its binding, so that
// one function serves a whole family of items or a whole table of rows.
using AttributeCalculator = CDDObject* (*)(AttributeCalculation& self, Context context, CDDObject* item,
                                           std::int32_t id, Place place);
using ValidityFunction = bool (*)(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id,
                                  Place place);
using MethodEntry = std::int32_t (*)(AttributeCalculation& self, Context context, CDDObject* method,
                                     std::int32_t argument, bool continueOnError, std::int32_t id, Place place);

class AttributeCalculation final : public IAttributeCalculation {
public:
    AttributeCalculation();
    ~AttributeCalculation() override;
    AttributeCalculation(const AttributeCalculation&) = delete;
    AttributeCalculation& operator=(const AttributeCalculation&) = delete;

    // init, detachHost, defineItems and defineItem are refused while a question or a build runs
    // (see above).
    void init(CalculationHost* host) override;
    bool isReady() override { return true; }
    void detachHost() override;
    void defineItems() override;

    // The one attribute operation behind the 18 slots.
    CDDObject* calculateAttributes(Context context, CDDObject* item);
    bool calculateMenuValidity(Context context, CDDObject* item) override;
    bool calculateMethodValidity(Context context, CDDObject* item) override;
    std::int32_t executeMethod(Context context, CDDObject* method, std::int32_t argument,
                               bool continueOnError) override;
    bool calculateVariableValidity(Context context, CDDObject* item) override;

#define ATTRIBUTE_SLOT(n) \
    CDDObject* calculateAttributes##n(Context c, CDDObject* i) override { return calculateAttributes(c, i); }
    ATTRIBUTE_SLOT(5)
    ATTRIBUTE_SLOT(6)
    ATTRIBUTE_SLOT(7)
    ATTRIBUTE_SLOT(8)
    ATTRIBUTE_SLOT(9)
    ATTRIBUTE_SLOT(10)
    ATTRIBUTE_SLOT(11)
    ATTRIBUTE_SLOT(12)
    ATTRIBUTE_SLOT(13)
    ATTRIBUTE_SLOT(15)
    ATTRIBUTE_SLOT(18)
    ATTRIBUTE_SLOT(19)
    ATTRIBUTE_SLOT(20)
    ATTRIBUTE_SLOT(21)
    ATTRIBUTE_SLOT(22)
    ATTRIBUTE_SLOT(24)
    ATTRIBUTE_SLOT(25)
    ATTRIBUTE_SLOT(26)
#undef ATTRIBUTE_SLOT

    // --- what the item functions and the build use --------------------------------------------
    CalculationHost* host() const { return host_; }
    // The model is asked anew for every use and never stored; never null (MissingModel instead,
    // also once a call of the host back into the object was refused).
    DDModel* model() const;
    // Throws MissingModel once a call of the host back into the object was refused while the
    // question runs, so that the question makes no further host call; for the calls on the host
    // that do not go through model().
    void endIfRefused() const {
        if (hostFailed()) throw MissingModel();
    }
    // The definition of item `id` made by the build (null before defineItems).
    CDDDefinition* definition(std::int32_t id) const { return DefinitionTable[id]; }
    AttributeCalculator calculator(std::int32_t id) const { return CalculatorTable[id].calculator; }

    // Shared calculator utilities.
    static void resetVariableClasses(CDDVariableClass* classes);
    static void resetMethodClasses(CDDMethodClass* classes);
    static void resetHandling(CDDVariable* variable);
    void addMenuItem(CDDMenu* menu, std::int32_t id, std::int32_t qualifier) const;

    // The build's define step for one item, outside a build: refused while a question or build
    // runs (see above).
    void defineItem(std::int32_t id);

private:
    // The calculator of an item, its place in the binding that serves it and the kind its object
    // must be of.
    struct CalculatorEntry {
        AttributeCalculator calculator = nullptr;
        Place place{};
        catalogue::Kind kind = catalogue::Kind::Variable;
    };

    // Counts a question or build as running for its lifetime; the last one to end forgets a
    // refused call.
    class Running {
    public:
        explicit Running(AttributeCalculation& self);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        AttributeCalculation& self_;
    };

    void fillCalculatorTable();
    // The build itself: every item defined, then the transfer lists and unit dependencies.
    void buildItems();
    // True once a build has made the definition of every item; a definition is replaced, never
    // removed, so this stays true. Set when a build ends, only read by requests.
    bool everyItemDefined() const { return everyItemDefined_; }
    void noteEveryItemDefined();
    // True (and the running question marked as failed) when a question or build is running.
    bool refuseWhileRunning();
    bool hostFailed() const { return hostFailed_.load(); }
    // The build's define step: the definition goes into DefinitionTable (replacing and freeing
    // one made before), a new item object of the kind goes to the model and is deleted after.
    void define(std::int32_t id);
    void storeDefinition(const catalogue::Entry& entry);
    void defineVariable(const catalogue::Entry& entry);
    bool dispatchValidity(Context context, CDDObject* item, catalogue::Kind kind, const char* message);
    void reportIllegal(const char* message, const CDDObject* item) const;
    void report(const CStrPP& line) const;

    CalculationHost* host_ = nullptr;
    std::array<CalculatorEntry, catalogue::kTableSize> CalculatorTable{};
    std::array<CDDDefinition*, catalogue::kTableSize> DefinitionTable{};
    bool everyItemDefined_ = false;
    // Questions and builds in progress, and whether one of them met a refused call.
    std::atomic<int> running_{0};
    std::atomic<bool> hostFailed_{false};
};
