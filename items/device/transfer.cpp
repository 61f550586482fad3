// The transfer menus with their pre- and post-transfer methods, and the locking-code and
// block-count diagnostics.
//
// The diagnostic items and transfer flags are the places where the transfer methods keep what
// they learn during a download or an upload; the two menus give the host the exact lists of
// variables a download writes and an upload reads, and the methods it runs around them.
#include <array>
#include <cstdint>
#include <span>

#include "definitions/families/block_count.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/areas.h"
#include "items/device/locking_code.h"
#include "items/device/transfer_lists.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
#include "items/level/table_values.h"

namespace items::device {
namespace {

namespace block_count = families::block_count;
namespace level_channel = families::level_channel;
namespace linearisation_table = families::linearisation_table;

// --- Diagnostic items and transfer state -----------------------------------------------------

// The transfer methods' abort flag; it has no handling and no range.
void localAbort(VariableForm& v) { v.label("ABORT").classes({12}).signedType(1, false).defaultValue(0); }

// The upload- and download-active flags: one form, differing only in the label. The highest
// enumeration index is 0 although the highest enumerator value is 1, as the device defines it.
// The row is the flag and its label.
struct TransferActiveLabel {
    std::int32_t id = 0;
    const char* label = nullptr;
};
constexpr auto kTransferActiveLabels = std::to_array<TransferActiveLabel>({
    {.id = ids::is_UploadActive, .label = "isUploadActive"},
    {.id = ids::is_DownloadActive, .label = "isDownloadActive"},
});

void transferActive(VariableForm& v, const TransferActiveLabel& row) {
    v.label(row.label).enumType(1, 0).defaultValue(0).enumerator(0, "No").enumerator(1, "Yes").classes({12}).handling(
        {Read, Write});
}

// The abort method the download preparation registers: it raises local_abort.
void methAbort(MethodForm& m) { m.access(Offline).classFlag(14).label("Cancel"); }
void methAbortBody(MethodRun& run) {
    run.putIntValue(ids::local_abort, 1);  // its result decides nothing
    run.commitValues();
}

// --- Level channels of the transfer methods --------------------------------------------------

// Level channel k's command whose channel-1 twin is `channel1Command`.
constexpr std::int32_t levelCommand(std::int32_t k, std::int32_t channel1Command) {
    return level_channel::commands.id(k, channel1Command - level_channel::commands.first);
}
// The linearisation tool's status and progress of level channel k's table.
constexpr std::int32_t toolStatus(std::int32_t k) {
    return linearisation_table::variables.id(k, linearisation_table::variable::StatusCallback);
}
constexpr std::int32_t toolProgress(std::int32_t k) {
    return linearisation_table::variables.id(k, linearisation_table::variable::ProgressCallback);
}

// Linearisation-tool states a transfer method moves a table channel through.
enum ToolStatus : std::int32_t {
    Idle = 0,
    EntryPreUpload = 11,
    ExitPreUpload = 12,
    EntryPostUpload = 13,
    ExitPostUpload = 14,
    DownloadCanceled = 6,
    EntryPreDownload = 15,
    ExitPreDownload = 16,
    EntryPostDownload = 17,
    ExitPostDownload = 18,
    PreActivate = 19,
    PostActivate = 20,
};
using level::table_values::kEditManual;            // LEEdit_k: "manual"
using level::table_values::kLinearisationByTable;  // LELinearisation_k: "table"
using level::table_values::kTableEnabled;          // LEStatusTable_k: "enabled"

// The upload methods: an empty label, class flag 14, online access.
void uploadMethod(MethodForm& m) { m.label("").classFlag(14).access(Online); }

// Before an upload: marks it active, then for each level channel the device has reads its
// linearisation type from the device and, for a table channel, reads its units and moves the
// linearisation tool to the post-upload entry.
void preReadBody(MethodRun& run) {
    const std::int32_t levelBlocks = run.getIntValue(ids::RBActualNumberOfLEBlocks);
    run.putIntValue(ids::is_UploadActive, 1);
    run.commitValues();
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        if (levelBlocks <= k - 1) continue;
        run.sendReadCommand(levelCommand(k, ids::read_LELinearisation_1));
        if (run.getIntValue(level_channel::family.id(k, level_channel::LELinearisation)) != kLinearisationByTable)
            continue;
        run.putLongValue(toolProgress(k), 0);
        run.putLongValue(toolStatus(k), Idle);
        run.commitValues();
        run.putLongValue(toolStatus(k), EntryPreUpload);
        run.commitValues();
        run.sendReadCommand(levelCommand(k, ids::read_LELevelUnit16_1));
        run.sendReadCommand(levelCommand(k, ids::read_LECustomerUnit16_1));
        run.putLongValue(toolStatus(k), ExitPreUpload);
        run.commitValues();
        run.putLongValue(toolStatus(k), EntryPostUpload);
        run.commitValues();
    }
}

// After an upload: reads the table of every table channel the device has point by point,
// reporting the progress, then marks the offline order code available and the upload finished.
void postReadBody(MethodRun& run) {
    const std::int32_t levelBlocks = run.getIntValue(ids::RBActualNumberOfLEBlocks);
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        if (levelBlocks <= k - 1) continue;
        if (run.getIntValue(level_channel::family.id(k, level_channel::LELinearisation)) != kLinearisationByTable)
            continue;
        for (std::int32_t point = 0; point < linearisation_table::kPoints; ++point) {
            run.sendReadCommand(linearisation_table::pointCommands.id(k, linearisation_table::readPoint(point)));
            run.putLongValue(toolProgress(k), point + 1);
            run.commitValues();
        }
        run.putLongValue(toolProgress(k), 0);
        run.commitValues();
        run.putLongValue(toolStatus(k), ExitPostUpload);
        run.commitValues();
    }
    run.putIntValue(ids::OrderCodeLocal_Available, 1);
    run.putIntValue(ids::is_UploadActive, 0);
    run.commitValues();
}

