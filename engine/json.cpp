// The JSON reader and writer (see json.h).
#include "json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <unordered_set>

#include "echoed_text.h"

namespace varnela {

JsonError::JsonError(std::size_t line, std::size_t column, const std::string& what)
    : EngineError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                  what),
      line_(line), column_(column) {}

std::string_view jsonTypeName(JsonValue::Type type) {
    switch (type) {
    case JsonValue::Type::null:
        return "null";
    case JsonValue::Type::boolean:
        return "boolean";
    case JsonValue::Type::number:
        return "number";
    case JsonValue::Type::string:
        return "string";
    case JsonValue::Type::array:
        return "array";
    case JsonValue::Type::object:
        return "object";
    }
    // Reached only when the argument is none of the enumerators; it keeps the function returning a
    // string in that case too.
    return "value";
}

namespace {

// get_if yields nullptr when the variant holds another alternative, so a mismatch leaves as an
// EngineError and not as std::bad_variant_access. The result refers into the variant itself.
template <typename T> const T& checkedGet(const auto& value, JsonValue::Type type) {
    if (const T* p = std::get_if<T>(&value)) return *p;
    throw EngineError("not " + std::string(type == JsonValue::Type::array ? "an " : "a ") +
                      std::string(jsonTypeName(type)));
}

} // namespace

bool JsonValue::asBool() const {
    return checkedGet<bool>(value_, Type::boolean);
}
double JsonValue::asNumber() const {
    return checkedGet<double>(value_, Type::number);
}
// The reference points into this value, so it is good only until the value is assigned to or
// destroyed. The same holds for asArray and asObject.
const std::string& JsonValue::asString() const {
    return checkedGet<std::string>(value_, Type::string);
}
const JsonValue::Array& JsonValue::asArray() const {
    return checkedGet<Array>(value_, Type::array);
}
const JsonValue::Object& JsonValue::asObject() const {
    return checkedGet<Object>(value_, Type::object);
}

// A linear look through the members in their order. The pointer leads into the member vector, so a
// later set() on the same object may invalidate it.
const JsonValue* JsonValue::find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&value_);
    if (!members) return nullptr;
    for (const auto& [k, v] : *members)
        if (k == key) return &v;
    return nullptr;
}

