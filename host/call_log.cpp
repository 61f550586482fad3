/*
 * Stores call lines, throws the injected failure, and suspends recording and failures for the
 * lifetime of a Pause.
 */
#include "host/call_log.h"

#include "platform/object_model/object_model.h"

void HostCallLog::keep(std::string line) {
    if (om_trace::installed() != nullptr) om_trace::note("host: " + line);
    calls_.push_back(std::move(line));
}

// The number includes paused calls, so it can exceed the one given to failAtCall().
void HostCallLog::fail() const { throw HostFault("injected host failure at call " + std::to_string(count_)); }

// Saves the state it found, not a default, so nested pauses must end in reverse order.
HostCallLog::Pause::Pause(HostCallLog& log)
    : log_(log), wasRecording_(log.recording_), wasPaused_(log.paused_), trace_(om_trace::installed()) {
    log_.recording_ = false;
    log_.paused_ = true;
    om_trace::install(nullptr);
}

HostCallLog::Pause::~Pause() {
    om_trace::install(trace_);
    log_.paused_ = wasPaused_;
    log_.recording_ = wasRecording_;
}
