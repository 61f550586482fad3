// Identity, item classes, their sub-objects and the recording of state-changing calls.
#include "platform/object_model/object_model.h"

#include <atomic>
#include <charconv>
#include <istream>
#include <ostream>

// ---------------------------------------------------------------------------------------------
// Recording

namespace {

// The only global state of the library: the recorder installed by the running thread. Each
// thread has its own, so a host that pauses its recording in one thread neither stops nor
// receives the recording of another. The count of threads with a recorder spares every call the
// look-up of the thread's own while no thread records.
thread_local om_trace::Recorder* threadRecorder = nullptr;
// A filter, not a lock. Relaxed order is enough because a thread always sees its own increment,
// and no thread reads another's recorder pointer; a late view of another thread's change costs at
// most one look-up that yields null.
std::atomic<int> threadsRecording{0};

// With the count at 0 the thread's own pointer is not even read. With a count of 1 caused by
// another thread, this thread reads its own pointer, finds null and records nothing. Every
// recording path goes through here.
om_trace::Recorder* installedRecorder() {
    return threadsRecording.load(std::memory_order_relaxed) == 0 ? nullptr : threadRecorder;
}

// Argument formats of a recorded line (see om_trace in the header).
std::string arg(std::int32_t value) { return std::to_string(value); }
// Needed beside the integer overload, or a flag would be written as 1 or 0. Note that a pointer
// converts to bool: a pointer type without its own summary below would compile and be recorded as
// true.
std::string arg(bool value) { return value ? "true" : "false"; }
std::string arg(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
// The quotes tell an empty text from a missing value, which is written as a dash. The text between
// them is copied unchanged, without escaping.
std::string arg(const CStrPP& text) { return std::string("\"") + text.c_str() + "\""; }
std::string arg(const CDDCommonVariant& value) { return om_trace::format(value); }
std::string arg(const CDDDefinition& definition) { return om_trace::format(definition); }
// Writes an enumeration as its number. In the trace it therefore looks just like an integer
// argument, and renumbering an enumerator changes recorded lines.
template <class E>
requires std::is_enum_v<E> std::string arg(E value) { return arg(static_cast<std::int32_t>(value)); }
// A dash marks a property that was never put, which keeps it apart from one that was put as 0,
// false or an empty text.
template <class T>
std::string arg(const std::optional<T>& value) {
    // Inside a template only overloads of this unnamed namespace that are declared earlier are
    // found, so the formats for the contained types must stay above this point.
    return value ? arg(*value) : "-";
}

// Joins parts that are already text: def with 7, "a" and 2 gives def(7,"a",2), and no parts give
// def(). Pass numbers through arg first; a raw integer would be appended as a single character.
template <class... Parts>
std::string call(const char* name, const Parts&... parts) {
    // The separator starts empty and becomes a comma after the first part, so no comma leads or
    // trails.
    std::string line = name;
    line += '(';
    const char* separator = "";
    ((line += separator, line += parts, separator = ","), ...);
    line += ')';
    return line;
}

// Writes out every definition, for example list[def(1,"a",2),def(4,"b",2)]. An empty sequence
// gives list[] and a null pointer gives null, so the trace can tell the two apart.
template <class Sequence>
std::string definitions(const char* name, const Sequence* sequence) {
    if (!sequence) return "null";
    std::string line = std::string(name) + "[";
    const char* separator = "";
    // The comma operator makes the separator change part of the loop body; it runs after each
    // entry.
    for (const auto& definition : *sequence) line.append(separator).append(arg(definition)), separator = ",";
    return line + "]";
}

// Gives the size only, for example CDDMenuItemList[3]. The entries themselves are seen in the
// lines of the Add or Insert calls that filled the container, provided recording was on at that
// time.
template <class Sequence>
std::string counted(const char* name, const Sequence* sequence) {
    return sequence ? std::string(name) + "[" + std::to_string(sequence->size()) + "]" : "null";
}

// For objects whose number is all the trace shows; null is accepted.
template <class Numbered>
std::string numbered(const char* name, const Numbered* object) {
    return object ? call(name, arg(object->getNumber())) : "null";
}

// Summaries of objects handed over or copied.
std::string arg(const CDDType* type) { return type ? call("CDDType", arg(type->getType())) : "null"; }
// Both containers write out their definitions, and the word list or set in front is the only
// difference between their lines.
std::string arg(const CDDDefinitionList* list) { return definitions("list", list); }
std::string arg(const CDDVariableDefinitionSet* set) { return definitions("set", set); }
std::string arg(const CDDSlot* slot) { return numbered("CDDSlot", slot); }
std::string arg(const CDDIndex* index) { return numbered("CDDIndex", index); }
std::string arg(const CDDDataItemList* list) { return counted("CDDDataItemList", list); }
std::string arg(const CDDTransactionSet* set) { return counted("CDDTransactionSet", set); }
std::string arg(const CDDMenuItemList* list) { return counted("CDDMenuItemList", list); }
std::string arg(const CDDMemberSet* set) { return counted("CDDMemberSet", set); }
std::string arg(const CDDElementSet* set) { return counted("CDDElementSet", set); }
// The request and reply lists appear as counts, or as null if not set, so two transactions with
// different items of equal number give the same line here.
std::string arg(const CDDTransaction& t) {
    return call("CDDTransaction", arg(t.getNumber()), arg(t.getRequest()), arg(t.getReply()));
}
// Reads through getReference() without a null check, so the item must yield a reference at the
// time it is recorded.
std::string arg(const CDDDataItem& item) {
    return call("dataitem", arg(item.getKind()), arg(item.getMask()), arg(item.getReference()->getDefinition()));
}
// Includes the block's whole definition, so the line identifies the block without its address,
// which would differ from run to run.
std::string arg(const CDDBlock& block) {
    return call("block", arg(*block.getcDefinition()), arg(block.getType()), arg(block.getNumber()),
                arg(block.getBlockKind()));
}
// Shows only which item is meant. Its description, help and qualifications are left to the lines
// of their own put calls.
std::string arg(const CDDMenuItem& item) { return call("item", arg(item.getDefinition())); }
std::string arg(const CDDEnumerator& e) {
    return call("enum", arg(e.getValue()), arg(e.getDescription()), arg(e.getHelp()));
}
// Has one field more than a plain enumerator: the method, which is a dash if none was put.
std::string arg(const CDDBitEnumerator& e) {
    return call("bit", arg(e.getValue()), arg(e.getDescription()), arg(e.getHelp()), arg(e.getMethod()));
}
std::string arg(const CDDDedicatedValue& v) {
    return call("dedicated", arg(v.getValue()), arg(v.getDescription()), arg(v.getHelp()));
}
// The key comes first because it is what getItem searches by; the definition tells which item it
// leads to.
std::string arg(const CDDMember& m) { return call("member", arg(m.getKey()), arg(m.getDefinition())); }
std::string arg(const CDDElement& e) { return call("element", arg(e.getValue()), arg(e.getDefinition())); }

// Appends "name(args)" to the installed recorder; formats nothing when none is installed.
template <class... Args>
void record(const char* name, const Args&... args) {
    // The arguments are formatted inside the condition, so without a recorder a call costs one
    // check and builds no strings. This template must stay below all arg overloads, since it finds
    // only those declared before it. Lines go to the calling thread's own recorder, so adding one
    // needs no lock.
    if (om_trace::Recorder* recorder = installedRecorder()) recorder->lines.push_back(call(name, arg(args)...));
}

// Records a put and keeps its value (last put wins).
template <class Field, class Value>
void put(Field& field, const char* name, const Value& value) {
    // Recording precedes the assignment, so if building the line throws, the field still has its
    // old value.
    record(name, value);
    field = value;
}

// Records a set and takes the object over, deleting the one held before.
template <class T>
void set(om_detail::Owned<T>& field, const char* name, T* object) {
    // The summary is taken while the object is still in the caller's hands. Null is allowed: it is
    // recorded as null and leaves the field empty. The caller must pass an object created with new
    // and not delete it afterwards.
    record(name, object);
    field.reset(object);
}

// Returns the first match in insertion order, or null. The pointer leads into the vector, so it is
// valid only until an addition makes the vector reallocate.
template <class T, class Key>
T* findFirst(std::vector<T>& items, const Key& matches) {
    for (auto& item : items)
        if (matches(item)) return &item;
    return nullptr;
}

}  // namespace

// Sets or clears the recorder of the calling thread. The recorder is not owned, so it must live
// until it is replaced or removed here. A thread should call this with null before it ends:
// otherwise the count stays above 0 and every other thread loses its short cut.
void om_trace::install(Recorder* r) {
    // The count changes only when the thread goes from no recorder to one or back. From null to A
    // adds 1, from A to B adds 0, from B to null subtracts 1, and null to null adds 0. Counting
    // every call instead would never get back to 0 after a swap.
    if ((threadRecorder == nullptr) != (r == nullptr))
        threadsRecording.fetch_add(r != nullptr ? 1 : -1, std::memory_order_relaxed);
    threadRecorder = r;
}
// Passing through the count loses nothing: a thread with a recorder has raised the count itself,
// so it is at least 1.
om_trace::Recorder* om_trace::installed() { return installedRecorder(); }
// Adds a ready-made line among the recorded calls, in the order of the calling thread. Without a
// recorder the line is dropped.
void om_trace::note(std::string line) {
    if (Recorder* recorder = installedRecorder()) recorder->lines.push_back(std::move(line));
}
// The single format for an identity, used wherever a definition occurs inside another line. For id
// 7, name tank and kind value 2 it gives def(7,"tank",2).
std::string om_trace::format(const CDDDefinition& d) {
    return call("def", arg(d.getID()), arg(d.getName()), arg(d.getKind()));
}

// ---------------------------------------------------------------------------------------------
// CDDPersistent: the persistence operations are not used by the module and do nothing here.

CDDPersistent::~CDDPersistent() = default;
void CDDPersistent::Serialize(std::ostream&) {}
void CDDPersistent::Deserialize(std::istream&) {}
CStrPP CDDPersistent::ToString(std::int32_t) { return CStrPP(); }
void CDDPersistent::FromString(const CStrPP&) {}
void CDDPersistent::ToXML(std::ostream&) {}
void CDDPersistent::Write(std::ostream&) {}
void CDDPersistent::Read(std::istream&) {}
enumSignatureClassType CDDPersistent::getClassType() { return SignatureClassPersistent; }
std::int32_t CDDPersistent::getClassVersion() { return 1; }

// ---------------------------------------------------------------------------------------------
// Identity

CDDDefinition::CDDDefinition() = default;
CDDDefinition::CDDDefinition(std::int32_t id, const CStrPP& name, enumDDObjectKind kind)
    : id_(id), name_(name), kind_(kind) {}
CDDDefinition::CDDDefinition(const CDDDefinition&) = default;
CDDDefinition::~CDDDefinition() = default;
// The caller owns the copy.
CDDDefinition* CDDDefinition::clone() const { return new CDDDefinition(*this); }

CDDObject::CDDObject() = default;
// Copies the definition, so the one passed in may be a temporary and later changes to it do not
// reach the object.
CDDObject::CDDObject(const CDDDefinition& definition) : definition_(definition) {}
CDDObject::CDDObject(const CDDObject&) = default;
CDDObject::~CDDObject() = default;
// Points into this object and is never null; the pointer ends with the object.
const CDDDefinition* CDDObject::getcDefinition() const { return &definition_; }
// Lets the caller change the identity in place. Such a change goes round the put functions and
// leaves no line of its own in the trace.
CDDDefinition* CDDObject::getDefinition() { return &definition_; }
void CDDObject::putAttributesAvailable(bool available) {
    put(attributesAvailable_, "CDDObject::putAttributesAvailable", available);
}

// ---------------------------------------------------------------------------------------------
// clone() of every class. Copies are deep: members are values, std::optional values, sequences
// of values or Owned holders that clone. Defining clone() here (out of line) keeps each class's
// vtable and type information in the library.

CDDDefinitionList* CDDDefinitionList::clone() const { return new CDDDefinitionList(*this); }
// Each class needs its own clone(). A derived class that inherited one would be copied as its base
// and lose its own members. Cloning adds no line to the trace.
CDDDefinitionSet* CDDDefinitionSet::clone() const { return new CDDDefinitionSet(*this); }
CDDVariableDefinitionSet* CDDVariableDefinitionSet::clone() const { return new CDDVariableDefinitionSet(*this); }
CDDVariableClass* CDDVariableClass::clone() const { return new CDDVariableClass(*this); }
CDDEnumerator* CDDEnumerator::clone() const { return new CDDEnumerator(*this); }
CDDBitEnumerator* CDDBitEnumerator::clone() const { return new CDDBitEnumerator(*this); }
CDDDedicatedValue* CDDDedicatedValue::clone() const { return new CDDDedicatedValue(*this); }
CDDEnumeratorSet* CDDEnumeratorSet::clone() const { return new CDDEnumeratorSet(*this); }
CDDBitEnumeratorSet* CDDBitEnumeratorSet::clone() const { return new CDDBitEnumeratorSet(*this); }
CDDDedicatedValueSet* CDDDedicatedValueSet::clone() const { return new CDDDedicatedValueSet(*this); }
CDDType* CDDType::clone() const { return new CDDType(*this); }
CDDVariable* CDDVariable::clone() const { return new CDDVariable(*this); }
CDDSlot* CDDSlot::clone() const { return new CDDSlot(*this); }
CDDIndex* CDDIndex::clone() const { return new CDDIndex(*this); }
CDDReference* CDDReference::clone() const { return new CDDReference(*this); }
CDDDataItem* CDDDataItem::clone() const { return new CDDDataItem(*this); }
CDDDataItemList* CDDDataItemList::clone() const { return new CDDDataItemList(*this); }
CDDTransaction* CDDTransaction::clone() const { return new CDDTransaction(*this); }
CDDTransactionSet* CDDTransactionSet::clone() const { return new CDDTransactionSet(*this); }
CDDBlock* CDDBlock::clone() const { return new CDDBlock(*this); }
// Also copies the slot, index, transactions and block that the command owns, so the original and
// the copy can be changed or deleted independently.
CDDCommand* CDDCommand::clone() const { return new CDDCommand(*this); }
CDDTransactionRef* CDDTransactionRef::clone() const { return new CDDTransactionRef(*this); }
CDDMenuItem* CDDMenuItem::clone() const { return new CDDMenuItem(*this); }
CDDMenuItemList* CDDMenuItemList::clone() const { return new CDDMenuItemList(*this); }
CDDMenu* CDDMenu::clone() const { return new CDDMenu(*this); }
CDDMethodClass* CDDMethodClass::clone() const { return new CDDMethodClass(*this); }
CDDMethod* CDDMethod::clone() const { return new CDDMethod(*this); }
CDDMember* CDDMember::clone() const { return new CDDMember(*this); }
CDDMemberSet* CDDMemberSet::clone() const { return new CDDMemberSet(*this); }
CDDCollection* CDDCollection::clone() const { return new CDDCollection(*this); }
CDDElement* CDDElement::clone() const { return new CDDElement(*this); }
CDDElementSet* CDDElementSet::clone() const { return new CDDElementSet(*this); }
CDDItemArray* CDDItemArray::clone() const { return new CDDItemArray(*this); }
CDDRefresh* CDDRefresh::clone() const { return new CDDRefresh(*this); }
CDDUnit* CDDUnit::clone() const { return new CDDUnit(*this); }
CDDEditDisplay* CDDEditDisplay::clone() const { return new CDDEditDisplay(*this); }
CDDWriteAsOne* CDDWriteAsOne::clone() const { return new CDDWriteAsOne(*this); }

CVBCollection::CVBCollection() = default;
CVBCollection::CVBCollection(const CVBCollection&) = default;
CVBCollection::~CVBCollection() = default;
// Does not look for the key first: adding x twice keeps two entries, in the order of the calls.
void CVBCollection::Add(const CStrPP& key, const CDDCommonVariant& value) {
    record("CVBCollection::Add", key, value);
    items_.push_back({key, value});
}

// ---------------------------------------------------------------------------------------------
// Definition lists and sets

CDDDefinitionList::CDDDefinitionList() = default;
// Appends a copy at the end. position and count go into the recorded line only and do not affect
// where the entry is stored.
void CDDDefinitionList::Add(const CDDDefinition& definition, std::int32_t position, std::int32_t count) {
    record("CDDDefinitionList::Add", definition, position, count);
    items_.push_back(definition);
}

CDDDefinitionSet::CDDDefinitionSet() = default;
// Keeps insertion order and does not compare entries, so inserting the same definition twice
// leaves two of them.
void CDDDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDDefinitionSet::Insert", definition);
    items_.push_back(definition);
}