// Does not look for an existing member of that name: keeping the keys unique is up to the caller,
// as parseObject does with its own set of keys. A value that is neither null nor an object makes
// std::get throw std::bad_variant_access. The returned reference may dangle after the next set()
// on this object, since the vector can reallocate.
JsonValue& JsonValue::set(std::string key, JsonValue value) {
    if (isNull()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    members.emplace_back(std::move(key), std::move(value));
    return members.back().second;
}

void JsonValue::push(JsonValue value) {
    if (isNull()) value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
}

// --- Reading -------------------------------------------------------------------------------

namespace {

// Bounds the recursion parseValue -> parseObject or parseArray -> parseValue, which uses the call
// stack for each level. The outermost container has depth 1, so 256 nested containers pass and the
// 257th is refused.
constexpr int kMaxDepth = 256;

// A recursive-descent reader with one cursor, pos_. Each parse method starts on the first byte of
// its construct and leaves pos_ just behind the last one; white space around a value is skipped by
// the caller, not by parseValue. The first error throws, so no method returns a partial result.
// text_ is only a view: the text must outlive the parser.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {
        // The mark is stepped over but stays in text_, so offsets, and with them the columns of
        // the first line, still count its three bytes.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    JsonValue document() {
        skipSpace();
        JsonValue value = parseValue(0);
        skipSpace();
        if (pos_ < text_.size()) fail("unexpected text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const { failAt(pos_, what); }

    [[noreturn]] void failAt(std::size_t at, const std::string& what) const {
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < at && i < text_.size(); ++i)
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        throw JsonError(line, at - lineStart + 1, what);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches none of the characters the grammar looks for, so most tests need
    // no bounds check. A real zero byte looks the same, which is why parseValue and parseString
    // ask atEnd() first.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    void expect(char c, const char* what) {
        if (peek() != c) fail(std::string("expected ") + what);
        ++pos_;
    }

    // The first byte alone decides the kind of value. depth is the number of containers around it,
    // so a scalar passes it by and a container is read at depth + 1.
    JsonValue parseValue(int depth) {
        if (atEnd()) fail("unexpected end of the text");
        switch (peek()) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"':
            return JsonValue(parseString());
        case 't':
            return parseWord("true", JsonValue(true));
        case 'f':
            return parseWord("false", JsonValue(false));
        case 'n':
            return parseWord("null", JsonValue());
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return JsonValue(parseNumber());
            fail("unexpected character '" + echoedText(wholeCharacter()) + "'");
        }
    }

    // The character at the position with its UTF-8 continuation bytes, for a message.
    std::string_view wholeCharacter() const {
        std::size_t n = 1;
        while (n < 4 && pos_ + n < text_.size() &&
               (static_cast<unsigned char>(text_[pos_ + n]) & 0xC0) == 0x80)
            ++n;
        return text_.substr(pos_, n);
    }

    // Compares only the length of the word. In "truex" the word is accepted and the x is left for
    // the caller, which finds neither a separator nor the end there and fails.
    JsonValue parseWord(std::string_view word, JsonValue value) {
        if (text_.substr(pos_, word.size()) != word) fail("unexpected word");
        pos_ += word.size();
        return value;
    }

    void checkDepth(int depth) const {
        // Checked before the opening bracket is consumed, so the error points at the bracket that
        // goes too deep.
        if (depth > kMaxDepth) fail("nested too deeply");
    }

    JsonValue parseObject(int depth) {
        checkDepth(depth);
        ++pos_; // '{'
        JsonValue object{JsonValue::Object{}};
        // The keys so far, for a repeated one in constant time: a look through the members
        // would make reading an object quadratic in its keys.
        std::unordered_set<std::string> keys;
        skipSpace();
        // The empty object is settled before the loop. Inside the loop a name is required after
        // each comma, so a trailing comma as in {"a":1,} is an error.
        if (peek() == '}') {
            ++pos_;
            return object;
        }
        for (;;) {
            skipSpace();
            // Kept because pos_ is already behind the name when a repetition is noticed, and the
            // error should point at the name's opening quote.
            const std::size_t keyAt = pos_;
            if (peek() != '"') fail("expected a member name in double quotes");
            std::string key = parseString();
            if (!keys.insert(key).second) failAt(keyAt, "the member \"" + key + "\" appears twice");
            skipSpace();
            expect(':', "':' after a member name");
            skipSpace();
            object.set(std::move(key), parseValue(depth));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}', "',' or '}' in an object");
            return object;
        }
    }

    JsonValue parseArray(int depth) {
        checkDepth(depth);
        ++pos_; // '['
        JsonValue array{JsonValue::Array{}};
        skipSpace();
        // As for objects, only here may the bracket close at once; after a comma parseValue must
        // find a value, so [1,] fails on the bracket.
        if (peek() == ']') {
            ++pos_;
            return array;
        }
        for (;;) {
            skipSpace();
            array.push(parseValue(depth));
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']', "',' or ']' in an array");
            return array;
        }
    }

    // The JSON grammar is checked by hand first, because std::from_chars alone would also take
    // forms JSON forbids, such as 01, 1. or inf. Only the scanned range start..pos_ is then
    // converted, independent of the locale.
    double parseNumber() {
        const std::size_t start = pos_;
        auto digits = [this] {
            const std::size_t from = pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++pos_;
            return pos_ - from;
        };
        if (peek() == '-') ++pos_;
        // A leading zero ends the integer part: in 01 the 1 is left unread and the caller rejects
        // it.
        if (peek() == '0') {
            ++pos_;
        } else if (digits() == 0) {
            fail("expected a digit");
        }
        if (peek() == '.') {
            ++pos_;
            if (digits() == 0) fail("expected a digit after the decimal point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (digits() == 0) fail("expected a digit in the exponent");
        }
        double value = 0;
        const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (ec == std::errc::result_out_of_range) {
            // Too large, or too small to be anything but zero: the wider type tells which.
            long double wide = 0;
            // A number outside the range of double is either huge or tiny, so comparing its
            // magnitude with 1 separates the two. Where long double has the wider exponent range,
            // 1e400 is refused here and 1e-400 goes on to become zero.
            const std::from_chars_result wideResult =
                std::from_chars(text_.data() + start, text_.data() + pos_, wide);
            if (wideResult.ec != std::errc() || std::fabs(wide) > 1)
                failAt(start, "the number lies beyond the range of numbers");
            // The sign survives the underflow: -1e-400 reads as -0.0.
            return text_[start] == '-' ? -0.0 : 0.0;
        }
        if (ec != std::errc() || end != text_.data() + pos_) failAt(start, "not a number");
        return value;
    }

    // Each digit shifts the earlier ones up by four bits, so the first is the most significant:
    // 00e9 gives 0xE9. The end of the text needs no test of its own, as peek() then returns no
    // hexadecimal digit.
    unsigned hex4() {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("expected four hexadecimal digits after \\u");
            ++pos_;
        }
        return v;
    }

    // Expects a code point up to 0x10FFFF that is not a surrogate; parseEscape sees to both. The
    // lead byte carries the top bits and each further byte six more: U+20AC becomes E2 82 AC.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // The length of a well-formed UTF-8 sequence starting at pos_, or 0.
    std::size_t utf8Length() const {
        const auto byte = [this](std::size_t i) {
            // Past the end this gives 0, which is not a continuation byte, so a sequence cut off
            // by the end of the text fails without a separate length check.
            return pos_ + i < text_.size() ? static_cast<unsigned char>(text_[pos_ + i]) : 0u;
        };
        const unsigned b0 = byte(0);
        const auto cont = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
        // Leads C0 and C1 are left out: they could only encode values below 0x80, which must take
        // one byte.
        if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned b1 = byte(1);
            // E0 with a second byte below A0 would encode a value that fits two bytes; ED with one
            // above 9F would encode a surrogate, D800 to DFFF.
            if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F)) return 0;
            return cont(1) && cont(2) ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned b1 = byte(1);
            // F0 with a second byte below 90 would encode a value that fits three bytes; F4 with
            // one above 8F would go beyond U+10FFFF.
            if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) return 0;
            return cont(1) && cont(2) && cont(3) ? 4 : 0;
        }
        return 0;
    }

    std::string parseString() {
        ++pos_; // '"'
        std::string out;
        for (;;) {
            // Must come before peek(), whose '\0' at the end would otherwise be reported as a
            // control character.
            if (atEnd()) fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c < 0x20) fail("a control character inside a string");
            if (c == '\\') {
                ++pos_;
                parseEscape(out);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else {
                // A multi-byte character is checked and copied as a whole, so the result never
                // holds part of one.
                const std::size_t n = utf8Length();
                if (n == 0) fail("text that is not UTF-8");
                out.append(text_.substr(pos_, n));
                pos_ += n;
            }
        }
    }

    void parseEscape(std::string& out) {
        const char c = peek();
        ++pos_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u': {
            std::uint32_t cp = hex4();
            // A low surrogate may appear only as the second half of a pair, which is consumed
            // below; met first, it stands alone.
            if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a lone low surrogate");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (text_.substr(pos_, 2) != "\\u") fail("a high surrogate without its pair");
                pos_ += 2;
                const std::uint32_t low = hex4();
                if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate without its pair");
                // Each half carries ten bits above 0x10000. For D83D DE00: 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, cp);
            return;
        }
        default:
            // Steps back onto the character after the backslash so that the error points at it. At
            // the end of the text this also undoes the step past the end.
            --pos_;
            fail("an unknown escape in a string");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// --- Writing -------------------------------------------------------------------------------

