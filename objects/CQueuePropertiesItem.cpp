/*
 * Copies a queue's name, priority and capacity into a list row once, at construction, and offers
 * the row's own copies as cells, so edits there leave the queue alone.
 */
#include "objects/CQueuePropertiesItem.h"

#include "platform/kivora/CModelQueue.h"
#include "platform/pellix/CGoParameter.h"

namespace {

constexpr int QueueColumn = 1;

} // namespace

// The queue must not be null: it is read before the body runs.
CQueuePropertiesItem::CQueuePropertiesItem(CModelQueue* queue)
    : CGenericObject(queue->GetDescription()), m_queue(queue), m_priority(queue->GetPriority()),
      m_maxDesiredLength(queue->GetCapacity())
{
}

void CQueuePropertiesItem::GetParameters(std::vector<CGoParameter>& parameters)
{
    // The two text entries take positions 0 and 1, which puts Priority at 2.
    parameters.emplace_back("Queue", "", true, true);
    parameters.emplace_back("Queue", "", true, true);
    parameters.emplace_back(this, &m_priority, "Priority", 0, 100000, 1, false, true);
    parameters.emplace_back(this, &m_maxDesiredLength, "Max desired length", 0, 100000, 100000, false, true);
    parameters.emplace_back(this, &m_closeAt, "Close at", 0, 100000, 100000, true, true);
}

CString CQueuePropertiesItem::GetReportColumnText(int column) const
{
    return column == QueueColumn ? GetDescription() : CGenericObject::GetReportColumnText(column);
}
