// Reads the values of a skin's description files: commas or line ends between values, spaces
// around them ignored, double quotes around a text that holds commas, meaning by position.
#include "frontend/presentation/skin_values.h"

#include "common/text_compare.h"
#include "shared/profile_values.h"
#include "shared/settings_line_end.h"

namespace arv::frontend {

namespace {

// Only spaces and tabs count as blanks; line ends are separators and are never trimmed here.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Line ends as the reader counts them: LF, CR LF, a lone CR, CRs before an LF.
int lineOf(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        const bool crEndsHere = text[i] == '\r' && (i + 1 >= text.size() ||
                                                    (text[i + 1] != '\r' && text[i + 1] != '\n'));
        line += text[i] == '\n' || crEndsHere ? 1 : 0;
    }
    return line;
}

} // namespace

// A file that could not be opened starts failed, so its first read fails with no unreadable value
// recorded.
SkinValueReader::SkinValueReader(std::optional<std::string> text)
    : m_text(std::move(text)), m_failed(!m_text) {}

std::string_view SkinValueReader::rest() const {
    return std::string_view(*m_text).substr(m_at);
}

// One value up to the next comma or line end, which is consumed with it.
std::optional<std::string> SkinValueReader::nextValue() {
    // Reaching the end of the text fails the reads without recording an unreadable value; after
    // "1," the second read fails this way.
    if (m_failed || m_at >= m_text->size()) {
        m_failed = true;
        return std::nullopt;
    }
    // Kept so that refuse can report the line where this value began.
    m_valueStart = m_at;
    std::string_view text = rest();
    std::size_t length = 0;
    while (length < text.size() && isBlank(text[length])) {
        ++length;
    }
    std::string value;
    const bool quoted = length < text.size() && text[length] == '"';
    // A quoted value is the text between the quotes, kept as it is; without a closing quote it
    // runs to the end of the file. Whatever follows the closing quote, up to the separator, is
    // dropped: ` "a,b" x,` gives "a,b".
    if (quoted) {
        const auto closing = text.find('"', length + 1);
        const auto end = closing == std::string_view::npos ? text.size() : closing;
        value = text.substr(length + 1, end - length - 1);
        length = closing == std::string_view::npos ? end : closing + 1;
    }
    const auto separator = text.find_first_of(",\r\n", length);
    const auto end = separator == std::string_view::npos ? text.size() : separator;
    if (!quoted) {
        // Unquoted values are trimmed of blanks on both sides.
        value = trimBlanks(text.substr(length, end - length));
    }
    const bool comma = end < text.size() && text[end] == ',';
    // Moves past the value and its separator: one character for a comma, otherwise the length
    // settingsLineEndLength gives for the line end there.
    m_at += end + (comma ? 1 : settingsLineEndLength(text.substr(end)));
    return value;
}

void SkinValueReader::refuse(const std::string& value) {
    m_failed = true;
    m_unreadable = UnreadableValue{lineOf(*m_text, m_valueStart), value};
}

bool SkinValueReader::readNumber(double& value) {
    const auto text = nextValue();
    if (!text) {
        return false;
    }
    // An empty value passes as 0; any other text that is no number fails the reads and is
    // recorded.
    if (!text->empty() && !isNumber(*text)) {
        refuse(*text);
        return false;
    }
    value = parseNumber(*text);
    return true;
}

bool SkinValueReader::readInteger(double& value) {
    double number = 0;
    if (!readNumber(number)) {
        return false;
    }
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. A result out of int range is
    // refused, reported as the formatted number rather than the text read.
    const auto rounded = checkedInt(static_cast<double>(roundHalfToEven(number)));
    if (!rounded) {
        refuse(formatNumber(number));
        return false;
    }
    value = *rounded;
    return true;
}

bool SkinValueReader::readWholePart(int& value) {
    double number = 0;
    if (!readNumber(number)) {
        return false;
    }
    // No rounding happens before the range check, unlike readInteger.
    const auto whole = checkedInt(number);
    if (!whole) {
        refuse(formatNumber(number));
        return false;
    }
    value = *whole;
    return true;
}

bool SkinValueReader::readFlag(bool& value) {
    const auto text = nextValue();
    if (!text) {
        return false;
    }
    if (equalsIgnoreCase(*text, "#TRUE#") || equalsIgnoreCase(*text, "True")) {
        value = true;
    } else if (equalsIgnoreCase(*text, "#FALSE#") || equalsIgnoreCase(*text, "False")) {
        value = false;
    } else if (text->empty() || isNumber(*text)) {
        value = parseNumber(*text) != 0;
    } else {
        refuse(*text);
        return false;
    }
    return true;
}

bool SkinValueReader::readText(std::string& value) {
    auto text = nextValue();
    if (!text) {
        return false;
    }
    value = std::move(*text);
    return true;
}

} // namespace arv::frontend
