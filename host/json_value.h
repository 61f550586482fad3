// A small ordered JSON value for dtm-host's output, rendered either as JSON or as readable text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // keys in insertion order

    Json() : value_(nullptr) {}
    Json(bool b) : value_(b) {}
    Json(std::int32_t n) : value_(static_cast<std::int64_t>(n)) {}
    Json(std::int64_t n) : value_(n) {}
    Json(std::size_t n) : value_(static_cast<std::int64_t>(n)) {}
    Json(double d) : value_(d) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(Array a) : value_(std::move(a)) {}

    static Json object() {
        Json j;
        j.value_ = Object{};
        return j;
    }
    static Json array() { return Json(Array{}); }

    // Adds a key to an object (keys are not checked for repeats).
    Json& set(std::string key, Json value);
    // Appends to an array.
    Json& push(Json value);

    std::string dump() const;            // compact JSON
    std::string text(int indent = 0) const;  // readable text, one attribute a line

private:
    void dumpTo(std::string& out) const;
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};
