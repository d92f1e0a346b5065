/*
 * Runs a window modally by draining messages, showing the window at the first lull, sending one
 * idle message, then asking the driver to act. Nested loops form a chain through m_outer, with
 * g_innermost at its head.
 */
#include "platform/mfc/ModalLoop.h"

#include "platform/mfc/CWnd.h"
#include "platform/mfc/ModalDriver.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinWindow.h"

namespace {

ModalLoop* g_innermost = nullptr;

} // namespace

ModalLoop::ModalLoop(CWnd& window, UINT templateId)
    : m_window(window), m_templateId(templateId), m_running(true), m_result(-1)
{
}

int ModalLoop::Run()
{
    m_outer = g_innermost;
    g_innermost = this;
    struct Leave
    {
        ModalLoop& loop;
        // Restores the outer loop even when an exception, such as a driver giving up, leaves Run.
        ~Leave() { g_innermost = loop.m_outer; }
    } leave{*this};
    bool shown = false;
    bool kicked = false;
    // If the window is destroyed without End being called, Run returns the initial -1.
    while (m_running && ::IsWindow(m_window.GetSafeHwnd())) {
        if (Headless::PumpMessage()) {
            kicked = false;
            continue;
        }
        if (!shown) {
            m_window.ShowWindow(SW_SHOWNORMAL);
            m_window.UpdateWindow();
            shown = true;
            continue;
        }
        if (!kicked) {
            // Set before sending, so an idle spell gets one kick; a delivered message or a
            // driver's turn allows another.
            kicked = true;
            KickIdle();
            continue;
        }
        Mfc::ModalDriver* driver = Mfc::ModalDriver::Installed();
        if (driver == nullptr || !driver->Idle(m_window, m_templateId)) End(IDCANCEL);
        kicked = false;
    }
    m_running = false;
    return m_result;
}

void ModalLoop::End(int result)
{
    m_result = result;
    m_running = false;
}

bool ModalLoop::IsRunning() const
{
    return m_running;
}

void ModalLoop::KickInnermostIdle()
{
    if (g_innermost != nullptr && g_innermost->m_running) g_innermost->KickIdle();
}

void ModalLoop::KickIdle()
{
    if (::IsWindow(m_window.GetSafeHwnd()) && !(m_window.GetStyle() & DS_NOIDLEMSG))
        m_window.SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, 0);
}
