/*
 * Wraps a hosted panel in an MFC window: the constructor registers the window class, Create makes
 * the panel with its window, and the dialog exchange does so in a placeholder's place.
 */
#include "controls/CFlowLayoutPanel.h"

#include "controls/CreateHostedControl.h"
#include "controls/PlaceholderExchange.h"
#include "controls/RegisterHostWindowClass.h"
#include "platform/hosted/HostedClassIds.h"
#include "platform/quendra/ApplicationRegistration.h"

IMPLEMENT_DYNAMIC(CFlowLayoutPanel, CQuendraWinFormsCtrlHost)

BEGIN_MESSAGE_MAP(CFlowLayoutPanel, CQuendraWinFormsCtrlHost)
END_MESSAGE_MAP()

namespace {

// The announcement at load and the registration below must use the same name.
constexpr const char* ClassName = "CFlowLayoutPanel";

// Dialog templates can name the class as soon as the library is loaded.
[[maybe_unused]] const BOOL g_announced = Vantel::Application::AttachAfxRegistration("KivoraUI", ClassName);

} // namespace

CFlowLayoutPanel::CFlowLayoutPanel()
{
    RegisterWindowClass();
}

CFlowLayoutPanel::~CFlowLayoutPanel()
{
    // Destroyed here because m_panel is released and the object stops being a CFlowLayoutPanel
    // once this destructor ends.
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CFlowLayoutPanel::Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    return CreateHostedWindow(*this, m_panel, CLSID_FlowLayoutPanel, pParentWnd, rect, nID, dwStyle) ? TRUE : FALSE;
}

BOOL CFlowLayoutPanel::RegisterWindowClass()
{
    RegisterHostWindowClass(ClassName);
    // A failed registration leaves by exception, so reaching this line means success.
    return TRUE;
}

_com_ptr_t<IFlowLayoutPanel> CFlowLayoutPanel::GetInterface() const
{
    return m_panel;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CFlowLayoutPanel& rControl)
{
    PlaceholderExchange::Exchange(pDX, nIDC, rControl);
}
