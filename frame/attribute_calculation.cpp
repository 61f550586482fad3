#include "frame/attribute_calculation.h"

#include <memory>

#include "frame/dispatch_tables.h"
#include "frame/helpers.h"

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
    host_ = host;
    fillCalculatorTable();
}

void AttributeCalculation::fillCalculatorTable() {
    // Entries 1..11412; entry 0 stays empty.
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) CalculatorTable[id] = dispatch::calculator(id);
}

// --- attribute dispatch ------------------------------------------------------------------------

CDDObject* AttributeCalculation::calculateAttributes(Context context, CDDObject* item) {
    const std::int32_t id = item->getcDefinition()->getID();
    // A negative ID, ID 0, an ID beyond the last item, a missing host or an item whose calculator
    // is not part of the module: the item goes back unchanged.
    if (!catalogue::isItemId(id) || host_ == nullptr) return item;
    const AttributeCalculator calculator = CalculatorTable[id];
    if (calculator == nullptr) return item;
    return calculator(*this, context, item, id);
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
    const CStrPP name = item->getcDefinition()->getName();
    const CStrPP text(message);
    const CStrPP prefix(kReportPrefix);
    const CStrPP prefixed = concatStrings(prefix, text);
    const CStrPP line = concatStrings(prefixed, name);
    host_->getReporter()->report(line);
}

bool AttributeCalculation::dispatchValidity(Context context, CDDObject* item, catalogue::Kind kind,
                                            const char* message) {
    const std::int32_t id = item->getcDefinition()->getID();
    if (id < 0 || host_ == nullptr) return false;
    if (!isOfKind(id, kind)) {
        reportIllegal(message, item);
        return false;
    }
    const ValidityFunction validity = dispatch::validityFunction(id);
    return validity == nullptr ? true : validity(*this, context, item, id);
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
    const std::int32_t id = method->getcDefinition()->getID();
    if (id < 0 || host_ == nullptr) return -1;
    if (!isOfKind(id, catalogue::Kind::Method)) {
        const CStrPP line(kIllegalMethodText);
        host_->getReporter()->report(line);
        return -1;
    }
    const MethodEntry entry = dispatch::methodEntry(id);
    // A method whose body is not part of the module yet runs nothing.
    if (entry == nullptr) return -1;
    return entry(*this, context, method, argument, continueOnError, id);
}

// --- shared helpers ----------------------------------------------------------------------------

void AttributeCalculation::resetVariableClasses(CDDVariableClass* classes) {
    for (const std::int32_t code : kResetClassCodes) classes->putClassInfo(static_cast<enumDDVariableClassType>(code), false);
}

void AttributeCalculation::resetMethodClasses(CDDMethodClass* classes) {
    for (const std::int32_t code : kResetClassCodes) classes->putClassInfo(static_cast<enumDDMethodClass>(code), false);
}

void AttributeCalculation::resetHandling(CDDVariable* variable) {
    variable->putHandling(static_cast<enumDDVariableHandlingType>(0), false);
    variable->putHandling(static_cast<enumDDVariableHandlingType>(1), false);
}

void AttributeCalculation::addMenuItem(CDDMenu* menu, std::int32_t id, std::int32_t qualifier) const {
    const auto item = std::make_unique<CDDMenuItem>(*DefinitionTable[id]);
    if (qualifier == 1 || qualifier == 3)
        item->putQualification(static_cast<enumDDMenuItemQualificationType>(qualifier), true);
    menu->getMenuItems()->Add(*item, -1, -1);
}
