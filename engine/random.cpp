#include "engine/random.h"

namespace zhombus {

namespace {
// splitmix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Randomize(std::uint32_t seed) {
    state_ = Mix(state_ ^ (0x9E3779B97F4A7C15ULL * (seed + 1ULL)));
}

std::uint64_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return Mix(state_);
}

double Random::Rnd() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

}  // namespace zhombus
