#pragma once
// The application framework's property page, the base of every object editor's page.

#include "platform/mfc/CPropertyPage.h"

class CQuendraPropertyPage : public CPropertyPage
{
public:
    explicit CQuendraPropertyPage(UINT nIDTemplate);
    // For dynamic creation.
    CQuendraPropertyPage();

protected:
    // While the sheet is idle the page's command-update handlers (ON_UPDATE_COMMAND_UI) set its controls' state.
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    DECLARE_DYNAMIC(CQuendraPropertyPage)
    DECLARE_MESSAGE_MAP()
};
