// The methods that read, write and abort the writing of a linearisation table.
//
// Table nn (00-09) belongs to level channel k = nn + 1 and has three methods in a row of IDs:
// ReadTableFromDevice_nn, abort_WriteTableToDevice_nn and WriteTableToDevice_nn
// (definitions/families/linearisation_table.h). Each function below is bound to its method of
// every table and takes the table from its instance; the items a table names are those of its
// own table and level channel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
#include "items/level/table_values.h"

namespace items::linearisation {
namespace {

namespace level_channel = families::level_channel;
namespace linearisation_table = families::linearisation_table;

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

// The values the write puts: linearisation by table (LELinearisation_k), manual table entry
// (LEEdit_k) and the table enabled (LEStatusTable_k).
using level::table_values::kEditManual;
using level::table_values::kLinearisationByTable;
using level::table_values::kTableEnabled;

// The command of level channel k whose channel 1 twin is `firstChannels`.
constexpr std::int32_t channelCommand(std::int32_t k, std::int32_t firstChannels) {
    return level_channel::commands.id(k, firstChannels - level_channel::commands.first);
}

// The items of the table of level channel k.
struct Table {
    std::int32_t k;

    std::int32_t status() const {
        return linearisation_table::variables.id(k, linearisation_table::variable::StatusCallback);
    }
    std::int32_t progress() const {
        return linearisation_table::variables.id(k, linearisation_table::variable::ProgressCallback);
    }
    std::int32_t toolUnit() const {
        return linearisation_table::variables.id(k, linearisation_table::variable::LECustomerUnit16_LOCAL);
    }
    std::int32_t abortMethod() const {
        return linearisation_table::methods.id(k, linearisation_table::method::abort_WriteTableToDevice);
    }

    std::int32_t linearisation() const { return level_channel::family.id(k, level_channel::LELinearisation); }
    std::int32_t customerUnit() const { return level_channel::family.id(k, level_channel::LECustomerUnit16); }
    std::int32_t edit() const { return level_channel::family.id(k, level_channel::LEEdit); }
    std::int32_t statusTable() const { return level_channel::family.id(k, level_channel::LEStatusTable); }

    std::int32_t readLevelUnit() const { return channelCommand(k, ids::read_LELevelUnit16_1); }
    std::int32_t readLinearisation() const { return channelCommand(k, ids::read_LELinearisation_1); }
    std::int32_t writeLinearisation() const { return channelCommand(k, ids::write_LELinearisation_1); }
    std::int32_t readCustomerUnit() const { return channelCommand(k, ids::read_LECustomerUnit16_1); }
    std::int32_t writeCustomerUnit() const { return channelCommand(k, ids::write_LECustomerUnit16_1); }
    std::int32_t readEdit() const { return channelCommand(k, ids::read_LEEdit_1); }
    std::int32_t writeEdit() const { return channelCommand(k, ids::write_LEEdit_1); }
    std::int32_t writeStatusTable() const { return channelCommand(k, ids::write_LEStatusTable_1); }

