// Item classes: what is kept, ownership of set objects, deep copies and look-ups.
#include "platform/object_model/object_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds object-model items in memory and checks what they keep, what they own and how their
// copies behave. The tests put values, read them back, then change or destroy the source to show
// that the item has its own copy. Ownership is measured with Counted, a wrapper whose live count
// rises on construction and copying and falls on destruction, so deletions and deep copies inside
// the library become visible. Objects handed to the set functions belong to the item afterwards,
// while those given to put, Add and Insert are copied and stay with the caller.
CDDDefinition def(std::int32_t id, const char* name, enumDDObjectKind kind = ObjectKindVariable) {
    return CDDDefinition(id, CStrPP(name), kind);
}

// Counts live instances so that tests can see what the library deletes.
template <class Base>
struct Counted : Base {
    // One counter per Base, so Counted<CDDType> and Counted<CDDDefinitionList> do not disturb each
    // other. Tests expect it back at 0 once the owners are gone.
    static inline int alive = 0;
    template <class... A>
    explicit Counted(A&&... a) : Base(std::forward<A>(a)...) {
        ++alive;
    }
    // Needed beside the template, which is never used as a copy constructor: an implicit copy
    // would leave the counter alone while its destructor still lowered it, and the count would go
    // below zero.
    Counted(const Counted& other) : Base(other) { ++alive; }
    ~Counted() override { --alive; }
    // The library copies through the virtual clone(). Without this override a copy would be a
    // plain Base and would not be counted.
    Counted* clone() const override { return new Counted(*this); }
};

// Keeps a value never put apart from an empty string that was put; both would otherwise print as
// nothing.
std::string text(const std::optional<CStrPP>& t) { return t ? t->c_str() : "<never put>"; }

}  // namespace

TEST(CDDDefinition, DefaultNamesNoItemAndCopiesItsName) {
    const CDDDefinition none;
    EXPECT_EQ(none.getID(), 0);
    EXPECT_STREQ(none.getName().c_str(), "");
    EXPECT_EQ(none.getKind(), 0);

    char name[] = "LEEmptyValue_1";
    // A negative id and a kind with no named constant show that the constructor stores what it
    // gets without checking it.
    const CDDDefinition d(-5, CStrPP(name), static_cast<enumDDObjectKind>(77));
    // Changing the buffer after construction would show through if the definition had kept the
    // pointer.
    name[0] = 'X';
    EXPECT_EQ(d.getID(), -5);
    EXPECT_STREQ(d.getName().c_str(), "LEEmptyValue_1");
    EXPECT_EQ(d.getKind(), 77);  // any number is kept
}

TEST(CDDObject, BothDefinitionAccessorsGiveTheItemsOwnCopy) {
    // Held on the heap so that it can be destroyed before the block is read; a block that kept a
    // reference would then point to a dead object.
    auto original = std::make_unique<CDDDefinition>(def(12, "blk", ObjectKindBlock));
    CDDBlock block(*original, BlockKindDefault);
    original.reset();
    // Compares addresses: both accessors lead to one object inside the block, not to two equal
    // copies.
    EXPECT_EQ(block.getcDefinition(), block.getDefinition());
    EXPECT_EQ(block.getDefinition()->getID(), 12);
    EXPECT_STREQ(block.getcDefinition()->getName().c_str(), "blk");
    // The plain query gives false both for "never put" and for a false value; the optional on the
    // next line tells the two apart.
    EXPECT_FALSE(block.isAttributesAvailable());
    EXPECT_FALSE(block.getAttributesAvailable().has_value());
    block.putAttributesAvailable(true);
    EXPECT_TRUE(block.isAttributesAvailable());
}

