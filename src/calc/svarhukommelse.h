#pragma once

// The last answers of a pure function of a few numbers, by the exact bits of
// its arguments. The friction factors are iterated solutions of Colebrook's
// equation (a logarithm a step, a dozen or more steps), and a calculation asks
// for the same ones again and again: at the floor of Re for every gas
// temperature tried, the smooth pipe's beside every rough one, every point of
// a sizing grid. An answer kept is the one the function gave for those very
// arguments, so a result never depends on what was asked before; an argument
// that differs in any bit (even 0.0 and -0.0) is calculated. A calculation
// that throws keeps nothing. Each thread has its own (thread_local where used).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace korvadis {

template <std::size_t Pladser, std::size_t Antal> class Svarhukommelse {
    static_assert(Pladser > 0 && (Pladser & (Pladser - 1)) == 0, "a power of two");

public:
    using Argumenter = std::array<double, Antal>;

    template <class Regn> double svar(const Argumenter& a, Regn&& regn) {
        std::array<std::uint64_t, Antal> bits{};
        std::uint64_t h = 0x9E3779B97F4A7C15u;
        for (std::size_t i = 0; i < Antal; ++i) {
            bits[i] = std::bit_cast<std::uint64_t>(a[i]);
            h = (h ^ bits[i]) * 0xBF58476D1CE4E5B9u;
            h ^= h >> 31;
        }
        Post& p = poster_[h & (Pladser - 1)];
        if (p.brugt && p.bits == bits) {
            return p.svar;
        }
        const double v = regn();
        p = {true, bits, v};
        return v;
    }

private:
    struct Post {
        bool brugt = false;
        std::array<std::uint64_t, Antal> bits{};
        double svar = 0;
    };
    std::array<Post, Pladser> poster_{};
};

} // namespace korvadis
