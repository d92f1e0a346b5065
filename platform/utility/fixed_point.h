/*
 * Arithmetic works on one scaled integer: operands widen to 64 bits, the result is rounded back to
 * the scale where the operation needs it, and a range check narrows it to the storage type or
 * throws. Storage integer, scale and rounding rule come in as template policies, so the scale is
 * part of the type and costs no storage. Sums and differences are exact; products, quotients and
 * conversions from double go through the rounding policy. Text output also starts from the stored
 * count rather than from a double, so no binary fraction error reaches it.
 */
#pragma once
// Decimal fixed-point numbers: a signed 32-bit count of 10^-N units, used for percentages (two decimals) and
// size-profile bins (three decimals). Conversions round half to even and refuse values outside the 32-bit range.

#include "platform/utility/fixed_point_fwd.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace geometrix {

template <typename Integer> struct decimal_format_traits
{
    using format_type = Integer;
};

template <int Base, int Exponent> struct generic_compile_time_scale_policy
{
    // Base to the power Exponent, by repeated multiplication: 10 and 3 give 1000, and an Exponent
    // of 0 gives 1.
    static constexpr std::int64_t scale()
    {
        std::int64_t s = 1;
        for (int i = 0; i < Exponent; ++i)
            s *= Base;
        return s;
    }
    static constexpr int decimals = Exponent;
};

