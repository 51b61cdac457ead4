// One environment variable changed for a stretch of start-up work.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace arv::sdl {

// Sets an environment variable for as long as it lives, then puts back what was there, so
// that the programs launched later see the environment they were given.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name)) {
            m_previous = previous;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (m_previous) {
            ::setenv(m_name, m_previous->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

} // namespace arv::sdl