// The download preparation and completion: an empty label, class flag 2, online access.
void downloadMethod(MethodForm& m) { m.label("").classFlag(2).access(Online); }

// Puts one value and commits it.
void putCommitted(MethodRun& run, std::int32_t variable, std::int32_t value) {
    run.putLongValue(variable, value);
    run.commitValues();
}

// --- Download preparation ----------------------------------------------------------------------

// The locking states in which the device refuses to be written (locking::refusesWrite), with the
// message each gives; a status that names no state is refused with the write-protection message too.
struct LockedState {
    std::int32_t state = 0;  // RBStatusLocking
    const char* message = "";
};
constexpr const char kWriteProtected[] =
    "Download aborted, device is in write protect mode.|de|Download abgebrochen: Schreibschutz aktiv";
constexpr LockedState kLockedStates[] = {
    {.state = locking::kSwitchLocked, .message = kWriteProtected},
    {.state = locking::kWhgLocked,
     .message = "Download aborted, device is in WHG Mode.|de|Download abgebrochen: das Gerät ist in WHG Mode"_t},
    {.state = locking::kSilLocked,
     .message = "Download aborted, device is in write protect (SIL) mode.|de|Download abgebrochen: Schreibschutz aktiv "
                "(SIL mode)"},
    {.state = locking::kWhgSilLocked, .message = kWriteProtected},
};
// Every state that refuses a write has its message, and no other state has one.
static_assert([] {
    for (std::int32_t state = locking::kFirstState; state <= locking::kLastState; ++state) {
        bool listed = false;
        for (const LockedState& locked : kLockedStates) listed = listed || locked.state == state;
        if (listed != locking::refusesWrite(state)) return false;
    }
    return true;
}());
constexpr const char kNoOrderCode[] =
    "Download aborted, the order code is not specified. Please first define the order code in the offline data. "
    "|de|Download abgebrochen: Der Order Code ist nicht spezifiziert. Bitte geben Sie den Order Code in der "
    "Offline Parametrierung ein.";

