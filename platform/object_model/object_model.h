// Stand-in for the object-model library LWRPBZ27StdLibCOM.
//
// The module builds item objects through these classes and the host reads them back. Every class
// keeps what is put or set, exactly as given (nothing is validated), and offers getters so that a
// host can print every attribute, including whether it was put at all (std::optional, or null
// pointers for owned sub-objects that were never set).
//
// Ownership (the library's contract):
//  - set*(T*) takes over a heap object; a second set* deletes the first; get*() returns it, still
//    owned by the receiver. Setting the pointer already held changes nothing.
//  - put*(const T&), Add(const T&, ...), Insert(const T&) keep a deep copy.
//  - Every class has a deep-copying copy constructor; CDDPersistent::clone() copies polymorphically.
//
// Call recording: while an om_trace::Recorder is installed, every state-changing call appends one
// line "Class::operation(args)" to it (see om_trace below for the argument formats). A recorder is
// installed for the calling thread and receives only that thread's calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The library is shared by the module (built with hidden visibility) and every host: its classes
// must keep one set of vtables and type information, so they are always exported.
#define OM_API __attribute__((visibility("default")))

// ---------------------------------------------------------------------------------------------
// Enumerations: plain numbers. Any std::int32_t value may be stored (static_cast); the library
// never validates them. The named enumerators are the values in use.

enum enumDDObjectKind : std::int32_t {
    ObjectKindVariable = 0,
    ObjectKindCommand = 1,
    ObjectKindMenu = 2,
    ObjectKindEditDisplay = 3,
    ObjectKindMethod = 4,
    ObjectKindRefresh = 5,
    ObjectKindUnit = 6,
    ObjectKindWriteAsOne = 7,
    ObjectKindCollection = 9,
    ObjectKindItemArray = 10,
    ObjectKindBlock = 12,
};

enum enumDDVariableType : std::int32_t {
    VariableTypeFloat = 0,
    VariableTypeInteger = 2,
    VariableTypeUnsigned = 3,
    VariableTypeEnumerated = 4,
    VariableTypeBitEnumerated = 5,
    VariableTypeString = 7,
    VariableTypeTimeStamp = 18,
};

// Class codes 0..18; a variable's class mask has bit i for code i.
// clang-format off
enum enumDDVariableClassType : std::int32_t {
    VariableClass0 = 0, VariableClass1, VariableClass2, VariableClass3, VariableClass4,
    VariableClass5, VariableClass6, VariableClass7, VariableClass8, VariableClass9,
    VariableClass10, VariableClass11, VariableClass12, VariableClass13, VariableClass14,
    VariableClass15, VariableClass16, VariableClass17, VariableClass18,
};
// clang-format on

// clang-format off
enum enumDDMethodClass : std::int32_t {
    MethodClass0 = 0, MethodClass1, MethodClass2, MethodClass3, MethodClass4,
    MethodClass5, MethodClass6, MethodClass7, MethodClass8, MethodClass9,
    MethodClass10, MethodClass11, MethodClass12, MethodClass13, MethodClass14,
    MethodClass15, MethodClass16, MethodClass17, MethodClass18,
};
// clang-format on

enum enumDDVariableHandlingType : std::int32_t {
    HandlingWrite = 0,
    HandlingRead = 1,
};

enum enumDDCommandOperationType : std::int32_t {
    OperationRead = 2,
    OperationWrite = 3,
};

enum enumDDDataItemType : std::int32_t {
    DataItemReference = 1,
};

enum enumDDMenuItemQualificationType : std::int32_t {
    QualificationReadOnly = 1,
    QualificationHidden = 3,
};

enum enumDDAccessType : std::int32_t {
    AccessOnline = 0,
    AccessOffline = 1,
};

enum enumDDBlockType : std::int32_t {
    BlockTypePhysical = 0,
    BlockTypeFunction = 2,
};

enum enumDDBlockKind : std::int32_t {
    BlockKindDefault = 0,
};

// Result of CDDPersistent::getClassType; never called by the module.
enum enumSignatureClassType : std::int32_t {
    SignatureClassPersistent = 0,
};

// Number of class codes kept by CDDVariableClass and CDDMethodClass (codes 0..18).
inline constexpr std::int32_t ClassCodeCount = 19;

// ---------------------------------------------------------------------------------------------
// Text: zero-terminated single-byte (Windows-1252) bytes, passed through unchanged.

class OM_API CStrPP {
public:
    CStrPP();
    CStrPP(const char* text);  // copies the bytes up to the terminating zero; null gives ""
    CStrPP(const CStrPP& other);
    virtual ~CStrPP();

    virtual CStrPP& operator=(const char* text);
    CStrPP& operator=(const CStrPP& other);

