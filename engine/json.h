// A small, strict JSON value with its reader and writer, for the program's project files.
// Plain C++: the window and the command-line tool read the same files.
//
// Reader: RFC 8259 JSON, UTF-8 text (a byte-order mark at the start is skipped); nothing may
// follow the value but white space; objects keep their keys in file order and may not repeat
// one. Writer: two-space indentation, numbers in the fewest digits that read back to the
// same double, strings with '"', '\' and control characters escaped and UTF-8 passed through.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine_error.h"

namespace varnela {

// A text that is not JSON. what() reads "line L, column C: <what is wrong>" (1-based; the
// column counts bytes).
class JsonError : public EngineError {
  public:
    JsonError(std::size_t line, std::size_t column, const std::string& what);
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }

  private:
    std::size_t line_, column_;
};

class JsonValue {
  public:
    enum class Type { null, boolean, number, string, array, object };
    using Array = std::vector<JsonValue>;
    // Members in order; keys are unique.
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default; // null
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : value_(b) {}
    JsonValue(double d) : value_(d) {}
    JsonValue(int i) : value_(static_cast<double>(i)) {}
    JsonValue(std::string s) : value_(std::move(s)) {}
    JsonValue(const char* s) : value_(std::string(s)) {}
    JsonValue(Array a) : value_(std::move(a)) {}
    JsonValue(Object o) : value_(std::move(o)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::null; }

    // The value of that type; raise EngineError("not a <type>") for another type.
    bool asBool() const;
    double asNumber() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;

    // The member of an object with that key, or nullptr (also when this is not an object).
    const JsonValue* find(std::string_view key) const;

    // Adds a member at the end of an object (a null value becomes an empty object first).
    JsonValue& set(std::string key, JsonValue value);
    // Adds an element at the end of an array (a null value becomes an empty array first).
    void push(JsonValue value);

    bool operator==(const JsonValue&) const = default;

  private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value_;
};

// "null", "boolean", "number", "string", "array", "object".
std::string_view jsonTypeName(JsonValue::Type type);

// Raises JsonError. Nesting deeper than 256 levels is refused.
JsonValue parseJson(std::string_view text);

// The value as pretty-printed JSON, ended by a line feed. Raises EngineError for a number
// that is not finite (JSON has no such number).
std::string writeJson(const JsonValue& value);

// A JSON string literal of the text, quoted and escaped as writeJson writes strings.
std::string jsonQuoted(const std::string& text);
// A number as writeJson writes it: the fewest digits that read back, -0 as 0. Raises
// EngineError for a value that is not finite.
std::string jsonNumberText(double value);
// The same, appended to out (no temporary text: for reports of many rows).
void appendJsonNumber(std::string& out, double value);

} // namespace varnela
