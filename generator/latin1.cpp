// A small decoder: only the code point's value matters, to tell whether Latin-1 has it.
#include "generator/latin1.h"

#include <cstddef>

namespace arv::generator {

namespace {

// The length of the sequence a lead byte starts; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string utf8ToLatin1(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = sequenceLength(lead);
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = isContinuation(static_cast<unsigned char>(text[at + k]));
        }
        if (!valid) {
            result += '?';
            ++at;
            continue;
        }
        if (length == 1) {
            result += static_cast<char>(lead);
        } else if (length == 2 && lead >= 0xC2 && lead <= 0xC3) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            result += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
        } else {
            result += '?';
        }
        at += length;
    }
    return result;
}

} // namespace arv::generator
