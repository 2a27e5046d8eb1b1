#pragma once
// The program's one random generator.
#include <cstdint>

namespace zhombus {

class Random {
  public:
    explicit Random(std::uint64_t state = 0x2545F4914F6CDD1DULL) : state_(state) {}

    // Folds a clock reading into the state. The old state takes part, so reseeding twice
    // at the same reading carries the sequence on instead of starting it over.
    void Randomize(std::uint32_t seed);

    // Uniform in [0, 1).
    double Rnd();

    // The integer part of Rnd() * n: uniform in 0..n-1.
    int Below(int n) { return static_cast<int>(Rnd() * n); }

    std::uint64_t State() const { return state_; }

  private:
    std::uint64_t Next();
    std::uint64_t state_;
};

}  // namespace zhombus