TEST(CDDVariable, NothingIsSetBeforeItIsPut) {
    CDDVariable v(def(1, "v"));
    // The optionals are tested for presence here, not for their contents, so one that had been put
    // would fail even if it held an empty text.
    EXPECT_FALSE(v.getLabel() || v.getHelp() || v.getConstantUnit());
    EXPECT_FALSE(v.getHandling(HandlingRead).has_value());
    EXPECT_EQ(v.getTypeInfo(), nullptr);
    EXPECT_EQ(v.getPostEditActions(), nullptr);
    EXPECT_EQ(v.getPostReadActions(), nullptr);
    EXPECT_EQ(v.getPostWriteActions(), nullptr);
    // The class object exists from the start, unlike the type information and action lists above,
    // which are null until set. Callers can therefore put class flags without creating anything.
    ASSERT_NE(v.getClass(), nullptr);
    for (std::int32_t code = 0; code < ClassCodeCount; ++code) EXPECT_FALSE(v.getClass()->getClassInfo(code));

    CDDType type(VariableTypeFloat);
    EXPECT_FALSE(type.getSize() || type.getScalingFactor() || type.getDisplayFormat() || type.getEditFormat() ||
                 type.getMaxRangeNo() || type.getDefaultValue() || type.getInitialValue() || type.getMaxEnumIndex() ||
                 type.getMaxBitEnumIndex());
    // A range that was never put gives a null pointer, so callers must test it before formatting
    // or reading it.
    EXPECT_EQ(type.getMinValues(0), nullptr);
    EXPECT_TRUE(type.getMaxValues().empty());
    ASSERT_NE(type.getEnumeratorSet(), nullptr);
    ASSERT_NE(type.getBitEnumeratorSet(), nullptr);
    ASSERT_NE(type.getDedicatedValues(), nullptr);
    EXPECT_TRUE(type.getEnumeratorSet()->empty());

    // The caller owns the returned value. The temporary variable is gone at the end of this line,
    // so the value must not depend on it.
    std::unique_ptr<CDDCommonVariant> value(CDDVariable().getValue());
    EXPECT_TRUE(value->isEmpty());
}

TEST(CDDVariable, KeepsTheLastPutAndEveryFlag) {
    CDDVariable v(def(1, "v"));
    v.putLabel(CStrPP(""));
    // The second put replaces the empty label. The character 0xB0 lies outside ASCII and must come
    // back unchanged.
    v.putLabel(CStrPP("Empty \xB0"));
    v.putHandling(HandlingRead, true);
    v.putHandling(HandlingWrite, false);
    v.getClass()->putClassInfo(VariableClass9, true);
    v.getClass()->putClassInfo(VariableClass9, false);
    v.getClass()->putClassInfo(VariableClass14, true);
    // Codes 19 and -1 are cast in from outside the range. They must leave the existing flags
    // alone, and reading 19 back still gives no value.
    v.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(19), true);  // outside: ignored
    v.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(-1), true);

    EXPECT_EQ(text(v.getLabel()), "Empty \xB0");
    EXPECT_EQ(v.getHandling(HandlingRead), true);
    EXPECT_EQ(v.getHandling(HandlingWrite), false);
    // An optional holding false equals false, but an empty one does not, so this proves that the
    // flag was put and then cleared.
    EXPECT_EQ(v.getClass()->getClassInfo(9), false);
    EXPECT_EQ(v.getClass()->getClassInfo(14), true);
    EXPECT_FALSE(v.getClass()->getClassInfo(13).has_value());
    EXPECT_FALSE(v.getClass()->getClassInfo(19).has_value());

    CDDMethod m(def(2, "m", ObjectKindMethod));
    // Methods have class flags of their own: setting code 14 leaves code 2 without a value.
    m.getClass()->putClassInfo(MethodClass14, true);
    EXPECT_EQ(m.getClass()->getClassInfo(14), true);
    EXPECT_FALSE(m.getClass()->getClassInfo(2).has_value());
    EXPECT_FALSE(m.getValidity().has_value());
}

