#pragma once
// The links page of every sheet that edits a node of the network: a thin host of the routing editor, embedded over
// the page's placeholder. The sheet drives the editor itself (document, transfer, changed flags, links and graph).

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CStatic.h"
#include "routing/Route_Type_Dialog.h"

class CLinkingPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    // Captioned "Final Destinations" in the final-destination usages, else "Links".
    CLinkingPropertyPage(Route_Type_Dialog::UsageMode usage, CEntityTypeProvider* provider, bool* entityTypeSource);
    // A page of its own template, captioned by it, with the editor over the placeholder control.
    CLinkingPropertyPage(UINT templateId, int placeholderId, Route_Type_Dialog::UsageMode usage,
                         CEntityTypeProvider* provider, bool* entityTypeSource);
    ~CLinkingPropertyPage() override;

    Route_Type_Dialog& GetLinkControl() { return m_linkControl; }
    // The tab's caption, writable.
    LPTSTR GetCaption();
    // Enabling the whole page enables every control: the editor's display rules then take back what its state does
    // not offer.
    void OnPropertyPageEnable() override;

protected:
    // The editor's own exchange runs with the page's, in the same direction, once the editor has its window: so
    // leaving the page, coming back to it and the sheet's OK all reach the editor, and a value the editor refuses
    // keeps the page open.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The editor ends an open value edit on its graph and reads its controls before the sheet reads it.
    void OnOK() override;

private:
    int m_placeholderId;
    CStatic m_placeholder;
    Route_Type_Dialog m_linkControl;

    DECLARE_DYNAMIC(CLinkingPropertyPage)
    DECLARE_MESSAGE_MAP()
};