CDDVariableDefinitionSet::CDDVariableDefinitionSet() = default;
// Behaves like CDDDefinitionSet::Insert but records its own class name, so the trace shows which
// kind of set was filled.
void CDDVariableDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDVariableDefinitionSet::Insert", definition);
    items_.push_back(definition);
}

// ---------------------------------------------------------------------------------------------
// Variables and types

CDDVariableClass::CDDVariableClass() = default;
// Sets one flag per call. Written out instead of using put, because the line has to show both the
// code and the value.
void CDDVariableClass::putClassInfo(enumDDVariableClassType code, bool value) {
    record("CDDVariableClass::putClassInfo", code, value);
    flags_.put(code, value);
}

CDDEnumerator::CDDEnumerator() = default;
void CDDEnumerator::putValue(std::int32_t value) { put(value_, "CDDEnumerator::putValue", value); }
void CDDEnumerator::putDescription(const CStrPP& t) { put(description_, "CDDEnumerator::putDescription", t); }
void CDDEnumerator::putHelp(const CStrPP& t) { put(help_, "CDDEnumerator::putHelp", t); }

// The value comes in through the constructor and leaves no line at that moment; it first shows up
// when the enumerator is added to a set.
CDDBitEnumerator::CDDBitEnumerator(std::int32_t value) : value_(value) {}
void CDDBitEnumerator::putDescription(const CStrPP& t) { put(description_, "CDDBitEnumerator::putDescription", t); }
void CDDBitEnumerator::putHelp(const CStrPP& t) { put(help_, "CDDBitEnumerator::putHelp", t); }
// Stores a copy of the method's definition, not the method itself, so the method need not exist
// yet.
void CDDBitEnumerator::putMethod(const CDDDefinition& d) { put(method_, "CDDBitEnumerator::putMethod", d); }

