#include "platform/kivora/Delay_Point.h"

#include "platform/kivora/ObjectPicture.h"

IMPLEMENT_SMART_DYNCREATE(Delay_Point, CDestinationNode, "Delay Point", "Delay Points", "DelayPoint")

Delay_Point::Delay_Point() = default;

Delay_Point::~Delay_Point() = default;

int Delay_Point::GetLogicalId() const
{
    return e_pictureDelayPoint;
}

void Delay_Point::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classDelay_Point, {{"Capacity", &m_capacity},
                                  {"Decision", &m_decision},
                                  {"Dispersion", &m_dispersion},
                                  {"MaxTime", &m_maxTime},
                                  {"BoltzmannRatio", &m_boltzmannRatio},
                                  {"DispersionFactor", &m_dispersionFactor},
                                  {"FixedLinks", &m_fixedLinks}});
}
