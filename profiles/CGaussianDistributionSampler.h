#pragma once
// The normal density behind a size profile's preview. The size-profile page keeps one and writes the four fields
// whenever the edited values change; the preview window holds it through the interface.

#include "profiles/IDistributionSampleFunction.h"

class CGaussianDistributionSampler : public IDistributionSampleFunction
{
public:
    CGaussianDistributionSampler(double mean, double sigma, double low, double high);

    // The density at x clamped into [low, high], so the curve runs flat beyond the plotted range.
    double GetDensity(double x) const override;
    // True when [low, high] reaches three sigma either side of the mean.
    bool CoversThreeSigma() const override;

    // The normal density at x, not clamped.
    static double NormalDensity(double x, double mean, double sigma);

    double m_mean;
    // Greater than zero.
    double m_sigma;
    double m_low;
    double m_high;
};