// As with the bit enumerator, the value is fixed by the constructor and is recorded when Add takes
// the entry.
CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : value_(value) {}
void CDDDedicatedValue::putDescription(const CStrPP& t) { put(description_, "CDDDedicatedValue::putDescription", t); }
void CDDDedicatedValue::putHelp(const CStrPP& t) { put(help_, "CDDDedicatedValue::putHelp", t); }

CDDEnumeratorSet::CDDEnumeratorSet() = default;
// Stores a copy, so the enumerator has to be complete before it is added; putting a description
// afterwards changes only the caller's object. The recorded line shows the entry as it was at this
// moment.
void CDDEnumeratorSet::Add(const CDDEnumerator& e) {
    record("CDDEnumeratorSet::Add", e);
    items_.push_back(e);
}

CDDBitEnumeratorSet::CDDBitEnumeratorSet() = default;
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& e) {
    record("CDDBitEnumeratorSet::Add", e);
    items_.push_back(e);
}

CDDDedicatedValueSet::CDDDedicatedValueSet() = default;
void CDDDedicatedValueSet::Add(const CDDDedicatedValue& v) {
    record("CDDDedicatedValueSet::Add", v);
    items_.push_back(v);
}

// The type code is not recorded here. It appears as CDDType(n) once the type is handed to a
// variable, while size, formats and ranges have lines of their own.
CDDType::CDDType(enumDDVariableType type) : type_(type) {}
void CDDType::putSize(std::int32_t n) { put(size_, "CDDType::putSize", n); }
void CDDType::putScalingFactor(double f) { put(scalingFactor_, "CDDType::putScalingFactor", f); }
void CDDType::putDisplayFormat(const CStrPP& f) { put(displayFormat_, "CDDType::putDisplayFormat", f); }
void CDDType::putEditFormat(const CStrPP& f) { put(editFormat_, "CDDType::putEditFormat", f); }
// Stored as given; it neither creates ranges nor limits the range numbers that putMinValues and
// putMaxValues accept.
void CDDType::putMaxRangeNo(std::int32_t n) { put(maxRangeNo_, "CDDType::putMaxRangeNo", n); }
// Keeps one lower bound per range number, and a later call for the same range replaces it. Putting
// 0 and then 5 for range 1 leaves 5, and range 2 is not touched. Upper bounds are held in a
// separate map, so a range can have one bound without the other.
void CDDType::putMinValues(std::int32_t range, const CDDCommonVariant& value) {
    record("CDDType::putMinValues", range, value);
    minValues_.insert_or_assign(range, value);
}
void CDDType::putMaxValues(std::int32_t range, const CDDCommonVariant& value) {
    record("CDDType::putMaxValues", range, value);
    maxValues_.insert_or_assign(range, value);
}
void CDDType::putDefaultValue(const CDDCommonVariant& v) { put(defaultValue_, "CDDType::putDefaultValue", v); }
void CDDType::putInitialValue(const CDDCommonVariant& v) { put(initialValue_, "CDDType::putInitialValue", v); }
void CDDType::putMaxEnumIndex(std::int32_t n) { put(maxEnumIndex_, "CDDType::putMaxEnumIndex", n); }
void CDDType::putMaxBitEnumIndex(std::int32_t n) { put(maxBitEnumIndex_, "CDDType::putMaxBitEnumIndex", n); }

