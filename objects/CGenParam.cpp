/*
 * Offers a row's description and weight as list parameters; the weight goes by address, so the row
 * must outlive them.
 */
#include "objects/CGenParam.h"

#include "platform/pellix/CGoParameter.h"

CGenParam::CGenParam(const CString& name, double weight, const VECTOR3& point)
    : CGenericObject(name), m_weight(weight), m_point(point)
{
}

void CGenParam::GetParameters(std::vector<CGoParameter>& parameters)
{
    parameters.emplace_back("Name", GetDescription(), true, true);
    parameters.emplace_back(this, &m_weight, "Weight", 0, 100, 0, false, true);
}
