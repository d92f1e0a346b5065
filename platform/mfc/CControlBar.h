#pragma once
// A bar of controls inside a window: the messages its controls send up (commands, notifications and the owner-drawn
// item messages) are offered to the bar's own message map first and go on to its owner when the bar does not take
// them, and keystrokes in the bar work its controls as in a dialog.

#include "platform/mfc/CWnd.h"

class CControlBar : public CWnd
{
public:
    CControlBar();

    // Keys for the bar or its controls are the bar's dialog keys (Tab, the arrows among buttons, the characters
    // they type); nothing else is translated.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_DYNAMIC(CControlBar)
};