namespace {
// Null means that no bound was put for this range, which differs from a stored bound of 0. The
// result points into the map; adding other ranges does not move it.
const CDDCommonVariant* lookup(const std::map<std::int32_t, CDDCommonVariant>& values, std::int32_t range) {
    const auto found = values.find(range);
    return found == values.end() ? nullptr : &found->second;
}
}  // namespace

// The caller must check for null before using the bound.
const CDDCommonVariant* CDDType::getMinValues(std::int32_t range) const { return lookup(minValues_, range); }
const CDDCommonVariant* CDDType::getMaxValues(std::int32_t range) const { return lookup(maxValues_, range); }

CDDVariable::CDDVariable() = default;
CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDVariable::putLabel(const CStrPP& t) { put(label_, "CDDVariable::putLabel", t); }
void CDDVariable::putHelp(const CStrPP& t) { put(help_, "CDDVariable::putHelp", t); }
void CDDVariable::putConstantUnit(const CStrPP& t) { put(constantUnit_, "CDDVariable::putConstantUnit", t); }
// Stores false as an entry of its own, so switching a handling off is not the same as never
// mentioning it.
void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool value) {
    record("CDDVariable::putHandling", handling, value);
    handling_.insert_or_assign(handling, value);
}
// Three answers are possible: true, false, or empty if the handling was never put. Test the
// optional before reading it; an empty one is not a no.
std::optional<bool> CDDVariable::getHandling(std::int32_t handling) const {
    const auto found = handling_.find(handling);
    return found == handling_.end() ? std::nullopt : std::optional<bool>(found->second);
}
// Takes the type over and deletes any earlier one, so pointers to the old type become invalid.
// Fill in sizes and ranges at any time through the object, but do not delete it.
void CDDVariable::setTypeInfo(CDDType* type) { set(type_, "CDDVariable::setTypeInfo", type); }
void CDDVariable::setPostEditActions(CDDDefinitionList* a) {
    set(postEditActions_, "CDDVariable::setPostEditActions", a);
}
void CDDVariable::setPostReadActions(CDDDefinitionList* a) {
    set(postReadActions_, "CDDVariable::setPostReadActions", a);
}
void CDDVariable::setPostWriteActions(CDDDefinitionList* a) {
    set(postWriteActions_, "CDDVariable::setPostWriteActions", a);
}
// Creates a new default-constructed variant at each call and keeps no pointer to it, so the caller
// has to delete it. It does not carry the type's default or initial value.
CDDCommonVariant* CDDVariable::getValue() { return new CDDCommonVariant(); }

