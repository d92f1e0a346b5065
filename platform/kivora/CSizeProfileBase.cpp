/*
 * Keeps a normal distribution and a histogram side by side, with one number for the active method
 * and another for the permitted ones. Both descriptions start from the limits of the concrete
 * kind, and switching the method leaves the values of the other untouched.
 */
#include "platform/kivora/CSizeProfileBase.h"

IMPLEMENT_SMART_CLASS(CSizeProfileBase, CDataProfile, "Size Profile", "Size Profiles", "SizeProfileBase")

using Vantel::Utility::FixedPoint3;

// The limits come in as an argument because a virtual call to GetTraits cannot reach the derived
// class while its base is being built. Limits of 0.2 and 0.8 give a mean of 0.5.
CSizeProfileBase::CSizeProfileBase(const s_SizeProfileTraits& traits)
    : m_gaussianMean((traits.m_minimum + traits.m_maximum) / FixedPoint3(2)),
      m_gaussianSigma((traits.m_minimumSigma + traits.m_maximumSigma) / FixedPoint3(2)),
      m_histogram(traits.m_binCount, traits.m_minimum, traits.m_maximum)
{
}

CSizeProfileBase::PermittedDistributionMethods CSizeProfileBase::GetPermittedDistributionMethods() const
{
    return static_cast<PermittedDistributionMethods>(m_permittedMethods);
}

void CSizeProfileBase::SetPermittedDistributionMethods(PermittedDistributionMethods methods)
{
    m_permittedMethods = methods;
}

bool CSizeProfileBase::IsDistributionMethodPermitted(ActiveDistributionMethod method) const
{
    return IsDistributionMethodPermitted(m_permittedMethods, method);
}

// Takes the plain number, so a value outside the enum, such as 7, reaches the default branch and
// permits neither method.
bool CSizeProfileBase::IsDistributionMethodPermitted(std::int32_t permittedMethods, ActiveDistributionMethod method)
{
    switch (permittedMethods) {
    case e_permitAllMethods:
        return method == e_normalDistribution || method == e_histogram;
    case e_permitNormalDistribution:
    case e_permitFixedNormalDistribution:
        return method == e_normalDistribution;
    default:
        return false;
    }
}

CSizeProfileBase::ActiveDistributionMethod CSizeProfileBase::GetActiveDistributionMethod() const
{
    return static_cast<ActiveDistributionMethod>(m_activeMethod);
}

void CSizeProfileBase::SetActiveDistributionMethod(ActiveDistributionMethod method)
{
    m_activeMethod = method;
}

void CSizeProfileBase::AddFields(ObjectFieldList& fields)
{
    CDataProfile::AddFields(fields);
    fields.Add(classCSizeProfileBase, {{"PermittedDistributionMethods", &m_permittedMethods},
                                       {"ActiveDistributionMethod", &m_activeMethod},
                                       {"GaussianMean", &m_gaussianMean},
                                       {"GaussianSigma", &m_gaussianSigma},
                                       {"Histogram", &m_histogram}});
}
