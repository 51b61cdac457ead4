// Reads the values of a skin's description files: commas or line ends between values, spaces
// around them ignored, double quotes around a text that holds commas, meaning by position.
// A line ends in LF, CR LF, a lone CR or CRs before an LF; each is one separator. Once a read
// fails, as at the end of the file, every later read fails too and leaves its variable as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv::frontend {

class SkinValueReader final {
public:
    // `text` is the whole file; nullopt for a file that could not be opened.
    explicit SkinValueReader(std::optional<std::string> text);

    // A decimal number; an empty value is 0.
    bool readNumber(double& value);
    // A number rounded to the nearest whole number, halves to even. A number that does not fit
    // an int fails like text that is no number.
    bool readInteger(double& value);
    // A number cut toward zero, failing the same way out of the range of an int.
    bool readWholePart(int& value);
    // #TRUE#, True or a nonzero number; #FALSE#, False or 0.
    bool readFlag(bool& value);
    bool readText(std::string& value);

    bool failed() const { return m_failed; }

    // A value that is there but not of the kind asked for, with its line (from 1).
    struct UnreadableValue {
        int line = 0;
        std::string text;
    };
    // The value that made the reads fail; none when they ran past the end of the file, or
    // have not failed.
    const std::optional<UnreadableValue>& unreadable() const { return m_unreadable; }

private:
    std::optional<std::string> nextValue();
    std::string_view rest() const;
    // Fails the reads at the value read last.
    void refuse(const std::string& value);

    std::optional<std::string> m_text;
    std::size_t m_at = 0;
    std::size_t m_valueStart = 0;
    bool m_failed = false;
    std::optional<UnreadableValue> m_unreadable;
};

} // namespace arv::frontend
