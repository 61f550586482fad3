#include "frame/attribute_calculation.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "frame/dispatch_tables.h"
#include "frame/utilities.h"

AttributeCalculation::AttributeCalculation() = default;

AttributeCalculation::~AttributeCalculation() {
    // The definitions the build made are the object's; the host is never touched.
    for (CDDDefinition*& definition : DefinitionTable) {
        delete definition;
        definition = nullptr;
    }
    host_ = nullptr;
}

void AttributeCalculation::init(CalculationHost* host) {
    // The running question goes on with its host and its calculators; it ends at its next host
    // call. init has no result, so the refusal returns as a completed init would.
    if (refuseWhileRunning()) return;
    host_ = host;
    fillCalculatorTable();
}

void AttributeCalculation::fillCalculatorTable() {
    // Entries 1..11412; entry 0 stays empty.
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const dispatch::Bound<AttributeCalculator> bound = dispatch::calculator(id);
        CalculatorTable[id] = {bound.function, bound.place, catalogue::item(id).kind};
    }
}

// --- the build and what may not happen while a question runs ---------------------------------

AttributeCalculation::Running::Running(AttributeCalculation& self) : self_(self) { ++self_.running_; }

AttributeCalculation::Running::~Running() {
    if (--self_.running_ == 0) self_.hostFailed_ = false;
}

bool AttributeCalculation::refuseWhileRunning() {
    if (running_ == 0) return false;
    hostFailed_ = true;
    return true;
}

DDModel* AttributeCalculation::model() const {
    endIfRefused();
    DDModel& model = modelOf(*host_);
    endIfRefused();  // refused from inside getModel
    return &model;
}

void AttributeCalculation::detachHost() {
    // The running question goes on with the host; it ends at its next model call.
    if (refuseWhileRunning()) return;
    host_ = nullptr;
}

void AttributeCalculation::defineItems() {
    // A second build now would free the definitions the running question has handed out.
    if (refuseWhileRunning()) return;
    const Running running(*this);
    try {
        buildItems();
    } catch (...) {
        noteEveryItemDefined();  // the definitions made before the failure stay
        throw;
    }
    noteEveryItemDefined();
    if (hostFailed()) throw MissingModel();  // refused after the build's last model call
}

void AttributeCalculation::defineItem(std::int32_t id) {
    // Replacing a definition now would free the one the running question or build holds.
    if (refuseWhileRunning()) return;
    define(id);
}

void AttributeCalculation::noteEveryItemDefined() {
    if (!everyItemDefined_)
        everyItemDefined_ = std::all_of(DefinitionTable.begin() + catalogue::kFirstId, DefinitionTable.end(),
                                        [](const CDDDefinition* definition) { return definition != nullptr; });
}

namespace {

// True when `object` is of class T. The exact class costs one comparison of type information; a
// class derived from T (a host's own item class) is found by the cast, which only objects of
// another class than T reach.
template <class T>
bool isA(const CDDObject& object) {
    return typeid(object) == typeid(T) || dynamic_cast<const T*>(&object) != nullptr;
}

// True when `object` is of the class that items of `kind` have, the class the item's form
// casts it to.
bool fitsKind(const CDDObject& object, catalogue::Kind kind) {
    using catalogue::Kind;
    switch (kind) {
        case Kind::Variable: return isA<CDDVariable>(object);
        case Kind::Command: return isA<CDDCommand>(object);
        case Kind::Menu: return isA<CDDMenu>(object);
        case Kind::Method: return isA<CDDMethod>(object);
        case Kind::Refresh: return isA<CDDRefresh>(object);
        case Kind::Unit: return isA<CDDUnit>(object);
        case Kind::Collection: return isA<CDDCollection>(object);
        case Kind::ItemArray: return isA<CDDItemArray>(object);
        case Kind::Block: return isA<CDDBlock>(object);
    }
    return false;
}

}  // namespace

// --- attribute dispatch ------------------------------------------------------------------------

CDDObject* AttributeCalculation::calculateAttributes(Context context, CDDObject* item) {
    // No item, an item without a definition, a negative ID, ID 0, an ID beyond the last item, a
    // missing host, an item whose calculator is not part of the module, an object of another class
    // than its ID's kind, a module not built yet: the item goes back unchanged.
    if (item == nullptr) return nullptr;
    const CDDDefinition* definition = item->getcDefinition();
    if (definition == nullptr) return item;
    const std::int32_t id = definition->getID();
    if (!catalogue::isItemId(id) || host_ == nullptr) return item;
    const CalculatorEntry& entry = CalculatorTable[id];
    if (entry.calculator == nullptr || !fitsKind(*item, entry.kind) || !everyItemDefined()) return item;
    const Running running(*this);
    try {
        CDDObject* const calculated = entry.calculator(*this, context, item, id, entry.place);
        if (!hostFailed()) return calculated;
        // A call was refused after the calculator's last model call: not complete after all.
        if (item->isAttributesAvailable()) item->putAttributesAvailable(false);
    } catch (const MissingModel&) {
        // as far as the calculator came; not marked available
    }
    return item;
}

