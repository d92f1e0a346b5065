#pragma once
// The application's main window as the framework knows it: the frame of the views the user works in. Only the view
// of the active child window is reached through it.

#include "platform/mfc/CWnd.h"

class CQuendraMainFrame : public CWnd
{
public:
    // The active child window's active view; null when no child window is open.
    CWnd* GetActiveView() const { return m_activeView; }
    void SetActiveView(CWnd* view) { m_activeView = view; }

private:
    CWnd* m_activeView = nullptr;
};
