// The exit statuses by which the list generator tells the front end what became of the
// master list; nothing else passes between the two programs.
#pragma once

namespace arv {

inline constexpr int kListWrittenStatus = 0;
inline constexpr int kListKeptStatus = 1;
inline constexpr int kListWrittenWithoutMameStatus = 3;

} // namespace arv