    void AddStr(const char* text);
    void AddStr(const CStrPP& text);
    // Position of the last occurrence of `text`; -1 if there is none (or `text` is empty).
    std::int32_t FindLast(const char* text) const;
    // The first n bytes: n <= 0 gives "", n >= length() the whole text.
    CStrPP Left(std::int32_t n) const;
    // 0 when equal, else -1 or 1 by unsigned bytewise comparison.
    std::int32_t strCompare(const CStrPP& other) const;

    const char* c_str() const { return bytes_.c_str(); }
    std::int32_t length() const { return static_cast<std::int32_t>(bytes_.size()); }
    bool operator==(const CStrPP& other) const { return bytes_ == other.bytes_; }

private:
    std::string bytes_;
};

// ---------------------------------------------------------------------------------------------
// Base of every library object that the module may delete through a base pointer.

class OM_API CDDPersistent {
public:
    CDDPersistent() = default;
    CDDPersistent(const CDDPersistent&) = default;
    CDDPersistent& operator=(const CDDPersistent&) = default;
    virtual ~CDDPersistent();

    // Persistence operations of the library's contract; trivial in this stand-in.
    virtual void Serialize(std::ostream& out);
    virtual void Deserialize(std::istream& in);
    virtual CStrPP ToString(std::int32_t format);
    virtual void FromString(const CStrPP& text);
    virtual void ToXML(std::ostream& out);
    virtual void Write(std::ostream& out);
    virtual void Read(std::istream& in);
    virtual enumSignatureClassType getClassType();
    virtual std::int32_t getClassVersion();

    // Project addition: a deep copy of the object, of its dynamic type.
    virtual CDDPersistent* clone() const = 0;
};

// ---------------------------------------------------------------------------------------------
// Internal holders shared by the classes below (public only because members use them).

namespace om_detail {

// An owned, optional sub-object: copying the holder clones the object.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(const Owned& other) : object_(other.object_ ? other.object_->clone() : nullptr) {}
    Owned& operator=(const Owned& other) {
        if (this != &other) object_.reset(other.object_ ? other.object_->clone() : nullptr);
        return *this;
    }
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;

    // Takes over `object` and deletes the one held before (unless it is the same object).
    void reset(T* object) {
        if (object != object_.get()) object_.reset(object);
    }
    T* get() const { return object_.get(); }

private:
    std::unique_ptr<T> object_;
};

// An ordered sequence of copies, in the order they were added; repeats kept.
template <class T>
class Sequence {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& at(std::size_t i) const { return items_.at(i); }
    T& at(std::size_t i) { return items_.at(i); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

protected:
    std::vector<T> items_;
};

// Flags by class code 0..18, each "never put" until put; other codes are ignored.
class ClassFlags {
public:
    void put(std::int32_t code, bool value) {
        if (code >= 0 && code < ClassCodeCount) flags_[code] = value;
    }
    std::optional<bool> get(std::int32_t code) const {
        return code >= 0 && code < ClassCodeCount ? flags_[code] : std::nullopt;
    }

private:
    std::optional<bool> flags_[ClassCodeCount];
};

}  // namespace om_detail

// ---------------------------------------------------------------------------------------------
// One value of a kind: empty, bool, int32, float, double, text or int32-reference.

class OM_API CDDCommonVariant : public CDDPersistent {
public:
    // Project addition: the kind of the value.
    enum class ValueKind { Empty, Bool, Int, Float, Double, Text, IntRef };

    CDDCommonVariant();
    CDDCommonVariant(bool value);
    CDDCommonVariant(std::int32_t value);
    CDDCommonVariant(float value);
    CDDCommonVariant(double value);
    CDDCommonVariant(const char* text);
    // Refers to the caller's integer and reads *value whenever the variant is read.
    CDDCommonVariant(const std::int32_t* value);
    CDDCommonVariant(const CDDCommonVariant& other);
    CDDCommonVariant& operator=(const CDDCommonVariant& other);
    ~CDDCommonVariant() override;
    CDDCommonVariant* clone() const override;

    // Conversions: numeric kinds numerically (truncation toward zero, saturating; bool 0/1);
    // text by strtol/strtod (0 if no number); empty gives 0, false, "".
    bool getBool() const;
    std::int32_t getInt() const;
    std::int32_t getLong() const;
    double getDouble() const;
    // Text unchanged, integers "%d", float/double "%G", bool "0"/"1", empty "".
    CStrPP getString() const;

    ValueKind kind() const { return static_cast<ValueKind>(value_.index()); }
    bool isEmpty() const { return kind() == ValueKind::Empty; }
    bool isNumeric() const;

private:
    // Alternatives in the order of ValueKind.
    std::variant<std::monostate, bool, std::int32_t, float, double, std::string, const std::int32_t*> value_;
};

