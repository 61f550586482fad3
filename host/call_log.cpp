#include "host/call_log.h"

#include "platform/object_model/object_model.h"

void HostCallLog::keep(std::string line) {
    if (om_trace::installed() != nullptr) om_trace::note("host: " + line);
    calls_.push_back(std::move(line));
}

void HostCallLog::fail() const {
    throw HostFault("injected host failure at call " + std::to_string(count_));
}