void writeString(std::string& out, const std::string& s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : s) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative, pass for
        // control characters below and index kHex out of range.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void writeNumber(std::string& out, double d) {
    // Thrown before anything is appended, so out is unchanged by a refused number.
    if (!std::isfinite(d)) throw EngineError("JSON has no number for an infinity or a NaN");
    // -0.0 compares equal to 0, so the assignment replaces it with +0.0.
    if (d == 0) d = 0; // -0 is written as 0
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer suffices and ec needs no look.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, end);
}

// The caller has already placed the cursor, after the indentation or after "name: ", so a value
// writes no leading space of its own. indent is the level of the line it starts on: its elements
// go one level deeper and its closing bracket returns to indent.
void writeValue(std::string& out, const JsonValue& v, int indent) {
    const auto newline = [&out](int level) {
        out += '\n';
        out.append(static_cast<std::size_t>(2 * level), ' ');
    };
    switch (v.type()) {
    case JsonValue::Type::null:
        out += "null";
        return;
    case JsonValue::Type::boolean:
        out += v.asBool() ? "true" : "false";
        return;
    case JsonValue::Type::number:
        writeNumber(out, v.asNumber());
        return;
    case JsonValue::Type::string:
        writeString(out, v.asString());
        return;
    case JsonValue::Type::array: {
        const JsonValue::Array& a = v.asArray();
        if (a.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The comma is written before each element except the first, so none trails the last.
            if (i) out += ',';
            newline(indent + 1);
            writeValue(out, a[i], indent + 1);
        }
        newline(indent);
        out += ']';
        return;
    }
    case JsonValue::Type::object: {
        const JsonValue::Object& o = v.asObject();
        if (o.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (i) out += ',';
            newline(indent + 1);
            writeString(out, o[i].first);
            out += ": ";
            writeValue(out, o[i].second, indent + 1);
        }
        newline(indent);
        out += '}';
        return;
    }
    }
}

} // namespace

JsonValue parseJson(std::string_view text) {
    // The parser views text only during this call; the returned value owns copies of its strings,
    // so text need not outlive it.
    return Parser(text).document();
}

std::string writeJson(const JsonValue& value) {
    std::string out;
    writeValue(out, value, 0);
    out += '\n';
    return out;
}

std::string jsonNumberText(double value) {
    std::string out;
    writeNumber(out, value);
    return out;
}

void appendJsonNumber(std::string& out, double value) {
    // Goes through the same writeNumber as writeJson, so numbers in reports and in files read
    // alike.
    writeNumber(out, value);
}

std::string jsonQuoted(const std::string& text) {
    std::string out;
    writeString(out, text);
    return out;
}

} // namespace varnela
