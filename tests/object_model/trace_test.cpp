// Call recording: which calls are recorded, in which order and format.
#include "platform/object_model/object_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Installs a recorder for the test and removes it afterwards.
class Recording : public ::testing::Test {
protected:
    // The recorder is a member of the fixture, so TearDown has to uninstall it before the fixture
    // is destroyed. Left in place, it would also break RecordingOff, which expects to start with
    // none.
    void SetUp() override { om_trace::install(&recorder); }
    void TearDown() override { om_trace::install(nullptr); }
    om_trace::Recorder recorder;
};

}  // namespace

// The whole list is compared at once, so an extra, missing or swapped line fails. Building the
// variable and the arguments adds no line.
TEST_F(Recording, VariableCalculatorCallsInOrder) {
    CDDVariable v(CDDDefinition(1234, CStrPP("LEEmptyValue_1"), ObjectKindVariable));
    v.putHandling(HandlingRead, true);
    v.putLabel(CStrPP(""));
    v.putLabel(CStrPP("Empty"));
    v.getClass()->putClassInfo(VariableClass9, true);
    // The line for this call shows the type as it is now, "CDDType(0)"; the limits, format and
    // scaling set below come as lines of their own.
    v.setTypeInfo(new CDDType(VariableTypeFloat));
    v.getTypeInfo()->putMinValues(0, CDDCommonVariant(0.0));
    v.getTypeInfo()->putDisplayFormat(CStrPP("%G"));
    v.getTypeInfo()->putScalingFactor(1.0);
    // A note goes word for word into the same list, which fixes where a host event falls between
    // the object calls.
    om_trace::note("host::getValue(7)");
    auto* actions = new CDDDefinitionList();
    // The list is filled before it is handed over, so its Add line comes first and the
    // setPostReadActions line below already shows the element.
    actions->Add(CDDDefinition(5001, CStrPP("m1"), ObjectKindMethod), -1, -1);
    v.setPostReadActions(actions);
    // Called on a variable but recorded under the name CDDObject.
    v.putAttributesAvailable(true);

    const std::vector<std::string> expected = {
        "CDDVariable::putHandling(1,true)",
        "CDDVariable::putLabel(\"\")",
        "CDDVariable::putLabel(\"Empty\")",
        "CDDVariableClass::putClassInfo(9,true)",
        "CDDVariable::setTypeInfo(CDDType(0))",
        "CDDType::putMinValues(0,double:0)",
        "CDDType::putDisplayFormat(\"%G\")",
        "CDDType::putScalingFactor(1)",
        "host::getValue(7)",
        "CDDDefinitionList::Add(def(5001,\"m1\",4),-1,-1)",
        "CDDVariable::setPostReadActions(list[def(5001,\"m1\",4)])",
        "CDDObject::putAttributesAvailable(true)",
    };
    EXPECT_EQ(recorder.lines, expected);
}

TEST_F(Recording, SubObjectsAreSummarisedAtTheCall) {
    CDDCommand command(CDDDefinition(300, CStrPP("cmd"), ObjectKindCommand));
    command.setSlot(new CDDSlot(3));
    command.setIndex(new CDDIndex(17));
    CDDTransaction transaction(0);
    // Recorded while the list is still empty, hence "CDDDataItemList[0]". The Add below makes the
    // Insert line show "CDDDataItemList[1]", so a summary is text made at the call and is not
    // updated later.
    transaction.setRequest(new CDDDataItemList());
    CDDDataItem item;
    item.putKind(DataItemReference);
    item.putMask(3);
    // This definition shows up twice: in the line of this call, and again inside the summary of
    // the item when it is added to the list.
    item.getReference()->putDefinition(CDDDefinition(40, CStrPP("x"), ObjectKindVariable));
    transaction.getRequest()->Add(item, -1, -1);
    CDDTransactionSet set;
    set.Insert(transaction);

    CDDMenuItem menuItem(CDDDefinition(1234, CStrPP("name"), ObjectKindVariable));
    // The qualification has its own line, but the item's summary in the Add line below gives just
    // the definition.
    menuItem.putQualification(QualificationHidden, true);
    CDDMenuItemList items;
    items.Add(menuItem, -1, -1);
    CDDBitEnumerator bit(8);
    // The byte 0xFC must reach the trace unchanged, neither escaped nor turned into UTF-8.
    bit.putDescription(CStrPP("\xFC"));
    bit.putMethod(CDDDefinition());
    CDDBitEnumeratorSet bits;
    bits.Add(bit);

    const std::vector<std::string> expected = {
        "CDDCommand::setSlot(CDDSlot(3))",
        "CDDCommand::setIndex(CDDIndex(17))",
        "CDDTransaction::setRequest(CDDDataItemList[0])",
        "CDDDataItem::putKind(1)",
        "CDDDataItem::putMask(3)",
        "CDDReference::putDefinition(def(40,\"x\",0))",
        "CDDDataItemList::Add(dataitem(1,3,def(40,\"x\",0)),-1,-1)",
        "CDDTransactionSet::Insert(CDDTransaction(0,CDDDataItemList[1],null))",
        "CDDMenuItem::putQualification(3,true)",
        "CDDMenuItemList::Add(item(def(1234,\"name\",0)),-1,-1)",
        "CDDBitEnumerator::putDescription(\"\xFC\")",
        "CDDBitEnumerator::putMethod(def(0,\"\",0))",
        "CDDBitEnumeratorSet::Add(bit(8,\"\xFC\",-,def(0,\"\",0)))",
    };
    EXPECT_EQ(recorder.lines, expected);
}

