/*
 * Measures elapsed time on a steady clock that ignores changes to the system time, and takes the
 * seconds since midnight from local time.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace zhombus {

std::int64_t SystemClock::ElapsedMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint32_t SystemClock::SecondsSinceMidnight() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At 01:02:03 this gives 3600 + 120 + 3 = 3723.
    return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace zhombus
