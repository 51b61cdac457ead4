// Each token is read whole from the bytes at hand; a token cut by the end of a piece is kept
// and read again once the next piece has come, so the events never depend on where pieces
// end. Names and values are passed on as views into the input and copied only when a
// reference or a line end has to be replaced. The UTF-8 of the text is passed on unchecked.
#include "generator/listing_xml_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/text_compare.h"
#include "generator/xml_text.h"

namespace arv::generator {

namespace {

enum class Step { Done, NeedMore, Failed };

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kComment = "<!--";
constexpr std::string_view kCData = "<![CDATA[";
constexpr std::string_view kDoctype = "<!DOCTYPE";
constexpr std::string_view kEntityDeclaration = "<!ENTITY";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::array<bool, 256> tableOf(std::string_view bytes) {
    std::array<bool, 256> table{};
    for (const char c : bytes) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

// The bytes that end a name inside a tag.
constexpr std::array<bool, 256> kEndsName = tableOf(" \t\r\n/>=<\"'");
// The bytes of an attribute value that make it need decoding ('<' makes it malformed).
constexpr std::array<bool, 256> kValueSpecial = tableOf("<&\t\r\n");

bool endsName(char c) {
    return kEndsName[static_cast<unsigned char>(c)];
}

std::size_t skipSpaces(std::string_view in, std::size_t at) {
    while (at < in.size() && isSpace(in[at])) {
        ++at;
    }
    return at;
}

// The index just past `end` searched from `from`, or kNone when the input ends first.
std::size_t pastNext(std::string_view in, std::size_t from, std::string_view end) {
    const std::size_t found = in.find(end, from);
    return found == kNone ? kNone : found + end.size();
}

// The index just past a markup declaration's ">" that is not inside quotes, or kNone.
std::size_t pastDeclaration(std::string_view in, std::size_t from) {
    for (std::size_t at = from; at < in.size(); ++at) {
        if (in[at] == '"' || in[at] == '\'') {
            at = in.find(in[at], at + 1);
            if (at == kNone) {
                return kNone;
            }
        } else if (in[at] == '>') {
            return at + 1;
        }
    }
    return kNone;
}

// A general entity, unlike a parameter entity ("<!ENTITY % name"), would change the text.
bool declaresGeneralEntity(std::string_view declaration) {
    if (!declaration.starts_with(kEntityDeclaration)) {
        return false;
    }
    const std::size_t after = skipSpaces(declaration, kEntityDeclaration.size());
    return after < declaration.size() && declaration[after] != '%';
}

// The value of `name="…"` in an XML declaration's text, or empty.
std::string_view pseudoAttribute(std::string_view text, std::string_view name) {
    std::size_t at = text.find(name);
    if (at == kNone) {
        return {};
    }
    at = skipSpaces(text, at + name.size());
    if (at == text.size() || text[at] != '=') {
        return {};
    }
    at = skipSpaces(text, at + 1);
    if (at == text.size() || (text[at] != '"' && text[at] != '\'')) {
        return {};
    }
    const std::size_t close = text.find(text[at], at + 1);
    return close == kNone ? std::string_view() : text.substr(at + 1, close - at - 1);
}

// Eight bytes at a time: the listing is hundreds of megabytes, and errors tell their line.
std::uint64_t countLines(std::string_view text) {
    constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kNewlines = kOnes * '\n';
    std::uint64_t lines = 0;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t zeroWhereNewline = word ^ kNewlines;
        // The high bit of each byte that is zero, and of no other.
        const std::uint64_t zeros =
            ~(((zeroWhereNewline & kLows) + kLows) | zeroWhereNewline | kLows);
        // Those bits moved to the bytes' lowest places and summed into the top byte.
        lines += ((zeros >> 7) * kOnes) >> 56;
    }
    for (; at < text.size(); ++at) {
        lines += text[at] == '\n' ? 1 : 0;
    }
    return lines;
}

// How much of the next piece is joined to a token cut by the end of the last one, at first;
// tokens of MAME's listing are far shorter, and a longer one takes more.
constexpr std::size_t kBridge = 4096;

class ListingXmlParser final : public XmlPushParser {
public:
    explicit ListingXmlParser(XmlEventHandler& handler) : m_handler(handler) {}

