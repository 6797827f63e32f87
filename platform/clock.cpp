/*
 * Reads the system clock; counter keeps only the low 32 bits of the high-resolution tick count, so
 * its value wraps.
 */
#include "clock.h"

#include <chrono>

QDate SystemClock::currentDate() const {
    return QDate::currentDate();
}

QTime SystemClock::currentTime() const {
    return QTime::currentTime();
}

std::uint32_t SystemClock::counter() const {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}