// The block kinds whose count the device and the module's configuration must agree on, in the
// order they are compared: the kind, the read command bringing the device's count into the kind's
// diagnostic copy, compared with the module's local copy, and the kind's name in the message when
// they differ.
struct BlockKind {
    block_count::BlockType kind = block_count::US;
    std::int32_t read = 0;  // the diagnostic read command
    const char* name = "";
};
constexpr auto kBlockKinds = std::to_array<BlockKind>({
    {.kind = block_count::US, .read = ids::read_RBActualNumberOfUSBlocks_DIAGNOSTIC, .name = "US"},
    {.kind = block_count::LE, .read = ids::read_RBActualNumberOfLEBlocks_DIAGNOSTIC, .name = "LE"},
    {.kind = block_count::DY, .read = ids::read_RBActualNumberOfDYBlocks_DIAGNOSTIC, .name = "DY"},
    {.kind = block_count::AI, .read = ids::read_RBActualNumberOfAIBlocks_DIAGNOSTIC, .name = "AI"},
});

// The message of each kind, the kind's name in both languages, built at compile time.
constexpr auto kMismatchMessages = [] {
    std::array<text::ComposedText<256>, kBlockKinds.size()> messages{};
    for (std::size_t i = 0; i < kBlockKinds.size(); ++i)
        messages[i]
            .append(
                "Download aborted, the connected device does not match to the current DTM hardware configuration "
                "(Number of ")
            .append(kBlockKinds[i].name)
            .append(
                " blocks).|de|Download abgebrochen: das angeschlossene Gerät passt nicht zur aktuellen DTM "
                "Hardware Konfiguration (Number of "_t)
            .append(kBlockKinds[i].name)
            .append(" blocks)");
    return messages;
}();

// The preparation's locals, handed to the runtime before a message; a local not assigned yet
// is 0.
struct PreparationLocals {
    std::int32_t localAbort = 0;
    std::int32_t levelBlocks = 0;
    std::int32_t orderCodeAvailable = 0;
    std::int32_t statusLocking = 0;
    std::int32_t source = 0;
    std::int32_t target = 0;
};

// Refuses the download: shows the message with the locals and aborts the run.
[[noreturn]] void refuseDownload(MethodRun& run, const PreparationLocals& locals, const char* message) {
    run.setLocalVariables({{"local_abort", CDDCommonVariant(locals.localAbort)},
                           {"RBActualNumberOfLEBlocks", CDDCommonVariant(locals.levelBlocks)},
                           {"OrderCodeLocal_Available", CDDCommonVariant(locals.orderCodeAvailable)},
                           {"RBStatusLocking", CDDCommonVariant(locals.statusLocking)},
                           {"source", CDDCommonVariant(locals.source)},
                           {"target", CDDCommonVariant(locals.target)}});
    run.displayMessage(message);
    run.commitValues();
    run.abort();
}

// Before a download: switches the level polling off, registers the abort method, refuses the
// download when the device is write protected, no order code is defined or the device's blocks
// differ from the module's configuration, prepares the linearisation tool of each table channel,
// then saves the device's locking code, unlocks the device and marks the download active.
void preWriteBody(MethodRun& run) {
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        run.putLongValue(level_channel::polling.id(k, level_channel::poll::poll_LEEmptyValue), 0);
        run.putLongValue(level_channel::polling.id(k, level_channel::poll::poll_LEFullValue), 0);
    }
    run.commitValues();
    run.putIntValue(ids::local_abort, 0);
    run.commitValues();
    run.addAbortMethod(ids::meth_abort);

    PreparationLocals locals;
    run.sendReadCommand(ids::read_RBStatusLocking);
    locals.statusLocking = run.getLongValue(ids::RBStatusLocking);
    locals.orderCodeAvailable = run.getIntValue(ids::OrderCodeLocal_Available);
    for (const LockedState& locked : kLockedStates)
        if (locals.statusLocking == locked.state) refuseDownload(run, locals, locked.message);
    // A status that names no state (outside 0..14) is refused as write protection.
    if (!locking::state(locals.statusLocking)) refuseDownload(run, locals, kWriteProtected);
    if (locals.orderCodeAvailable == 0) refuseDownload(run, locals, kNoOrderCode);
    for (std::size_t i = 0; i < kBlockKinds.size(); ++i) {
        const BlockKind& kind = kBlockKinds[i];
        run.sendReadCommand(kind.read);
        locals.source = run.getIntValue(block_count::family.id(kind.kind, block_count::diagnostic));
        locals.target = run.getIntValue(block_count::family.id(kind.kind, block_count::local));
        if (locals.source != locals.target) refuseDownload(run, locals, kMismatchMessages[i].c_str());
    }

    locals.localAbort = run.getIntValue(ids::local_abort);
    locals.levelBlocks = run.getIntValue(ids::RBActualNumberOfLEBlocks);
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        if (locals.localAbort == 0 && locals.levelBlocks > k - 1 &&
            run.getIntValue(level_channel::family.id(k, level_channel::LELinearisation)) == kLinearisationByTable) {
            putCommitted(run, toolStatus(k), Idle);
            putCommitted(run, toolStatus(k), EntryPreDownload);
            putCommitted(run, toolProgress(k), 0);
            putCommitted(run, toolStatus(k), ExitPreDownload);
        }
    }

    if (run.getIntValue(ids::local_abort) != 0) return;
    // The device's own code is kept for the completion to write back; the unlock code is
    // committed before the write command that sends it.
    run.sendReadCommand(ids::read_RBLockingCode_DIAGNOSTIC);
    run.putIntValue(ids::RBLockingCode, settings::deviceUnlockCode());
    run.commitValues();
    run.sendWriteCommand(ids::write_RBLockingCode);
    run.putIntValue(ids::is_DownloadActive, 1);
    run.commitValues();
}

