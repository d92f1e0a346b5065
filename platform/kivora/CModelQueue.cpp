/*
 * Registers the queue class and lists its settings by name and address after the destination
 * node's fields, so whatever works through the list reaches the members without the setters.
 */
#include "platform/kivora/CModelQueue.h"

IMPLEMENT_SMART_DYNCREATE(CModelQueue, CDestinationNode, "Queue", "Queues", "Queue")

void CModelQueue::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classCModelQueue, {{"GrowthDirection", &m_growthDirection},
                                  {"Rigidity", &m_rigidity},
                                  {"Alignment", &m_alignment},
                                  {"Proximity", &m_proximity},
                                  {"Visible", &m_visible},
                                  {"Priority", &m_priority},
                                  {"Capacity", &m_capacity}});
}
