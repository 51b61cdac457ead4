// A small streaming JSON writer for the scene dump: compact output, 8-bit text escaped so
// the result is valid UTF-8 whatever bytes the program's strings hold.
#include "platform/ui/json_writer.h"

#include <charconv>
#include <cmath>

namespace arv::ui {

namespace {

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (byte < 0x20 || byte >= 0x80) {
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0f];
        return;
    }
    out += static_cast<char>(byte);
}

} // namespace

// A comma goes before every value but the first in its container. A value right after key() writes
// none, since the key's own string already took the comma: in {"a":1,"b":2} only the key "b" adds
// one.
void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasValue.empty()) {
        if (m_hasValue.back()) {
            m_text += ',';
        }
        m_hasValue.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    beforeValue();
    m_text += bracket;
    m_hasValue.push_back(false);
}

// close adds no comma and must pair with an earlier open, whose entry it pops.
void JsonWriter::close(char bracket) {
    m_text += bracket;
    m_hasValue.pop_back();
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

// The key is written as a string value so that it gets the comma, and m_afterKey then keeps its
// value from adding another.
JsonWriter& JsonWriter::key(std::string_view name) {
    string(name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beforeValue();
    m_text += '"';
    for (const char c : text) {
        appendEscaped(m_text, static_cast<unsigned char>(c));
    }
    m_text += '"';
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    // A non-finite value goes to null() before beforeValue runs, so the comma is decided only
    // once.
    if (!std::isfinite(value)) {
        return null();
    }
    beforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_text += "null";
    return *this;
}

} // namespace arv::ui