TEST(CDDType, KeepsRangesValuesAndSetsInOrder) {
    CDDType type(VariableTypeEnumerated);
    type.putDisplayFormat(CStrPP("%G"));
    type.putDisplayFormat(CStrPP("11.3f"));
    type.putMaxRangeNo(0);
    // The braces fix the argument type, which decides the kind the variant stores: this one
    // formats as int:0, the doubles below as double.
    type.putMinValues(0, CDDCommonVariant(std::int32_t{0}));
    type.putMaxValues(0, CDDCommonVariant(100.0));
    // The same range number again replaces the value, so the list keeps one entry, 200, instead of
    // growing to two.
    type.putMaxValues(0, CDDCommonVariant(200.0));
    type.putDefaultValue(CDDCommonVariant(std::int32_t{3}));

    CDDEnumerator first;
    first.putValue(1);
    first.putDescription(CStrPP("one"));
    type.getEnumeratorSet()->Add(first);
    // The description stays from the first use of this object, which is why the second enumerator
    // also reads "one".
    first.putValue(2);  // the set holds its own copy
    type.getEnumeratorSet()->Add(first);
    CDDBitEnumerator bit(4);
    // A default definition is still a definition: getMethod() returns an object with id 0 further
    // down, not null.
    bit.putMethod(CDDDefinition());
    type.getBitEnumeratorSet()->Add(bit);
    type.getDedicatedValues()->Add(CDDDedicatedValue(CDDCommonVariant(-1.0f)));

    EXPECT_EQ(text(type.getDisplayFormat()), "11.3f");
    EXPECT_EQ(type.getMaxRangeNo(), 0);
    // The formatted text shows kind and value together, so a number kept under the wrong kind
    // would fail too.
    EXPECT_EQ(om_trace::format(*type.getMinValues(0)), "int:0");
    EXPECT_EQ(om_trace::format(*type.getMaxValues(0)), "double:200");
    EXPECT_EQ(type.getMaxValues().size(), 1u);
    EXPECT_EQ(om_trace::format(*type.getDefaultValue()), "int:3");
    ASSERT_EQ(type.getEnumeratorSet()->size(), 2u);
    EXPECT_EQ(type.getEnumeratorSet()->at(0).getValue(), 1);
    EXPECT_EQ(type.getEnumeratorSet()->at(1).getValue(), 2);
    EXPECT_EQ(text(type.getEnumeratorSet()->at(1).getDescription()), "one");
    EXPECT_FALSE(type.getEnumeratorSet()->at(1).getHelp().has_value());
    ASSERT_EQ(type.getBitEnumeratorSet()->size(), 1u);
    EXPECT_EQ(type.getBitEnumeratorSet()->at(0).getValue(), 4);
    EXPECT_EQ(type.getBitEnumeratorSet()->at(0).getMethod()->getID(), 0);
    EXPECT_EQ(om_trace::format(type.getDedicatedValues()->at(0).getValue()), "float:-1");
}

// Every set*(T*) takes the object over and deletes the one it held before.
TEST(Ownership, SetReplacesAndDeletesTheOldObject) {
    using Type = Counted<CDDType>;
    using List = Counted<CDDDefinitionList>;
    {
        CDDVariable v(def(1, "v"));
        auto* first = new Type(VariableTypeFloat);
        // From here on the variable owns the object. The test keeps the raw pointer for comparing
        // addresses and must not delete it.
        v.setTypeInfo(first);
        EXPECT_EQ(v.getTypeInfo(), first);
        v.setTypeInfo(first);  // the same object again: kept, not deleted
        EXPECT_EQ(Type::alive, 1);
        auto* second = new Type(VariableTypeString);
        v.setTypeInfo(second);
        // Two objects were created and one is alive, so the first was deleted at the moment of
        // replacement and not left for the destructor.
        EXPECT_EQ(Type::alive, 1);
        EXPECT_EQ(v.getTypeInfo(), second);

        v.setPostReadActions(new List());
        v.setPostReadActions(new List());
        EXPECT_EQ(List::alive, 1);
    }
    // The inner scope has ended, so the variable's destructor must have deleted the objects it
    // still held.
    EXPECT_EQ(Type::alive, 0);
    EXPECT_EQ(List::alive, 0);

    using Items = Counted<CDDDataItemList>;
    {
        CDDTransaction t(0);
        t.setRequest(new Items());
        t.setRequest(new Items());
        t.setReply(new Items());
        // Three lists were created. The second request replaced the first, which leaves one
        // request and one reply.
        EXPECT_EQ(Items::alive, 2);
        CDDTransactionSet set;
        set.Insert(t);  // deep copy keeps the counted dynamic type
        // Two lists in the original and two in the set's copy. A shared pointer would leave the
        // count at 2.
        EXPECT_EQ(Items::alive, 4);
    }
    // Both the transaction and the set have gone, and each had to delete its own pair.
    EXPECT_EQ(Items::alive, 0);
}

