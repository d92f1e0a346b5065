#pragma once
// The loop a modal window runs until it is ended: it delivers posted messages and due timers, shows the window the
// first time it falls idle, sends WM_KICKIDLE once each time it falls idle, and then hands the window to the
// installed ModalDriver (Mfc::ModalDriver).

#include "platform/mfc/MessageMap.h"

class CWnd;

// WM_KICKIDLE's wParam from a dialog's modal loop.
constexpr WPARAM MSGF_DIALOGBOX = 0;

class ModalLoop
{
public:
    // templateId is what the driver knows the window by; 0 for a window without a template.
    ModalLoop(CWnd& window, UINT templateId);

    // Until End, or until the window is gone (answering the result set so far, -1 unless End was called).
    int Run();
    void End(int result);
    bool IsRunning() const;

    // The idle turn the innermost running loop takes before the user's next action (WM_KICKIDLE to its window),
    // for a driver that plays several actions in one turn; nothing while no loop runs.
    static void KickInnermostIdle();

private:
    void KickIdle();

    CWnd& m_window;
    UINT m_templateId;
    bool m_running;
    int m_result;
    ModalLoop* m_outer = nullptr;
};