// Numeric kinds compare by value across kinds; texts bytewise; empty vs anything and text vs
// number are unequal and every ordering is false. `!=` is exactly `!(==)`.
OM_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b);
// Double if either operand is float/double, else int32 (truncating division, wrapping on
// overflow); integer division by 0, or an empty or text operand, gives empty.
OM_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
OM_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);

// ---------------------------------------------------------------------------------------------
// Identity

class OM_API CDDDefinition : public CDDPersistent {
public:
    CDDDefinition();  // names no item: ID 0, "", kind 0
    CDDDefinition(std::int32_t id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition& operator=(const CDDDefinition& other) = default;
    ~CDDDefinition() override;
    CDDDefinition* clone() const override;

    std::int32_t getID() const { return id_; }
    CStrPP getName() const { return name_; }
    enumDDObjectKind getKind() const { return kind_; }

private:
    std::int32_t id_ = 0;
    CStrPP name_;
    enumDDObjectKind kind_ = ObjectKindVariable;
};

// Base of all item classes: a copy of the item's definition and the "attributes available" flag.
class OM_API CDDObject : public CDDPersistent {
public:
    CDDObject();
    explicit CDDObject(const CDDDefinition& definition);
    CDDObject(const CDDObject& other);
    CDDObject& operator=(const CDDObject& other) = default;
    ~CDDObject() override;
    CDDObject* clone() const override = 0;

    // Both return the same object-owned definition.
    virtual const CDDDefinition* getcDefinition() const;
    virtual CDDDefinition* getDefinition();

    void putAttributesAvailable(bool available);
    bool isAttributesAvailable() const { return attributesAvailable_.value_or(false); }
    const std::optional<bool>& getAttributesAvailable() const { return attributesAvailable_; }

private:
    CDDDefinition definition_;
    std::optional<bool> attributesAvailable_;
};

// ---------------------------------------------------------------------------------------------
// Lists and sets of definitions

class OM_API CDDDefinitionList : public CDDPersistent, public om_detail::Sequence<CDDDefinition> {
public:
    CDDDefinitionList();
    CDDDefinitionList(const CDDDefinitionList& other) = default;
    ~CDDDefinitionList() override = default;
    CDDDefinitionList* clone() const override;
    // Appends a copy; the positions are always -1, -1 (append) and are not interpreted.
    void Add(const CDDDefinition& definition, std::int32_t position, std::int32_t count);
};

// Insert appends a copy in call order; repeats are kept.
class OM_API CDDDefinitionSet : public CDDPersistent, public om_detail::Sequence<CDDDefinition> {
public:
    CDDDefinitionSet();
    CDDDefinitionSet(const CDDDefinitionSet& other) = default;
    ~CDDDefinitionSet() override = default;
    CDDDefinitionSet* clone() const override;
    void Insert(const CDDDefinition& definition);
};

class OM_API CDDVariableDefinitionSet : public CDDPersistent, public om_detail::Sequence<CDDDefinition> {
public:
    CDDVariableDefinitionSet();
    CDDVariableDefinitionSet(const CDDVariableDefinitionSet& other) = default;
    ~CDDVariableDefinitionSet() override = default;
    CDDVariableDefinitionSet* clone() const override;
    void Insert(const CDDDefinition& definition);
};

// ---------------------------------------------------------------------------------------------
// Variables and types

class OM_API CDDVariableClass : public CDDPersistent {
public:
    CDDVariableClass();
    CDDVariableClass(const CDDVariableClass& other) = default;
    ~CDDVariableClass() override = default;
    CDDVariableClass* clone() const override;

    void putClassInfo(enumDDVariableClassType code, bool value);
    std::optional<bool> getClassInfo(std::int32_t code) const { return flags_.get(code); }

private:
    om_detail::ClassFlags flags_;
};

class OM_API CDDEnumerator : public CDDPersistent {
public:
    CDDEnumerator();
    CDDEnumerator(const CDDEnumerator& other) = default;
    ~CDDEnumerator() override = default;
    CDDEnumerator* clone() const override;