    bool feed(std::string_view data, bool last) override;
    std::string error() const override { return m_error + " at line " + std::to_string(m_line); }

private:
    std::size_t consume(std::string_view in, bool last);
    std::size_t parse(std::string_view in, bool last);
    void finishDocument(std::string_view in, std::size_t used);
    Step text(std::string_view in, std::size_t& at, bool last);
    Step markup(std::string_view in, std::size_t& at);
    Step declarationOrComment(std::string_view in, std::size_t& at);
    Step processingInstruction(std::string_view in, std::size_t& at);
    Step characterData(std::string_view in, std::size_t& at);
    Step doctype(std::string_view in, std::size_t& at);
    Step internalSubset(std::string_view in, std::size_t& at);
    Step startTag(std::string_view in, std::size_t& at);
    Step attribute(std::string_view in, std::size_t& at);
    Step endTag(std::string_view in, std::size_t& at);
    bool deliverText(std::string_view raw, XmlTextKind kind);
    bool decodeValues();
    void openElement(std::string_view name);
    void closeElement(std::string_view name);
    std::string_view innermost() const;
    Step fail(std::string reason, std::size_t at);

    XmlEventHandler& m_handler;
    std::string m_pending; // a token cut by the end of the last piece, and what follows it
    bool m_started = false;
    bool m_doctypeSeen = false;
    bool m_rootSeen = false;
    bool m_rootClosed = false;
    // The names of the open elements, outermost first, one after another.
    std::string m_openNames;
    std::vector<std::size_t> m_nameStarts;
    // The tag being read: its attributes as name/value views, and whether any value needs
    // decoding.
    std::vector<std::string_view> m_pairs;
    bool m_valuesNeedDecoding = false;
    std::string m_values; // decoded attribute values
    std::string m_text;   // decoded text
    std::string m_decodeError;
    std::uint64_t m_line = 1; // the line of the first byte not yet read
    bool m_failed = false;
    std::string m_error;
    std::size_t m_errorAt = 0; // in the input being read
};

// The input is read where it lies; only a token cut by the end of a piece is copied, joined
// with the start of the next piece, and reading goes back into the piece after it.
bool ListingXmlParser::feed(std::string_view data, bool last) {
    while (!m_failed && !m_pending.empty()) {
        const std::size_t cut = m_pending.size();
        const std::size_t taken = std::min(data.size(), std::max(kBridge, cut));
        m_pending.append(data.substr(0, taken));
        const std::size_t used = consume(m_pending, last && taken == data.size());
        if (used >= cut) {
            data.remove_prefix(used - cut);
            m_pending.clear();
            break;
        }
        m_pending.erase(0, used);
        data.remove_prefix(taken);
        if (data.empty()) {
            return !m_failed;
        }
    }
    if (m_failed) {
        return false;
    }
    const std::size_t used = consume(data, last);
    m_pending.assign(data.substr(used));
    return !m_failed;
}

std::size_t ListingXmlParser::consume(std::string_view in, bool last) {
    const std::size_t used = parse(in, last);
    if (!m_failed && last) {
        finishDocument(in, used);
    }
    m_line += countLines(in.substr(0, m_failed ? m_errorAt : used));
    return used;
}

std::size_t ListingXmlParser::parse(std::string_view in, bool last) {
    std::size_t at = 0;
    if (!m_started) {
        if (!last && in.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(in)) {
            return 0;
        }
        m_started = true;
        if (in.starts_with(kByteOrderMark)) {
            at = kByteOrderMark.size();
        }
    }
    while (at < in.size()) {
        const Step step = in[at] == '<' ? markup(in, at) : text(in, at, last);
        if (step != Step::Done) {
            break;
        }
    }
    return at;
}

void ListingXmlParser::finishDocument(std::string_view in, std::size_t used) {
    if (used < in.size()) {
        fail("unclosed token", used);
    } else if (!m_rootSeen) {
        fail("no element found", used);
    } else if (!m_rootClosed) {
        fail("no closing tag for element <" + std::string(innermost()) + ">", used);
    }
}

Step ListingXmlParser::text(std::string_view in, std::size_t& at, bool last) {
    const void* lessThan = std::memchr(in.data() + at, '<', in.size() - at);
    if (lessThan == nullptr && !last) {
        return Step::NeedMore;
    }
    const std::size_t end =
        lessThan == nullptr
            ? in.size()
            : static_cast<std::size_t>(static_cast<const char*>(lessThan) - in.data());
    const std::string_view raw = in.substr(at, end - at);
    if (m_nameStarts.empty()) {
        if (!std::all_of(raw.begin(), raw.end(), isSpace)) {
            return fail(m_rootClosed ? "junk after document element" : "text outside any element",
                        at);
        }
    } else if (!deliverText(raw, XmlTextKind::Content)) {
        return fail(m_decodeError, at);
    }
    at = end;
    return Step::Done;
}

Step ListingXmlParser::markup(std::string_view in, std::size_t& at) {
    if (at + 1 == in.size()) {
        return Step::NeedMore;
    }
    switch (in[at + 1]) {
    case '/':
        return endTag(in, at);
    case '?':
        return processingInstruction(in, at);
    case '!':
        return declarationOrComment(in, at);
    default:
        return startTag(in, at);
    }
}

Step ListingXmlParser::declarationOrComment(std::string_view in, std::size_t& at) {
    const std::string_view rest = in.substr(at);
    if (rest.starts_with(kComment)) {
        const std::size_t end = pastNext(in, at + kComment.size(), "-->");
        if (end == kNone) {
            return Step::NeedMore;
        }
        at = end;
        return Step::Done;
    }
    if (rest.starts_with(kCData)) {
        return characterData(in, at);
    }
    if (rest.starts_with(kDoctype)) {
        return doctype(in, at);
    }
    for (const std::string_view known : {kComment, kCData, kDoctype}) {
        if (rest.size() < known.size() && known.starts_with(rest)) {
            return Step::NeedMore;
        }
    }
    return fail("unknown markup declaration", at);
}

// Processing instructions are read past; the XML declaration's encoding is checked, since
// the text is passed on as UTF-8.
Step ListingXmlParser::processingInstruction(std::string_view in, std::size_t& at) {
    const std::size_t end = pastNext(in, at + 2, "?>");
    if (end == kNone) {
        return Step::NeedMore;
    }
    const std::string_view body = in.substr(at + 2, end - at - 4);
    if (body.starts_with("xml") && (body.size() == 3 || isSpace(body[3]))) {
        const std::string_view encoding = pseudoAttribute(body, "encoding");
        if (!encoding.empty() && !equalsIgnoreCase(encoding, "UTF-8") &&
            !equalsIgnoreCase(encoding, "US-ASCII")) {
            return fail("unsupported encoding " + std::string(encoding), at);
        }
    }
    at = end;
    return Step::Done;
}

Step ListingXmlParser::characterData(std::string_view in, std::size_t& at) {
    if (m_nameStarts.empty()) {
        return fail("CDATA section outside any element", at);
    }
    const std::size_t start = at + kCData.size();
    const std::size_t end = pastNext(in, start, "]]>");
    if (end == kNone) {
        return Step::NeedMore;
    }
    const std::string_view raw = in.substr(start, end - 3 - start);
    if (!raw.empty() && !deliverText(raw, XmlTextKind::CharacterData)) {
        return fail(m_decodeError, at);
    }
    at = end;
    return Step::Done;
}

// Declarations only describe the document; only the start of the root element may follow.
Step ListingXmlParser::doctype(std::string_view in, std::size_t& at) {
    if (m_rootSeen || m_doctypeSeen) {
        return fail("misplaced document type declaration", at);
    }
    std::size_t pos = at + kDoctype.size();
    while (pos < in.size()) {
        const char c = in[pos];
        if (c == '"' || c == '\'') {
            pos = in.find(c, pos + 1);
            if (pos == kNone) {
                return Step::NeedMore;
            }
            ++pos;
        } else if (c == '[') {
            ++pos;
            const Step step = internalSubset(in, pos);
            if (step != Step::Done) {
                return step;
            }
        } else if (c == '>') {
            at = pos + 1;
            m_doctypeSeen = true;
            return Step::Done;
        } else {
            ++pos;
        }
    }
    return Step::NeedMore;
}

// Reads from just after "[" to just after the "]" that ends the internal subset.
Step ListingXmlParser::internalSubset(std::string_view in, std::size_t& at) {
    while (at < in.size()) {
        if (in[at] == ']') {
            ++at;
            return Step::Done;
        }
        if (in[at] != '<') {
            ++at;
            continue;
        }
        const std::string_view rest = in.substr(at);
        std::size_t end = kNone;
        if (rest.starts_with(kComment)) {
            end = pastNext(in, at + kComment.size(), "-->");
        } else if (rest.starts_with("<?")) {
            end = pastNext(in, at + 2, "?>");
        } else {
            end = pastDeclaration(in, at + 2);
            if (end != kNone && declaresGeneralEntity(in.substr(at, end - at))) {
                return fail("entity declarations are not supported", at);
            }
        }
        if (end == kNone) {
            return Step::NeedMore;
        }
        at = end;
    }
    return Step::NeedMore;
}

Step ListingXmlParser::startTag(std::string_view in, std::size_t& at) {
    if (m_rootClosed) {
        return fail("junk after document element", at);
    }
    std::size_t pos = at + 1;
    while (pos < in.size() && !endsName(in[pos])) {
        ++pos;
    }
    if (pos == in.size()) {
        return Step::NeedMore;
    }
    const std::string_view name = in.substr(at + 1, pos - at - 1);
    if (name.empty()) {
        return fail("not well-formed", at);
    }
    m_pairs.clear();
    m_valuesNeedDecoding = false;
    bool empty = false;
    while (true) {
        const std::size_t gap = pos;
        pos = skipSpaces(in, pos);
        if (pos == in.size()) {
            return Step::NeedMore;
        }
        if (in[pos] == '>') {
            ++pos;
            break;
        }
        if (in[pos] == '/') {
            if (pos + 1 == in.size()) {
                return Step::NeedMore;
            }
            if (in[pos + 1] != '>') {
                return fail("not well-formed", pos);
            }
            pos += 2;
            empty = true;
            break;
        }
        // Attributes are set apart from the name and from each other by blanks.
        if (pos == gap) {
            return fail("not well-formed", pos);
        }
        const Step step = attribute(in, pos);
        if (step != Step::Done) {
            return step;
        }
    }
    if (!decodeValues()) {
        return fail(m_decodeError, at);
    }
    at = pos;
    openElement(name);
    m_handler.startElement(name, XmlAttributes(m_pairs.data(), m_pairs.size() / 2));
    if (empty) {
        closeElement(name);
    }
    return Step::Done;
}

Step ListingXmlParser::attribute(std::string_view in, std::size_t& at) {
    const std::size_t start = at;
    std::size_t pos = at;
    while (pos < in.size() && !endsName(in[pos])) {
        ++pos;
    }
    const std::string_view name = in.substr(start, pos - start);
    pos = skipSpaces(in, pos);
    if (pos == in.size()) {
        return Step::NeedMore;
    }
    if (name.empty() || in[pos] != '=') {
        return fail("not well-formed", pos);
    }
    pos = skipSpaces(in, pos + 1);
    if (pos == in.size()) {
        return Step::NeedMore;
    }
    const char quote = in[pos];
    if (quote != '"' && quote != '\'') {
        return fail("not well-formed", pos);
    }
    const std::size_t close = in.find(quote, pos + 1);
    if (close == kNone) {
        return Step::NeedMore;
    }
    const std::string_view value = in.substr(pos + 1, close - pos - 1);
    bool special = false;
    for (const char c : value) {
        special |= kValueSpecial[static_cast<unsigned char>(c)];
    }
    if (special && value.find('<') != kNone) {
        return fail("not well-formed", pos);
    }
    for (std::size_t index = 0; index < m_pairs.size(); index += 2) {
        if (m_pairs[index] == name) {
            return fail("duplicate attribute", start);
        }
    }
    m_pairs.push_back(name);
    m_pairs.push_back(value);
    m_valuesNeedDecoding |= special;
    at = close + 1;
    return Step::Done;
}

Step ListingXmlParser::endTag(std::string_view in, std::size_t& at) {
    const void* greaterThan = std::memchr(in.data() + at + 2, '>', in.size() - at - 2);
    if (greaterThan == nullptr) {
        return Step::NeedMore;
    }
    const auto end = static_cast<std::size_t>(static_cast<const char*>(greaterThan) - in.data());
    std::string_view name = in.substr(at + 2, end - at - 2);
    while (!name.empty() && isSpace(name.back())) {
        name.remove_suffix(1);
    }
    if (m_nameStarts.empty() || name != innermost()) {
        return fail("mismatched tag", at);
    }
    at = end + 1;
    closeElement(name);
    return Step::Done;
}

bool ListingXmlParser::deliverText(std::string_view raw, XmlTextKind kind) {
    if (!needsXmlDecoding(raw, kind)) {
        m_handler.characters(raw);
        return true;
    }
    m_text.clear();
    if (!decodeXmlText(raw, kind, m_text, m_decodeError)) {
        return false;
    }
    m_handler.characters(m_text);
    return true;
}

// Decoded values never outgrow their raw text, so with room for all of them reserved first
// the views into m_values stay valid while it fills.
bool ListingXmlParser::decodeValues() {
    if (!m_valuesNeedDecoding) {
        return true;
    }
    std::size_t room = 0;
    for (std::size_t index = 1; index < m_pairs.size(); index += 2) {
        room += m_pairs[index].size();
    }
    m_values.clear();
    m_values.reserve(room);
    for (std::size_t index = 1; index < m_pairs.size(); index += 2) {
        std::string_view& value = m_pairs[index];
        if (!needsXmlDecoding(value, XmlTextKind::AttributeValue)) {
            continue;
        }
        const std::size_t start = m_values.size();
        if (!decodeXmlText(value, XmlTextKind::AttributeValue, m_values, m_decodeError)) {
            return false;
        }
        value = std::string_view(m_values).substr(start);
    }
    return true;
}

void ListingXmlParser::openElement(std::string_view name) {
    m_nameStarts.push_back(m_openNames.size());
    m_openNames.append(name);
    m_rootSeen = true;
}

void ListingXmlParser::closeElement(std::string_view name) {
    m_openNames.resize(m_nameStarts.back());
    m_nameStarts.pop_back();
    m_rootClosed = m_nameStarts.empty();
    m_handler.endElement(name);
}

std::string_view ListingXmlParser::innermost() const {
    return std::string_view(m_openNames).substr(m_nameStarts.back());
}

Step ListingXmlParser::fail(std::string reason, std::size_t at) {
    m_failed = true;
    m_error = std::move(reason);
    m_errorAt = at;
    return Step::Failed;
}

} // namespace

std::unique_ptr<XmlPushParser> createListingXmlParser(XmlEventHandler& handler) {
    return std::make_unique<ListingXmlParser>(handler);
}

} // namespace arv::generator
