#pragma once
// A distribution's density as the bell-curve preview samples it point by point, and whether the plotted range shows
// the whole bell (the preview draws the curve green then, red otherwise).

class IDistributionSampleFunction
{
public:
    virtual ~IDistributionSampleFunction() = default;
    virtual double GetDensity(double x) const = 0;
    virtual bool CoversThreeSigma() const = 0;
};
