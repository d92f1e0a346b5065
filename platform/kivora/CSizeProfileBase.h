#pragma once
// A distribution of one size of entities or of their luggage: either a normal distribution (mean and sigma) or a
// histogram of percentages per size bin, within the limits its kind sets.

#include "platform/kivora/CDataProfile.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <cstdint>

// The limits of a kind of size profile: the range of the mean and of the histogram, the range of sigma, and the
// histogram's bins.
struct s_SizeProfileTraits
{
    Vantel::Utility::FixedPoint3 m_minimum;
    Vantel::Utility::FixedPoint3 m_maximum;
    Vantel::Utility::FixedPoint3 m_minimumSigma;
    Vantel::Utility::FixedPoint3 m_maximumSigma;
    Vantel::Utility::FixedPoint3 m_binWidth;
    std::uint32_t m_binCount;
};

class CSizeProfileBase : public CDataProfile
{
    DECLARE_SMART_CLASS(CSizeProfileBase)

public:
    using Histogram = Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint3>;

    // What a profile lets its editor offer: both methods; the normal distribution only; or the normal
    // distribution as sizes the user sees but does not change. A file may hold any other number, which permits
    // nothing.
    enum PermittedDistributionMethods : std::int32_t
    {
        e_permitAllMethods = 0,
        e_permitNormalDistribution = 1,
        e_permitFixedNormalDistribution = 2,
    };
    enum ActiveDistributionMethod : std::int32_t
    {
        e_normalDistribution = 0,
        e_histogram = 1,
    };

    PermittedDistributionMethods GetPermittedDistributionMethods() const;
    // A profile may hold an active method it no longer permits; its editor refuses to show it.
    void SetPermittedDistributionMethods(PermittedDistributionMethods methods);
    bool IsDistributionMethodPermitted(ActiveDistributionMethod method) const;
    static bool IsDistributionMethodPermitted(std::int32_t permittedMethods, ActiveDistributionMethod method);
    ActiveDistributionMethod GetActiveDistributionMethod() const;
    void SetActiveDistributionMethod(ActiveDistributionMethod method);

    Vantel::Utility::FixedPoint3 GetGaussianMean() const { return m_gaussianMean; }
    void SetGaussianMean(Vantel::Utility::FixedPoint3 mean) { m_gaussianMean = mean; }
    Vantel::Utility::FixedPoint3 GetGaussianSigma() const { return m_gaussianSigma; }
    void SetGaussianSigma(Vantel::Utility::FixedPoint3 sigma) { m_gaussianSigma = sigma; }
    // Percentages per bin over the traits' range.
    const Histogram& GetHistogram() const { return m_histogram; }
    void SetHistogram(const Histogram& histogram) { m_histogram = histogram; }

    virtual const s_SizeProfileTraits& GetTraits() const = 0;
    // What the editor calls the kind ("Entity" for "Entity Size Profile"), the measured size and its unit.
    virtual CString GetSizeProfileName() const = 0;
    virtual CString GetQuantityLabel() const = 0;
    virtual CString GetQuantityUnit() const = 0;

protected:
    // A normal distribution in the middle of the traits' range, and an empty histogram over it.
    explicit CSizeProfileBase(const s_SizeProfileTraits& traits);

    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_permittedMethods = e_permitAllMethods;
    std::int32_t m_activeMethod = e_normalDistribution;
    Vantel::Utility::FixedPoint3 m_gaussianMean;
    Vantel::Utility::FixedPoint3 m_gaussianSigma;
    Histogram m_histogram;
};
