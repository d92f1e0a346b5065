#pragma once
// The modal dialog in which the demand-line grids edit one line's final destinations: the routing editor, embedded
// over the template's placeholder in its final-destination dialog usage, on a copy the caller loads and reads back.

#include "routing/Route_Type_Dialog.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/CString.h"

class CEntityTypeProvider;

class CFinalDestinationDialog : public CDialog
{
public:
    CFinalDestinationDialog(CWnd* pParent, const CString& caption, CEntityTypeProvider* provider,
                            bool* entityTypeSource);

    Route_Type_Dialog& GetLinkControl() { return m_linkControl; }

    // The dialog's controls and then the editor's, always both; nonzero only when both exchanges succeed.
    virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The editor first ends an open value edit and reads its controls. Enter in one of the editor's fields ends
    // nothing.
    void OnOK() override;

private:
    CStatic m_placeholder;
    Route_Type_Dialog m_linkControl;
    CString m_caption;

    DECLARE_DYNAMIC(CFinalDestinationDialog)
};