// Guards against noise in the trace: recorded lines stand for changes to model objects, so reading
// them, copying them or handling plain texts and values must leave the list empty.
TEST_F(Recording, ConstructionGettersTextsAndValuesAreNotRecorded) {
    CDDVariable v(CDDDefinition(1, CStrPP("v"), ObjectKindVariable));
    (void)v.getLabel();
    (void)v.getClass();
    CStrPP text("a");
    text.AddStr("b");
    CDDCommonVariant value(std::int32_t{3});
    value = CDDCommonVariant(2.0);
    (void)(value == CDDCommonVariant(std::int32_t{2}));
    std::unique_ptr<CDDVariable> copy(v.clone());
    EXPECT_TRUE(recorder.lines.empty());
}

// Uses TEST and not the fixture, so no recorder is installed when it starts. Of the three menu
// calls, the one made between the two installs is kept.
TEST(RecordingOff, NothingIsKeptWithoutARecorder) {
    EXPECT_EQ(om_trace::installed(), nullptr);
    om_trace::note("ignored");
    om_trace::Recorder recorder;
    CDDMenu menu(CDDDefinition(2, CStrPP("m"), ObjectKindMenu));
    menu.putLabel(CStrPP("before"));
    om_trace::install(&recorder);
    EXPECT_EQ(om_trace::installed(), &recorder);
    menu.putAccess(AccessOffline);
    // Uninstalled before the local recorder goes out of scope, as the installed pointer would
    // otherwise dangle.
    om_trace::install(nullptr);
    menu.putHelp(CStrPP("after"));
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"CDDMenu::putAccess(1)"});
}

// Two hosts in two threads, each recording its own requests and pausing its recording for the
// requests it makes itself (as the reference host does), while a third thread has a recorder of
// its own installed: each recorder holds exactly the calls of its own thread.
TEST(RecordingPerThread, EachThreadRecordsIntoItsOwnRecorder) {
    // Two kept calls per round give 1000 lines per thread, enough for the threads to overlap.
    constexpr int kRounds = 500;
    const auto host = [](const char* label, std::vector<std::string>& kept) {
        om_trace::Recorder recorder;
        for (int round = 0; round < kRounds; ++round) {
            CDDMenu menu(CDDDefinition(round, CStrPP(label), ObjectKindMenu));
            om_trace::install(&recorder);
            menu.putLabel(CStrPP(label));
            om_trace::install(nullptr);  // the host's own request
            menu.putHelp(CStrPP(label));
            om_trace::install(&recorder);
            menu.putAccess(AccessOffline);
            om_trace::install(nullptr);
        }
        // Copied out because the recorder ends with the thread's function.
        kept = recorder.lines;
    };
    om_trace::Recorder mine;
    // Installed before the threads start: if the setting were shared by the process, their install
    // calls would replace it and the check after the joins would fail.
    om_trace::install(&mine);
    std::vector<std::string> first, second;
    // std::thread copies its arguments; std::ref lets the thread fill the caller's vector.
    std::thread a(host, "a", std::ref(first));
    std::thread b(host, "b", std::ref(second));
    // The vectors may be read once both threads have been joined, not earlier.
    a.join();
    b.join();
    EXPECT_EQ(om_trace::installed(), &mine);
    om_trace::install(nullptr);

    // Rebuilds what one thread should keep: label, then access, for each round. The putHelp call
    // made during the pause must not appear.
    const auto expected = [](const char* label) {
        std::vector<std::string> lines;
        for (int round = 0; round < kRounds; ++round) {
            lines.push_back(std::string("CDDMenu::putLabel(\"") + label + "\")");
            lines.push_back("CDDMenu::putAccess(1)");
        }
        return lines;
    };
    EXPECT_EQ(first, expected("a"));
    EXPECT_EQ(second, expected("b"));
    EXPECT_EQ(mine.lines, std::vector<std::string>{});
}