// ---------------------------------------------------------------------------------------------
// Commands

CDDSlot::CDDSlot(std::int32_t number) : number_(number) {}
// Like the slot, holds only the number given here, which is also all that its line in the trace
// shows.
CDDIndex::CDDIndex(std::int32_t number) : number_(number) {}

CDDReference::CDDReference() = default;
void CDDReference::putDefinition(const CDDDefinition& d) { put(definition_, "CDDReference::putDefinition", d); }

CDDDataItem::CDDDataItem() = default;
void CDDDataItem::putKind(enumDDDataItemType kind) { put(kind_, "CDDDataItem::putKind", kind); }
void CDDDataItem::putMask(std::int32_t mask) { put(mask_, "CDDDataItem::putMask", mask); }

CDDDataItemList::CDDDataItemList() = default;
// Copies the item together with its reference, so one item object can be changed and added again
// to build a list.
void CDDDataItemList::Add(const CDDDataItem& item, std::int32_t position, std::int32_t count) {
    record("CDDDataItemList::Add", item, position, count);
    items_.push_back(item);
}

CDDTransaction::CDDTransaction(std::int32_t number) : number_(number) {}
// Takes the list over. Request and reply need separate list objects, since each field deletes its
// own.
void CDDTransaction::setRequest(CDDDataItemList* items) { set(request_, "CDDTransaction::setRequest", items); }
void CDDTransaction::setReply(CDDDataItemList* items) { set(reply_, "CDDTransaction::setReply", items); }

