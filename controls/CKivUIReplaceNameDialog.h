#pragma once
// Asks for a text to replace in object names, its replacement and where to replace it. The caller applies it.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class CKivUIReplaceNameDialog : public CDialog
{
public:
    explicit CKivUIReplaceNameDialog(CWnd* pParent = nullptr);

    CString m_replaceText;
    CString m_replacementText;
    int m_scope = 0; // 0 selected objects, 1 selected search results, 2 all objects

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
