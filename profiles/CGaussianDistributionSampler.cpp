/*
 * Evaluates the normal density from the four public fields, which are read afresh at every call,
 * so a changed mean or sigma takes effect at the next sample.
 */
#include "profiles/CGaussianDistributionSampler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double TwoPi = 6.283185307179586;

} // namespace

CGaussianDistributionSampler::CGaussianDistributionSampler(double mean, double sigma, double low, double high)
    : m_mean(mean), m_sigma(sigma), m_low(low), m_high(high)
{
}

double CGaussianDistributionSampler::GetDensity(double x) const
{
    // With low 0 and high 1.5, an x of 2 gets the density at 1.5.
    x = std::max(m_low, x);
    x = std::min(m_high, x);
    return NormalDensity(x, m_mean, m_sigma);
}

bool CGaussianDistributionSampler::CoversThreeSigma() const
{
    // Bounds met exactly count as covered: mean 0.75 and sigma 0.25 need 0 to 1.5.
    return m_low <= m_mean - 3 * m_sigma && m_high >= m_mean + 3 * m_sigma;
}

double CGaussianDistributionSampler::NormalDensity(double x, double mean, double sigma)
{
    const double offset = x - mean;
    const double variance = sigma * sigma;
    // A sigma whose square underflows has no density; said outright rather than by dividing 0 by 0.
    if (variance == 0) return std::numeric_limits<double>::quiet_NaN();
    return std::exp(-(offset * offset) / (2 * variance)) / std::sqrt(TwoPi * variance);
}