TEST(CDDTransaction, EmptyListStaysDistinctFromMissingList) {
    CDDTransaction write(0);
    auto* request = new CDDDataItemList();
    CDDDataItem item;
    item.putKind(DataItemReference);
    item.putMask(252);
    // The item holds a reference object that is filled in place; the definition put here is looked
    // for again in the copy.
    item.getReference()->putDefinition(def(40, "x"));
    // The list copies the item, so the same object can be added twice and each entry stands alone.
    request->Add(item, -1, -1);
    request->Add(item, -1, -1);  // repeats allowed
    write.setRequest(request);
    EXPECT_EQ(write.getReply(), nullptr);
    // An empty list is set on purpose: after the copy it must still be a list with no entries, not
    // null.
    write.setReply(new CDDDataItemList());

    CDDTransactionSet set;
    set.Insert(write);
    const CDDTransaction& kept = set.at(0);
    ASSERT_NE(kept.getReply(), nullptr);
    EXPECT_TRUE(kept.getReply()->empty());
    ASSERT_EQ(kept.getRequest()->size(), 2u);
    // Different addresses show that the lists were copied; the values checked next show that the
    // copy is complete.
    EXPECT_NE(kept.getRequest(), write.getRequest());
    EXPECT_EQ(kept.getRequest()->at(1).getMask(), 252);
    EXPECT_EQ(kept.getRequest()->at(1).getReference()->getDefinition()->getID(), 40);

    CDDTransaction none(0);
    set.Insert(none);
    // The opposite case: lists that were never set stay null in the copy and are not created as
    // empty ones.
    EXPECT_EQ(set.at(1).getRequest(), nullptr);
    EXPECT_EQ(set.at(1).getReply(), nullptr);
}

TEST(DeepCopy, CloneOfAFilledVariableIsIndependent) {
    CDDVariable original(def(7, "var"));
    original.putLabel(CStrPP("label"));
    original.getClass()->putClassInfo(VariableClass11, true);
    original.setTypeInfo(new CDDType(VariableTypeFloat));
    // setTypeInfo() took the object over, so the getter is the way to go on filling it.
    original.getTypeInfo()->putSize(4);
    original.getTypeInfo()->getEnumeratorSet()->Add(CDDEnumerator());
    auto* actions = new CDDDefinitionList();
    actions->Add(def(9, "method", ObjectKindMethod), -1, -1);
    original.setPostEditActions(actions);

    // Called through the base class, so the result depends on the virtual clone(). The caller owns
    // it.
    std::unique_ptr<CDDObject> copyObject(static_cast<const CDDObject&>(original).clone());
    // Gives null if clone() had produced a plain base object, and the assertion then stops before
    // the pointer is used.
    auto* copy = dynamic_cast<CDDVariable*>(copyObject.get());
    ASSERT_NE(copy, nullptr);
    copy->putLabel(CStrPP("changed"));
    copy->getClass()->putClassInfo(VariableClass11, false);
    copy->getTypeInfo()->putSize(8);
    // Copy and original each started with one enumerator. If they shared the set, the original's
    // size would be 2 below.
    copy->getTypeInfo()->getEnumeratorSet()->Add(CDDEnumerator());
    copy->getPostEditActions()->Add(def(10, "other", ObjectKindMethod), -1, -1);
    *copy->getDefinition() = def(8, "renamed");

    EXPECT_EQ(text(original.getLabel()), "label");
    EXPECT_EQ(original.getClass()->getClassInfo(11), true);
    EXPECT_NE(copy->getTypeInfo(), original.getTypeInfo());
    EXPECT_EQ(original.getTypeInfo()->getSize(), 4);
    EXPECT_EQ(original.getTypeInfo()->getEnumeratorSet()->size(), 1u);
    EXPECT_EQ(original.getPostEditActions()->size(), 1u);
    EXPECT_EQ(original.getDefinition()->getID(), 7);
    // The copied entry plus the one added, while the original still has 1: the list was copied
    // with its contents and then went its own way.
    EXPECT_EQ(copy->getPostEditActions()->size(), 2u);
}