// --- Download completion ---------------------------------------------------------------------

// Sends one table channel's linearisation table to the device again: type and edit mode, read
// back and compared, the customer unit, the 32 points under the table's abort method, then the
// table status, with the channel's linearisation-tool status and progress along the way.
void sendTable(MethodRun& run, std::int32_t k) {
    putCommitted(run, toolStatus(k), EntryPostDownload);
    putCommitted(run, level_channel::family.id(k, level_channel::LELinearisation), kLinearisationByTable);
    run.sendWriteCommand(levelCommand(k, ids::write_LELinearisation_1));
    putCommitted(run, level_channel::family.id(k, level_channel::LEEdit), kEditManual);
    run.sendWriteCommand(levelCommand(k, ids::write_LEEdit_1));
    run.sendReadCommand(levelCommand(k, ids::read_LELinearisation_1));
    run.sendReadCommand(levelCommand(k, ids::read_LEEdit_1));
    if (run.getLongValue(level_channel::family.id(k, level_channel::LELinearisation)) != kLinearisationByTable ||
        run.getLongValue(level_channel::family.id(k, level_channel::LEEdit)) != kEditManual) {
        putCommitted(run, toolStatus(k), DownloadCanceled);
        run.abort();
    }
    run.copyValue(level_channel::family.id(k, level_channel::LECustomerUnit16),
                  linearisation_table::variables.id(k, linearisation_table::variable::LECustomerUnit16_LOCAL));
    run.commitValues();
    run.sendWriteCommand(levelCommand(k, ids::write_LECustomerUnit16_1));
    run.addAbortMethod(linearisation_table::methods.id(k, linearisation_table::method::abort_WriteTableToDevice));
    for (std::int32_t point = 0; point < linearisation_table::kPoints; ++point) {
        run.sendWriteCommand(linearisation_table::pointCommands.id(k, linearisation_table::writePoint(point)));
        putCommitted(run, toolProgress(k), point + 1);
    }
    run.removeAbortMethod(linearisation_table::methods.id(k, linearisation_table::method::abort_WriteTableToDevice));
    putCommitted(run, toolStatus(k), PreActivate);
    putCommitted(run, level_channel::family.id(k, level_channel::LEStatusTable), kTableEnabled);
    run.sendWriteCommand(levelCommand(k, ids::write_LEStatusTable_1));
    putCommitted(run, toolStatus(k), PostActivate);
    putCommitted(run, toolProgress(k), 0);
    putCommitted(run, toolStatus(k), ExitPostDownload);
}

