#include "platform/kivora/CDestinationNode.h"

IMPLEMENT_SMART_CLASS(CDestinationNode, CAbstractNode, "Destination Node", "Destination Nodes", "DestinationNode")

void CDestinationNode::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classCDestinationNode, {{"FlowRateLimited", &m_flowRateLimited},
                                       {"MaxFlowPerMinute", &m_maxFlowPerMinute},
                                       {"UseFocalPointNavigation", &m_useFocalPointNavigation}});
}
