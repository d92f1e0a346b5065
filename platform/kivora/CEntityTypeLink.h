#pragma once
// A row of the routing editor's list of links by entity type: the entity type, the link's target's name and the
// target.

#include "platform/kivora/CLinkListRow.h"

class CEntityTypeLink : public CLinkListRow
{
    DECLARE_SMART_CLASS(CEntityTypeLink)

public:
    CEntityTypeLink() = default;

    const CString& GetEntityTypeString() const { return m_item; }
    void SetEntityTypeString(const CString& text) { m_item = text; }
};