    void putValue(std::int32_t value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    const std::optional<std::int32_t>& getValue() const { return value_; }
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }

private:
    std::optional<std::int32_t> value_;
    std::optional<CStrPP> description_, help_;
};

class OM_API CDDBitEnumerator : public CDDPersistent {
public:
    explicit CDDBitEnumerator(std::int32_t value);
    CDDBitEnumerator(const CDDBitEnumerator& other) = default;
    ~CDDBitEnumerator() override = default;
    CDDBitEnumerator* clone() const override;

    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putMethod(const CDDDefinition& method);
    std::int32_t getValue() const { return value_; }
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const std::optional<CDDDefinition>& getMethod() const { return method_; }

private:
    std::int32_t value_;
    std::optional<CStrPP> description_, help_;
    std::optional<CDDDefinition> method_;
};

class OM_API CDDDedicatedValue : public CDDPersistent {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    CDDDedicatedValue(const CDDDedicatedValue& other) = default;
    ~CDDDedicatedValue() override = default;
    CDDDedicatedValue* clone() const override;

    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    const CDDCommonVariant& getValue() const { return value_; }
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }

private:
    CDDCommonVariant value_;
    std::optional<CStrPP> description_, help_;
};

class OM_API CDDEnumeratorSet : public CDDPersistent, public om_detail::Sequence<CDDEnumerator> {
public:
    CDDEnumeratorSet();
    CDDEnumeratorSet(const CDDEnumeratorSet& other) = default;
    ~CDDEnumeratorSet() override = default;
    CDDEnumeratorSet* clone() const override;
    void Add(const CDDEnumerator& enumerator);
};

class OM_API CDDBitEnumeratorSet : public CDDPersistent, public om_detail::Sequence<CDDBitEnumerator> {
public:
    CDDBitEnumeratorSet();
    CDDBitEnumeratorSet(const CDDBitEnumeratorSet& other) = default;
    ~CDDBitEnumeratorSet() override = default;
    CDDBitEnumeratorSet* clone() const override;
    void Add(const CDDBitEnumerator& enumerator);
};

class OM_API CDDDedicatedValueSet : public CDDPersistent, public om_detail::Sequence<CDDDedicatedValue> {
public:
    CDDDedicatedValueSet();
    CDDDedicatedValueSet(const CDDDedicatedValueSet& other) = default;
    ~CDDDedicatedValueSet() override = default;
    CDDDedicatedValueSet* clone() const override;
    void Add(const CDDDedicatedValue& value);
};

class OM_API CDDType : public CDDPersistent {
public:
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType& other) = default;
    ~CDDType() override = default;
    CDDType* clone() const override;

    enumDDVariableType getType() const { return type_; }

    void putSize(std::int32_t size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    void putMaxRangeNo(std::int32_t highestRange);
    void putMinValues(std::int32_t range, const CDDCommonVariant& value);
    void putMaxValues(std::int32_t range, const CDDCommonVariant& value);
    void putDefaultValue(const CDDCommonVariant& value);
    void putInitialValue(const CDDCommonVariant& value);
    void putMaxEnumIndex(std::int32_t index);
    void putMaxBitEnumIndex(std::int32_t index);

    const std::optional<std::int32_t>& getSize() const { return size_; }
    const std::optional<double>& getScalingFactor() const { return scalingFactor_; }
    const std::optional<CStrPP>& getDisplayFormat() const { return displayFormat_; }
    const std::optional<CStrPP>& getEditFormat() const { return editFormat_; }
    const std::optional<std::int32_t>& getMaxRangeNo() const { return maxRangeNo_; }
    // All ranges put, by range number (last put wins); or one range, null if never put.
    const std::map<std::int32_t, CDDCommonVariant>& getMinValues() const { return minValues_; }
    const std::map<std::int32_t, CDDCommonVariant>& getMaxValues() const { return maxValues_; }
    const CDDCommonVariant* getMinValues(std::int32_t range) const;
    const CDDCommonVariant* getMaxValues(std::int32_t range) const;
    const std::optional<CDDCommonVariant>& getDefaultValue() const { return defaultValue_; }
    const std::optional<CDDCommonVariant>& getInitialValue() const { return initialValue_; }
    const std::optional<std::int32_t>& getMaxEnumIndex() const { return maxEnumIndex_; }
    const std::optional<std::int32_t>& getMaxBitEnumIndex() const { return maxBitEnumIndex_; }

    // Type-owned sets; never null.
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValues() { return &dedicatedValues_; }
    const CDDEnumeratorSet* getEnumeratorSet() const { return &enumerators_; }
    const CDDBitEnumeratorSet* getBitEnumeratorSet() const { return &bitEnumerators_; }
    const CDDDedicatedValueSet* getDedicatedValues() const { return &dedicatedValues_; }

private:
    enumDDVariableType type_;
    std::optional<std::int32_t> size_, maxRangeNo_, maxEnumIndex_, maxBitEnumIndex_;
    std::optional<double> scalingFactor_;
    std::optional<CStrPP> displayFormat_, editFormat_;
    std::map<std::int32_t, CDDCommonVariant> minValues_, maxValues_;
    std::optional<CDDCommonVariant> defaultValue_, initialValue_;
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicatedValues_;
};

