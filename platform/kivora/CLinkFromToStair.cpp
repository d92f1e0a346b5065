/*
 * Gives each kind of stair link its copy, its stair-end fields and, where it leads to a stair, a
 * target worked out on each call from the stored stair and the direction.
 */
#include "platform/kivora/CLinkFromToStair.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/pellix/ObjectFieldList.h"

std::unique_ptr<CVantelUlvoLink> CLinkFromStair::Clone() const
{
    // The copy constructor is protected, so make_unique could not reach it.
    return std::unique_ptr<CVantelUlvoLink>(new CLinkFromStair(*this));
}

void CLinkFromStair::AddEnds(ObjectFieldList& parts)
{
    parts.AddPart("FromStairTop", &m_fromTop);
}

std::unique_ptr<CVantelUlvoLink> CLinkToStair::Clone() const
{
    return std::unique_ptr<CVantelUlvoLink>(new CLinkToStair(*this));
}

CModelObject* CLinkToStair::Link() const
{
    // Calling the base by name keeps this override from calling itself.
    return CNewStairObject::EndFor(CVantelUlvoLink::Link(), m_forDown);
}

void CLinkToStair::AddEnds(ObjectFieldList& parts)
{
    parts.AddPart("ForStairsDown", &m_forDown);
}

std::unique_ptr<CVantelUlvoLink> CLinkFromToStair::Clone() const
{
    return std::unique_ptr<CVantelUlvoLink>(new CLinkFromToStair(*this));
}

CModelObject* CLinkFromToStair::Link() const
{
    return CNewStairObject::EndFor(CVantelUlvoLink::Link(), m_forDown);
}

void CLinkFromToStair::AddEnds(ObjectFieldList& parts)
{
    parts.AddPart("FromStairTop", &m_fromTop);
    parts.AddPart("ForStairsDown", &m_forDown);
}