// --- validity and method dispatch --------------------------------------------------------------

namespace {

constexpr const char* kVariableValidityText = "illegal object ID (calculate Variable validity) for object ";
constexpr const char* kMenuValidityText = "illegal object ID (calculate Menu validity) for object ";
constexpr const char* kMethodValidityText = "illegal object ID (calculate Method validity) for object ";
constexpr const char* kReportPrefix = ":   0,  0 : ";
constexpr const char* kIllegalMethodText = ":   0,  0 : illegal method ID (execute)";

bool isOfKind(std::int32_t id, catalogue::Kind kind) {
    return catalogue::isItemId(id) && catalogue::item(id).kind == kind;
}

}  // namespace

void AttributeCalculation::reportIllegal(const char* message, const CDDObject* item) const {
    const CStrPP name = item->getcDefinition()->getName();  // the dispatch has checked the definition
    const CStrPP text(message);
    const CStrPP prefix(kReportPrefix);
    const CStrPP prefixed = concatStrings(prefix, text);
    const CStrPP line = concatStrings(prefixed, name);
    report(line);
}

void AttributeCalculation::report(const CStrPP& line) const {
    // A host that gives no reporter does not get the line, nor one whose call back into the
    // object was refused (before or inside getReporter).
    if (hostFailed()) return;
    Reporter* reporter = host_->getReporter();
    if (reporter != nullptr && !hostFailed()) reporter->report(line);
}

bool AttributeCalculation::dispatchValidity(Context context, CDDObject* item, catalogue::Kind kind,
                                            const char* message) {
    if (item == nullptr || item->getcDefinition() == nullptr) return false;
    const std::int32_t id = item->getcDefinition()->getID();
    if (id < 0 || host_ == nullptr) return false;
    const Running running(*this);
    // An object of another class than the kind asked about is reported as a wrong kind.
    if (!isOfKind(id, kind) || !fitsKind(*item, kind)) {
        reportIllegal(message, item);
        return false;
    }
    if (!everyItemDefined()) return false;
    const dispatch::Bound<ValidityFunction> validity = dispatch::validityFunction(id);
    if (validity.function == nullptr) return true;
    try {
        const bool valid = validity.function(*this, context, item, id, validity.place);
        return valid && !hostFailed();
    } catch (const MissingModel&) {
        return false;
    }
}

bool AttributeCalculation::calculateVariableValidity(Context context, CDDObject* item) {
    return dispatchValidity(context, item, catalogue::Kind::Variable, kVariableValidityText);
}

bool AttributeCalculation::calculateMenuValidity(Context context, CDDObject* item) {
    return dispatchValidity(context, item, catalogue::Kind::Menu, kMenuValidityText);
}

bool AttributeCalculation::calculateMethodValidity(Context context, CDDObject* item) {
    return dispatchValidity(context, item, catalogue::Kind::Method, kMethodValidityText);
}

std::int32_t AttributeCalculation::executeMethod(Context context, CDDObject* method, std::int32_t argument,
                                                 bool continueOnError) {
    if (method == nullptr || method->getcDefinition() == nullptr) return -1;
    const std::int32_t id = method->getcDefinition()->getID();
    if (id < 0 || host_ == nullptr) return -1;
    const Running running(*this);
    if (!isOfKind(id, catalogue::Kind::Method) || !fitsKind(*method, catalogue::Kind::Method)) {
        const CStrPP line(kIllegalMethodText);
        report(line);
        return -1;
    }
    if (!everyItemDefined()) return -1;
    const dispatch::Bound<MethodEntry> entry = dispatch::methodEntry(id);
    // A method whose body is not part of the module yet runs nothing.
    if (entry.function == nullptr) return -1;
    try {
        const std::int32_t result = entry.function(*this, context, method, argument, continueOnError, id, entry.place);
        return hostFailed() ? -1 : result;
    } catch (const MissingModel&) {
        return -1;  // the body's runtime is deleted on the way out
    }
}

// --- shared utilities --------------------------------------------------------------------------

void AttributeCalculation::resetVariableClasses(CDDVariableClass* classes) {
    for (const std::int32_t code : kResetClassCodes)
        classes->putClassInfo(static_cast<enumDDVariableClassType>(code), false);
}

void AttributeCalculation::resetMethodClasses(CDDMethodClass* classes) {
    for (const std::int32_t code : kResetClassCodes) classes->putClassInfo(static_cast<enumDDMethodClass>(code), false);
}

void AttributeCalculation::resetHandling(CDDVariable* variable) {
    variable->putHandling(HandlingWrite, false);
    variable->putHandling(HandlingRead, false);
}

void AttributeCalculation::addMenuItem(CDDMenu* menu, std::int32_t id, std::int32_t qualifier) const {
    const auto item = std::make_unique<CDDMenuItem>(*DefinitionTable[id]);
    if (qualifier == QualificationReadOnly || qualifier == QualificationHidden)
        item->putQualification(static_cast<enumDDMenuItemQualificationType>(qualifier), true);
    menu->getMenuItems()->Add(*item, -1, -1);
}