// After a download: marks it finished and, unless the preparation was aborted, sends the tables
// of the table channels again and gives the device back the locking code saved before the
// download.
void postWriteBody(MethodRun& run) {
    run.putIntValue(ids::is_DownloadActive, 0);
    run.commitValues();
    const std::int32_t aborted = run.getIntValue(ids::local_abort);
    const std::int32_t levelBlocks = run.getIntValue(ids::RBActualNumberOfLEBlocks);
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        if (aborted == 0 && levelBlocks > k - 1 &&
            run.getIntValue(level_channel::family.id(k, level_channel::LELinearisation)) == kLinearisationByTable)
            sendTable(run, k);
    }
    if (aborted != 0) return;
    // The saved code is committed before the write command that sends it.
    run.copyValue(ids::RBLockingCode, ids::RBLockingCode_DIAGNOSTIC);
    run.commitValues();
    run.sendWriteCommand(ids::write_RBLockingCode);
}

// --- Transfer menus --------------------------------------------------------------------------

// The last 640 items of both lists: the linearisation points of the ten level channels, channel
// by channel, first the 32 levels LEInputLevelManual_k_i, then the 32 volumes LE_InputVolume_k_i.
void linearisationPoints(MenuForm& m) {
    for (std::int32_t k = 1; k <= linearisation_table::kTables; ++k) {
        for (std::int32_t point = 0; point < linearisation_table::kPoints; ++point)
            m.item(linearisation_table::pointVariables.id(k, linearisation_table::xValue(point)));
        for (std::int32_t point = 0; point < linearisation_table::kPoints; ++point)
            m.item(linearisation_table::pointVariables.id(k, linearisation_table::yValue(point)));
    }
}

void listedItems(MenuForm& m, std::span<const std::int32_t> list) {
    for (const std::int32_t id : list) m.item(id);
}

// The download of the whole parameter set, 1,167 variables.
void writeToDeviceMenu(MenuForm& m) {
    m.label("WriteToDeviceMenu")
        .access(Online)
        .preWriteActions({ids::pre_write_WriteToDeviceMenu})
        .postWriteActions({ids::post_write_WriteToDeviceMenu})
        .entries();
    listedItems(m, transfer_lists::kDownloadHead);
    linearisationPoints(m);
}

// The upload of the whole parameter set, 2,478 variables.
void readFromDeviceMenu(MenuForm& m) {
    m.label("UPDOWNLOAD")
        .access(Online)
        .preReadActions({ids::pre_read_ReadFromDeviceMenu})
        .postReadActions({ids::post_read_ReadFromDeviceMenu})
        .entries();
    listedItems(m, transfer_lists::kUploadHead);
    linearisationPoints(m);
}

// The items bound one by one, then the transfer-active flags, each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::RBLockingCode_DIAGNOSTIC, asVariable<lockingCodeVariable>),
    bindOne(ids::local_abort, asVariable<localAbort>),
    bindOne(ids::meth_abort, asMethod<methAbort>),
    bindOne(ids::pre_write_WriteToDeviceMenu, asMethod<downloadMethod>),
    bindOne(ids::post_write_WriteToDeviceMenu, asMethod<downloadMethod>),
    bindOne(ids::WriteToDeviceMenu, asMenu<writeToDeviceMenu>),
    bindOne(ids::ReadFromDeviceMenu, asMenu<readFromDeviceMenu>),
    bindOne(ids::pre_read_ReadFromDeviceMenu, asMethod<uploadMethod>),
    bindOne(ids::post_read_ReadFromDeviceMenu, asMethod<uploadMethod>),
});
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kTransferActiveLabels, asVariable<transferActive>));

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne(ids::meth_abort, asMethodBody<methAbortBody>),
    bindOne(ids::pre_write_WriteToDeviceMenu, asMethodBody<preWriteBody>),
    bindOne(ids::post_write_WriteToDeviceMenu, asMethodBody<postWriteBody>),
    bindOne(ids::pre_read_ReadFromDeviceMenu, asMethodBody<preReadBody>),
    bindOne(ids::post_read_ReadFromDeviceMenu, asMethodBody<postReadBody>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::RBLockingCode_DIAGNOSTIC, ids::is_DownloadActive),
});

}  // namespace

const AreaBindings kTransfer{"items::device::kTransfer", kCalculators, kAlwaysValid, kMethods};

}  // namespace items::device
