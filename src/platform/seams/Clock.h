#pragma once

#include "LocalTime.h"

// The clock seam: every handler that needs the time asks this once per event.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The machine's local clock (libfaketime moves it in end-to-end tests).
class SystemClock : public Clock
{
public:
    LocalTime now() const override;
};
