// The methods that read, write and abort the writing of a linearisation table (IDs 3281-3310).
//
// Table nn (00-09) belongs to level channel k = nn + 1 and has three methods in a row of IDs:
// ReadTableFromDevice_nn (3281 + 3nn), abort_WriteTableToDevice_nn (3282 + 3nn) and
// WriteTableToDevice_nn (3283 + 3nn). Each function below finds its table from the ID; the items
// a table names follow from it by fixed strides.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"

namespace items::linearisation {
namespace {

constexpr std::int32_t kFirstMethod = 3281;  // ReadTableFromDevice_00
constexpr std::int32_t kLastMethod = 3310;   // WriteTableToDevice_09
constexpr std::int32_t kPoints = 32;

// The device's own locking items, the same for every table.
using locking::kStatusLocking;                      // RBStatusLocking
constexpr std::int32_t kReadStatusLocking = 3342;   // read_RBStatusLocking
constexpr std::int32_t kLockingCode = 8089;         // RBLockingCode
constexpr std::int32_t kWriteLockingCode = 3344;    // write_RBLockingCode
constexpr std::int32_t kLockingCodeCopy = 10771;    // RBLockingCode_DIAGNOSTIC

// The values of StatusCallback_nn the methods write (the variable's own enumerators).
enum TableStatus : std::int32_t {
    Idle = 0,
    DownloadCanceled = 6,
    EntryReadTable = 7,
    ExitReadTable = 8,
    EntryWriteTable = 9,
    ExitWriteTable = 10,
    PreActivate = 19,
    PostActivate = 20,
    Invalid = 21,
};

constexpr std::int32_t kLinearisationByTable = 7;  // LELinearisation_k
constexpr std::int32_t kManualTableEntry = 240;    // LEEdit_k
constexpr std::int32_t kTableEnabled = 0;          // LEStatusTable_k

// The items of one table nn, level channel k = nn + 1.
struct Table {
    std::int32_t nn;

    explicit Table(std::int32_t methodId) : nn((methodId - kFirstMethod) / 3) {}

    std::int32_t status() const { return 3201 + 7 * nn; }         // StatusCallback_nn
    std::int32_t progress() const { return 3202 + 7 * nn; }       // ProgressCallback_nn
    std::int32_t toolUnit() const { return 3206 + 7 * nn; }       // LECustomerUnit16_k_LOCAL
    std::int32_t abortMethod() const { return 3282 + 3 * nn; }    // abort_WriteTableToDevice_nn

    std::int32_t linearisation() const { return 8371 + 188 * nn; }  // LELinearisation_k
    std::int32_t customerUnit() const { return 8372 + 188 * nn; }   // LECustomerUnit16_k
    std::int32_t edit() const { return 8378 + 188 * nn; }           // LEEdit_k
    std::int32_t statusTable() const { return 8379 + 188 * nn; }    // LEStatusTable_k

    std::int32_t readLevelUnit() const { return 5888 + 114 * nn; }      // read_LELevelUnit16_k
    std::int32_t readLinearisation() const { return 5893 + 114 * nn; }  // read_LELinearisation_k
    std::int32_t writeLinearisation() const { return 5894 + 114 * nn; } // write_LELinearisation_k
    std::int32_t readCustomerUnit() const { return 5895 + 114 * nn; }   // read_LECustomerUnit16_k
    std::int32_t writeCustomerUnit() const { return 5896 + 114 * nn; }  // write_LECustomerUnit16_k
    std::int32_t readEdit() const { return 5907 + 114 * nn; }           // read_LEEdit_k
    std::int32_t writeEdit() const { return 5908 + 114 * nn; }          // write_LEEdit_k
    std::int32_t writeStatusTable() const { return 5910 + 114 * nn; }   // write_LEStatusTable_k