TEST(DeepCopy, CloneOfCommandAndMenuIsIndependent) {
    CDDCommand command(def(100, "cmd", ObjectKindCommand));
    CDDBlock hostBlock(def(12, "blk", ObjectKindBlock), BlockKindDefault);
    hostBlock.putType(BlockTypeFunction);
    command.putBlock(hostBlock);
    hostBlock.putNumber(99);  // the command holds its own copy
    command.setIndex(new CDDIndex(227));
    command.putOperation(OperationRead);
    auto* transaction = new CDDTransaction(0);
    transaction->setReply(new CDDDataItemList());
    auto* set = new CDDTransactionSet();
    set->Insert(*transaction);
    // Insert() stored its own deep copy, so this object still belongs to the test. The set is
    // different: the command takes it over on the next line.
    delete transaction;
    command.setTransactionSet(set);

    ASSERT_NE(command.getBlock(), nullptr);
    // The 99 was put into hostBlock after the copy was made, so the command's block still has no
    // number.
    EXPECT_FALSE(command.getBlock()->getNumber().has_value());
    EXPECT_EQ(command.getSlot(), nullptr);

    std::unique_ptr<CDDCommand> copy(command.clone());
    // Replaces the index in the copy alone. If both commands held the same object, this would
    // delete the one the original still uses.
    copy->setIndex(new CDDIndex(1));
    // Reaches through set, transaction and reply list, so a copy that stopped at any of these
    // levels would show the new item in the original.
    copy->getTransactionSet()->at(0).getReply()->Add(CDDDataItem(), -1, -1);
    EXPECT_EQ(command.getIndex()->getNumber(), 227);
    EXPECT_TRUE(command.getTransactionSet()->at(0).getReply()->empty());
    EXPECT_EQ(copy->getBlock()->getType(), BlockTypeFunction);
    EXPECT_NE(copy->getBlock(), command.getBlock());
    EXPECT_EQ(copy->getOperation(), OperationRead);

    CDDMenu menu(def(200, "menu", ObjectKindMenu));
    auto* items = new CDDMenuItemList();
    CDDMenuItem item(def(1, "a"));
    item.putQualification(QualificationReadOnly, true);
    items->Add(item, -1, -1);
    menu.setMenuItems(items);
    std::unique_ptr<CDDMenu> menuCopy(menu.clone());
    // Changes an entry that already existed in the copied list, which tests the items themselves;
    // the Add() below tests the list.
    menuCopy->getMenuItems()->at(0).putQualification(QualificationHidden, true);
    menuCopy->getMenuItems()->Add(CDDMenuItem(), -1, -1);
    EXPECT_EQ(menu.getMenuItems()->size(), 1u);
    EXPECT_FALSE(menu.getMenuItems()->at(0).getQualification(QualificationHidden).has_value());
    EXPECT_EQ(menu.getMenuItems()->at(0).getQualification(QualificationReadOnly), true);
    EXPECT_EQ(menu.getMenuItems()->at(0).getDefinition()->getID(), 1);
    EXPECT_FALSE(menu.getMenuItems()->at(0).getDescription().has_value());
}

TEST(DefinitionSets, KeepEveryInsertInOrderIncludingRepeats) {
    CDDDefinitionSet units;
    EXPECT_TRUE(units.empty());
    units.Insert(def(3, "a"));
    units.Insert(def(1, "b"));
    // The same id and name again: despite its name the set neither merges nor sorts, and the order
    // 3, 1, 3 is kept.
    units.Insert(def(3, "a"));
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units.at(0).getID(), 3);
    EXPECT_EQ(units.at(1).getID(), 1);
    EXPECT_EQ(units.at(2).getID(), 3);

    CDDRefresh refresh(def(5, "rel", ObjectKindRefresh));
    // Null until a set is given. The empty set put into the changed part below reads back as an
    // empty set, not as null.
    EXPECT_EQ(refresh.getReread(), nullptr);
    auto* reread = new CDDVariableDefinitionSet();
    reread->Insert(def(4, "x"));
    reread->Insert(def(4, "x"));
    refresh.setReread(reread);
    refresh.setChanged(new CDDVariableDefinitionSet());
    EXPECT_EQ(refresh.getReread()->size(), 2u);
    EXPECT_TRUE(refresh.getChanged()->empty());
}

