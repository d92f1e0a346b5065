#include "profiles/IntegrateGaussianAdaptive.h"

#include "profiles/CGaussianDistributionSampler.h"
#include "profiles/IntegrateAdaptiveGaussLegendre.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Refuse(const char* function, const char* name, double value, const char* fault)
{
    std::ostringstream message;
    message.precision(17);
    message << function << ": " << name << " " << value << " " << fault;
    throw std::invalid_argument(message.str());
}

} // namespace

void detail::RequireGaussianArguments(const char* function,
                                      std::initializer_list<std::pair<const char*, double>> arguments, double sigma)
{
    for (const auto& [name, value] : arguments)
        if (!std::isfinite(value)) Refuse(function, name, value, "is not a finite number");
    if (!(sigma > 0)) Refuse(function, "sigma", sigma, "is not above 0");
}

double IntegrateGaussianAdaptive(double a, double b, double mean, double sigma, double tolerance)
{
    const char* const function = "IntegrateGaussianAdaptive";
    detail::RequireGaussianArguments(
        function, {{"a", a}, {"b", b}, {"mean", mean}, {"sigma", sigma}, {"tolerance", tolerance}}, sigma);
    // Below the precision of a double the two rules rarely agree to the tolerance even on pieces a few doubles wide,
    // and the integration would crawl through the interval a double at a time.
    if (!(tolerance >= std::numeric_limits<double>::epsilon()))
        Refuse(function, "tolerance", tolerance, "is below the precision of a double");
    return IntegrateAdaptiveGaussLegendre(
        [mean, sigma](double x) { return CGaussianDistributionSampler::NormalDensity(x, mean, sigma); }, a, b,
        tolerance);
}
