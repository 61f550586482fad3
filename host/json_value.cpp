#include "host/json_value.h"

#include <cmath>
#include <cstdio>

Json& Json::set(std::string key, Json value) {
    std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

namespace {

void quote(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string number(double d) {
    if (!std::isfinite(d)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", d);
    std::string written(text);
    // Keep a double recognisable as one.
    if (written.find_first_of(".eE") == std::string::npos) written += ".0";
    return written;
}

}  // namespace

void Json::dumpTo(std::string& out) const {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&value_)) {
        out += *b ? "true" : "false";
    } else if (const std::int64_t* n = std::get_if<std::int64_t>(&value_)) {
        out += std::to_string(*n);
    } else if (const double* d = std::get_if<double>(&value_)) {
        out += number(*d);
    } else if (const std::string* s = std::get_if<std::string>(&value_)) {
        quote(out, *s);
    } else if (const Array* a = std::get_if<Array>(&value_)) {
        out += '[';
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (i != 0) out += ',';
            (*a)[i].dumpTo(out);
        }
        out += ']';
    } else {
        const Object& o = std::get<Object>(value_);
        out += '{';
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (i != 0) out += ',';
            quote(out, o[i].first);
            out += ':';
            o[i].second.dumpTo(out);
        }
        out += '}';
    }
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

std::string Json::text(int indent) const {
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    if (const Object* o = std::get_if<Object>(&value_)) {
        std::string out;
        for (const auto& [key, value] : *o) {
            const bool nested = std::holds_alternative<Object>(value.value_) ||
                                (std::holds_alternative<Array>(value.value_) && !std::get<Array>(value.value_).empty());
            out += pad + key + (nested ? ":\n" : ": ");
            out += nested ? value.text(indent + 1) : value.text(0) + "\n";
        }
        return out;
    }
    if (const Array* a = std::get_if<Array>(&value_)) {
        if (a->empty()) return "(none)";
        std::string out;
        for (const Json& element : *a) {
            const bool nested = std::holds_alternative<Object>(element.value_);
            out += pad + (nested ? "-\n" : "- ");
            out += nested ? element.text(indent + 1) : element.text(0) + "\n";
        }
        return out;
    }
    if (const std::string* s = std::get_if<std::string>(&value_)) return "\"" + *s + "\"";
    return dump();
}
