#pragma once
// Time as the game sees it; injected so tests run instantly and repeatably.
#include <cstdint>

namespace zhombus {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never goes back, never restarts at midnight.
    virtual std::int64_t ElapsedMs() const = 0;
    // What the random generator is seeded from.
    virtual std::uint32_t SecondsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t ElapsedMs() const override;
    std::uint32_t SecondsSinceMidnight() const override;
};

}  // namespace zhombus