class OM_API CDDVariable : public CDDObject {
public:
    CDDVariable();
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable& other) = default;
    ~CDDVariable() override = default;
    CDDVariable* clone() const override;

    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putConstantUnit(const CStrPP& text);
    void putHandling(enumDDVariableHandlingType handling, bool value);
    void setTypeInfo(CDDType* type);
    void setPostEditActions(CDDDefinitionList* actions);
    void setPostReadActions(CDDDefinitionList* actions);
    void setPostWriteActions(CDDDefinitionList* actions);

    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const std::optional<CStrPP>& getConstantUnit() const { return constantUnit_; }
    std::optional<bool> getHandling(std::int32_t handling) const;
    const std::map<std::int32_t, bool>& getHandlings() const { return handling_; }
    CDDVariableClass* getClass() { return &class_; }  // never null
    const CDDVariableClass* getClass() const { return &class_; }
    CDDType* getTypeInfo() const { return type_.get(); }  // null until set
    CDDDefinitionList* getPostEditActions() const { return postEditActions_.get(); }
    CDDDefinitionList* getPostReadActions() const { return postReadActions_.get(); }
    CDDDefinitionList* getPostWriteActions() const { return postWriteActions_.get(); }

    // Local-value branch of the contract: a new, caller-owned, empty value.
    CDDCommonVariant* getValue();

private:
    std::optional<CStrPP> label_, help_, constantUnit_;
    std::map<std::int32_t, bool> handling_;
    CDDVariableClass class_;
    om_detail::Owned<CDDType> type_;
    om_detail::Owned<CDDDefinitionList> postEditActions_, postReadActions_, postWriteActions_;
};

// ---------------------------------------------------------------------------------------------
// Commands

class OM_API CDDSlot : public CDDPersistent {
public:
    explicit CDDSlot(std::int32_t number);
    CDDSlot(const CDDSlot& other) = default;
    ~CDDSlot() override = default;
    CDDSlot* clone() const override;
    std::int32_t getNumber() const { return number_; }

private:
    std::int32_t number_;
};

class OM_API CDDIndex : public CDDPersistent {
public:
    explicit CDDIndex(std::int32_t number);
    CDDIndex(const CDDIndex& other) = default;
    ~CDDIndex() override = default;
    CDDIndex* clone() const override;
    std::int32_t getNumber() const { return number_; }

private:
    std::int32_t number_;
};

class OM_API CDDReference : public CDDPersistent {
public:
    CDDReference();
    CDDReference(const CDDReference& other) = default;
    ~CDDReference() override = default;
    CDDReference* clone() const override;
    void putDefinition(const CDDDefinition& definition);
    const std::optional<CDDDefinition>& getDefinition() const { return definition_; }

private:
    std::optional<CDDDefinition> definition_;
};

class OM_API CDDDataItem : public CDDPersistent {
public:
    CDDDataItem();
    CDDDataItem(const CDDDataItem& other) = default;
    ~CDDDataItem() override = default;
    CDDDataItem* clone() const override;

    void putKind(enumDDDataItemType kind);
    void putMask(std::int32_t mask);
    const std::optional<enumDDDataItemType>& getKind() const { return kind_; }
    const std::optional<std::int32_t>& getMask() const { return mask_; }
    CDDReference* getReference() { return &reference_; }  // item-owned, never null
    const CDDReference* getReference() const { return &reference_; }

private:
    std::optional<enumDDDataItemType> kind_;
    std::optional<std::int32_t> mask_;
    CDDReference reference_;
};

class OM_API CDDDataItemList : public CDDPersistent, public om_detail::Sequence<CDDDataItem> {
public:
    CDDDataItemList();
    CDDDataItemList(const CDDDataItemList& other) = default;
    ~CDDDataItemList() override = default;
    CDDDataItemList* clone() const override;
    // Appends a copy; the positions are always -1, -1 (append). Repeats allowed.
    void Add(const CDDDataItem& item, std::int32_t position, std::int32_t count);
};

class OM_API CDDTransaction : public CDDPersistent {
public:
    explicit CDDTransaction(std::int32_t number);
    CDDTransaction(const CDDTransaction& other) = default;
    ~CDDTransaction() override = default;
    CDDTransaction* clone() const override;

    void setRequest(CDDDataItemList* items);
    void setReply(CDDDataItemList* items);
    std::int32_t getNumber() const { return number_; }
    CDDDataItemList* getRequest() const { return request_.get(); }  // null until set
    CDDDataItemList* getReply() const { return reply_.get(); }      // null until set

private:
    std::int32_t number_;
    om_detail::Owned<CDDDataItemList> request_, reply_;
};

