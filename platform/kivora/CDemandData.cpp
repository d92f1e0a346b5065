#include "platform/kivora/CDemandData.h"

CDemandData::CDemandData(unsigned initialPopulation) : m_initialPopulation(initialPopulation) {}

unsigned CDemandData::GetInitialPopulation() const
{
    return m_initialPopulation;
}

void CDemandData::SetInitialPopulation(unsigned population)
{
    m_initialPopulation = population;
}
