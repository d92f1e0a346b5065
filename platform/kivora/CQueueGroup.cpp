/*
 * Member queues are set as a whole, without nulls or repeats, and the group's settings and members
 * are added to the base's fields under their own names.
 */
#include "platform/kivora/CQueueGroup.h"

IMPLEMENT_SMART_DYNCREATE(CQueueGroup, CAbstractNode, "Queue Group", "Queue Groups", "QueueGroup")

void CQueueGroup::SetGroupMembers(const std::vector<CModelQueue*>& members)
{
    m_members.RemoveAll();
    // A list of A, null, B, A leaves A and B as members.
    for (CModelQueue* queue : members)
        if (queue != nullptr && !m_members.Contains(queue)) m_members.Add(queue);
}

void CQueueGroup::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classCQueueGroup, {{"UseQueueManagement", &m_useQueueManagement},
                                  {"UseClosingScheme", &m_useClosingScheme},
                                  {"Redirect", &m_redirect},
                                  {"Threshold", &m_threshold},
                                  {"Members", &m_members}});
}