class OM_API CDDTransactionSet : public CDDPersistent, public om_detail::Sequence<CDDTransaction> {
public:
    CDDTransactionSet();
    CDDTransactionSet(const CDDTransactionSet& other) = default;
    ~CDDTransactionSet() override = default;
    CDDTransactionSet* clone() const override;
    void Insert(const CDDTransaction& transaction);
};

class OM_API CDDBlock : public CDDObject {
public:
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind);
    CDDBlock(const CDDBlock& other) = default;
    ~CDDBlock() override = default;
    CDDBlock* clone() const override;

    void putType(enumDDBlockType type);
    void putNumber(std::int32_t number);
    void putBlockKind(enumDDBlockKind kind);
    enumDDBlockKind getConstructionKind() const { return constructionKind_; }
    const std::optional<enumDDBlockType>& getType() const { return type_; }
    const std::optional<std::int32_t>& getNumber() const { return number_; }
    const std::optional<enumDDBlockKind>& getBlockKind() const { return blockKind_; }

private:
    enumDDBlockKind constructionKind_;
    std::optional<enumDDBlockType> type_;
    std::optional<std::int32_t> number_;
    std::optional<enumDDBlockKind> blockKind_;
};

class OM_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& definition);
    CDDCommand(const CDDCommand& other) = default;
    ~CDDCommand() override = default;
    CDDCommand* clone() const override;

    void setSlot(CDDSlot* slot);
    void setIndex(CDDIndex* index);
    void setTransactionSet(CDDTransactionSet* transactions);
    void putBlock(const CDDBlock& block);
    void putOperation(enumDDCommandOperationType operation);

    CDDSlot* getSlot() const { return slot_.get(); }                              // null until set
    CDDIndex* getIndex() const { return index_.get(); }                           // null until set
    CDDTransactionSet* getTransactionSet() const { return transactions_.get(); }  // null until set
    const CDDBlock* getBlock() const { return block_.get(); }                     // null until put
    const std::optional<enumDDCommandOperationType>& getOperation() const { return operation_; }

private:
    om_detail::Owned<CDDSlot> slot_;
    om_detail::Owned<CDDIndex> index_;
    om_detail::Owned<CDDTransactionSet> transactions_;
    om_detail::Owned<CDDBlock> block_;
    std::optional<enumDDCommandOperationType> operation_;
};

class OM_API CDDTransactionRef : public CDDPersistent {
public:
    CDDTransactionRef(std::int32_t transaction, const CDDDefinition& command);
    CDDTransactionRef(const CDDTransactionRef& other) = default;
    ~CDDTransactionRef() override = default;
    CDDTransactionRef* clone() const override;
    std::int32_t getTransaction() const { return transaction_; }
    const CDDDefinition& getCommand() const { return command_; }

private:
    std::int32_t transaction_;
    CDDDefinition command_;
};

// ---------------------------------------------------------------------------------------------
// Menus

class OM_API CDDMenuItem : public CDDPersistent {
public:
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& definition);
    CDDMenuItem(const CDDMenuItem& other) = default;
    ~CDDMenuItem() override = default;
    CDDMenuItem* clone() const override;

    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putQualification(enumDDMenuItemQualificationType qualification, bool value);

    // Given to the constructor or put (last wins).
    const std::optional<CDDDefinition>& getDefinition() const { return definition_; }
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    std::optional<bool> getQualification(std::int32_t qualification) const;
    const std::map<std::int32_t, bool>& getQualifications() const { return qualifications_; }

private:
    std::optional<CDDDefinition> definition_;
    std::optional<CStrPP> description_, help_;
    std::map<std::int32_t, bool> qualifications_;
};

class OM_API CDDMenuItemList : public CDDPersistent, public om_detail::Sequence<CDDMenuItem> {
public:
    CDDMenuItemList();
    CDDMenuItemList(const CDDMenuItemList& other) = default;
    ~CDDMenuItemList() override = default;
    CDDMenuItemList* clone() const override;
    // Appends a copy; the positions are always -1, -1 (append). Duplicates allowed.
    void Add(const CDDMenuItem& item, std::int32_t position, std::int32_t count);
};

class OM_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& definition);
    CDDMenu(const CDDMenu& other) = default;
    ~CDDMenu() override = default;
    CDDMenu* clone() const override;

    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putAccess(enumDDAccessType access);
    void setMenuItems(CDDMenuItemList* items);
    void setPreReadActions(CDDDefinitionList* actions);
    void setPostReadActions(CDDDefinitionList* actions);
    void setPreWriteActions(CDDDefinitionList* actions);
    void setPostWriteActions(CDDDefinitionList* actions);

    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const std::optional<enumDDAccessType>& getAccess() const { return access_; }
    CDDMenuItemList* getMenuItems() const { return items_.get(); }  // null until set
    CDDDefinitionList* getPreReadActions() const { return preReadActions_.get(); }
    CDDDefinitionList* getPostReadActions() const { return postReadActions_.get(); }
    CDDDefinitionList* getPreWriteActions() const { return preWriteActions_.get(); }
    CDDDefinitionList* getPostWriteActions() const { return postWriteActions_.get(); }

