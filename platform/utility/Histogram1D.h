#pragma once
// A one-dimensional histogram over an axis of n bins: bin 0 is the underflow, bins 1..n the regular ones, bin n + 1
// the overflow. Instantiated with the decimal fixed-point numbers (three decimals for size profiles, two for
// percentages); geometry and statistics are computed in that type, each step rounded to its scale, so the editors
// see the same edges and sums as the stored profiles.

#include <boost/numeric/conversion/converter_policies.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vantel::Math {

template <typename T> class Axis
{
public:
    // One bin over [0, 1].
    Axis() : m_bins(1), m_lower(0), m_upper(1) {}
    Axis(std::uint64_t bins, T lower, T upper) : m_bins(bins), m_lower(lower), m_upper(upper) {}
    // A bin between each pair of neighbouring edges.
    explicit Axis(std::vector<T> edges) : m_bins(0), m_lower(0), m_upper(0), m_edges(std::move(edges))
    {
        if (m_edges.size() < 2)
            throw std::invalid_argument("Axis: " + std::to_string(m_edges.size()) + " edges, at least 2 needed");
        for (std::size_t i = 1; i < m_edges.size(); ++i)
            if (m_edges[i] < m_edges[i - 1])
                throw std::invalid_argument("Axis: edge " + std::to_string(i) + " lies below the edge before it");
        m_bins = m_edges.size() - 1;
        m_lower = m_edges.front();
        m_upper = m_edges.back();
    }

    std::uint64_t GetNbins() const { return m_bins; }
    T GetMin() const { return m_lower; }
    T GetMax() const { return m_upper; }
    // Empty for a uniform axis.
    const std::vector<T>& GetEdges() const { return m_edges; }

    // The bin holding x on a uniform axis: the upper bound gives n + 1 and values above it larger indexes (not
    // clamped); a value less than one bin width below the lower bound gives 1, one further below a negative overflow.
    std::uint64_t FindBin(const T& x) const
    {
        if (!m_edges.empty()) throw std::logic_error("Axis::FindBin: not defined for an axis with explicit edges");
        T position = (x - m_lower) * T(m_bins);
        position /= m_upper - m_lower;
        // Integer division truncates toward zero, as the lookup requires for positions just below the lower bound.
        const auto truncated = position.raw() / T::scale;
        if (truncated < 0) throw boost::numeric::negative_overflow();
        return static_cast<std::uint64_t>(truncated) + 1;
    }
    // Bin 0 has no low edge: its index less one leaves the range of T, a positive overflow.
    T GetBinLowEdge(std::uint64_t bin) const
    {
        if (HasEdge(bin)) return m_edges[bin - 1];
        return m_lower + UniformWidth() * T(bin - 1);
    }
    T GetBinWidth(std::uint64_t bin) const { return HasEdge(bin) ? m_edges[bin] - m_edges[bin - 1] : UniformWidth(); }
    T GetBinCenter(std::uint64_t bin) const
    {
        if (HasEdge(bin)) return m_edges[bin - 1] + GetBinWidth(bin) * T(0.5);
        const T width = UniformWidth();
        return m_lower + width * T(0.5) + width * T(bin - 1);
    }

    friend bool operator==(const Axis&, const Axis&) = default;

private:
    bool HasEdge(std::uint64_t bin) const { return !m_edges.empty() && bin >= 1 && bin <= m_bins; }
    T UniformWidth() const { return m_bins == 0 ? T(0) : (m_upper - m_lower) / T(m_bins); }

    std::uint64_t m_bins;
    T m_lower;
    T m_upper;
    std::vector<T> m_edges;
};

