// Tests of the listing's own XML parser against expat: each kind of XML that MAME writes gives
// the same events from both, however the document is cut into pieces.
#include "generator/listing_xml_parser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/expat/expat_xml_parser.h"

namespace arv::generator::test {
namespace {

// The events as one text; runs of text are joined, since either parser may split them.
class Transcript final : public XmlEventHandler {
public:
    // Any text run is closed off before the tag, and the attributes are written in the order
    // given, as name=[value].
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        endText();
        text += "<" + std::string(name);
        for (std::size_t index = 0; index < attributes.size(); ++index) {
            text += " " + std::string(attributes.name(index)) + "=[" +
                    std::string(attributes.value(index)) + "]";
        }
        text += ">";
    }
    void endElement(std::string_view name) override {
        endText();
        text += "</" + std::string(name) + ">";
    }
    // Text is gathered across calls because either parser may split a text run anywhere, and
    // joining the pieces keeps transcripts comparable.
    void characters(std::string_view piece) override { m_run += piece; }

    // An empty run writes nothing, so zero-length text calls leave no mark.
    void endText() {
        if (!m_run.empty()) {
            text += "{" + m_run + "}";
            m_run.clear();
        }
    }

    std::string text;

private:
    std::string m_run;
};

struct Outcome {
    bool parsed = false;
    std::string events;
    std::string error;
};

// Feeds `document` in pieces of `piece` bytes (all at once when 0).
Outcome parseWith(const XmlParserFactory& makeParser, std::string_view document,
                  std::size_t piece = 0) {
    Transcript transcript;
    const auto parser = makeParser(transcript);
    Outcome outcome;
    outcome.parsed = true;
    // With a piece size of 0 the whole document goes in one feed. An empty document skips the loop
    // and gets only the final feed.
    const std::size_t step = piece == 0 ? document.size() : piece;
    // Feeding stops at the first refused piece.
    for (std::size_t at = 0; outcome.parsed && at < document.size(); at += step) {
        outcome.parsed = parser->feed(document.substr(at, step), false);
    }
    // The final empty feed marks the end, which is what refuses a document cut short.
    outcome.parsed = outcome.parsed && parser->feed({}, true);
    // This flushes text that followed the last tag.
    transcript.endText();
    outcome.events = transcript.text;
    outcome.error = outcome.parsed ? "" : parser->error();
    return outcome;
}

// The DTD gives defaults for isdevice, runnable and status. The first case checks that neither
// parser reports those defaulted attributes as events.
constexpr std::string_view kMameHead = R"(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST mame build CDATA #IMPLIED>
	<!ELEMENT machine (description, year?, rom*, driver?)>
		<!ATTLIST machine name CDATA #REQUIRED>
		<!ATTLIST machine isdevice (yes|no) "no">
		<!ATTLIST machine runnable (yes|no) "yes">
		<!ELEMENT rom EMPTY>
			<!ATTLIST rom status (baddump|nodump|good) "good">
]>
)";