private:
    std::optional<CStrPP> label_, help_;
    std::optional<enumDDAccessType> access_;
    om_detail::Owned<CDDMenuItemList> items_;
    om_detail::Owned<CDDDefinitionList> preReadActions_, postReadActions_, preWriteActions_, postWriteActions_;
};

// ---------------------------------------------------------------------------------------------
// Methods

class OM_API CDDMethodClass : public CDDPersistent {
public:
    CDDMethodClass();
    CDDMethodClass(const CDDMethodClass& other) = default;
    ~CDDMethodClass() override = default;
    CDDMethodClass* clone() const override;

    void putClassInfo(enumDDMethodClass code, bool value);
    std::optional<bool> getClassInfo(std::int32_t code) const { return flags_.get(code); }

private:
    om_detail::ClassFlags flags_;
};

class OM_API CDDMethod : public CDDObject {
public:
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other) = default;
    ~CDDMethod() override = default;
    CDDMethod* clone() const override;

    void putLabel(const CStrPP& text);
    void putAccess(enumDDAccessType access);
    void putValidity(bool valid);
    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<enumDDAccessType>& getAccess() const { return access_; }
    const std::optional<bool>& getValidity() const { return validity_; }
    CDDMethodClass* getClass() { return &class_; }  // never null
    const CDDMethodClass* getClass() const { return &class_; }

private:
    std::optional<CStrPP> label_;
    std::optional<enumDDAccessType> access_;
    std::optional<bool> validity_;
    CDDMethodClass class_;
};

// ---------------------------------------------------------------------------------------------
// Collections and item arrays

class OM_API CDDMember : public CDDPersistent {
public:
    explicit CDDMember(CStrPP key);
    CDDMember(const CDDMember& other) = default;
    ~CDDMember() override = default;
    CDDMember* clone() const override;

    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);

    const CStrPP& getKey() const { return key_; }
    const std::optional<CDDDefinition>& getDefinition() const { return definition_; }
    // By value as the contract has it; "" when never put (see has*()).
    CStrPP getDescription() const { return description_.value_or(CStrPP()); }
    CStrPP getHelp() const { return help_.value_or(CStrPP()); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    CStrPP key_;
    std::optional<CDDDefinition> definition_;
    std::optional<CStrPP> description_, help_;
};

class OM_API CDDMemberSet : public CDDPersistent, public om_detail::Sequence<CDDMember> {
public:
    CDDMemberSet();
    CDDMemberSet(const CDDMemberSet& other) = default;
    ~CDDMemberSet() override = default;
    CDDMemberSet* clone() const override;
    void Add(const CDDMember& member);
    // The first member whose key equals `key` bytewise (set-owned); null if there is none.
    CDDMember* getItem(const CStrPP& key);
    const CDDMember* getItem(const CStrPP& key) const;
};

class OM_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& definition);
    CDDCollection(const CDDCollection& other) = default;
    ~CDDCollection() override = default;
    CDDCollection* clone() const override;

    void putLabel(const CStrPP& text);
    void setMemberSet(CDDMemberSet* members);
    const std::optional<CStrPP>& getLabel() const { return label_; }
    CDDMemberSet* getMemberSet() const { return members_.get(); }  // null until set

private:
    std::optional<CStrPP> label_;
    om_detail::Owned<CDDMemberSet> members_;
};

class OM_API CDDElement : public CDDPersistent {
public:
    CDDElement();
    CDDElement(const CDDElement& other) = default;
    ~CDDElement() override = default;
    CDDElement* clone() const override;

    void putValue(std::int32_t value);
    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    const std::optional<std::int32_t>& getValue() const { return value_; }
    const std::optional<CDDDefinition>& getDefinition() const { return definition_; }
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }

private:
    std::optional<std::int32_t> value_;
    std::optional<CDDDefinition> definition_;
    std::optional<CStrPP> description_, help_;
};

// An element kept under its index, in insertion order.
struct CDDElementEntry {
    std::int32_t index;
    CDDElement element;
};

class OM_API CDDElementSet : public CDDPersistent, public om_detail::Sequence<CDDElementEntry> {
public:
    CDDElementSet();
    CDDElementSet(const CDDElementSet& other) = default;
    ~CDDElementSet() override = default;
    CDDElementSet* clone() const override;
    void Add(const std::int32_t& index, const CDDElement& element);
    // The first element added under `index` (set-owned); null if there is none.
    CDDElement* getItem(std::int32_t index);
    const CDDElement* getItem(std::int32_t index) const;
};

