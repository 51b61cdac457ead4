// Lets a map keyed by std::string be searched with a std::string_view, without building a
// string for each search: std::unordered_map<std::string, V, TransparentStringHash,
// std::equal_to<>>.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace arv {

struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

} // namespace arv