TEST(CDDMemberSet, GetItemFindsTheFirstBytewiseEqualKey) {
    CDDMemberSet members;
    for (const char* key : {"IN_1", "IN_2", "in_1", "IN_1"}) {
        CDDMember member{CStrPP(key)};
        member.putDescription(CStrPP(key));
        // The size is 3 just before the fourth key goes in, so the repeated "IN_1" is marked
        // "second" and the earlier entries "first".
        member.putHelp(CStrPP(members.size() == 3 ? "second" : "first"));
        members.Add(member);
    }
    CDDMember* found = members.getItem(CStrPP("IN_1"));
    ASSERT_NE(found, nullptr);
    // The address pins down position 0. The members with equal keys differ in their help text,
    // which is checked next.
    EXPECT_EQ(found, &members.at(0));
    EXPECT_STREQ(found->getHelp().c_str(), "first");
    // Case matters: the lower-case key finds position 2 and not the "IN_1" before it.
    EXPECT_EQ(members.getItem(CStrPP("in_1")), &members.at(2));
    // A prefix of stored keys is no match, and neither is the empty key below.
    EXPECT_EQ(members.getItem(CStrPP("IN_")), nullptr);
    EXPECT_EQ(members.getItem(CStrPP("")), nullptr);

    const CDDMember plain(CStrPP("k"));
    // A description never put reads as an empty string, so hasDescription() is needed to tell
    // whether one was given.
    EXPECT_STREQ(plain.getDescription().c_str(), "");
    EXPECT_FALSE(plain.hasDescription());
    EXPECT_FALSE(plain.getDefinition().has_value());
}

TEST(CDDElementSet, KeepsElementsUnderTheirIndexInInsertionOrder) {
    CDDItemArray array(def(7645, "array", ObjectKindItemArray));
    EXPECT_EQ(array.getElementSet(), nullptr);
    auto* elements = new CDDElementSet();
    // Indexes out of numeric order, so a container that sorted them would give 3 at the front
    // instead of 20.
    for (std::int32_t index : {20, 3, 11}) {
        CDDElement element;
        element.putValue(index);
        // The id is tied to the index: 20, 3 and 11 give 7666, 7649 and 7657, so a look-up that
        // returns the wrong element is noticed.
        element.putDefinition(def(7646 + index, "coll", ObjectKindCollection));
        elements->Add(index, element);
    }
    array.setElementSet(elements);
    ASSERT_EQ(array.getElementSet()->size(), 3u);
    // at() takes a position and getItem() an index: position 0 holds index 20, while getItem(3)
    // finds the element at position 1.
    EXPECT_EQ(array.getElementSet()->at(0).index, 20);
    EXPECT_EQ(array.getElementSet()->at(2).index, 11);
    ASSERT_NE(array.getElementSet()->getItem(3), nullptr);
    EXPECT_EQ(array.getElementSet()->getItem(3)->getDefinition()->getID(), 7649);
    // An unused index gives null instead of the nearest element, so callers must test the result.
    EXPECT_EQ(array.getElementSet()->getItem(4), nullptr);
}

TEST(CVBCollection, KeepsCopiesInCallOrder) {
    CVBCollection locals;
    auto value = std::make_unique<CDDCommonVariant>(std::int32_t{5});
    locals.Add(CStrPP("b"), *value);
    // The source is destroyed before the collection is read, so the 5 found below must come from a
    // copy.
    value.reset();
    locals.Add(CStrPP("a"), CDDCommonVariant(1.5f));
    ASSERT_EQ(locals.size(), 2u);
    // "b" was added before "a" and stays in front: the order is that of the calls, not of the
    // keys.
    EXPECT_STREQ(locals.at(0).key.c_str(), "b");
    EXPECT_EQ(locals.at(0).value.getLong(), 5);
    // A float argument keeps its own kind and is not widened to double.
    EXPECT_EQ(locals.at(1).value.kind(), CDDCommonVariant::ValueKind::Float);
}
