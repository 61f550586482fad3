// The host's interfaces as the module calls them: CalculationHost, DDModel, Reporter and
// MethodRuntime. Each is declared with its virtual operations in slot order; a reserved slot keeps
// its place as a placeholder that nothing in the module calls. The host owns all four objects,
// apart from a MethodRuntime, which belongs to the method body that asked for it.
#pragma once

#include <cstdint>

#include "platform/object_model/object_model.h"

// The host's opaque request value, handed unchanged to every query, calculator and method.
using Context = std::int32_t;

// Declares a placeholder for a slot that the module never calls.
#define HOST_RESERVED_SLOT(n) \
    virtual void reservedSlot##n() {}

// CalculationHost returns pointers to these three classes before they are defined, so their names
// have to be known first. A pointer needs no more than that.
class DDModel;
class Reporter;
class MethodRuntime;

// The entry point to the other three interfaces. Ownership differs between its getters: a
// MethodRuntime is the caller's to delete, while the model and the reporter stay with the host and
// must not be deleted. The order of the virtual functions fixes their places, so a new operation
// has to replace the placeholder of its slot, not be inserted between others.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;                          // 0
    // Each call yields a separate object, so a method body should ask once and keep the result for
    // its whole run.
    virtual MethodRuntime* getMethodRuntime(Context context) = 0;  // 1: new, owned by the caller
    virtual DDModel* getModel() = 0;                               // 2: host-owned
    HOST_RESERVED_SLOT(3)
    HOST_RESERVED_SLOT(4)
    HOST_RESERVED_SLOT(5)
    virtual Reporter* getReporter() = 0;  // 6: host-owned
};

// Has two halves with opposite ownership. Build calls take pointers that remain the caller's;
// queries return objects that the caller has to delete. The placeholders between them keep
// getBlock at 20 and getValue at 73.
class DDModel {
public:
    virtual ~DDModel() = default;  // 0
    HOST_RESERVED_SLOT(1)
    HOST_RESERVED_SLOT(2)
    HOST_RESERVED_SLOT(3)
    HOST_RESERVED_SLOT(4)
    // Build calls borrow their arguments: the model copies what it keeps.
    virtual void addObject(CDDObject* item) = 0;                                              // 5
    // The command is named by a CDDTransactionRef, which joins a transaction number to a command's
    // definition, so each transaction of one command can be given its own request set.
    virtual void putRequestItems(CDDTransactionRef* command, CDDDefinitionSet* request) = 0;  // 6
    // Takes the same parameter types as putRequestItems, so the compiler does not notice if the
    // two are mixed up.
    virtual void putReplyItems(CDDTransactionRef* command, CDDDefinitionSet* reply) = 0;      // 7
    virtual void putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) = 0;     // 8
    HOST_RESERVED_SLOT(9)
    HOST_RESERVED_SLOT(10)
    HOST_RESERVED_SLOT(11)
    HOST_RESERVED_SLOT(12)
    HOST_RESERVED_SLOT(13)
    HOST_RESERVED_SLOT(14)
    HOST_RESERVED_SLOT(15)
    HOST_RESERVED_SLOT(16)
    HOST_RESERVED_SLOT(17)
    HOST_RESERVED_SLOT(18)
    HOST_RESERVED_SLOT(19)
    // Queries return new objects that the caller owns.
    virtual CDDBlock* getBlock(Context context, CDDDefinition* block) = 0;  // 20
    // Four collection queries whose places among 21-72 are unknown; kept together after getBlock.
    virtual CDDObject* getObject(Context context, CDDDefinition* item) = 0;
    // Works on a collection object already fetched, not on its definition. A chain such as
    // getObject followed by getMember creates an object at each step, and the caller has to
    // release the intermediate one as well as the result.
    virtual CDDObject* getMember(Context context, CDDObject* collection, CStrPP name) = 0;
    // Unlike getMember, starts from the array's definition, so no array object has to be fetched
    // first.
    virtual CDDObject* getArrayElement(Context context, CDDDefinition* itemArray, std::int32_t index) = 0;
    // Takes an object and returns another; the argument is not consumed by the ownership rule
    // above, so both are left for the caller to release.
    virtual CDDObject* dereference(Context context, CDDObject* element) = 0;
    // The four queries from getObject to dereference fill places 21 to 24, and the 48 placeholders
    // from 25 to 72 bring getValue to 73. Adding a query among them means removing one
    // placeholder, or getValue moves.
    HOST_RESERVED_SLOT(25)
    HOST_RESERVED_SLOT(26)
    HOST_RESERVED_SLOT(27)
    HOST_RESERVED_SLOT(28)
    HOST_RESERVED_SLOT(29)
    HOST_RESERVED_SLOT(30)
    HOST_RESERVED_SLOT(31)
    HOST_RESERVED_SLOT(32)
    HOST_RESERVED_SLOT(33)
    HOST_RESERVED_SLOT(34)
    HOST_RESERVED_SLOT(35)
    HOST_RESERVED_SLOT(36)
    HOST_RESERVED_SLOT(37)
    HOST_RESERVED_SLOT(38)
    HOST_RESERVED_SLOT(39)
    HOST_RESERVED_SLOT(40)
    HOST_RESERVED_SLOT(41)
    HOST_RESERVED_SLOT(42)
    HOST_RESERVED_SLOT(43)
    HOST_RESERVED_SLOT(44)
    HOST_RESERVED_SLOT(45)
    HOST_RESERVED_SLOT(46)
    HOST_RESERVED_SLOT(47)
    HOST_RESERVED_SLOT(48)
    HOST_RESERVED_SLOT(49)
    HOST_RESERVED_SLOT(50)
    HOST_RESERVED_SLOT(51)
    HOST_RESERVED_SLOT(52)
    HOST_RESERVED_SLOT(53)
    HOST_RESERVED_SLOT(54)
    HOST_RESERVED_SLOT(55)
    HOST_RESERVED_SLOT(56)
    HOST_RESERVED_SLOT(57)
    HOST_RESERVED_SLOT(58)
    HOST_RESERVED_SLOT(59)
    HOST_RESERVED_SLOT(60)
    HOST_RESERVED_SLOT(61)
    HOST_RESERVED_SLOT(62)
    HOST_RESERVED_SLOT(63)
    HOST_RESERVED_SLOT(64)
    HOST_RESERVED_SLOT(65)
    HOST_RESERVED_SLOT(66)
    HOST_RESERVED_SLOT(67)
    HOST_RESERVED_SLOT(68)
    HOST_RESERVED_SLOT(69)
    HOST_RESERVED_SLOT(70)
    HOST_RESERVED_SLOT(71)
    HOST_RESERVED_SLOT(72)
    virtual CDDCommonVariant* getValue(Context context, CDDDefinition* variable) = 0;  // 73
};