CDDTransactionSet::CDDTransactionSet() = default;
// Does not compare transaction numbers: two transactions with the same number are both kept, in
// insertion order.
void CDDTransactionSet::Insert(const CDDTransaction& transaction) {
    record("CDDTransactionSet::Insert", transaction);
    items_.push_back(transaction);
}

// Keeps the constructor's kind in a field of its own. A later putBlockKind fills another field and
// leaves this one as it was.
CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind)
    : CDDObject(definition), constructionKind_(kind) {}
void CDDBlock::putType(enumDDBlockType type) { put(type_, "CDDBlock::putType", type); }
void CDDBlock::putNumber(std::int32_t number) { put(number_, "CDDBlock::putNumber", number); }
void CDDBlock::putBlockKind(enumDDBlockKind kind) { put(blockKind_, "CDDBlock::putBlockKind", kind); }

CDDCommand::CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
// The slot, index and transaction set are taken over, in contrast to the block in putBlock below.
void CDDCommand::setSlot(CDDSlot* slot) { set(slot_, "CDDCommand::setSlot", slot); }
void CDDCommand::setIndex(CDDIndex* index) { set(index_, "CDDCommand::setIndex", index); }
void CDDCommand::setTransactionSet(CDDTransactionSet* t) { set(transactions_, "CDDCommand::setTransactionSet", t); }
// Takes a reference and stores a clone, so the caller keeps its block and remains responsible for
// it. Changes made to that block afterwards do not reach the command. The clone kept before is
// replaced.
void CDDCommand::putBlock(const CDDBlock& block) {
    record("CDDCommand::putBlock", block);
    block_.reset(block.clone());
}
void CDDCommand::putOperation(enumDDCommandOperationType op) { put(operation_, "CDDCommand::putOperation", op); }

