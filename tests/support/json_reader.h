// Just enough JSON to read a scene dump back the way an outside check does: by field name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace arv::test {

// Just enough JSON to read a dump back; numbers keep their text so tests can check it.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    bool flag = false;
    std::string text; // a string's bytes (\u00XX as one byte) or a number as written
    std::vector<Json> items;
    std::map<std::string, Json> members;
    std::vector<std::string> order; // member names as written

    // Any name not found, including every lookup on a value that is not an object, returns one
    // shared Null value, so chained lookups such as dump["a"]["b"] go on without throwing and end
    // in isNull().
    const Json& operator[](const std::string& name) const {
        static const Json kMissing;
        const auto found = members.find(name);
        return found == members.end() ? kMissing : found->second;
    }
    // Index lookup goes through at(), so an index past the end throws std::out_of_range instead of
    // giving the Null value that name lookup gives.
    const Json& operator[](std::size_t index) const { return items.at(index); }
    // Converts the kept text each time it is called; a value with no text, such as Null or a
    // missing member, reads as 0.
    double number() const { return text.empty() ? 0 : std::stod(text); }
    bool isNull() const { return type == Type::Null; }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Succeeds only if one value parses and nothing but whitespace follows it; "1 2" reads the 1,
    // then fails because m_at stops at the '2'.
    bool read(Json& value) {
        const bool ok = readValue(value);
        skipSpace();
        return ok && m_at == m_text.size();
    }

private:
    void skipSpace() {
        while (m_at < m_text.size() &&
               std::string_view(" \n\r\t").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
    }
    // take skips leading whitespace before it matches, but word does not, so readValue calls
    // skipSpace itself before it tries the literals.
    bool take(char c) {
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (m_text.substr(m_at, w.size()) != w) {
            return false;
        }
        m_at += w.size();
        return true;
    }
    // Bytes are appended as read; a backslash takes the next byte, turning n, r and t into control
    // characters and passing any other byte, such as '"' or '\\', through as itself.
    bool readString(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            char c = m_text[m_at++];
            if (static_cast<unsigned char>(c) >= 0x80) {
                return false; // the writer escapes every 8-bit byte
            }
            if (c == '\\') {
                const char e = m_text[m_at++];
                if (e == 'u') {
                    // The four hex digits are read as a number and the char cast keeps only its
                    // low byte.
                    c = static_cast<char>(
                        std::stoi(std::string(m_text.substr(m_at, 4)), nullptr, 16));
                    m_at += 4;
                } else {
                    c = e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                }
            }
            out += c;
        }
        return take('"');
    }
    bool readValue(Json& value) {
        skipSpace();
        if (m_at >= m_text.size()) {
            return false;
        }
        const char c = m_text[m_at];
        if (c == '{') {
            value.type = Json::Type::Object;
            ++m_at;
            // An empty object or array returns right after its closing bracket, before the
            // do-while loop, which expects at least one member or item.
            if (take('}')) {
                return true;
            }
            do {
                std::string name;
                // The value is parsed straight into members[name], so a repeated name parses into
                // the same entry again while order lists it once for each appearance.
                if (!readString(name) || !take(':') || !readValue(value.members[name])) {
                    return false;
                }
                value.order.push_back(name);
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            value.type = Json::Type::Array;
            ++m_at;
            if (take(']')) {
                return true;
            }
            do {
                // The item is added first and then filled in place, so after a failure a partly
                // read item stays in items; the caller sees only false.
                value.items.emplace_back();
                if (!readValue(value.items.back())) {
                    return false;
                }
            } while (take(','));
            return take(']');
        }
        if (c == '"') {
            value.type = Json::Type::String;
            return readString(value.text);
        }
        // Literals are tried before numbers so that their letters are not read as a number run.
        if (word("true")) {
            value.type = Json::Type::Bool;
            value.flag = true;
            return true;
        }
        if (word("false")) {
            value.type = Json::Type::Bool;
            return true;
        }
        if (word("null")) {
            return true;
        }
        // A number is the longest run of sign, point, exponent and digit characters, kept as
        // written; it fails only when the run is empty, as at a stray letter.
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               std::string_view("-+.eE0123456789").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
        value.type = Json::Type::Number;
        value.text = m_text.substr(start, m_at - start);
        return m_at > start;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// Parses `text`; false when it is not one complete JSON value.
inline bool parseJson(std::string_view text, Json& value) {
    return JsonReader(text).read(value);
}

} // namespace arv::test
