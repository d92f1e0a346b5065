#pragma once
// Queues managed together: entities choose among the member queues (by the shortest queue), which may be opened
// and closed as they fill.

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>
#include <vector>

class CQueueGroup : public CAbstractNode
{
    DECLARE_SMART_DYNCREATE(CQueueGroup)

public:
    int GetLogicalId() const override { return e_pictureQueueGroup; }

    std::vector<CModelQueue*> GetGroupMembers() const { return m_members.GetObjects(); }
    void SetGroupMembers(const std::vector<CModelQueue*>& members);
    bool RemoveGroupMember(const CModelQueue* queue) { return m_members.Remove(queue); }
    bool IsQueueInGroup(const CModelQueue* queue) const { return m_members.Contains(queue); }

    // Read and written directly by the queue-group editor.
    bool m_useQueueManagement = false;
    bool m_useClosingScheme = false;
    bool m_redirect = false;
    std::uint32_t m_threshold = 0;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReferenceList<CModelQueue> m_members{"Queue"};
};
