#pragma once
// A one-dimensional histogram over a uniform axis: bin 0 is the underflow, bins 1..n the regular ones, bin n + 1 the
// overflow. Instantiated with fixed-point numbers for profiles and with float.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantel::Math {

template <typename T> class Axis
{
public:
    Axis() : m_bins(1), m_lower(0), m_upper(1) {}
    Axis(std::uint64_t bins, T lower, T upper) : m_bins(bins), m_lower(lower), m_upper(upper) {}

    std::uint64_t GetNbins() const { return m_bins; }
    T GetMin() const { return m_lower; }
    T GetMax() const { return m_upper; }

    friend bool operator==(const Axis&, const Axis&) = default;

private:
    std::uint64_t m_bins;
    T m_lower;
    T m_upper;
};

template <typename T> class Histogram1D
{
public:
    Histogram1D() : m_contents() {}
    Histogram1D(std::uint64_t bins, T lower, T upper) : m_axis(bins, lower, upper), m_contents(bins + 2, T(0)) {}

    const Axis<T>& GetAxis() const { return m_axis; }
    std::uint64_t GetNbins() const { return m_axis.GetNbins(); }

    // Past the overflow bin the overflow answers; an empty histogram answers zero.
    T GetBinContent(std::uint64_t bin) const
    {
        if (m_contents.empty()) return T(0);
        return m_contents[bin < m_contents.size() ? bin : m_contents.size() - 1];
    }
    void SetBinContent(std::uint64_t bin, T value)
    {
        if (bin >= m_contents.size())
            throw std::out_of_range("Histogram1D::SetBinContent: bin " + std::to_string(bin) + " outside 0.." +
                                    std::to_string(m_contents.size() - 1));
        m_contents[bin] = value;
        ++m_entries;
    }
    // Every bin's content, underflow and overflow included.
    const std::vector<T>& GetCounts() const { return m_contents; }
    T GetEntries() const { return m_entries; }
    // Restores the count of a histogram read back from a file.
    void SetEntries(T entries) { m_entries = entries; }

    friend bool operator==(const Histogram1D& a, const Histogram1D& b)
    {
        return a.m_axis == b.m_axis && a.m_contents == b.m_contents;
    }

private:
    Axis<T> m_axis;
    std::vector<T> m_contents;
    T m_entries = T(0);
};

} // namespace Vantel::Math