// Refers to the command by a copy of its definition, not by pointer, so the reference can be built
// before the command and outlive it. Construction leaves no trace line.
CDDTransactionRef::CDDTransactionRef(std::int32_t transaction, const CDDDefinition& command)
    : transaction_(transaction), command_(command) {}

// ---------------------------------------------------------------------------------------------
// Menus

CDDMenuItem::CDDMenuItem() = default;
// Same result as the default constructor followed by putDefinition, but without a line in the
// trace.
CDDMenuItem::CDDMenuItem(const CDDDefinition& definition) : definition_(definition) {}
void CDDMenuItem::putDefinition(const CDDDefinition& d) { put(definition_, "CDDMenuItem::putDefinition", d); }
void CDDMenuItem::putDescription(const CStrPP& t) { put(description_, "CDDMenuItem::putDescription", t); }
void CDDMenuItem::putHelp(const CStrPP& t) { put(help_, "CDDMenuItem::putHelp", t); }
// Keeps one value per qualification; the last put wins, and false is stored just as true is.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType q, bool value) {
    record("CDDMenuItem::putQualification", q, value);
    qualifications_.insert_or_assign(q, value);
}
// Empty if the qualification was never put, otherwise the stored flag, as with
// CDDVariable::getHandling.
std::optional<bool> CDDMenuItem::getQualification(std::int32_t q) const {
    const auto found = qualifications_.find(q);
    return found == qualifications_.end() ? std::nullopt : std::optional<bool>(found->second);
}

CDDMenuItemList::CDDMenuItemList() = default;
// Copies the item at the end of the list, so menu entries appear in the order of the Add calls.
// position and count are recorded but do not move the entry. Qualifications have to be put before
// this call to be part of the copy.
void CDDMenuItemList::Add(const CDDMenuItem& item, std::int32_t position, std::int32_t count) {
    record("CDDMenuItemList::Add", item, position, count);
    items_.push_back(item);
}

CDDMenu::CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDMenu::putLabel(const CStrPP& t) { put(label_, "CDDMenu::putLabel", t); }
void CDDMenu::putHelp(const CStrPP& t) { put(help_, "CDDMenu::putHelp", t); }
void CDDMenu::putAccess(enumDDAccessType a) { put(access_, "CDDMenu::putAccess", a); }
// Takes the list over and deletes the earlier one; a second call replaces all entries and does not
// append to them.
void CDDMenu::setMenuItems(CDDMenuItemList* items) { set(items_, "CDDMenu::setMenuItems", items); }
// Four separate fields hold the actions before and after reading and writing. Each owns its list,
// so the same list object must not be handed to two of them, or it would be deleted twice; use
// clone() for the second. The recorded line names every action in order.
void CDDMenu::setPreReadActions(CDDDefinitionList* a) { set(preReadActions_, "CDDMenu::setPreReadActions", a); }
void CDDMenu::setPostReadActions(CDDDefinitionList* a) { set(postReadActions_, "CDDMenu::setPostReadActions", a); }
void CDDMenu::setPreWriteActions(CDDDefinitionList* a) { set(preWriteActions_, "CDDMenu::setPreWriteActions", a); }
void CDDMenu::setPostWriteActions(CDDDefinitionList* a) { set(postWriteActions_, "CDDMenu::setPostWriteActions", a); }

// ---------------------------------------------------------------------------------------------
// Methods

CDDMethodClass::CDDMethodClass() = default;
// Recorded by number, so the line shows the code and the flag but not the name of the class.
void CDDMethodClass::putClassInfo(enumDDMethodClass code, bool value) {
    record("CDDMethodClass::putClassInfo", code, value);
    flags_.put(code, value);
}

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDMethod::putLabel(const CStrPP& t) { put(label_, "CDDMethod::putLabel", t); }
void CDDMethod::putAccess(enumDDAccessType a) { put(access_, "CDDMethod::putAccess", a); }
void CDDMethod::putValidity(bool valid) { put(validity_, "CDDMethod::putValidity", valid); }

// ---------------------------------------------------------------------------------------------
// Collections and item arrays

CDDMember::CDDMember(CStrPP key) : key_(std::move(key)) {}
// The key is set by the constructor and has no put function here, so a member can be led to
// another item but keeps the name it is found by.
void CDDMember::putDefinition(const CDDDefinition& d) { put(definition_, "CDDMember::putDefinition", d); }
void CDDMember::putDescription(const CStrPP& t) { put(description_, "CDDMember::putDescription", t); }
void CDDMember::putHelp(const CStrPP& t) { put(help_, "CDDMember::putHelp", t); }

