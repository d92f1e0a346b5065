#pragma once
// A normal distribution as a size-profile histogram: each bin holds the probability of falling in it, as a fraction
// rounded to three decimals.

#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

// Bins of binWidth from low, as many as cover [low, high], so the upper bound lies beyond high when the range is not a
// whole number of widths; one empty bin over [low, low] when low equals high. Probability outside the bins is not
// kept: rescaling to 100 % is the caller's. Raises std::invalid_argument "low > high" and "binWidth <= 0.0", and also
// for an argument that is not finite, a sigma that is not above 0 and a bin count whose lookup would leave the
// fixed-point range (above 2,147,483); boost::numeric::positive_overflow when a bound leaves that range.
Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>
ConvertGaussianToHistogram(double mean, double sigma, double low, double high, double binWidth);