struct round_half_to_even
{
    static double round(double value)
    {
        const double floor = std::floor(value);
        const double fraction = value - floor;
        if (fraction < 0.5) return floor;
        if (fraction > 0.5) return floor + 1.0;
        // Only an exact half arrives here: 2.5 has the even floor 2 and stays there, 3.5 goes up
        // to 4.
        return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    // numerator / denominator for integers, the halfway case going to the even quotient.
    static std::int64_t divide(std::int64_t numerator, std::int64_t denominator)
    {
        // A positive denominator keeps the remainder tests below valid; the sign moves to the
        // numerator.
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        std::int64_t quotient = numerator / denominator;
        std::int64_t remainder = numerator % denominator;
        // C++ division truncates toward zero, so a negative remainder is turned into floor form
        // first. For -25 / 10, -2 remainder -5 becomes -3 remainder 5; that is a tie on an odd
        // quotient, so the result is -2.
        if (remainder < 0) {
            quotient -= 1;
            remainder += denominator;
        }
        const std::int64_t twice = 2 * remainder;
        if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
        return quotient;
    }
};

template <typename FormatTraits, typename ScalePolicy, typename RoundingPolicy> class fixed_point
{
public:
    using format_type = typename FormatTraits::format_type;
    static constexpr std::int64_t scale = ScalePolicy::scale();

    fixed_point() = default;
    // Widening before the multiplication lets the range check see the true product instead of an
    // overflowed int.
    fixed_point(int value) : m_raw(Checked(static_cast<std::int64_t>(value) * scale)) {}
    fixed_point(std::uint64_t count) : m_raw(CheckedCount(count)) {}
    fixed_point(double value) : m_raw(FromDouble(value)) {}

    // A value from its stored count of 10^-N units.
    static fixed_point from_raw(format_type raw)
    {
        // The count is taken as it is, neither scaled nor checked: with three decimals, 1250 means
        // 1.25.
        fixed_point f;
        f.m_raw = raw;
        return f;
    }
    format_type raw() const { return m_raw; }
    double to_double() const { return static_cast<double>(m_raw) / static_cast<double>(scale); }
    explicit operator double() const { return to_double(); }

    fixed_point& operator+=(const fixed_point& other)
    {
        // The check throws before the assignment, so a failed operation leaves the old value in
        // place.
        m_raw = Checked(static_cast<std::int64_t>(m_raw) + other.m_raw);
        return *this;
    }
    fixed_point& operator-=(const fixed_point& other)
    {
        m_raw = Checked(static_cast<std::int64_t>(m_raw) - other.m_raw);
        return *this;
    }
    fixed_point& operator*=(const fixed_point& other)
    {
        // The raw product carries the scale twice; dividing by it once restores it. With three
        // decimals, 1.5 * 0.5 is 1500 * 500 / 1000 = 750.
        m_raw = Checked(RoundingPolicy::divide(static_cast<std::int64_t>(m_raw) * other.m_raw, scale));
        return *this;
    }
    fixed_point& operator/=(const fixed_point& other)
    {
        if (other.m_raw == 0) throw std::domain_error("fixed_point: division by zero");
        // Scaling the numerator first keeps the decimals that the division would otherwise drop.
        m_raw = Checked(RoundingPolicy::divide(static_cast<std::int64_t>(m_raw) * scale, other.m_raw));
        return *this;
    }
    fixed_point& operator++()
    {
        // Steps by one whole unit, not by the smallest decimal.
        m_raw = Checked(static_cast<std::int64_t>(m_raw) + scale);
        return *this;
    }
    // Negating in 64 bits matters for the lowest storable count, whose opposite does not fit and
    // throws.
    fixed_point operator-() const { return from_raw(Checked(-static_cast<std::int64_t>(m_raw))); }

    friend fixed_point operator+(fixed_point a, const fixed_point& b) { return a += b; }
    friend fixed_point operator-(fixed_point a, const fixed_point& b) { return a -= b; }
    friend fixed_point operator*(fixed_point a, const fixed_point& b) { return a *= b; }
    friend fixed_point operator/(fixed_point a, const fixed_point& b) { return a /= b; }
    // Comparing raw counts orders the values correctly because both operands share one scale.
    friend auto operator<=>(const fixed_point& a, const fixed_point& b) = default;
    friend bool operator==(const fixed_point& a, const fixed_point& b) = default;

    // The value with `precision` decimals (rounded half to even when fewer than the scale's), digits grouped and
    // punctuated as the locale's numeric facet says.
    std::string to_string(int precision, const std::locale& locale = std::locale::classic()) const
    {
        if (precision < 0) throw std::invalid_argument("fixed_point::to_string: negative precision");
        std::int64_t units = m_raw;
        int shown = ScalePolicy::decimals;
        while (shown > precision) {
            units = RoundingPolicy::divide(units, 10);
            --shown;
        }
        std::int64_t unitScale = 1;
        for (int i = 0; i < shown; ++i)
            unitScale *= 10;
        // The sign is taken after rounding, so a small negative that rounds to zero prints without
        // a minus. It is written separately because -0.5 has a whole part of 0, which could not
        // carry it.
        const bool negative = units < 0;
        const std::uint64_t magnitude =
            negative ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
        const auto& punct = std::use_facet<std::numpunct<char>>(locale);
        std::ostringstream digits;
        digits.imbue(locale);
        digits << (magnitude / static_cast<std::uint64_t>(unitScale));
        std::string text = (negative ? "-" : "") + digits.str();
        if (precision > 0) {
            std::string fraction = std::to_string(magnitude % static_cast<std::uint64_t>(unitScale));
            // Restores leading zeros: 1.05 has the remainder 5 at two decimals, which must read
            // "05".
            if (shown > 0)
                fraction.insert(0, static_cast<size_t>(shown) - fraction.size(), '0');
            else
                fraction.clear();
            fraction.append(static_cast<size_t>(precision - shown), '0');
            text += punct.decimal_point();
            text += fraction;
        }
        return text;
    }

private:
    static format_type Checked(std::int64_t raw)
    {
        if (raw > std::numeric_limits<format_type>::max()) throw boost::numeric::positive_overflow();
        if (raw < std::numeric_limits<format_type>::min()) throw boost::numeric::negative_overflow();
        return static_cast<format_type>(raw);
    }
    static format_type CheckedCount(std::uint64_t count)
    {
        // Tested by division, before multiplying, since a large count could overflow even 64 bits.
        if (count > static_cast<std::uint64_t>(std::numeric_limits<format_type>::max()) / scale)
            throw boost::numeric::positive_overflow();
        return static_cast<format_type>(static_cast<std::int64_t>(count) * scale);
    }
    static format_type FromDouble(double value)
    {
        // NaN fails both range comparisons below and would otherwise reach the integer cast.
        if (std::isnan(value)) throw boost::numeric::bad_numeric_cast();
        const double scaled = RoundingPolicy::round(value * static_cast<double>(scale));
        if (scaled > static_cast<double>(std::numeric_limits<format_type>::max()))
            throw boost::numeric::positive_overflow();
        if (scaled < static_cast<double>(std::numeric_limits<format_type>::min()))
            throw boost::numeric::negative_overflow();
        return static_cast<format_type>(scaled);
    }

    format_type m_raw = 0;
};

} // namespace geometrix
