// The record of every call the reference host receives, in order, and the fault injection that
// lets a test make the host throw at its N-th call.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace om_trace {
class Recorder;
}  // namespace om_trace

// What the host throws when a test asked it to fail.
struct HostFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HostCallLog {
public:
    // Counts the call, keeps its line while recording is on, and throws HostFault when this is
    // the call a test asked to fail. The line also goes into the library's call trace, if one is
    // installed, so host calls and item calls can be read as one sequence.
    // `describe` makes the call's line; it is only called while recording.
    template <class Describe>
    void record(Describe&& describe) {
        ++count_;
        if (recording_) keep(describe());
        if (failAt_ != 0 && count_ == failAt_) fail();
    }

    // 1 fails the next call, 2 the one after, ...; 0 never.
    void failAtCall(std::size_t n) {
        failAt_ = n == 0 ? 0 : count_ + n;
    }
    void setRecording(bool on) { recording_ = on; }

    // Keeps the calls of its lifetime out of the record and out of the library's call trace (they
    // are still counted): the host's own attribute requests, made while it answers a query, are
    // not calls of the request under test.
    class Pause {
    public:
        explicit Pause(HostCallLog& log);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        HostCallLog& log_;
        bool wasRecording_;
        om_trace::Recorder* trace_;  // the library's call recorder, if one was installed
    };
    bool recording() const { return recording_; }

    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t count() const { return count_; }
    void clear() {
        calls_.clear();
    }

private:
    void keep(std::string line);
    [[noreturn]] void fail() const;

    std::vector<std::string> calls_;
    std::size_t count_ = 0;
    std::size_t failAt_ = 0;
    bool recording_ = true;
};
