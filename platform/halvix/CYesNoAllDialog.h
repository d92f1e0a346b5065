#pragma once
// The question the user answers for one item of many: Yes, Yes to All, No or No to All (or only Yes and No). The
// controls library brings its template with it; the caption and the message are the caller's.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class CYesNoAllDialog : public CDialog
{
public:
    enum DialogMode
    {
        e_yesNoAll = 0,
        e_yesNo = 1,
    };

    // What DoModal answers.
    enum Answer
    {
        e_yes = 0,
        e_yesToAll = 1,
        e_no = 2,
        e_noToAll = 3,
    };

    static constexpr UINT IDD = 4121;
    static constexpr int IDC_MESSAGE = 4122;
    // Yes is IDOK and No is IDCANCEL, so Enter answers Yes and Escape or the close box No.
    static constexpr int IDC_YES_TO_ALL = 4;
    static constexpr int IDC_NO_TO_ALL = 3;

    CYesNoAllDialog(const CString& caption, const CString& text, CWnd* pParentWnd = nullptr,
                    DialogMode mode = e_yesNoAll);

    // One of Answer; e_no when the dialog could not be shown.
    INT_PTR DoModal() override;
    int GetAnswer() const;
    const CString& GetMessageText() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnYesToAll();
    afx_msg void OnNoToAll();

private:
    void Answer(int answer);

    CString m_caption;
    CString m_text;
    DialogMode m_mode;
    int m_answer = e_no;

    DECLARE_DYNAMIC(CYesNoAllDialog)
    DECLARE_MESSAGE_MAP()
};
