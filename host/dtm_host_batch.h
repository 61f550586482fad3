// Many dtm-host commands answered in one process, for a caller that asks thousands of questions (the
// tests that hold the module to its recorded answers).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/json_value.h"

// Answers show, valid and run as dtm-host answers them with --json, line by line: the lines of show's
// and valid's JSON array, run's one object. The module is loaded and the model built once; before
// each command the host is put back as the build left it (the model's values, the reporter's lines,
// the call log, the runtime script), so each answer is that of a dtm-host process of its own.
//
// A line of show or valid depends on nothing but the current values its calculation reads (the
// module's answers are a function of what the host tells it). The batch remembers which values each
// such line read; where every one of them holds again in a later command, it may hand the earlier
// line's key instead of making the line again.
class DtmHostBatch {
public:
    // Takes one line: its value and its key, or only the key of an equal line handed before (the
    // value null). Lines handed under one key are equal; run's answer comes under key 0.
    using Line = std::function<void(const Json* value, std::uint64_t key)>;

    // Loads the module at `modulePath` (dtm-host's default module when empty) and builds the model;
    // throws std::runtime_error when it cannot.
    explicit DtmHostBatch(const std::string& modulePath = "");
    ~DtmHostBatch();
    DtmHostBatch(const DtmHostBatch&) = delete;
    DtmHostBatch& operator=(const DtmHostBatch&) = delete;

    // Runs one command (dtm-host's arguments, without the program) and hands each line of its answer
    // to `line`, with its value unless `reuse` lets the batch hand an earlier line's key alone.
    // Returns dtm-host's exit status: 0, 1 for a failure, 2 for a usage mistake (the reason on
    // `err`). Only show, valid and run, with the module and registry the batch was given, are
    // answered; another command is a usage mistake.
    int answer(const std::vector<std::string>& arguments, const Line& line, bool reuse, std::ostream& err);

private:
    struct State;
    std::unique_ptr<State> state_;
};
