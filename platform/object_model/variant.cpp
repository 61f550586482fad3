// CDDCommonVariant: one value of a kind, its conversions, comparisons and arithmetic.
#include "platform/object_model/object_model.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using ValueKind = CDDCommonVariant::ValueKind;

namespace {

// IntRef counts as integral, so it is compared and calculated with through the number it points
// at.
bool isIntegral(ValueKind k) { return k == ValueKind::Bool || k == ValueKind::Int || k == ValueKind::IntRef; }
bool isFloating(ValueKind k) { return k == ValueKind::Float || k == ValueKind::Double; }

// Truncates toward zero, saturating at the int32 limits; NaN gives 0.
std::int32_t truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int32 is
    // undefined behaviour; 3e9 gives 2147483647.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t clampToInt(long long value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::string printG(double value) {
    char buffer[64];
    // %G keeps six significant digits, so 1234567.0 prints as "1.23457E+06" and 0.5 as "0.5".
    std::snprintf(buffer, sizeof buffer, "%G", value);
    return buffer;
}

// Writes the fewest digits that read back as the same F, so the type matters: 0.1f gives "0.1",
// but widened to double it gives "0.10000000149011612". to_chars adds no terminator, hence the
// string is built up to result.ptr.
template <class F>
std::string shortest(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// strcmp promises only the sign of its result, while the operators below test for exactly -1 and
// 1.
int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// -1, 0 or 1 when the values are comparable; nullopt for empty, text vs number, and NaN.
std::optional<int> order(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (a.kind() == ValueKind::Text && b.kind() == ValueKind::Text)
        return sign(std::strcmp(a.getString().c_str(), b.getString().c_str()));
    // Text is not parsed here: Text "5" and Int 5 have no order, although getLong gives 5 for
    // both.
    if (!a.isNumeric() || !b.isNumeric()) return std::nullopt;
    if (isIntegral(a.kind()) && isIntegral(b.kind())) {
        const std::int32_t x = a.getLong(), y = b.getLong();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // A Float is widened, not rounded to match, so Float 0.1 compares greater than Double 0.1.
    const double x = a.getDouble(), y = b.getDouble();
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

CDDCommonVariant::CDDCommonVariant() = default;
CDDCommonVariant::CDDCommonVariant(bool value) : value_(value) {}
CDDCommonVariant::CDDCommonVariant(std::int32_t value) : value_(value) {}
CDDCommonVariant::CDDCommonVariant(float value) : value_(value) {}
CDDCommonVariant::CDDCommonVariant(double value) : value_(value) {}
CDDCommonVariant::CDDCommonVariant(const char* text) : value_(std::string(text ? text : "")) {}
CDDCommonVariant::CDDCommonVariant(const std::int32_t* value) {
    // A reference to nothing holds no value.
    if (value) value_ = value;
}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other) = default;
CDDCommonVariant::~CDDCommonVariant() = default;
// The caller owns the new object. A cloned IntRef still points at the same integer.
CDDCommonVariant* CDDCommonVariant::clone() const { return new CDDCommonVariant(*this); }

bool CDDCommonVariant::isNumeric() const { return isIntegral(kind()) || isFloating(kind()); }

bool CDDCommonVariant::getBool() const {
    switch (kind()) {
        case ValueKind::Empty: return false;
        case ValueKind::Bool: return std::get<bool>(value_);
        case ValueKind::Int:
        case ValueKind::IntRef: return getLong() != 0;
        // Text goes through strtod, so "0.5" is true although getLong gives 0, and "true" is false
        // because it has no leading number. NaN is true.
        default: return getDouble() != 0.0;
    }
}

std::int32_t CDDCommonVariant::getInt() const { return getLong(); }

std::int32_t CDDCommonVariant::getLong() const {
    switch (kind()) {
        case ValueKind::Empty: return 0;
        case ValueKind::Bool: return std::get<bool>(value_) ? 1 : 0;
        case ValueKind::Int: return std::get<std::int32_t>(value_);
        case ValueKind::Float: return truncateToInt(std::get<float>(value_));
        case ValueKind::Double: return truncateToInt(std::get<double>(value_));
        // Reads the leading decimal integer and ignores the rest: "12abc" gives 12, "3.9" gives 3
        // and "abc" gives 0. Values too large for int32 saturate.
        case ValueKind::Text: return clampToInt(std::strtoll(std::get<std::string>(value_).c_str(), nullptr, 10));
        case ValueKind::IntRef: return *std::get<const std::int32_t*>(value_);
    }
    return 0;
}

double CDDCommonVariant::getDouble() const {
    switch (kind()) {
        case ValueKind::Float: return std::get<float>(value_);
        case ValueKind::Double: return std::get<double>(value_);
        // Unlike getLong, this takes in fractions and exponents: "1e3" gives 1000 here but 1
        // there.
        case ValueKind::Text: return std::strtod(std::get<std::string>(value_).c_str(), nullptr);
        default: return getLong();
    }
}

CStrPP CDDCommonVariant::getString() const {
    switch (kind()) {
        case ValueKind::Empty: return CStrPP();
        case ValueKind::Text: return CStrPP(std::get<std::string>(value_).c_str());
        case ValueKind::Float:
        case ValueKind::Double: return CStrPP(printG(getDouble()).c_str());
        // Bool comes out as "1" or "0", and IntRef as the number it currently points at.
        default: return CStrPP(std::to_string(getLong()).c_str());
    }
}

// A nullopt never equals 0, so two empty variants are not equal, nor is NaN equal to itself.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == 0; }
// True also when the values have no order, whereas the other five operators are then false.
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return !(a == b); }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == -1; }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) { return order(a, b) == 1; }
bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto o = order(a, b);
    return o && *o <= 0;
}
bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto o = order(a, b);
    return o && *o >= 0;
}

CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    // One floating operand is enough to make the result a Double, even for Float minus Float.
    if (isFloating(a.kind()) || isFloating(b.kind())) return CDDCommonVariant(a.getDouble() - b.getDouble());
    // Computed wide and wrapped to 32 bits: the library's integers are 32 bits wide.
    return CDDCommonVariant(static_cast<std::int32_t>(std::int64_t{a.getLong()} - b.getLong()));
}

CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    // This comes before the zero check, so a floating division by zero follows IEEE rules: 1.0 / 0
    // gives infinity, not empty.
    if (isFloating(a.kind()) || isFloating(b.kind())) return CDDCommonVariant(a.getDouble() / b.getDouble());
    // Integer division by zero is undefined behaviour, so it gives an empty variant; a Bool false
    // divisor counts as zero too.
    if (b.getLong() == 0) return CDDCommonVariant();
    // The quotient drops its fraction, so -7 / 2 gives -3. Dividing in 64 bits keeps -2147483648 /
    // -1 from overflowing before it is narrowed.
    return CDDCommonVariant(static_cast<std::int32_t>(std::int64_t{a.getLong()} / b.getLong()));
}

// The kind prefix keeps apart values that compare equal, such as "bool:true" and "int:1".
std::string om_trace::format(const CDDCommonVariant& value) {
    switch (value.kind()) {
        case ValueKind::Empty: return "empty";
        case ValueKind::Bool: return value.getBool() ? "bool:true" : "bool:false";
        case ValueKind::Int: return "int:" + std::to_string(value.getLong());
        case ValueKind::IntRef: return "intref:" + std::to_string(value.getLong());
        // Narrowing back to float restores the stored value exactly and makes shortest pick the
        // float digits.
        case ValueKind::Float: return "float:" + shortest(static_cast<float>(value.getDouble()));
        case ValueKind::Double: return "double:" + shortest(value.getDouble());
        case ValueKind::Text: return std::string("text:\"") + value.getString().c_str() + "\"";
    }
    return "empty";
}
