#pragma once
// The decimal fixed-point types by name only, for headers that hold pointers or references to them; fixed_point.h
// defines them.

namespace geometrix {

template <typename Integer> struct decimal_format_traits;
template <int Base, int Exponent> struct generic_compile_time_scale_policy;
struct round_half_to_even;
template <typename FormatTraits, typename ScalePolicy, typename RoundingPolicy> class fixed_point;

} // namespace geometrix

namespace Vantel::Utility {

// The two instances the editors use: percentages and size-profile bins.
using FixedPoint2 =
    geometrix::fixed_point<geometrix::decimal_format_traits<int>, geometrix::generic_compile_time_scale_policy<10, 2>,
                           geometrix::round_half_to_even>;
using FixedPoint3 =
    geometrix::fixed_point<geometrix::decimal_format_traits<int>, geometrix::generic_compile_time_scale_policy<10, 3>,
                           geometrix::round_half_to_even>;

} // namespace Vantel::Utility
