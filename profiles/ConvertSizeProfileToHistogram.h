#pragma once
// A size profile's normal distribution as its histogram of percentages: the rounded probability of each bin, scaled
// so that the bins hold exactly 100 %.

#include "platform/kivora/CSizeProfileBase.h"

enum class SizeProfileConversion
{
    // Every bin holds its share and the bins add up to 100.
    Converted,
    // The bell is too narrow or too wide for any bin's rounded share to count: the bin of the mean holds 100 (none
    // does when the mean lies on the upper bound).
    MeanBinOnly,
    // The traits or the distribution cannot be converted; the histogram's bins are all 0.
    Failed,
};

// Replaces histogram by the conversion over the traits' range and bins. Nothing raises: a failure leaves the bins of
// histogram, or of the new histogram when it could be made, at 0.
SizeProfileConversion ConvertSizeProfileToHistogram(double mean, double sigma, const s_SizeProfileTraits& traits,
                                                    CSizeProfileBase::Histogram& histogram);
