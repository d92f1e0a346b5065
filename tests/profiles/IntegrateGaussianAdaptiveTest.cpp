// The adaptive integration of the normal density against the closed form from erfc, and its refusals: inputs
// with no finite density are refused before integrating, and a piece that cannot meet the tolerance ends the
// integration instead of looping.

#include "profiles/IntegrateGaussianAdaptive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The probability of a normal variable below x.
double NormalCdf(double x, double mean, double sigma)
{
    return 0.5 * std::erfc(-(x - mean) / (sigma * std::sqrt(2.0)));
}

// An integral of the normal density (mean, sigma) from a to b.
struct Integral
{
    const char* label;
    double a;
    double b;
    double mean;
    double sigma;
};

TEST(IntegrateGaussianAdaptiveTest, AgreesWithTheClosedForm)
{
    const Integral cases[] = {
        {"narrow, at the mean", 0.6, 0.6001, 0.6, 0.05}, {"one bin width", 0.55, 0.6, 0.6, 0.05},
        {"ten sigma either side", 0.1, 1.1, 0.6, 0.05},  {"wide and off centre", -3.0, 5.0, 0.6, 1.0},
        {"far in the tail", 0.9, 1.0, 0.6, 0.05},        {"reversed", 0.65, 0.55, 0.6, 0.05}};
    for (const Integral& c : cases) {
        SCOPED_TRACE(c.label);
        const double expected = NormalCdf(c.b, c.mean, c.sigma) - NormalCdf(c.a, c.mean, c.sigma);
        EXPECT_NEAR(expected, IntegrateGaussianAdaptive(c.a, c.b, c.mean, c.sigma, 1e-12), 1e-12);
    }
    EXPECT_EQ(0.0, IntegrateGaussianAdaptive(0.7, 0.7, 0.6, 0.05, 1e-12));
}

TEST(IntegrateGaussianAdaptiveTest, InputWithoutAFiniteDensityIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* label;
        double a;
        double b;
        double mean;
        double sigma;
        double tolerance;
        const char* message;
    };
    const Case cases[] = {
        {"sigma 0", 0, 1, 0.5, 0, 1e-12, "IntegrateGaussianAdaptive: sigma 0 is not above 0"},
        {"negative sigma", 0, 1, 0.5, -0.25, 1e-12, "IntegrateGaussianAdaptive: sigma -0.25 is not above 0"},
        {"not-a-number mean", 0, 1, nan, 0.25, 1e-12, "IntegrateGaussianAdaptive: mean nan is not a finite number"},
        {"infinite end", 0, infinity, 0.5, 0.25, 1e-12, "IntegrateGaussianAdaptive: b inf is not a finite number"},
        {"empty interval, sigma 0", 1, 1, 0.5, 0, 1e-12, "IntegrateGaussianAdaptive: sigma 0 is not above 0"},
        {"tolerance 0", 0, 1, 0.5, 0.25, 0,
         "IntegrateGaussianAdaptive: tolerance 0 is below the precision of a double"},
        {"tolerance finer than a double", 0, 1, 0.5, 0.25, 1e-17,
         "IntegrateGaussianAdaptive: tolerance 1.0000000000000001e-17 is below the precision of a double"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            IntegrateGaussianAdaptive(c.a, c.b, c.mean, c.sigma, c.tolerance);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(c.message, e.what());
        }
    }
}

TEST(IntegrateGaussianAdaptiveTest, PieceThatCannotMeetTheToleranceEndsTheIntegration)
{
    // The variance underflows to 0, so every density is 0 / 0. Near 0 the halving reaches its relative limit; far
    // from 0 it runs out of doubles between the ends of a piece first.
    const Integral cases[] = {{"near zero", 0, 1, 0.5, 1e-300}, {"far from zero", 1e10 - 1, 1e10 + 1, 1e10, 1e-300}};
    for (const Integral& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            IntegrateGaussianAdaptive(c.a, c.b, c.mean, c.sigma, 1e-12);
            ADD_FAILURE() << "a result was returned";
        } catch (const std::domain_error& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("cannot be halved further")) << e.what();
        }
    }
}

} // namespace
