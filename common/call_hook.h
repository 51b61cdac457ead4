// Runs a hook: work another part fills in later, and that does nothing until it does.
#pragma once

#include <functional>

namespace arv {

template <typename... Args> void callHook(const std::function<void(Args...)>& hook, Args... args) {
    if (hook) {
        hook(args...);
    }
}

} // namespace arv