    std::int32_t readPoint(std::int32_t i) const { return 1837 + 64 * nn + 2 * i; }   // read_XY_LE_Input_k_i
    std::int32_t writePoint(std::int32_t i) const { return 1838 + 64 * nn + 2 * i; }  // write_XY_LE_Input_k_i
};

// The three methods of a table, in ID order, by the start of their label; the label adds two
// blanks and the table number, e.g. "WriteTableToDevice_  06".
constexpr std::array<const char*, 3> kLabelStarts = {"ReadTableFromDevice_", "abort_WriteTableToDevice_",
                                                     "WriteTableToDevice_"};

// The thirty calculators differ only in the label.
void tableMethod(MethodForm& m) {
    const std::int32_t offset = m.id() - kFirstMethod;
    const std::int32_t nn = offset / 3;
    const std::string label = std::string(kLabelStarts[static_cast<std::size_t>(offset % 3)]) + "  " +
                              static_cast<char>('0' + nn / 10) + static_cast<char>('0' + nn % 10);
    m.classFlag(14).label(label.c_str()).access(Online);
}

// The transfer settings a table transfer makes; only setting C differs between reading (0) and
// writing (1).
void transferSettings(MethodRun& run, std::int32_t settingC) {
    MethodRuntime& runtime = run.runtime();
    runtime.setTransferSettingA(127, 1);
    runtime.setTransferSettingD(1);
    runtime.setTransferSettingC(settingC);
    runtime.setTransferSettingB(-1, 0);
}

// Every value but the points' progress is committed on its own, right after it is put.
void putAndCommit(MethodRun& run, std::int32_t variable, std::int32_t value) {
    run.putLongValue(variable, value);
    run.commitValues();
}

void copyAndCommit(MethodRun& run, std::int32_t destination, std::int32_t source) {
    run.copyValue(destination, source);
    run.commitValues();
}

// ReadTableFromDevice_nn: the channel's units and its 32 points from the device.
void readTable(MethodRun& run) {
    const Table t(run.id());
    putAndCommit(run, t.status(), Idle);
    transferSettings(run, 0);
    putAndCommit(run, t.status(), EntryReadTable);
    run.sendReadCommand(t.readLevelUnit());
    run.sendReadCommand(t.readCustomerUnit());
    for (std::int32_t i = 0; i < kPoints; ++i) {
        run.sendReadCommand(t.readPoint(i));
        putAndCommit(run, t.progress(), i + 1);
    }
    putAndCommit(run, t.progress(), 0);
    putAndCommit(run, t.status(), ExitReadTable);
}

// A write the device does not allow: cancelled, whatever continueOnError says.
[[noreturn]] void refuse(MethodRun& run, const Table& t) {
    putAndCommit(run, t.status(), DownloadCanceled);
    run.abort();
}

// A locked switch, WHG, SIL or WHG/SIL lock forbids the write, as does a status that names no state
// (outside 0..14); every other state lets it go on.
bool writeLocked(std::int32_t status) {
    const std::optional<std::int32_t> state = locking::state(status);
    return !state || *state == 0 || *state == 6 || *state == 7 || *state == 14;
}

// WriteTableToDevice_nn: the 32 points to the device, with the channel switched to manual table
// entry first and the table activated after.
void writeTable(MethodRun& run) {
    const Table t(run.id());
    transferSettings(run, 1);
    putAndCommit(run, t.status(), Idle);
    run.putLongValue(t.status(), EntryWriteTable);
    run.putLongValue(t.progress(), 0);
    run.commitValues();

    run.sendReadCommand(kReadStatusLocking);
    if (writeLocked(run.getLongValue(kStatusLocking))) refuse(run, t);

    putAndCommit(run, t.linearisation(), kLinearisationByTable);
    run.sendWriteCommand(t.writeLinearisation());
    putAndCommit(run, t.edit(), kManualTableEntry);
    run.sendWriteCommand(t.writeEdit());
    run.sendReadCommand(t.readLinearisation());
    run.sendReadCommand(t.readEdit());
    if (run.getLongValue(t.linearisation()) != kLinearisationByTable) refuse(run, t);
    if (run.getLongValue(t.edit()) != kManualTableEntry) refuse(run, t);

    copyAndCommit(run, t.customerUnit(), t.toolUnit());
    run.sendWriteCommand(t.writeCustomerUnit());

    run.addAbortMethod(t.abortMethod());
    for (std::int32_t i = 0; i < kPoints; ++i) {
        run.sendWriteCommand(t.writePoint(i));
        putAndCommit(run, t.progress(), i + 1);
    }
    run.removeAbortMethod(t.abortMethod());

    putAndCommit(run, t.status(), PreActivate);
    putAndCommit(run, t.statusTable(), kTableEnabled);
    run.sendWriteCommand(t.writeStatusTable());
    putAndCommit(run, t.status(), PostActivate);
    copyAndCommit(run, kLockingCode, kLockingCodeCopy);
    run.sendWriteCommand(kWriteLockingCode);
    putAndCommit(run, t.progress(), 0);
    putAndCommit(run, t.status(), ExitWriteTable);
}

// abort_WriteTableToDevice_nn: marks the table invalid after a write that stopped among the points.
void abortWrite(MethodRun& run) {
    const Table t(run.id());
    run.putLongValue(t.status(), Invalid);
    run.putLongValue(t.progress(), 0);
    run.commitValues();  // both together
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstMethod, kLastMethod, 1, &methodCalculator<tableMethod>),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindEvery<MethodEntry>(3281, kLastMethod, 3, &methodEntry<readTable>),   // ReadTableFromDevice_nn
    bindEvery<MethodEntry>(3282, kLastMethod, 3, &methodEntry<abortWrite>),  // abort_WriteTableToDevice_nn
    bindEvery<MethodEntry>(3283, kLastMethod, 3, &methodEntry<writeTable>),  // WriteTableToDevice_nn
});

}  // namespace

const AreaBindings kTableMethods{kCalculators, {}, kMethods};

}  // namespace items::linearisation
