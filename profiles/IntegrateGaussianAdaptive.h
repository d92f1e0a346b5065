#pragma once
// The probability that a normal variable falls between two values, by adaptive Gauss-Legendre integration of its
// density (not clamped to any range).

#include <initializer_list>
#include <utility>

// The integral from a to b of the normal density (mean, sigma), to the tolerance of the 8- against the 16-point rule.
// Refuses with std::invalid_argument any argument that is not finite, a sigma that is not above 0 (the density has
// no finite value to converge on there) and a tolerance below the precision of a double; raises std::domain_error
// when a piece still misses the tolerance once it can no longer be halved (a sigma whose square underflows).
double IntegrateGaussianAdaptive(double a, double b, double mean, double sigma, double tolerance);

namespace detail {

// The refusal above, for `function` and its named arguments.
void RequireGaussianArguments(const char* function, std::initializer_list<std::pair<const char*, double>> arguments,
                              double sigma);

} // namespace detail
