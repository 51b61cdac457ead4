// The text of an XML document as an application sees it: references to the predefined
// entities and character references replaced, line ends made "\n", and in attribute values
// every tab and line end made a blank.
#pragma once

#include <string>
#include <string_view>

namespace arv::generator {

enum class XmlTextKind {
    Content,        // text between tags: references and line ends
    AttributeValue, // as Content, and every tab or line end a blank
    CharacterData,  // the inside of a CDATA section: line ends only
};

// True when `raw` holds anything decodeXmlText would change.
bool needsXmlDecoding(std::string_view raw, XmlTextKind kind);

// Appends the decoded `raw` to `out`, never more bytes than `raw` has. False with `error`
// for a reference that is malformed, names an undeclared entity or a character XML forbids.
bool decodeXmlText(std::string_view raw, XmlTextKind kind, std::string& out, std::string& error);

} // namespace arv::generator
