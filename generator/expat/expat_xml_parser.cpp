// Hands expat's callbacks on as events; only the attributes written in a tag are passed, not
// the defaults a document type declares.
#include "generator/expat/expat_xml_parser.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <expat.h>

namespace arv::generator {

namespace {

// Owns one expat parser for its whole lifetime; the parser's user data points back at this object,
// so the static callbacks can reach the handler.
class ExpatXmlParser final : public XmlPushParser {
public:
    explicit ExpatXmlParser(XmlEventHandler& handler)
        : m_handler(handler), m_parser(XML_ParserCreate(nullptr)) {
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &ExpatXmlParser::start, &ExpatXmlParser::end);
        XML_SetCharacterDataHandler(m_parser, &ExpatXmlParser::text);
    }
    ~ExpatXmlParser() override { XML_ParserFree(m_parser); }
    // Copying is deleted because two copies would free the same expat handle.
    ExpatXmlParser(const ExpatXmlParser&) = delete;
    ExpatXmlParser& operator=(const ExpatXmlParser&) = delete;

    // Data may come in pieces; `last` tells expat the document ends with this piece, which is when
    // an unclosed element turns into an error.
    bool feed(std::string_view data, bool last) override {
        const auto status =
            XML_Parse(m_parser, data.data(), static_cast<int>(data.size()), last ? 1 : 0);
        return status == XML_STATUS_OK;
    }

    // The message and line describe where expat stopped, so they mean something only after feed
    // has returned false.
    std::string error() const override {
        const char* text = XML_ErrorString(XML_GetErrorCode(m_parser));
        return std::string(text ? text : "unknown error") + " at line " +
               std::to_string(XML_GetCurrentLineNumber(m_parser));
    }

private:
    static void start(void* self, const XML_Char* name, const XML_Char** attributes) {
        auto& parser = *static_cast<ExpatXmlParser*>(self);
        // expat puts the specified attributes first, name and value alternating, and this count
        // covers both, so two written attributes give four pointers and the defaulted ones after
        // them are left out.
        const int specified = XML_GetSpecifiedAttributeCount(parser.m_parser);
        // The vector is reused for every tag; its views point into expat's buffers and hold only
        // for the length of this callback.
        parser.m_pairs.assign(attributes, attributes + std::max(specified, 0));
        // Halving gives the number of pairs: four views make two attributes.
        const XmlAttributes given(parser.m_pairs.data(), parser.m_pairs.size() / 2);
        parser.m_handler.startElement(name, given);
    }
    static void end(void* self, const XML_Char* name) {
        static_cast<ExpatXmlParser*>(self)->m_handler.endElement(name);
    }
    // One run of text may arrive over several calls, and the handler gets each piece as it comes.
    static void text(void* self, const XML_Char* data, int length) {
        static_cast<ExpatXmlParser*>(self)->m_handler.characters(
            std::string_view(data, static_cast<std::size_t>(length)));
    }

    XmlEventHandler& m_handler;
    XML_Parser m_parser;
    std::vector<std::string_view> m_pairs; // the attributes of the tag being passed on
};

} // namespace

// The handler must outlive the returned parser, which keeps a reference to it.
std::unique_ptr<XmlPushParser> createExpatXmlParser(XmlEventHandler& handler) {
    return std::make_unique<ExpatXmlParser>(handler);
}

} // namespace arv::generator
