// The record of every call the reference host receives, in order, and the fault injection that
// lets a test make the host throw, or answer null, or call back into the module, at its N-th call.
#pragma once

#include <cstddef>
#include <functional>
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
    // How a call a test asked to fail fails: it throws HostFault, or a call that returns an
    // object answers null (a call that returns none then goes on as usual).
    enum class Fault { Throw, Null };

    // Counts the call, keeps its line while recording is on, and throws HostFault when this is
    // the call a test asked to fail by throwing. True when the call must answer null instead.
    // The line also goes into the library's call trace, if one is installed, so host calls and
    // item calls can be read as one sequence.
    // `describe` makes the call's line; it is only called while recording.
    // Calls made while a Pause is alive (the host's own requests) are counted but never fail,
    // and are left out of the numbering that failAtCall uses.
    template <class Describe>
    bool record(Describe&& describe) {
        tally(describe);
        if (paused_ || failAt_ == 0 || numbered_ != failAt_) return false;
        if (fault_ == Fault::Throw) fail();
        return true;
    }

    // Counts and keeps a call as record() does, but never fails it: for calls that must not
    // throw, such as the deletion of a runtime.
    template <class Describe>
    void note(Describe&& describe) {
        tally(describe);
    }

    // 1 fails the next call outside a Pause, 2 the one after, ...; 0 never.
    void failAtCall(std::size_t n, Fault fault = Fault::Throw) {
        failAt_ = n == 0 ? 0 : numbered_ + n;
        fault_ = fault;
    }
    void setRecording(bool on) { recording_ = on; }

    // Runs `callBack` inside the n-th call from now (1 the next; every call counts, a paused one
    // and a runtime's deletion too), after it is recorded and before it does anything else: a host
    // that calls back into the module from any of its calls. 0 never.
    void callBackAt(std::size_t n, std::function<void()> callBack) {
        callBackAt_ = n == 0 ? 0 : count_ + n;
        callBack_ = std::move(callBack);
    }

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
        bool wasPaused_;
        om_trace::Recorder* trace_;  // the library's call recorder, if one was installed
    };
    bool recording() const { return recording_; }

    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t count() const { return count_; }
    void clear() { calls_.clear(); }

private:
    template <class Describe>
    void tally(Describe& describe) {
        ++count_;
        if (!paused_) ++numbered_;
        if (recording_) keep(describe());
        if (count_ == callBackAt_ && callBack_) callBack_();
    }
    void keep(std::string line);
    [[noreturn]] void fail() const;

    std::vector<std::string> calls_;
    std::size_t count_ = 0;
    std::size_t numbered_ = 0;  // calls outside a Pause
    std::size_t failAt_ = 0;
    std::size_t callBackAt_ = 0;
    std::function<void()> callBack_;
    Fault fault_ = Fault::Throw;
    bool recording_ = true;
    bool paused_ = false;
};