// Reached through CalculationHost::getReporter. Since report copies its text, a temporary string
// can be passed.
class Reporter {
public:
    virtual ~Reporter() = default;  // 0
    HOST_RESERVED_SLOT(1)
    HOST_RESERVED_SLOT(2)
    HOST_RESERVED_SLOT(3)
    HOST_RESERVED_SLOT(4)
    HOST_RESERVED_SLOT(5)
    virtual void report(const CStrPP& text) = 0;  // 6: copies the text
};

// One per method run. Operations marked F can fail; the caller asks lastCallFailed() right after.
class MethodRuntime {
public:
    // Virtual so that the method body, which owns the runtime, can delete it through this type.
    virtual ~MethodRuntime() = default;  // 0
    virtual void beginMethod(Context context, CalculationHost* host, const CDDDefinition* method,
                             std::int32_t value) = 0;  // 1
    // Places 2 and 3. After them, setLocalVariables takes its collection over, so the caller must
    // pass one created with new and must not delete it.
    HOST_RESERVED_SLOT(2)
    HOST_RESERVED_SLOT(3)
    virtual void setLocalVariables(CVBCollection* locals) = 0;  // 4: takes the collection over
    virtual std::int32_t getMethodResult() = 0;                 // 5
    virtual void setAbortStatus(std::int32_t status) = 0;       // 6
    // Tells about the latest call only, so the answer has to be read before another operation is
    // called. For the void operations marked F, such as sendReadCommand, it is the only sign of
    // failure.
    virtual bool lastCallFailed() = 0;                          // 7
    HOST_RESERVED_SLOT(8)
    HOST_RESERVED_SLOT(9)
    virtual void setTransferSettingA(std::int32_t a, std::int32_t b) = 0;  // 10
    // The four transfer settings differ in shape: A and B take two numbers, C and D one. Their
    // slots are 10, 12, 14 and 16, with a placeholder after each of the first three.
    HOST_RESERVED_SLOT(11)
    virtual void setTransferSettingB(std::int32_t a, std::int32_t b) = 0;  // 12
    HOST_RESERVED_SLOT(13)
    virtual void setTransferSettingC(std::int32_t a) = 0;  // 14
    HOST_RESERVED_SLOT(15)
    virtual void setTransferSettingD(std::int32_t a) = 0;  // 16
    HOST_RESERVED_SLOT(17)
    HOST_RESERVED_SLOT(18)
    HOST_RESERVED_SLOT(19)
    HOST_RESERVED_SLOT(20)
    HOST_RESERVED_SLOT(21)
    HOST_RESERVED_SLOT(22)
    HOST_RESERVED_SLOT(23)
    HOST_RESERVED_SLOT(24)
    HOST_RESERVED_SLOT(25)
    HOST_RESERVED_SLOT(26)
    HOST_RESERVED_SLOT(27)
    virtual void abortOnError(std::int32_t mode) = 0;                                // 28
    // The returned number is no failure signal of its own; as the F mark says, failure is asked
    // for separately.
    virtual std::int32_t displayMessage(const CStrPP& text, std::int32_t mode) = 0;  // 29 F
    // Names the method by text. removeAbortMethod at slot 82 takes the same kind of name.
    virtual bool addAbortMethod(const CStrPP& method) = 0;                           // 30
    HOST_RESERVED_SLOT(31)
    HOST_RESERVED_SLOT(32)
    HOST_RESERVED_SLOT(33)
    HOST_RESERVED_SLOT(34)
    HOST_RESERVED_SLOT(35)
    HOST_RESERVED_SLOT(36)
    HOST_RESERVED_SLOT(37)
    HOST_RESERVED_SLOT(38)
    HOST_RESERVED_SLOT(39)
    HOST_RESERVED_SLOT(40)
    HOST_RESERVED_SLOT(41)
    HOST_RESERVED_SLOT(42)
    HOST_RESERVED_SLOT(43)
    HOST_RESERVED_SLOT(44)
    HOST_RESERVED_SLOT(45)
    HOST_RESERVED_SLOT(46)
    HOST_RESERVED_SLOT(47)
    HOST_RESERVED_SLOT(48)
    HOST_RESERVED_SLOT(49)
    HOST_RESERVED_SLOT(50)
    HOST_RESERVED_SLOT(51)
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;  // 52
    HOST_RESERVED_SLOT(53)
    HOST_RESERVED_SLOT(54)
    HOST_RESERVED_SLOT(55)
    virtual float getFloatValue(const CStrPP& variable) = 0;  // 56
    HOST_RESERVED_SLOT(57)
    HOST_RESERVED_SLOT(58)
    HOST_RESERVED_SLOT(59)
    HOST_RESERVED_SLOT(60)
    HOST_RESERVED_SLOT(61)
    HOST_RESERVED_SLOT(62)
    HOST_RESERVED_SLOT(63)
    HOST_RESERVED_SLOT(64)
    HOST_RESERVED_SLOT(65)
    HOST_RESERVED_SLOT(66)
    HOST_RESERVED_SLOT(67)
    HOST_RESERVED_SLOT(68)
    virtual bool putIntValue(const CStrPP& variable, std::int32_t value) = 0;  // 69
    // putIntValue before these placeholders and putLongValue after them both take a 32-bit value,
    // so the compiler accepts either one for a given variable. The same holds for getIntValue and
    // getLongValue.
    HOST_RESERVED_SLOT(70)
    HOST_RESERVED_SLOT(71)
    HOST_RESERVED_SLOT(72)
    virtual std::int32_t getIntValue(const CStrPP& variable) = 0;  // 73
    HOST_RESERVED_SLOT(74)
    virtual bool putLongValue(const CStrPP& variable, std::int32_t value) = 0;  // 75
    // Takes no variable name, unlike the other value getters here.
    virtual std::int32_t getEditedValue() = 0;                                  // 76
    HOST_RESERVED_SLOT(77)
    HOST_RESERVED_SLOT(78)
    virtual std::int32_t getLongValue(const CStrPP& variable) = 0;  // 79
    virtual void abortMethod() = 0;                                 // 80
    HOST_RESERVED_SLOT(81)
    virtual bool removeAbortMethod(const CStrPP& method) = 0;  // 82
    HOST_RESERVED_SLOT(83)
    HOST_RESERVED_SLOT(84)
    virtual void commitValues() = 0;                                              // 85
    // Returns nothing, unlike the numeric put operations, which return a bool; ask lastCallFailed
    // afterwards.
    virtual void putStringValue(const CStrPP& variable, const CStrPP& text) = 0;  // 86 F
    HOST_RESERVED_SLOT(87)
    HOST_RESERVED_SLOT(88)
    HOST_RESERVED_SLOT(89)
    HOST_RESERVED_SLOT(90)
    HOST_RESERVED_SLOT(91)
    HOST_RESERVED_SLOT(92)
    HOST_RESERVED_SLOT(93)
    HOST_RESERVED_SLOT(94)
    virtual std::int32_t getItemId(const CStrPP& variable) = 0;                   // 95 F
    // The destination comes first. Both parameters have the same type, so swapped arguments
    // compile and copy the wrong way.
    virtual bool copyValue(const CStrPP& destination, const CStrPP& source) = 0;  // 96
    // The command is given by name as text, not as the CDDTransactionRef that the model's build
    // calls use.
    virtual void sendReadCommand(const CStrPP& command) = 0;                      // 97 F
    virtual void sendWriteCommand(const CStrPP& command) = 0;                     // 98 F
    HOST_RESERVED_SLOT(99)
    HOST_RESERVED_SLOT(100)
    HOST_RESERVED_SLOT(101)
    HOST_RESERVED_SLOT(102)
    HOST_RESERVED_SLOT(103)
    HOST_RESERVED_SLOT(104)
    HOST_RESERVED_SLOT(105)
    HOST_RESERVED_SLOT(106)
    HOST_RESERVED_SLOT(107)
    HOST_RESERVED_SLOT(108)
    HOST_RESERVED_SLOT(109)
    HOST_RESERVED_SLOT(110)
    HOST_RESERVED_SLOT(111)
    virtual std::int32_t callBuiltin(std::int32_t builtin, const CDDCommonVariant& argument) = 0;  // 112 F
};

#undef HOST_RESERVED_SLOT
