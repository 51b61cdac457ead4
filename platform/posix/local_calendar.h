// The system's local date and time.
#pragma once

#include "platform/calendar.h"

namespace arv {

class LocalCalendar final : public Calendar {
public:
    LocalTime now() const override;
};

} // namespace arv