class OM_API CDDItemArray : public CDDObject {
public:
    explicit CDDItemArray(const CDDDefinition& definition);
    CDDItemArray(const CDDItemArray& other) = default;
    ~CDDItemArray() override = default;
    CDDItemArray* clone() const override;

    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void setElementSet(CDDElementSet* elements);
    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    CDDElementSet* getElementSet() const { return elements_.get(); }  // null until set

private:
    std::optional<CStrPP> label_, help_;
    om_detail::Owned<CDDElementSet> elements_;
};

// ---------------------------------------------------------------------------------------------
// Relations and the kinds that are never built

class OM_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& definition);
    CDDRefresh(const CDDRefresh& other) = default;
    ~CDDRefresh() override = default;
    CDDRefresh* clone() const override;

    void setReread(CDDVariableDefinitionSet* variables);
    void setChanged(CDDVariableDefinitionSet* variables);
    CDDVariableDefinitionSet* getReread() const { return reread_.get(); }    // null until set
    CDDVariableDefinitionSet* getChanged() const { return changed_.get(); }  // null until set

private:
    om_detail::Owned<CDDVariableDefinitionSet> reread_, changed_;
};

class OM_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit& other) = default;
    ~CDDUnit() override = default;
    CDDUnit* clone() const override;

    void putUnit(const CDDDefinition& unit);
    void setReread(CDDVariableDefinitionSet* variables);
    const std::optional<CDDDefinition>& getUnit() const { return unit_; }
    CDDVariableDefinitionSet* getReread() const { return reread_.get(); }  // null until set

private:
    std::optional<CDDDefinition> unit_;
    om_detail::Owned<CDDVariableDefinitionSet> reread_;
};

class OM_API CDDEditDisplay : public CDDObject {
public:
    explicit CDDEditDisplay(const CDDDefinition& definition);
    CDDEditDisplay(const CDDEditDisplay& other) = default;
    ~CDDEditDisplay() override = default;
    CDDEditDisplay* clone() const override;
};

class OM_API CDDWriteAsOne : public CDDObject {
public:
    explicit CDDWriteAsOne(const CDDDefinition& definition);
    CDDWriteAsOne(const CDDWriteAsOne& other) = default;
    ~CDDWriteAsOne() override = default;
    CDDWriteAsOne* clone() const override;
};

// ---------------------------------------------------------------------------------------------
// Local variables handed to a method runtime (not a CDDPersistent).

struct CVBEntry {
    CStrPP key;
    CDDCommonVariant value;
};

class OM_API CVBCollection : public om_detail::Sequence<CVBEntry> {
public:
    CVBCollection();
    CVBCollection(const CVBCollection& other);
    virtual ~CVBCollection();
    // Appends copies of key and value in call order.
    void Add(const CStrPP& key, const CDDCommonVariant& value);
};

// ---------------------------------------------------------------------------------------------
// Call recording for tests and the reference host.
//
// Line format: Class::operation(arg,arg,...), arguments separated by "," without spaces:
//   texts        "raw bytes" (quoted, bytes unchanged, no escaping)
//   integers     decimal; enumerations as their number
//   bools        true / false
//   doubles      shortest round-trip decimal (1, 1.5, 0.1)
//   variants     om_trace::format: int:3, double:1.5, float:2, text:"abc", bool:true, empty,
//                intref:7 (the referenced integer's current value)
//   definitions  def(ID,"name",kind)
//   objects handed over or copied: a short summary of their state at the call, e.g.
//                CDDType(0), CDDSlot(3), CDDIndex(17), list[def(..),def(..)],
//                CDDMenuItemList[2], CDDDataItemList[0], CDDTransactionSet[1], CDDTransaction(0),
//                item(def(..)), dataitem(1,252,def(..)), block(def(..)), enum(1,"a","h"),
//                bit(4,"a","h",def(..)), dedicated(int:3,"a","h"), member("key",def(..)),
//                element(def(..)), set[def(..),...], CDDMemberSet[3], CDDElementSet[21];
//                parts never put appear as "-".
namespace om_trace {

class Recorder {
public:
    std::vector<std::string> lines;
};

OM_API void install(Recorder* recorder);  // for the calling thread; nullptr stops its recording
OM_API Recorder* installed();             // the calling thread's recorder
OM_API void note(std::string line);       // appends a host's own line; no-op when none installed
OM_API std::string format(const CDDCommonVariant& value);
OM_API std::string format(const CDDDefinition& definition);

}  // namespace om_trace