template <typename T> class Histogram1D
{
public:
    // The four statistics sums: weights, squared weights, weight times x, weight times x squared.
    using Stats = std::array<T, 4>;

    // The default axis and no contents at all.
    Histogram1D() = default;
    Histogram1D(std::uint64_t bins, T lower, T upper) : Histogram1D(Axis<T>(bins, lower, upper)) {}
    explicit Histogram1D(const Axis<T>& axis) : m_axis(axis), m_lastBin(axis.GetNbins())
    {
        if (axis.GetNbins() > m_contents.max_size() - 2)
            throw std::length_error("Histogram1D: " + std::to_string(axis.GetNbins()) + " bins");
        m_contents.assign(axis.GetNbins() + 2, T(0));
    }

    const Axis<T>& GetAxis() const { return m_axis; }
    std::uint64_t GetNbins() const { return m_axis.GetNbins(); }
    std::uint64_t FindBin(const T& x) const { return m_axis.FindBin(x); }
    T GetBinLowEdge(std::uint64_t bin) const { return m_axis.GetBinLowEdge(bin); }
    T GetBinWidth(std::uint64_t bin) const { return m_axis.GetBinWidth(bin); }
    T GetBinCenter(std::uint64_t bin) const { return m_axis.GetBinCenter(bin); }

    // Past the overflow bin the overflow answers; a histogram without contents answers zero.
    T GetBinContent(std::uint64_t bin) const
    {
        if (m_contents.empty()) return T(0);
        return m_contents[bin < m_contents.size() ? bin : m_contents.size() - 1];
    }
    // Counts an entry and drops the stored sums, so that the statistics are recomputed when next asked for.
    void SetBinContent(std::uint64_t bin, T value)
    {
        if (bin >= m_contents.size())
            throw std::out_of_range("Histogram1D::SetBinContent: bin " + std::to_string(bin) +
                                    (m_contents.empty() ? std::string(" of a histogram without contents")
                                                        : " outside 0.." + std::to_string(m_contents.size() - 1)));
        m_contents[bin] = value;
        ++m_entries;
        m_stats[0] = T(0);
    }
    // Every bin's content, underflow and overflow included.
    const std::vector<T>& GetCounts() const { return m_contents; }
    T GetEntries() const { return m_entries; }
    // Restores the count of a histogram read back from a file or rescaled.
    void SetEntries(T entries) { m_entries = entries; }

    // Keeps per-bin squared weights from now on, each starting as the bin's |content| (a bin filled by unit weights).
    void StoreSquaredWeights()
    {
        if (!m_squaredWeights.empty()) return;
        m_squaredWeights.reserve(m_contents.size());
        for (const T& content : m_contents)
            m_squaredWeights.push_back(Abs(content));
    }
    // Empty unless squared weights are stored.
    const std::vector<T>& GetSquaredWeights() const { return m_squaredWeights; }

    // this = c1 h1 + c2 h2 bin by bin, the statistics and entries following; h1 and h2 may be this histogram, so
    // Add(h, h, f, 0) scales h by f.
    void Add(const Histogram1D& h1, const Histogram1D& h2, T c1, T c2)
    {
        for (const Histogram1D* h : {&h1, &h2})
            if (h->GetNbins() != GetNbins() || h->m_contents.size() != m_contents.size())
                throw std::invalid_argument("Histogram1D::Add: " + std::to_string(h->GetNbins()) + " bins added to " +
                                            std::to_string(GetNbins()));
        // Both read before anything here changes.
        Stats s1{};
        Stats s2{};
        h1.GetStats(s1);
        h2.GetStats(s2);
        const T entries = Abs(c1 * h1.m_entries + c2 * h2.m_entries);
        const T c1Squared = c1 * c1;
        const T c2Squared = c2 * c2;
        for (std::size_t bin = 0; bin < m_contents.size(); ++bin) {
            const T content = c1 * h1.m_contents[bin] + c2 * h2.m_contents[bin];
            if (!m_squaredWeights.empty())
                m_squaredWeights[bin] = c1Squared * h1.SquaredError(bin) + c2Squared * h2.SquaredError(bin);
            m_contents[bin] = content;
        }
        const T a1 = Abs(c1);
        const T a2 = Abs(c2);
        m_stats = {a1 * s1[0] + a2 * s2[0], c1Squared * s1[1] + c2Squared * s2[1], a1 * s1[2] + a2 * s2[2],
                   a1 * s1[3] + a2 * s2[3]};
        m_entries = entries;
    }

    // The stored sums, or, once a bin was set since they were stored, the sums over the statistics range with x at
    // each bin's centre and |content| as its weight.
    void GetStats(Stats& sums) const
    {
        if (!(m_stats[0] == T(0) && m_entries > T(0) && !m_contents.empty())) {
            sums = m_stats;
            return;
        }
        sums = Stats{};
        for (std::uint64_t bin = m_firstBin; bin <= m_lastBin; ++bin) {
            const T x = GetBinCenter(bin);
            const T w = Abs(m_contents[bin]);
            sums[0] += w;
            sums[1] += SquaredError(bin);
            sums[2] += w * x;
            sums[3] += w * x * x;
        }
    }

    friend bool operator==(const Histogram1D& a, const Histogram1D& b)
    {
        return a.m_axis == b.m_axis && a.m_contents == b.m_contents;
    }

private:
    static T Abs(const T& value) { return value < T(0) ? -value : value; }
    // The square of the bin's error: its stored squared weight, or |content| when none is stored.
    T SquaredError(std::uint64_t bin) const
    {
        return m_squaredWeights.empty() ? Abs(m_contents[bin]) : m_squaredWeights[bin];
    }

    Axis<T> m_axis;
    std::uint64_t m_firstBin = 1;
    std::uint64_t m_lastBin = 1;
    T m_entries = T(0);
    Stats m_stats{};
    std::vector<T> m_squaredWeights;
    std::vector<T> m_contents;
};

} // namespace Vantel::Math