CDDMemberSet::CDDMemberSet() = default;
// Does not check the key. If two members share one, both stay in the set, but getItem reaches only
// the first.
void CDDMemberSet::Add(const CDDMember& member) {
    record("CDDMemberSet::Add", member);
    items_.push_back(member);
}
// Searches from the start and compares whole keys; null if there is none. The pointer allows the
// stored member to be changed in place, but another Add may invalidate it.
CDDMember* CDDMemberSet::getItem(const CStrPP& key) {
    return findFirst(items_, [&](const CDDMember& m) { return m.getKey() == key; });
}
const CDDMember* CDDMemberSet::getItem(const CStrPP& key) const {
    // Reuses the search above instead of repeating it. This holds only as long as the non-const
    // overload changes nothing itself.
    return const_cast<CDDMemberSet*>(this)->getItem(key);
}

CDDCollection::CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDCollection::putLabel(const CStrPP& t) { put(label_, "CDDCollection::putLabel", t); }
// The members are handed over as a whole. The line shows their number only, since each was
// recorded when it was added to the set.
void CDDCollection::setMemberSet(CDDMemberSet* members) { set(members_, "CDDCollection::setMemberSet", members); }

CDDElement::CDDElement() = default;
// The element's own value, which is separate from the index under which the set files it.
void CDDElement::putValue(std::int32_t value) { put(value_, "CDDElement::putValue", value); }
void CDDElement::putDefinition(const CDDDefinition& d) { put(definition_, "CDDElement::putDefinition", d); }
void CDDElement::putDescription(const CStrPP& t) { put(description_, "CDDElement::putDescription", t); }
void CDDElement::putHelp(const CStrPP& t) { put(help_, "CDDElement::putHelp", t); }

CDDElementSet::CDDElementSet() = default;
// Files a copy under the given index and does not compare that index with the element's own value.
// After adding an element of value 7 at index 3, getItem(3) finds it and getItem(7) gives null.
// Equal indexes are not rejected; the earlier entry is the one found.
void CDDElementSet::Add(const std::int32_t& index, const CDDElement& element) {
    record("CDDElementSet::Add", index, element);
    items_.push_back({index, element});
}
// The index is a search key, not a position, so gaps and any order of adding are allowed. The
// search is linear.
CDDElement* CDDElementSet::getItem(std::int32_t index) {
    CDDElementEntry* entry = findFirst(items_, [&](const CDDElementEntry& e) { return e.index == index; });
    // Unwraps the entry, so the caller gets the element without its index; the check is needed
    // because the search may find nothing.
    return entry ? &entry->element : nullptr;
}
const CDDElement* CDDElementSet::getItem(std::int32_t index) const {
    // Same arrangement as in CDDMemberSet: const is removed only to share the search, and put back
    // by the return type.
    return const_cast<CDDElementSet*>(this)->getItem(index);
}

CDDItemArray::CDDItemArray(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDItemArray::putLabel(const CStrPP& t) { put(label_, "CDDItemArray::putLabel", t); }
void CDDItemArray::putHelp(const CStrPP& t) { put(help_, "CDDItemArray::putHelp", t); }
// Takes the elements over and deletes the earlier set, which also ends any pointer obtained from
// its getItem.
void CDDItemArray::setElementSet(CDDElementSet* e) { set(elements_, "CDDItemArray::setElementSet", e); }

// ---------------------------------------------------------------------------------------------
// Relations and the kinds that are never built

CDDRefresh::CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) {}
// The reread and the changed set are owned separately. Both setters take the same type, so swapped
// arguments compile; only the recorded name shows which side was filled.
void CDDRefresh::setReread(CDDVariableDefinitionSet* s) { set(reread_, "CDDRefresh::setReread", s); }
void CDDRefresh::setChanged(CDDVariableDefinitionSet* s) { set(changed_, "CDDRefresh::setChanged", s); }

CDDUnit::CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
// The unit is held as a copied definition, while the variables that depend on it are a set that
// setReread takes over.
void CDDUnit::putUnit(const CDDDefinition& unit) { put(unit_, "CDDUnit::putUnit", unit); }
// Null empties the field. Otherwise the set is written out in the trace definition by definition,
// unlike the containers that show only a count.
void CDDUnit::setReread(CDDVariableDefinitionSet* s) { set(reread_, "CDDUnit::setReread", s); }

CDDEditDisplay::CDDEditDisplay(const CDDDefinition& definition) : CDDObject(definition) {}
CDDWriteAsOne::CDDWriteAsOne(const CDDDefinition& definition) : CDDObject(definition) {}
