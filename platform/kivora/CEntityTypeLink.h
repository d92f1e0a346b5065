#pragma once
// A row of the routing editor's list of links by entity type: the entity type, the link's target's name and the
// target.

#include "platform/pellix/CGenericObject.h"

class CModelObject;

class CEntityTypeLink : public CGenericObject
{
    DECLARE_SMART_CLASS(CEntityTypeLink)

public:
    CEntityTypeLink() = default;

    const CString& GetEntityTypeString() const { return m_entityType; }
    void SetEntityTypeString(const CString& text) { m_entityType = text; }
    const CString& GetLinkString() const { return m_link; }
    void SetLinkString(const CString& text) { m_link = text; }
    CModelObject* GetLinkTarget() const { return m_target; }
    void SetLinkTarget(CModelObject* target) { m_target = target; }

    // The report's columns: the link type (shown nowhere), the entity type and the link's target.
    CString GetReportColumnText(int column) const override;

private:
    CString m_entityType;
    CString m_link;
    CModelObject* m_target = nullptr;
};
