#pragma once
// Adaptive Gauss-Legendre integration of a smooth function over one interval: on each piece the 8- and the 16-point
// rules are compared; a piece where they agree is taken and the rest of the interval tried next, otherwise the piece
// is halved towards its left end.

#include <array>
#include <cmath>
#include <cstddef>

namespace detail {

// The positive nodes of each rule with their weights; the rules use them symmetrically about the centre.
inline constexpr std::array<double, 4> GaussLegendre8Nodes = {0.1834346424956498049394761, 0.5255324099163289858177390,
                                                              0.7966664774136267395915539, 0.9602898564975362316835609};
inline constexpr std::array<double, 4> GaussLegendre8Weights = {
    0.3626837833783619829651504, 0.3137066458778872873379622, 0.2223810344533744705443560, 0.1012285362903762591525314};
inline constexpr std::array<double, 8> GaussLegendre16Nodes = {
    0.0950125098376374401853193, 0.2816035507792589132304605, 0.4580167776572273863424194, 0.6178762444026437484466718,
    0.7554044083550030338951012, 0.8656312023878317438804679, 0.9445750230732325760779884, 0.9894009349916499325961542};
inline constexpr std::array<double, 8> GaussLegendre16Weights = {
    0.1894506104550684962853967, 0.1826034150449235888667637, 0.1691565193950025381893121, 0.1495959888165767320815017,
    0.1246289712555338720524763, 0.0951585116824927848099251, 0.0622535239386478928628438, 0.0271524594117540948517806};

template <class Function, std::size_t N>
double GaussLegendreSum(Function& f, double centre, double halfWidth, const std::array<double, N>& nodes,
                        const std::array<double, N>& weights)
{
    double sum = 0;
    for (std::size_t j = 0; j < N; ++j) {
        const double offset = halfWidth * nodes[j];
        sum += weights[j] * (f(centre + offset) + f(centre - offset));
    }
    return sum;
}

[[noreturn]] void ThrowPieceCannotBeHalved(double a, double b, double left, double right, double tolerance);

} // namespace detail

// The integral of f from a to b (negative when b < a). The test (|h s16| + 1) tol >= |h s16 - h s8| is relative for
// large results and absolute for results well below 1. A piece that fails it and can no longer be halved raises
// std::domain_error: no partial sum is ever returned.
template <class Function> double IntegrateAdaptiveGaussLegendre(Function f, double a, double b, double tolerance)
{
    if (a == b) return 0;
    const double k = 0.005 / std::abs(b - a);
    double total = 0;
    double left = a;
    double right = b;
    for (;;) {
        const double centre = (left + right) / 2;
        const double halfWidth = (right - left) / 2;
        const double piece8 = halfWidth * detail::GaussLegendreSum(f, centre, halfWidth, detail::GaussLegendre8Nodes,
                                                                   detail::GaussLegendre8Weights);
        const double piece16 = halfWidth * detail::GaussLegendreSum(f, centre, halfWidth, detail::GaussLegendre16Nodes,
                                                                    detail::GaussLegendre16Weights);
        if ((std::abs(piece16) + 1) * tolerance >= std::abs(piece16 - piece8)) {
            total += piece16;
            if (right == b) return total;
            left = right;
            right = b;
            continue;
        }
        // Far from 0 the doubles between the ends run out before the relative limit is reached: a centre on an end
        // would give an empty half, accepted, and the same piece tried again for ever.
        if (1 + k * std::abs(halfWidth) == 1 || centre == left || centre == right)
            detail::ThrowPieceCannotBeHalved(a, b, left, right, tolerance);
        right = centre;
    }
}
