// The bytes libFuzzer hands a target, as the text a parser reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace arv::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace arv::fuzz
