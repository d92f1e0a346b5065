#pragma once
// One row of the queue-group editor's management list: a member queue with the priority and maximum desired length
// the user gives it, and the length at which the closing scheme closes it. The queue is not owned; the row keeps
// the edited values until the editor writes them to the queue on OK.

#include "platform/pellix/CGenericObject.h"

#include <cstdint>

class CModelQueue;

class CQueuePropertiesItem : public CGenericObject
{
public:
    // Named after the queue, with its priority and capacity.
    explicit CQueuePropertiesItem(CModelQueue* queue);

    // "Queue" twice (texts), "Priority", "Max desired length", "Close at", in the columns of those numbers.
    void GetParameters(std::vector<CGoParameter>& parameters) override;
    // The queue's name in the "Queue" column as well.
    CString GetReportColumnText(int column) const override;

    CModelQueue* m_queue;
    std::int32_t m_priority;
    std::int32_t m_maxDesiredLength;
    std::int32_t m_closeAt = 0;
};
