// The clock the program reads for journal stamps, the day of the month and
// the seed of the random source.
#pragma once

#include <QDate>
#include <QTime>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate currentDate() const = 0;
    virtual QTime currentTime() const = 0;
    // Low 32 bits of a high-resolution counter.
    virtual std::uint32_t counter() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate currentDate() const override;
    QTime currentTime() const override;
    std::uint32_t counter() const override;
};
