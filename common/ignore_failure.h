// Many steps of the programs go on when one statement fails. This makes that choice
// visible at the call site instead of hiding it in a bare catch or a dropped result.
#pragma once

#include <utility>

namespace arv {

template <typename Step> void ignoreFailure(Step&& step) {
    static_cast<void>(std::forward<Step>(step)());
}

} // namespace arv