    std::int32_t readPoint(std::int32_t i) const {
        return linearisation_table::pointCommands.id(k, linearisation_table::readPoint(i));
    }
    std::int32_t writePoint(std::int32_t i) const {
        return linearisation_table::pointCommands.id(k, linearisation_table::writePoint(i));
    }
};

// The three methods of a table by their member; the label adds two blanks and the table number nn
// to the method's name, e.g. "WriteTableToDevice_  06".
struct TableMethod {
    std::int32_t offset = 0;
    std::array<text::ComposedText<32>, linearisation_table::kTables> labels{};
};
// clang-format off
constexpr auto kTableMethods = std::to_array<TableMethod>({
    {.offset = linearisation_table::method::ReadTableFromDevice, .labels = text::numbered<linearisation_table::kTables, 32>("ReadTableFromDevice_  #", 0, 2)},
    {.offset = linearisation_table::method::abort_WriteTableToDevice,
     .labels = text::numbered<linearisation_table::kTables, 32>("abort_WriteTableToDevice_  #", 0, 2)},
    {.offset = linearisation_table::method::WriteTableToDevice, .labels = text::numbered<linearisation_table::kTables, 32>("WriteTableToDevice_  #", 0, 2)},
});
// clang-format on

// The thirty calculators differ only in the label.
void tableMethod(MethodForm& m, const TableMethod& method) {
    const char* label = method.labels[static_cast<std::size_t>(m.instance() - 1)].c_str();
    m.classFlag(14).label(label).access(Online);
}

// The transfer settings a table transfer makes; only setting C differs between reading (0) and
// writing (1).
void transferSettings(MethodRun& run, std::int32_t settingC) {
    run.runtime().setTransferSettingA(127, 1);
    run.runtime().setTransferSettingD(1);
    run.runtime().setTransferSettingC(settingC);
    run.runtime().setTransferSettingB(-1, 0);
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
    const Table t{run.instance()};
    putAndCommit(run, t.status(), Idle);
    transferSettings(run, 0);
    putAndCommit(run, t.status(), EntryReadTable);
    run.sendReadCommand(t.readLevelUnit());
    run.sendReadCommand(t.readCustomerUnit());
    for (std::int32_t i = 0; i < linearisation_table::kPoints; ++i) {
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

// A state that refuses a write (a locked switch, WHG, SIL or WHG/SIL lock) forbids the write, as
// does a status that names no state (outside 0..14); every other state lets it go on.
bool writeLocked(std::int32_t status) {
    const std::optional<std::int32_t> state = locking::state(status);
    return !state || locking::refusesWrite(*state);
}

// WriteTableToDevice_nn: the 32 points to the device, with the channel switched to manual table
// entry first and the table activated after.
void writeTable(MethodRun& run) {
    const Table t{run.instance()};
    transferSettings(run, 1);
    putAndCommit(run, t.status(), Idle);
    run.putLongValue(t.status(), EntryWriteTable);
    run.putLongValue(t.progress(), 0);
    run.commitValues();

    run.sendReadCommand(ids::read_RBStatusLocking);
    if (writeLocked(run.getLongValue(ids::RBStatusLocking))) refuse(run, t);

    putAndCommit(run, t.linearisation(), kLinearisationByTable);
    run.sendWriteCommand(t.writeLinearisation());
    putAndCommit(run, t.edit(), kEditManual);
    run.sendWriteCommand(t.writeEdit());
    run.sendReadCommand(t.readLinearisation());
    run.sendReadCommand(t.readEdit());
    if (run.getLongValue(t.linearisation()) != kLinearisationByTable) refuse(run, t);
    if (run.getLongValue(t.edit()) != kEditManual) refuse(run, t);

    copyAndCommit(run, t.customerUnit(), t.toolUnit());
    run.sendWriteCommand(t.writeCustomerUnit());

    run.addAbortMethod(t.abortMethod());
    for (std::int32_t i = 0; i < linearisation_table::kPoints; ++i) {
        run.sendWriteCommand(t.writePoint(i));
        putAndCommit(run, t.progress(), i + 1);
    }
    run.removeAbortMethod(t.abortMethod());

    putAndCommit(run, t.status(), PreActivate);
    putAndCommit(run, t.statusTable(), kTableEnabled);
    run.sendWriteCommand(t.writeStatusTable());
    putAndCommit(run, t.status(), PostActivate);
    copyAndCommit(run, ids::RBLockingCode, ids::RBLockingCode_DIAGNOSTIC);
    run.sendWriteCommand(ids::write_RBLockingCode);
    putAndCommit(run, t.progress(), 0);
    putAndCommit(run, t.status(), ExitWriteTable);
}

// abort_WriteTableToDevice_nn: marks the table invalid after a write that stopped among the points.
void abortWrite(MethodRun& run) {
    const Table t{run.instance()};
    run.putLongValue(t.status(), Invalid);
    run.putLongValue(t.progress(), 0);
    run.commitValues();  // both together
}

constexpr auto kCalculators = bindEachRow(linearisation_table::methods, kTableMethods, asMethod<tableMethod>);

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindFamily(linearisation_table::methods, linearisation_table::method::ReadTableFromDevice, asMethodBody<readTable>),
    bindFamily(linearisation_table::methods, linearisation_table::method::abort_WriteTableToDevice,
               asMethodBody<abortWrite>),
    bindFamily(linearisation_table::methods, linearisation_table::method::WriteTableToDevice, asMethodBody<writeTable>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::ReadTableFromDevice_00, ids::WriteTableToDevice_09),
});

}  // namespace

const AreaBindings kTableMethods{"items::linearisation::kTableMethods", kCalculators, kAlwaysValid, kMethods};

}  // namespace items::linearisation
