/*
 * Adds the guide's direction, obstacle and filter settings to the base's fields; the filter is
 * listed even while the guide carries none.
 */
#include "platform/kivora/CRouteGuide.h"

IMPLEMENT_SMART_DYNCREATE(CRouteGuide, CModelObject, "Route Guide", "Route Guides", "RouteGuide")

void CRouteGuide::AddFields(ObjectFieldList& fields)
{
    CModelObject::AddFields(fields);
    fields.Add(classCRouteGuide, {{"EitherDirection", &m_eitherDirection},
                                  {"Obstacle", &m_obstacle},
                                  {"HasFilter", &m_hasFilter},
                                  {"Filter", &m_filter}});
}
