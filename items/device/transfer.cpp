// The transfer menus with their pre- and post-transfer methods, and the locking-code and block-count diagnostics.
//
// The diagnostic items and transfer flags are the places where the transfer methods keep what
// they learn during a download or an upload; the two menus give the host the exact lists of
// variables a download writes and an upload reads, and the methods it runs around them.
#include <array>
#include <cstdint>

#include "frame/settings.h"
#include "items/areas.h"
#include "items/device/locking_code.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"

namespace items::device {
namespace {

constexpr std::int32_t kLocalAbort = 10780;        // local_abort
constexpr std::int32_t kPreWrite = 10782;          // pre_write_WriteToDeviceMenu
constexpr std::int32_t kPostWrite = 10783;         // post_write_WriteToDeviceMenu
constexpr std::int32_t kPreRead = 10786;           // pre_read_ReadFromDeviceMenu
constexpr std::int32_t kPostRead = 10787;          // post_read_ReadFromDeviceMenu
constexpr std::int32_t kUploadActive = 10788;      // is_UploadActive
constexpr std::int32_t kDownloadActive = 10789;    // is_DownloadActive
constexpr std::int32_t kLockingCode = 8089;        // RBLockingCode
constexpr std::int32_t kLockingCodeDiagnostic = 10771;  // RBLockingCode_DIAGNOSTIC
constexpr std::int32_t kWriteLockingCode = 3344;   // write_RBLockingCode
constexpr std::int32_t kLevelBlocks = 8157;        // RBActualNumberOfLEBlocks
constexpr std::int32_t kOrderCodeAvailable = 10118;  // OrderCodeLocal_Available
constexpr std::int32_t kMethAbort = 10781;         // meth_abort
constexpr std::int32_t kReadStatusLocking = 3342;  // read_RBStatusLocking
using locking::kStatusLocking;                     // RBStatusLocking
constexpr std::int32_t kReadLockingCodeDiagnostic = 10772;  // read_RBLockingCode_DIAGNOSTIC

// --- Diagnostic items and transfer state -----------------------------------------------------

// The transfer methods' abort flag; it has no handling and no range.
void localAbort(VariableForm& v) { v.label("ABORT").classes({12}).signedType(1, false).defaultValue(0); }

// The upload- and download-active flags: one form, differing only in the label. The highest
// enumeration index is 0 although the highest enumerator value is 1, as the device defines it.
template <const char* Label>
void transferActive(VariableForm& v) {
    v.label(Label)
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "No")
        .enumerator(1, "Yes")
        .classes({12})
        .handling({Read, Write});
}
constexpr char kUploadActiveLabel[] = "isUploadActive";
constexpr char kDownloadActiveLabel[] = "isDownloadActive";

// The abort method the download preparation registers: it raises local_abort.
void methAbort(MethodForm& m) { m.access(Offline).classFlag(14).label("Cancel"); }
void methAbortBody(MethodRun& run) {
    run.putIntValue(kLocalAbort, 1);  // its result decides nothing
    run.commitValues();
}

// --- Level channels of the transfer methods --------------------------------------------------

// The items of level channel k (1 to 10) that the transfer methods use; the channels differ only
// in these IDs, each a fixed stride apart.
struct LevelChannel {
    std::int32_t k;
    std::int32_t linearisation() const { return 8371 + 188 * (k - 1); }         // LELinearisation_k
    std::int32_t readLinearisation() const { return 5893 + 114 * (k - 1); }     // read_LELinearisation_k
    std::int32_t readLevelUnit() const { return 5888 + 114 * (k - 1); }         // read_LELevelUnit16_k
    std::int32_t readCustomerUnit() const { return 5895 + 114 * (k - 1); }      // read_LECustomerUnit16_k
    std::int32_t readPoint(std::int32_t i) const { return 1837 + 64 * (k - 1) + 2 * i; }  // read_XY_LE_Input_k_i
    std::int32_t status() const { return 3201 + 7 * (k - 1); }                  // StatusCallback_nn, nn = k - 1
    std::int32_t progress() const { return 3202 + 7 * (k - 1); }                // ProgressCallback_nn
    std::int32_t customerUnitLocal() const { return 3206 + 7 * (k - 1); }       // LECustomerUnit16_k_LOCAL
    std::int32_t abortTableWrite() const { return 3282 + 3 * (k - 1); }         // abort_WriteTableToDevice_nn
    std::int32_t edit() const { return 8378 + 188 * (k - 1); }                  // LEEdit_k
    std::int32_t statusTable() const { return 8379 + 188 * (k - 1); }           // LEStatusTable_k
    std::int32_t customerUnit() const { return 8372 + 188 * (k - 1); }          // LECustomerUnit16_k
    std::int32_t writeLinearisation() const { return 5894 + 114 * (k - 1); }    // write_LELinearisation_k
    std::int32_t readEdit() const { return 5907 + 114 * (k - 1); }              // read_LEEdit_k
    std::int32_t writeEdit() const { return 5908 + 114 * (k - 1); }             // write_LEEdit_k
    std::int32_t writeCustomerUnit() const { return 5896 + 114 * (k - 1); }     // write_LECustomerUnit16_k
    std::int32_t writeStatusTable() const { return 5910 + 114 * (k - 1); }      // write_LEStatusTable_k
    std::int32_t writePoint(std::int32_t i) const { return 1838 + 64 * (k - 1) + 2 * i; }  // write_XY_LE_Input_k_i
    std::int32_t pollEmpty() const { return 1727 + 8 * (k - 1); }               // poll_LEEmptyValue_k
    std::int32_t pollFull() const { return 1731 + 8 * (k - 1); }                // poll_LEFullValue_k
};

constexpr std::int32_t kTableLinearisation = 7;  // LELinearisation_k: "table"
constexpr std::int32_t kPointsPerTable = 32;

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
constexpr std::int32_t kManualEdit = 240;   // LEEdit_k: "manual"
constexpr std::int32_t kTableEnabled = 0;   // LEStatusTable_k: "enabled"

// The upload methods: an empty label, class flag 14, online access.
void uploadMethod(MethodForm& m) { m.label("").classFlag(14).access(Online); }

// Before an upload: marks it active, then for each level channel the device has reads its
// linearisation type from the device and, for a table channel, reads its units and moves the
// linearisation tool to the post-upload entry.
void preReadBody(MethodRun& run) {
    const std::int32_t levelBlocks = run.getIntValue(kLevelBlocks);
    run.putIntValue(kUploadActive, 1);
    run.commitValues();
    for (std::int32_t k = 1; k <= 10; ++k) {
        const LevelChannel channel{k};
        if (levelBlocks <= k - 1) continue;
        run.sendReadCommand(channel.readLinearisation());
        if (run.getIntValue(channel.linearisation()) != kTableLinearisation) continue;
        run.putLongValue(channel.progress(), 0);
        run.putLongValue(channel.status(), Idle);
        run.commitValues();
        run.putLongValue(channel.status(), EntryPreUpload);
        run.commitValues();
        run.sendReadCommand(channel.readLevelUnit());
        run.sendReadCommand(channel.readCustomerUnit());
        run.putLongValue(channel.status(), ExitPreUpload);
        run.commitValues();
        run.putLongValue(channel.status(), EntryPostUpload);
        run.commitValues();
    }
}

// After an upload: reads the table of every table channel the device has point by point,
// reporting the progress, then marks the offline order code available and the upload finished.
void postReadBody(MethodRun& run) {
    const std::int32_t levelBlocks = run.getIntValue(kLevelBlocks);
    for (std::int32_t k = 1; k <= 10; ++k) {
        const LevelChannel channel{k};
        if (levelBlocks <= k - 1) continue;
        if (run.getIntValue(channel.linearisation()) != kTableLinearisation) continue;
        for (std::int32_t point = 0; point < kPointsPerTable; ++point) {
            run.sendReadCommand(channel.readPoint(point));
            run.putLongValue(channel.progress(), point + 1);
            run.commitValues();
        }
        run.putLongValue(channel.progress(), 0);
        run.commitValues();
        run.putLongValue(channel.status(), ExitPostUpload);
        run.commitValues();
    }
    run.putIntValue(kOrderCodeAvailable, 1);
    run.putIntValue(kUploadActive, 0);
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

// The locking states in which the device refuses to be written, with the message each gives; a
// status that names no state is refused with the write-protection message too.
struct LockedState {
    std::int32_t state;  // RBStatusLocking
    const char* message;
};
constexpr const char kWriteProtected[] =
    "Download aborted, device is in write protect mode.|de|Download abgebrochen: Schreibschutz aktiv";
const LockedState kLockedStates[] = {
    {0, kWriteProtected},  // "switch locked"
    {6, "Download aborted, device is in WHG Mode.|de|Download abgebrochen: das Gerät ist in WHG Mode"_t},
    {7, "Download aborted, device is in write protect (SIL) mode.|de|Download abgebrochen: Schreibschutz aktiv (SIL mode)"},
    {14, kWriteProtected},  // "WHG/SIL lock."
};
constexpr const char kNoOrderCode[] =
    "Download aborted, the order code is not specified. Please first define the order code in the offline data. "
    "|de|Download abgebrochen: Der Order Code ist nicht spezifiziert. Bitte geben Sie den Order Code in der "
    "Offline Parametrierung ein.";

// The block kinds whose count the device and the module's configuration must agree on, in the
// order they are compared: the diagnostic read command bringing the device's count, the count it
// brings, the module's own count and the message when they differ.
struct BlockKind {
    std::int32_t read;
    std::int32_t deviceCount;
    std::int32_t moduleCount;
    const char* message;
};
const BlockKind kBlockKinds[] = {
    {10774, 8153, 8152,  // US: read_RBActualNumberOfUSBlocks_DIAGNOSTIC, ..._DIAGNOSTIC, ..._LOCAL
     "Download aborted, the connected device does not match to the current DTM hardware configuration (Number of US "
     "blocks).|de|Download abgebrochen: das angeschlossene Gerät passt nicht zur aktuellen DTM Hardware Konfiguration "
     "(Number of US blocks)"_t},
    {10776, 8159, 8158,  // LE
     "Download aborted, the connected device does not match to the current DTM hardware configuration (Number of LE "
     "blocks).|de|Download abgebrochen: das angeschlossene Gerät passt nicht zur aktuellen DTM Hardware Konfiguration "
     "(Number of LE blocks)"_t},
    {10777, 8162, 8161,  // DY
     "Download aborted, the connected device does not match to the current DTM hardware configuration (Number of DY "
     "blocks).|de|Download abgebrochen: das angeschlossene Gerät passt nicht zur aktuellen DTM Hardware Konfiguration "
     "(Number of DY blocks)"_t},
    {10778, 8165, 8164,  // AI
     "Download aborted, the connected device does not match to the current DTM hardware configuration (Number of AI "
     "blocks).|de|Download abgebrochen: das angeschlossene Gerät passt nicht zur aktuellen DTM Hardware Konfiguration "
     "(Number of AI blocks)"_t},
};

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
    for (std::int32_t k = 1; k <= 10; ++k) {
        const LevelChannel channel{k};
        run.putLongValue(channel.pollEmpty(), 0);
        run.putLongValue(channel.pollFull(), 0);
    }
    run.commitValues();
    run.putIntValue(kLocalAbort, 0);
    run.commitValues();
    run.addAbortMethod(kMethAbort);

    PreparationLocals locals;
    run.sendReadCommand(kReadStatusLocking);
    locals.statusLocking = run.getLongValue(kStatusLocking);
    locals.orderCodeAvailable = run.getIntValue(kOrderCodeAvailable);
    for (const LockedState& locked : kLockedStates)
        if (locals.statusLocking == locked.state) refuseDownload(run, locals, locked.message);
    // A status that names no state (outside 0..14) is refused as write protection.
    if (!locking::state(locals.statusLocking)) refuseDownload(run, locals, kWriteProtected);
    if (locals.orderCodeAvailable == 0) refuseDownload(run, locals, kNoOrderCode);
    for (const BlockKind& kind : kBlockKinds) {
        run.sendReadCommand(kind.read);
        locals.source = run.getIntValue(kind.deviceCount);
        locals.target = run.getIntValue(kind.moduleCount);
        if (locals.source != locals.target) refuseDownload(run, locals, kind.message);
    }

    locals.localAbort = run.getIntValue(kLocalAbort);
    locals.levelBlocks = run.getIntValue(kLevelBlocks);
    for (std::int32_t k = 1; k <= 10; ++k) {
        const LevelChannel channel{k};
        if (locals.localAbort == 0 && locals.levelBlocks > k - 1 &&
            run.getIntValue(channel.linearisation()) == kTableLinearisation) {
            putCommitted(run, channel.status(), Idle);
            putCommitted(run, channel.status(), EntryPreDownload);
            putCommitted(run, channel.progress(), 0);
            putCommitted(run, channel.status(), ExitPreDownload);
        }
    }

    if (run.getIntValue(kLocalAbort) != 0) return;
    // The device's own code is kept for the completion to write back; the unlock code is
    // committed before the write command that sends it.
    run.sendReadCommand(kReadLockingCodeDiagnostic);
    run.putIntValue(kLockingCode, settings::deviceUnlockCode());
    run.commitValues();
    run.sendWriteCommand(kWriteLockingCode);
    run.putIntValue(kDownloadActive, 1);
    run.commitValues();
}

// --- Download completion ---------------------------------------------------------------------

// Sends one table channel's linearisation table to the device again: type and edit mode, read
// back and compared, the customer unit, the 32 points under the table's abort method, then the
// table status, with the channel's linearisation-tool status and progress along the way.
void sendTable(MethodRun& run, const LevelChannel& channel) {
    putCommitted(run, channel.status(), EntryPostDownload);
    putCommitted(run, channel.linearisation(), kTableLinearisation);
    run.sendWriteCommand(channel.writeLinearisation());
    putCommitted(run, channel.edit(), kManualEdit);
    run.sendWriteCommand(channel.writeEdit());
    run.sendReadCommand(channel.readLinearisation());
    run.sendReadCommand(channel.readEdit());
    if (run.getLongValue(channel.linearisation()) != kTableLinearisation ||
        run.getLongValue(channel.edit()) != kManualEdit) {
        putCommitted(run, channel.status(), DownloadCanceled);
        run.abort();
    }
    run.copyValue(channel.customerUnit(), channel.customerUnitLocal());
    run.commitValues();
    run.sendWriteCommand(channel.writeCustomerUnit());
    run.addAbortMethod(channel.abortTableWrite());
    for (std::int32_t point = 0; point < kPointsPerTable; ++point) {
        run.sendWriteCommand(channel.writePoint(point));
        putCommitted(run, channel.progress(), point + 1);
    }
    run.removeAbortMethod(channel.abortTableWrite());
    putCommitted(run, channel.status(), PreActivate);
    putCommitted(run, channel.statusTable(), kTableEnabled);
    run.sendWriteCommand(channel.writeStatusTable());
    putCommitted(run, channel.status(), PostActivate);
    putCommitted(run, channel.progress(), 0);
    putCommitted(run, channel.status(), ExitPostDownload);
}

// After a download: marks it finished and, unless the preparation was aborted, sends the tables
// of the table channels again and gives the device back the locking code saved before the
// download.
void postWriteBody(MethodRun& run) {
    run.putIntValue(kDownloadActive, 0);
    run.commitValues();
    const std::int32_t aborted = run.getIntValue(kLocalAbort);
    const std::int32_t levelBlocks = run.getIntValue(kLevelBlocks);
    for (std::int32_t k = 1; k <= 10; ++k) {
        const LevelChannel channel{k};
        if (aborted == 0 && levelBlocks > k - 1 && run.getIntValue(channel.linearisation()) == kTableLinearisation)
            sendTable(run, channel);
    }
    if (aborted != 0) return;
    // The saved code is committed before the write command that sends it.
    run.copyValue(kLockingCode, kLockingCodeDiagnostic);
    run.commitValues();
    run.sendWriteCommand(kWriteLockingCode);
}

// --- Transfer menus --------------------------------------------------------------------------

// Upload items 1-1838 (ReadFromDeviceMenu): the block counts (1-3), the eleven order-code
// features (4-14), the device block's and display's upload values in ascending ID (15-188), then
// the channel and input parameters in the device's upload order (189-1838).
constexpr std::array<std::int32_t, 1838> kUploadHead{
    8151, 8157, 8160, 10121, 10123, 10125, 10127, 10129, 10131, 10133, 10135, 10137,
    10139, 10118, 7408, 7409, 7411, 7489, 7490, 7491, 7492, 7493, 7494, 7495,
    7496, 7497, 7498, 7500, 7501, 7502, 7503, 7504, 7505, 7506, 7507, 7508,
    7509, 7543, 7544, 7545, 7546, 7547, 7548, 7549, 7550, 7551, 7552, 7553,
    7554, 7555, 7556, 7557, 7558, 7559, 7560, 7561, 7562, 7565, 7566, 7567,
    7568, 7569, 7570, 7571, 7572, 7573, 7574, 7575, 7576, 7577, 7578, 7579,
    7580, 7581, 7582, 7583, 7584, 7585, 7586, 7587, 7588, 7589, 7590, 7591,
    7592, 7593, 7594, 7595, 7596, 7597, 7598, 7599, 7600, 7601, 7602, 7603,
    7604, 8082, 8085, 8086, 8087, 8088, 8089, 8092, 8093, 8094, 8095, 8097,
    8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105, 8106, 8107, 8108, 8109,
    8110, 8111, 8112, 8113, 8114, 8115, 8116, 8117, 8118, 8119, 8120, 8121,
    8122, 8123, 8124, 8125, 8126, 8127, 8128, 8129, 8130, 8131, 8132, 8133,
    8134, 8135, 8136, 8137, 8138, 8139, 8140, 8141, 8142, 8143, 8144, 8145,
    8146, 8147, 8148, 8150, 8190, 8195, 8196, 8197, 8200, 8232, 8233, 8234,
    8268, 8355, 8456, 8543, 8644, 8731, 8832, 8919, 9020, 9107, 9208, 9295,
    9396, 9483, 9584, 9671, 9772, 9859, 9960, 10047, 8312, 9213, 9627, 8347,
    9124, 8848, 9932, 9994, 8647, 9198, 9784, 8249, 8474, 8764, 8311, 8471,
    8887, 9123, 7539, 9244, 9479, 10031, 9233, 10020, 8258, 8308, 9184, 8511,
    8773, 9411, 8710, 9794, 10039, 7532, 8500, 8515, 9781, 8626, 8687, 7479,
    10012, 9427, 8816, 8281, 8497, 9790, 10045, 9067, 9454, 9861, 8889, 8864,
    8900, 9268, 8237, 8518, 9602, 9835, 8897, 8310, 8692, 9004, 8988, 9050,
    8861, 9074, 8648, 9703, 10023, 10056, 8895, 9229, 9061, 8338, 8925, 9365,
    9437, 8431, 9898, 8759, 9082, 8271, 8465, 8851, 8364, 9748, 8280, 8616,
    9591, 9630, 8723, 9324, 8447, 8907, 8916, 9496, 8384, 9290, 9304, 8806,
    9650, 9826, 9091, 8961, 8484, 8487, 10075, 8358, 9006, 9967, 8242, 9457,
    9780, 10079, 8451, 9827, 9824, 9828, 8490, 9273, 9468, 10006, 9887, 9763,
    9139, 9253, 9460, 9643, 8686, 9511, 8517, 8808, 9629, 8708, 8476, 9418,
    9102, 9328, 9785, 8387, 9063, 9899, 9764, 10024, 9217, 7481, 9263, 10044,
    8634, 9140, 8658, 8715, 8541, 8844, 9303, 9242, 9240, 9616, 10019, 8882,
    9002, 9066, 9155, 7534, 8340, 9605, 8666, 9276, 10049, 9466, 9443, 8313,
    8866, 9301, 8698, 9035, 9023, 9364, 7525, 8324, 9820, 9212, 9713, 9589,
    9644, 8401, 9832, 9767, 9872, 9680, 8853, 8888, 9558, 9565, 8820, 9225,
    8733, 8469, 10007, 9444, 8559, 8989, 9068, 9227, 9802, 8485, 8852, 10008,
    9073, 9972, 8901, 9099, 8881, 9371, 9433, 9823, 8684, 10063, 8524, 9270,
    8572, 8958, 8519, 8905, 9267, 9056, 8483, 8674, 9575, 8236, 8297, 9531,
    10021, 9574, 9981, 8870, 8735, 8486, 8365, 8890, 8556, 9655, 8544, 9649,
    9448, 9246, 9800, 8540, 9669, 9515, 8275, 8876, 9700, 9856, 8495, 8546,
    9524, 8702, 9032, 9833, 9523, 9452, 9084, 9071, 8727, 9337, 8859, 8690,
    9042, 10042, 8651, 7512, 8323, 9252, 9028, 8383, 8893, 8352, 8425, 8429,
    9631, 9942, 9438, 9298, 9618, 9936, 8222, 9417, 8467, 9062, 8320, 8574,
    9003, 9462, 8915, 8681, 9109, 9010, 8481, 8716, 10087, 9876, 8300, 9668,
    9458, 8763, 9189, 9090, 9588, 8619, 9135, 9522, 9635, 9834, 8394, 9613,
    9228, 10043, 8259, 9719, 8428, 8800, 8705, 8290, 9064, 9453, 10013, 9110,
    9368, 9116, 8740, 9677, 9812, 10028, 9405, 9622, 8538, 8689, 7529, 9380,
    9429, 9969, 8635, 8477, 9048, 9582, 9809, 8650, 9597, 9667, 8810, 9604,
    8875, 9699, 8994, 9449, 7484, 8640, 8649, 9147, 9572, 8809, 8849, 9105,
    8680, 8516, 8850, 9935, 9034, 9199, 9424, 9863, 9944, 8696, 9305, 8748,
    8873, 9209, 8512, 8847, 9901, 9499, 9970, 8857, 8778, 7524, 8494, 9475,
    9934, 8315, 9086, 9136, 9060, 8638, 8568, 9196, 9049, 9580, 8351, 8902,
    10076, 9221, 8691, 9633, 9778, 8322, 9033, 8855, 9639, 9237, 7522, 10032,
    9674, 8835, 9467, 8470, 8475, 9292, 9399, 8843, 9426, 8529, 8333, 9632,
    8502, 9297, 9620, 8695, 9027, 9830, 9029, 9814, 8509, 8813, 9408, 10088,
    9262, 9386, 9774, 10022, 9829, 10010, 9065, 9793, 8591, 9057, 9678, 9341,
    9718, 8772, 9216, 9840, 8357, 9747, 9226, 8317, 9269, 9803, 7486, 9818,
    9945, 9205, 8396, 8672, 8437, 9754, 8891, 9500, 9280, 9120, 9206, 8992,
    9903, 9831, 8618, 8771, 9990, 8818, 9251, 8402, 8316, 8256, 8273, 9378,
    9998, 7536, 8496, 10026, 8548, 9487, 9600, 9992, 10060, 8699, 9813, 9072,
    9410, 8863, 9975, 8620, 7487, 8468, 9186, 9797, 9892, 9436, 9817, 8652,
    8885, 10053, 9211, 8252, 8334, 8079, 9628, 9666, 8676, 8472, 9089, 9080,
    9825, 9864, 8865, 9941, 8892, 9609, 9964, 8262, 8935, 9787, 8567, 9976,
    9875, 8632, 8372, 9369, 9770, 9775, 9008, 10064, 9401, 9403, 9592, 8709,
    8842, 8760, 8276, 9673, 9249, 9238, 9951, 9326, 10000, 8367, 7516, 9842,
    8260, 8453, 8673, 9046, 8770, 9256, 9779, 9615, 9741, 9247, 8693, 9231,
    9773, 8526, 8368, 8277, 8924, 9958, 9041, 9776, 9489, 9177, 9442, 9891,
    9997, 8675, 9125, 9459, 9851, 9455, 9272, 8664, 9180, 10001, 9991, 9104,
    9085, 9968, 9266, 9762, 9684, 10055, 9502, 8302, 9095, 9753, 8329, 9966,
    9638, 10080, 9387, 8530, 10015, 8636, 9463, 9492, 9816, 9232, 8460, 8359,
    9836, 9149, 8920, 9506, 9792, 9750, 8858, 9656, 8353, 8653, 9115, 9052,
    9446, 9612, 9456, 8936, 8478, 9327, 9445, 9862, 9938, 8879, 8078, 9075,
    9804, 8952, 8286, 8846, 9394, 8729, 10002, 8520, 8473, 9933, 9815, 10025,
    8326, 7541, 7540, 9397, 9593, 9902, 8868, 9311, 9055, 8836, 7538, 9471,
    7480, 8239, 8452, 9599, 9948, 8639, 9596, 9036, 8688, 9464, 8542, 9983,
    8296, 7478, 9432, 8883, 9423, 8805, 8712, 8309, 7485, 9606, 9642, 8628,
    8701, 8244, 9950, 9786, 10004, 8845, 9498, 8505, 9261, 9581, 10094, 9552,
    7528, 9560, 9702, 9416, 8665, 10095, 9415, 9245, 9384, 10062, 8243, 9011,
    8545, 8728, 8744, 8657, 9559, 9370, 9843, 8552, 8840, 8872, 9874, 7514,
    8995, 9236, 9844, 9637, 9069, 8370, 9148, 9482, 9192, 8371, 8438, 9377,
    8862, 9076, 8894, 8231, 8457, 9715, 9973, 9239, 9343, 7523, 9740, 9782,
    9058, 9744, 7520, 8923, 8911, 8804, 8336, 8732, 8560, 8466, 9507, 9079,
    8198, 9461, 8424, 8856, 9868, 8734, 8263, 10029, 9636, 9946, 9993, 9087,
    9078, 9799, 7531, 9083, 8373, 9795, 8430, 9130, 8527, 8660, 8307, 9573,
    8801, 9291, 9045, 9954, 10046, 8498, 8208, 8656, 9821, 9888, 9178, 8547,
    8299, 10016, 9025, 8305, 8585, 8896, 9687, 9516, 9022, 8378, 8319, 9054,
    8817, 8535, 9070, 8803, 9230, 7482, 9441, 8549, 9478, 9645, 8967, 8627,
    8221, 10018, 7526, 8194, 9255, 9254, 9769, 8918, 8499, 9391, 9146, 9688,
    10005, 8944, 9647, 8993, 8395, 9222, 9088, 9372, 8202, 9121, 9654, 8678,
    8575, 10052, 9024, 8522, 8207, 8739, 8914, 9223, 9989, 8350, 7533, 9077,
    9765, 9576, 8510, 10003, 8081, 8717, 8191, 8294, 8562, 8685, 9497, 8898,
    9745, 8700, 8584, 9995, 9557, 9040, 9621, 9978, 8215, 10009, 9568, 8814,
    8561, 9985, 8480, 8837, 8677, 9965, 8726, 9586, 9788, 9704, 8504, 9439,
    8343, 8289, 9855, 9450, 9260, 10072, 9980, 9971, 7535, 8563, 8637, 9837,
    8737, 7483, 9374, 9264, 9811, 9287, 9451, 9675, 10061, 9434, 9248, 9493,
    8659, 8464, 8241, 8339, 8682, 8642, 9428, 9504, 10011, 9132, 8669, 8503,
    10070, 8492, 9342, 8854, 9982, 7530, 8550, 9746, 9481, 8948, 8707, 8922,
    9860, 8282, 8463, 9590, 8777, 8330, 10017, 9743, 9250, 8645, 9440, 10093,
    9152, 9038, 9336, 10027, 10054, 8341, 9490, 8508, 9480, 8646, 9294, 8996,
    9928, 7519, 8304, 8571, 9696, 8288, 10050, 8266, 9400, 8279, 9103, 10066,
    8298, 8671, 9257, 8762, 9203, 9996, 8462, 8432, 9598, 8363, 8528, 9278,
    8779, 8514, 9334, 8501, 8240, 8765, 8479, 8507, 9756, 9265, 9275, 9282,
    8703, 9081, 8264, 9430, 8942, 9987, 9689, 9111, 9279, 9905, 9907, 9009,
    9711, 8589, 8878, 8493, 9695, 9807, 8932, 8874, 8612, 9614, 9447, 9051,
    9509, 9183, 8871, 8446, 8328, 8449, 9470, 9758, 9801, 9323, 10086, 9777,
    9955, 9122, 8928, 9176, 8381, 9190, 8331, 9646, 8625, 9556, 9710, 8274,
    9390, 9768, 8361, 9113, 9810, 8886, 8807, 8337, 9092, 8250, 7537, 8440,
    9241, 9865, 9566, 9307, 8719, 9299, 9706, 9625, 9412, 8461, 9200, 8906,
    9312, 9882, 8960, 8360, 9624, 9381, 8880, 9271, 8661, 8255, 9017, 8959,
    8397, 8403, 9224, 8388, 10014, 9512, 9663, 8444, 8662, 8903, 8488, 8613,
    9525, 8747, 8884, 9838, 8204, 9293, 9854, 8704, 10051, 9878, 9133, 9963,
    8306, 8459, 9277, 8213, 9712, 8557, 9873, 9937, 9900, 9974, 8951, 9879,
    8521, 9131, 9053, 8284, 8576, 9137, 9421, 8966, 9181, 9866, 8539, 8209,
    9422, 9869, 9215, 9308, 8325, 8583, 9929, 9141, 8917, 9641, 8655, 8314,
    9640, 8821, 9808, 9296, 9587, 8238, 7527, 9626, 9819, 8513, 9409, 9857,
    9047, 8869, 8287, 8434, 9335, 10034, 8354, 9274, 9485, 9947, 8386, 9652,
    8839, 9760, 7511, 8697, 9259, 8899, 9486, 9553, 10057, 10030, 8617, 9021,
    9220, 9153, 8293, 8566, 8904, 8327, 8332, 8272, 9182, 9114, 9431, 9577,
    8822, 9404, 9001, 8283, 9194, 8714, 8860, 8321, 8582, 9806, 8947, 9952,
    9126, 9670, 9977, 9425, 8823, 9530, 9044, 9414, 8877, 9988, 8841, 8921,
    8667, 8706, 9648, 8270, 10089, 8670, 9283, 8867, 9679, 9281, 9681, 9651,
    9705, 9385, 8285, 9503, 9258, 8824, 9204, 8400, 9005, 9714, 8815, 9846,
    8827, 8933, 8214, 8990, 10081, 8458, 9393, 9235, 8454, 8590, 8630, 9984,
    9766, 9890, 9880, 9218, 8390, 9514, 9234, 9214, 8830, 9585, 9129, 8615,
    8934, 8261, 8774, 8718, 8448, 9043, 8629, 8663, 9953, 9059, 9201, 8741,
    8997, 10033, 9694, 9016, 8738, 8199, 9420, 9601, 9755, 9484, 8392, 8342,
    9979, 10048, 9219, 8265, 9957, 9999, 8937, 8245, 8212, 8318, 7518, 10078,
    9117, 8301, 8489, 8491, 9488, 8819, 9318, 10071, 8943, 8366, 8382, 8216,
    9659, 9986, 9007, 9210, 9154, 9150, 9554, 9300, 10065, 10073, 8991, 10082,
    10091, 9611, 9382, 8291, 9717, 9686, 9791, 9943, 8555, 9309, 9014, 9579,
    8210, 9501, 8641, 10035, 8253, 8654, 8269, 9106, 9138, 9796, 7515, 9191,
    9607, 8389, 9026, 9805, 9595, 8742, 8963, 8206, 8558, 9562, 8362, 9435,
    9108, 9319, 8377, 8295, 9931, 9508, 8385, 8668, 8374, 9885, 8211, 9884,
    9962, 9388, 9672, 9407, 9949, 9742, 8369, 8953, 9858, 9389, 8927, 9197,
    8965, 9379, 9867, 9094, 9877, 9697, 8945, 8335, 9893, 9883, 8633, 8679,
    9465, 7513, 8694, 8587, 9527, 8303, 9128, 8711, 9798, 8278, 9510, 8482,
    9505, 8393, 9306, 8205, 10068, 9610, 9142, 9845, 9398, 8292, 8525, 8962,
    9956, 9015, 9634, 9392, 9555, 9329, 8730, 9528, 8427, 9783, 9179, 8201,
    8219, 8254, 8551, 8375, 8930, 9310, 9243, 9789, 9012, 9185, 8426, 8938,
    8834, 10090, 8614, 9961, 8257, 8569, 8736, 9018, 8398, 9518, 9491, 8749,
    8203, 9134, 8754, 9886, 9690, 8683, 9685, 9406, 9469, 8356, 8439, 9338,
    8588, 9569, 8531, 9151, 9841, 8578, 9930, 9683, 9039, 9402, 8586, 8838,
    9692, 8941, 9419, 8565, 9529, 8622, 8746, 9313, 9145, 8380, 8713, 8776,
    8442, 8251, 8775, 9302, 9320, 8391, 9314, 8564, 8761, 9761, 9367, 8755,
    8580, 8246, 8553, 9413, 9143, 8217, 8445, 9676, 9127, 9202, 9193, 9894,
    7517, 9517, 8954, 9906, 9691, 9839, 10058, 8220, 8379, 8631, 8745, 9013,
    9030, 8802, 8998, 9617, 8523, 8950, 9144, 8767, 9608, 10074, 8554, 8577,
    9623, 8433, 8376, 8218, 8441, 9031, 10069, 9093, 8926, 8399, 9658, 8450,
    9757, 8829, 8743, 9619, 9037, 8570, 8929, 9847, 9195, 9881, 9570, 9366,
    9653, 9904, 10059, 9578, 9112, 9603, 9119, 8757, 9316, 8833, 8769, 9521,
    9383, 9494, 8826, 9693, 10067, 9330, 10092, 8940, 8581, 9526, 8506, 9822,
    8828, 9567, 9716, 9698, 8750, 9895, 9594, 9118, 9897, 9759, 8756, 9657,
    9339, 9519, 9340, 9317, 8825, 9373, 9708, 8946, 8931, 8443, 8768, 9333,
    9513, 8753, 9321, 8964, 8949, 9682, 9315, 8766, 9889, 8579, 9322, 8621,
    8573, 10084, 9749, 8957, 9561, 9520, 8758, 9870, 9495, 8939, 8752, 9331,
    9571, 9896, 8955, 9871, 10085, 9709, 9701, 10083, 10077, 9707, 8956, 8751,
    9332, 9325,
};

// Download items 1-527 (WriteToDeviceMenu): the input sources and detection modes first (1-50),
// the order-code features (51-61), the nine device-block and display values (62-70), then the
// writable channel parameters in upload order (71-527), with LECustomerUnit16_5, _9 and _3 moved
// ahead of LECustomerUnit16_7 (items 167-170).
constexpr std::array<std::int32_t, 527> kDownloadHead{
    8237, 8425, 8613, 8801, 8989, 9177, 9365, 9553, 9741, 9929, 8362, 8550,
    8738, 8926, 9114, 9302, 9490, 9678, 9866, 10054, 8201, 8203, 8205, 8207,
    8209, 8211, 8213, 8215, 8217, 8219, 7522, 7523, 7524, 7525, 7526, 7527,
    7528, 7529, 7530, 7531, 7532, 7533, 7535, 7534, 7536, 7537, 7538, 7539,
    7540, 7541, 10121, 10123, 10125, 10127, 10129, 10131, 10133, 10135, 10137, 10139,
    10118, 7411, 8085, 8086, 8087, 8190, 8195, 8196, 8197, 8200, 9213, 9932,
    9198, 8249, 9123, 8258, 9184, 8773, 8816, 9004, 8988, 8648, 8925, 8431,
    8759, 9748, 8616, 9591, 9324, 8447, 9496, 8384, 8806, 8961, 10075, 9967,
    8242, 9780, 9887, 9763, 9511, 8808, 8634, 9301, 9364, 9212, 9713, 9589,
    9872, 9558, 9565, 8820, 8559, 9371, 10063, 8572, 9575, 8236, 9574, 8365,
    8556, 8275, 9700, 9337, 8651, 9028, 8383, 8429, 9936, 8222, 8574, 9010,
    9189, 9588, 8619, 9135, 8259, 8428, 8800, 9368, 9677, 9380, 8635, 9699,
    8994, 8649, 9572, 8809, 9935, 9199, 9944, 9305, 9901, 9499, 8778, 9934,
    9136, 9196, 10076, 9027, 8813, 9386, 9718, 9216, 9747, 8437, 9124, 9876,
    8748, 9500, 9120, 8992, 9903, 8618, 8402, 8256, 8273, 10060, 8620, 8652,
    10053, 8252, 8079, 9941, 9964, 8935, 8567, 9875, 8632, 8372, 9369, 9008,
    10064, 9401, 9403, 9592, 8760, 8276, 9951, 9326, 8367, 9779, 8368, 9776,
    9489, 9125, 9180, 9968, 9762, 9684, 9753, 9387, 8460, 9149, 9506, 8936,
    9933, 9902, 9311, 8836, 9948, 8805, 8628, 8244, 9950, 9498, 10094, 9552,
    9560, 9702, 9384, 10062, 8243, 9011, 8744, 9559, 9370, 8840, 9874, 8995,
    8370, 9192, 8371, 9377, 8231, 9715, 9740, 9744, 8804, 8560, 9507, 8198,
    8424, 8373, 8430, 9130, 8208, 9888, 9025, 8585, 9687, 8378, 8549, 8221,
    8194, 9688, 8993, 9372, 8202, 9121, 9024, 9497, 9745, 9557, 9568, 8561,
    8837, 9965, 8563, 8737, 10061, 9493, 8464, 8241, 9504, 10070, 9342, 9746,
    8948, 8463, 9152, 8996, 9928, 8571, 9400, 8762, 8432, 8240, 9756, 8942,
    9689, 9695, 8932, 8612, 9509, 9183, 8446, 9323, 9777, 9122, 9176, 8381,
    8625, 9556, 8361, 9113, 8807, 8440, 9865, 9307, 8461, 9312, 9882, 8255,
    8397, 9512, 8444, 9525, 8747, 8204, 9133, 8557, 9873, 9937, 9879, 9131,
    9137, 8966, 9181, 9869, 9215, 9308, 9947, 8386, 8839, 9760, 10057, 8617,
    8566, 8272, 9182, 8822, 9404, 9001, 8947, 8823, 9530, 10089, 9681, 9503,
    8400, 9714, 8933, 8214, 8590, 9890, 9880, 9514, 9129, 8934, 8774, 8741,
    8997, 9694, 8199, 8937, 8245, 8212, 10078, 9117, 8819, 9318, 10071, 8943,
    8366, 8382, 8216, 9007, 9154, 9150, 10065, 10073, 10091, 9686, 8555, 9309,
    8210, 9501, 9138, 8742, 8963, 8206, 8558, 9319, 8377, 8385, 9885, 8369,
    9877, 9697, 8945, 9883, 8587, 9527, 9128, 9510, 9505, 9306, 10068, 8962,
    9528, 8375, 8930, 9310, 9185, 10090, 8569, 8398, 8749, 9134, 8754, 9886,
    9685, 9338, 8588, 9151, 9683, 8586, 9692, 8941, 8565, 8746, 9313, 8776,
    8775, 8391, 8564, 8761, 8755, 8553, 9143, 9127, 9906, 9691, 10058, 8220,
    8379, 8631, 8745, 8950, 8767, 10074, 8554, 8433, 8376, 8218, 10069, 8399,
    8743, 8570, 8929, 9195, 9881, 9904, 10059, 9119, 8757, 9316, 9383, 9494,
    9693, 10067, 10092, 8940, 9526, 9716, 9698, 9895, 9118, 9759, 9339, 9519,
    9340, 9317, 9373, 8946, 8931, 8443, 9513, 8753, 9321, 8964, 8949, 9682,
    9315, 9889, 8579, 9322, 8621, 8573, 9749, 9561, 8758, 9870, 9495, 8939,
    8752, 9331, 9571, 8955, 9871, 9701, 10083, 10077, 9707, 8751, 9325,
};

// The last 640 items of both lists: the linearisation points of the ten level channels, channel
// by channel, first the 32 levels LEInputLevelManual_k_i, then the 32 volumes LE_InputVolume_k_i.
void linearisationPoints(MenuForm& m) {
    for (std::int32_t channel = 0; channel < 10; ++channel) {
        for (std::int32_t point = 0; point < 32; ++point) m.item(2498 + 64 * channel + 2 * point);
        for (std::int32_t point = 0; point < 32; ++point) m.item(2497 + 64 * channel + 2 * point);
    }
}

template <std::size_t N>
void listedItems(MenuForm& m, const std::array<std::int32_t, N>& ids) {
    for (const std::int32_t id : ids) m.item(id);
}

// The download of the whole parameter set, 1,167 variables.
void writeToDeviceMenu(MenuForm& m) {
    m.label("WriteToDeviceMenu").access(Online).preWriteActions({kPreWrite}).postWriteActions({kPostWrite}).entries();
    listedItems(m, kDownloadHead);
    linearisationPoints(m);
}

// The upload of the whole parameter set, 2,478 variables.
void readFromDeviceMenu(MenuForm& m) {
    m.label("UPDOWNLOAD").access(Online).preReadActions({kPreRead}).postReadActions({kPostRead}).entries();
    listedItems(m, kUploadHead);
    linearisationPoints(m);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(kLockingCodeDiagnostic, &variableCalculator<lockingCodeVariable>),
    bindOne<AttributeCalculator>(kLocalAbort, &variableCalculator<localAbort>),
    bindOne<AttributeCalculator>(kMethAbort, &methodCalculator<methAbort>),
    bindOne<AttributeCalculator>(kPreWrite, &methodCalculator<downloadMethod>),
    bindOne<AttributeCalculator>(kPostWrite, &methodCalculator<downloadMethod>),
    bindOne<AttributeCalculator>(10784, &menuCalculator<writeToDeviceMenu>),
    bindOne<AttributeCalculator>(10785, &menuCalculator<readFromDeviceMenu>),
    bindOne<AttributeCalculator>(kPreRead, &methodCalculator<uploadMethod>),
    bindOne<AttributeCalculator>(kPostRead, &methodCalculator<uploadMethod>),
    bindOne<AttributeCalculator>(kUploadActive, &variableCalculator<transferActive<kUploadActiveLabel>>),
    bindOne<AttributeCalculator>(kDownloadActive, &variableCalculator<transferActive<kDownloadActiveLabel>>),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne<MethodEntry>(kMethAbort, &methodEntry<methAbortBody>),
    bindOne<MethodEntry>(kPreWrite, &methodEntry<preWriteBody>),
    bindOne<MethodEntry>(kPostWrite, &methodEntry<postWriteBody>),
    bindOne<MethodEntry>(kPreRead, &methodEntry<preReadBody>),
    bindOne<MethodEntry>(kPostRead, &methodEntry<postReadBody>),
});

}  // namespace

const AreaBindings kTransfer{kCalculators, {}, kMethods};

}  // namespace items::device
