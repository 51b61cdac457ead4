// A small streaming JSON writer for the scene dump: compact output, 8-bit text escaped so
// the result is valid UTF-8 whatever bytes the program's strings hold.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace arv::ui {

class JsonWriter final {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the enclosing object.
    JsonWriter& key(std::string_view name);

    // Bytes from 0x80 up are Latin-1 characters and come out as \u00XX escapes.
    JsonWriter& string(std::string_view text);
    // Shortest text that reads back as the same double: 1687.5 stays 1687.5, 12000 has no
    // ".0". Infinities and NaN, which JSON cannot hold, are written as null.
    JsonWriter& number(double value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonWriter& number(T value) {
        beforeValue();
        m_text += std::to_string(value);
        return *this;
    }
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& text() const { return m_text; }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::string m_text;
    // One entry per open container: whether it already holds a value.
    std::vector<bool> m_hasValue;
    bool m_afterKey = false;
};

} // namespace arv::ui
