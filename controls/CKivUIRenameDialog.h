#pragma once
// Asks for one name. It only collects the text: its callers check the name, and may open it again on a refused one.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"
#include "platform/mfc/CString.h"

class CKivUIRenameDialog : public CDialog
{
public:
    explicit CKivUIRenameDialog(CWnd* pParent = nullptr);

    // A length of 0 or more limits the typed name below the exchange's own 255 characters; -1 leaves that limit.
    void SetMaxNameLength(int length);

    CString m_name;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CEdit m_nameEdit;
    int m_maxNameLength = -1;
};