TEST(ListingXmlParserTest, EveryKindOfXmlGivesTheEventsExpatGives) {
    struct Case {
        const char* name;
        std::string document;
    };
    const std::string head(kMameHead);
    const Case cases[] = {
        {"MAME's declaration and document type, defaults not passed on",
         head + "<mame build=\"0.251 (mame0251)\">\n\t<machine name=\"pacman\">\n"
                "\t\t<description>Pac-Man</description>\n\t\t<rom name=\"a\" size=\"1\"/>\n"
                "\t</machine>\n</mame>\n"},
        {"predefined entities in text and values",
         "<a v=\"&lt;&gt;&amp;&quot;&apos;\">Tom &amp; Jerry &lt;3&gt; &quot;x&apos;</a>"},
        {"character references", "<a v=\"&#233;&#x65E5;\">Pok&#233;mon &#x65e5;&#26412; "
                                 "&#x1F600; &#65;&#x42;</a>"},
        {"UTF-8 text as it is", "<a v=\"\xc3\xa9\xe6\x97\xa5\">\xc3\xa9\xe6\x97\xa5</a>"},
        {"comments everywhere",
         "<!-- before --><a><!-- in - side --><b/><!----></a><!-- after -->\n"},
        {"empty elements", "<a><b/><c /><d x=\"1\"/><e x='2' /></a>"},
        {"either quote, blanks around the equals sign",
         "<a x='say \"hi\"' y = \"it's\"\tz\n=\n'3'></a>"},
        {"markup characters inside values", "<a x=\"1 > 0\" y='a]]>b' z=\"/>\"/>"},
        {"line ends in text", "<a>one\r\ntwo\rthree\nfour</a>"},
        {"blanks in values", "<a x=\"1\t2\n3\r\n4\r5&#10;6&#9;7  8\"/>"},
        {"CDATA section", "<a><![CDATA[<b> & ]] > \r\n]]>after</a>"},
        {"processing instructions", "<?xml version='1.0' encoding='utf-8' standalone='yes'?>"
                                    "<?first?><a><?pi some data?>x</a><?last?>"},
        {"byte order mark", "\xef\xbb\xbf<?xml version=\"1.0\"?><a/>"},
        {"blanks in an end tag", "<a><b></b \n></a\t>"},
        {"document type without internal subset", "<!DOCTYPE a SYSTEM \"a.dtd\"><a>text</a>"},
        {"internal subset with comments, quotes and parameter entities",
         "<!DOCTYPE a [\n<!-- a comment with ] and > -->\n<?pi ]>?>\n"
         "<!ENTITY % p \"(b|c)\">\n<!ATTLIST a x CDATA \"]>\">\n"
         "<!ELEMENT a ANY>\n]>\n<a>x</a>"},
        {"deep nesting", "<a><b><c><d><e>deep</e></d></c></b></a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expat's events are the reference, so the document must parse there before the own parser
        // is compared.
        const Outcome expected = parseWith(createExpatXmlParser, c.document);
        ASSERT_TRUE(expected.parsed) << expected.error;
        // Pieces of 1, 2 and 5 bytes cut through tags, references and UTF-8 sequences, so the own
        // parser must resume mid-token.
        for (const std::size_t piece : {0u, 1u, 2u, 5u}) {
            SCOPED_TRACE("pieces of " + std::to_string(piece));
            const Outcome outcome = parseWith(createListingXmlParser, c.document, piece);
            EXPECT_TRUE(outcome.parsed) << outcome.error;
            EXPECT_EQ(outcome.events, expected.events);
        }
    }
}

TEST(ListingXmlParserTest, MalformedDocumentsAreRefusedAsExpatRefusesThem) {
    struct Case {
        const char* name;
        const char* document;
    };
    const Case cases[] = {
        {"empty", ""},
        {"only a declaration", "<?xml version=\"1.0\"?>\n"},
        {"cut inside a tag", "<a><b x=\"1"},
        {"cut inside content", "<a><b>text"},
        {"cut inside a comment", "<a><!-- no end"},
        {"cut inside the document type", "<!DOCTYPE a [ <!ELEMENT a ANY>"},
        {"mismatched tags", "<a><b></a></b>"},
        {"end tag without start", "</a>"},
        {"two roots", "<a/><b/>"},
        {"text after the root", "<a/>junk"},
        {"text before the root", "junk<a/>"},
        {"undefined entity", "<a>&nbsp;</a>"},
        {"undefined entity in a value", "<a x=\"&foo;\"/>"},
        {"unterminated reference", "<a>&amp</a>"},
        {"character reference to NUL", "<a>&#0;</a>"},
        {"character reference past Unicode", "<a>&#x110000;</a>"},
        {"character reference without digits", "<a>&#x;</a>"},
        {"less-than in a value", "<a x=\"<\"/>"},
        {"value without quotes", "<a x=1/>"},
        {"attribute without value", "<a x/>"},
        {"attributes without a blank between", "<a x=\"1\"y=\"2\"/>"},
        {"duplicate attribute", "<a x=\"1\" x=\"2\"/>"},
        {"nameless tag", "<>x</>"},
        {"unknown declaration", "<a><!FOO></a>"},
        {"document type after the root", "<a/><!DOCTYPE a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome expected = parseWith(createExpatXmlParser, c.document);
        // Each malformed case must be refused by expat first, or it would test nothing.
        ASSERT_FALSE(expected.parsed) << expected.events;
        for (const std::size_t piece : {0u, 1u}) {
            SCOPED_TRACE("pieces of " + std::to_string(piece));
            const Outcome outcome = parseWith(createListingXmlParser, c.document, piece);
            EXPECT_FALSE(outcome.parsed) << outcome.events;
            // Only the own parser's message format is checked, since its wording differs from
            // expat's.
            EXPECT_NE(outcome.error.find(" at line "), std::string::npos) << outcome.error;
        }
    }
}

// MAME never writes these; a listing that holds them is refused rather than read wrongly.
TEST(ListingXmlParserTest, WhatItDoesNotReadIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        const char* document;
        const char* error;
    };
    const Case cases[] = {
        {"declared entity", "<!DOCTYPE a [\n<!ENTITY e \"text\">\n]>\n<a>&e;</a>",
         "entity declarations are not supported at line 2"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
         "unsupported encoding ISO-8859-1 at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = parseWith(createListingXmlParser, c.document);
        EXPECT_FALSE(outcome.parsed);
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(ListingXmlParserTest, ErrorsTellTheLine) {
    const Outcome outcome =
        parseWith(createListingXmlParser, "<a>\n<b>\r\n</c>\n</a>\n", /*piece=*/3);
    EXPECT_FALSE(outcome.parsed);
    EXPECT_EQ(outcome.error, "mismatched tag at line 3");
}

} // namespace
} // namespace arv::generator::test
