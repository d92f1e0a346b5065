#pragma once
// What the routing editor's two link lists (by entity type, by final destination) show in a row: the item the link is
// for, the link's target's name and the target. Not a model class: the rows' own classes are registered.

#include "platform/pellix/CGenericObject.h"

class CModelObject;

class CLinkListRow : public CGenericObject
{
public:
    const CString& GetLinkString() const { return m_link; }
    void SetLinkString(const CString& text) { m_link = text; }
    CModelObject* GetLinkTarget() const { return m_target; }
    void SetLinkTarget(CModelObject* target) { m_target = target; }

    // The report's columns: the link type (shown nowhere), the item and the link's target.
    CString GetReportColumnText(int column) const override;

protected:
    CLinkListRow() = default;

    CString m_item;

private:
    CString m_link;
    CModelObject* m_target = nullptr;
};
