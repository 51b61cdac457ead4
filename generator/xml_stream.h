// A push parser for XML read as a stream: the listing is fed in chunks and its elements come
// back as events, so a listing of hundreds of megabytes is never held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace arv::generator {

// The attributes given in a start tag, in document order, as name/value pairs of UTF-8
// text laid out name, value, name, value; valid only during the event that passes them.
class XmlAttributes final {
public:
    XmlAttributes(const std::string_view* pairs, std::size_t count)
        : m_pairs(pairs), m_count(count) {}

    std::optional<std::string_view> find(std::string_view name) const {
        for (std::size_t index = 0; index < m_count; ++index) {
            if (m_pairs[2 * index] == name) {
                return m_pairs[2 * index + 1];
            }
        }
        return std::nullopt;
    }
    std::size_t size() const { return m_count; }
    std::string_view name(std::size_t index) const { return m_pairs[2 * index]; }
    std::string_view value(std::size_t index) const { return m_pairs[2 * index + 1]; }

private:
    const std::string_view* m_pairs;
    std::size_t m_count;
};

class XmlEventHandler {
public:
    virtual ~XmlEventHandler() = default;
    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    // Text between tags; one run of text may arrive in several pieces.
    virtual void characters(std::string_view text) = 0;
};

class XmlPushParser {
public:
    virtual ~XmlPushParser() = default;
    // Parses the next piece of the document; `last` marks the final one. False once the
    // document is found malformed, with the reason in error().
    virtual bool feed(std::string_view data, bool last) = 0;
    virtual std::string error() const = 0;
};

// Makes a parser that reports to `handler`, which must outlive it.
using XmlParserFactory = std::function<std::unique_ptr<XmlPushParser>(XmlEventHandler& handler)>;

} // namespace arv::generator
