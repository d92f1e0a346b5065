// The normal density the size-profile preview samples: clamped into the plotted range, and whether that range shows
// three sigma either side of the mean.

#include "profiles/CGaussianDistributionSampler.h"

#include <gtest/gtest.h>

namespace {

// The expected values are the normal density at x after x is clamped to 0.0 through 1.5. For mean
// 0.9 and sigma 0.3, 1.5 is two sigma out, so 1.3298076 * exp(-2) gives 0.1799699, and 2.0 must
// give the same.
TEST(CGaussianDistributionSamplerTest, DensityIsTheNormalOneClampedIntoTheRange)
{
    struct Case
    {
        const char* label;
        double mean;
        double sigma;
        double x;
        double density;
    };
    const Case cases[] = {{"at the mean", 0.9, 0.3, 0.9, 1.3298076},
                          {"at the high end", 0.9, 0.3, 1.5, 0.1799699},
                          {"beyond the high end", 0.9, 0.3, 2.0, 0.1799699},
                          {"narrow bell at its mean", 0.6, 0.1, 0.6, 3.9894228},
                          {"one sigma below", 0.6, 0.1, 0.5, 2.4197072}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CGaussianDistributionSampler sampler(c.mean, c.sigma, 0.0, 1.5);
        // The table is written to seven decimals, so the tolerance is half a unit of the last one.
        EXPECT_NEAR(c.density, sampler.GetDensity(c.x), 5e-8);
    }
    const CGaussianDistributionSampler sampler(0.9, 0.3, 0.0, 1.5);
    EXPECT_EQ(sampler.GetDensity(0.0), sampler.GetDensity(-1.0)) << "below the low end";
}

TEST(CGaussianDistributionSamplerTest, CoversThreeSigmaOnlyWhenBothEndsReachIt)
{
    struct Case
    {
        const char* label;
        double mean;
        bool covers;
    };
    // Three sigma is 0.75 here, so the bells span -0.25 to 1.25, 0 to 1.5 and 0.25 to 1.75. These
    // numbers are exact in binary, so the middle case tests equality at both ends without
    // rounding.
    const Case cases[] = {{"low end cuts the bell", 0.5, false},
                          {"both ends exactly reached", 0.75, true},
                          {"high end cuts the bell", 1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CGaussianDistributionSampler sampler(c.mean, 0.25, 0.0, 1.5);
        const IDistributionSampleFunction& function = sampler;
        EXPECT_EQ(c.covers, function.CoversThreeSigma());
    }
}

} // namespace
