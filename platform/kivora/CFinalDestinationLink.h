#pragma once
// A row of the routing editor's list of links by final destination: the final destination, the link's target's name and
// the target.

#include "platform/pellix/CGenericObject.h"

class CModelObject;

class CFinalDestinationLink : public CGenericObject
{
    DECLARE_SMART_CLASS(CFinalDestinationLink)

public:
    CFinalDestinationLink() = default;

    const CString& GetFinalDestinationString() const { return m_finalDestination; }
    void SetFinalDestinationString(const CString& text) { m_finalDestination = text; }
    const CString& GetLinkString() const { return m_link; }
    void SetLinkString(const CString& text) { m_link = text; }
    CModelObject* GetLinkTarget() const { return m_target; }
    void SetLinkTarget(CModelObject* target) { m_target = target; }

    // The report's columns: the link type (shown nowhere), the final destination and the link's target.
    CString GetReportColumnText(int column) const override;

private:
    CString m_finalDestination;
    CString m_link;
    CModelObject* m_target = nullptr;
};
