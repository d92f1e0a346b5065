/*
 * Joins a hosted grid's window to its event signals: Create makes the window first and then
 * registers the sink, and the destructor takes them down in the opposite order.
 */
#include "controls/CDataGridCtrl.h"

#include "controls/CreateHostedControl.h"
#include "controls/PlaceholderExchange.h"
#include "controls/RegisterHostWindowClass.h"
#include "platform/hosted/HostedClassIds.h"
#include "platform/quendra/ApplicationRegistration.h"

IMPLEMENT_DYNAMIC(CDataGridCtrl, CQuendraWinFormsCtrlHost)

BEGIN_MESSAGE_MAP(CDataGridCtrl, CQuendraWinFormsCtrlHost)
END_MESSAGE_MAP()

namespace {

constexpr const char* ClassName = "CDataGridCtrl";

// Dialog templates can name the class as soon as the library is loaded.
[[maybe_unused]] const BOOL g_announced = Vantel::Application::AttachAfxRegistration("KivoraUI", ClassName);

} // namespace

// The getter is only stored here and not called, as m_grid is constructed after the base classes.
CDataGridCtrl::CDataGridCtrl() : CDataGridEventHandlerManager([this] { return GetInterface(); })
{
    RegisterWindowClass();
}

CDataGridCtrl::~CDataGridCtrl()
{
    // This cannot be left to the base class's destructor: that one runs after m_grid is destroyed,
    // and the getter reads m_grid.
    UnregisterFromEvents();
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDataGridCtrl::Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    if (!CreateHostedWindow(*this, m_grid, CLSID_DataGridCtrl, pParentWnd, rect, nID, dwStyle)) return FALSE;
    // Registration asks the getter for the grid, so it has to follow the creation that provides
    // it.
    RegisterForEvents();
    return TRUE;
}

BOOL CDataGridCtrl::RegisterWindowClass()
{
    RegisterHostWindowClass(ClassName);
    return TRUE;
}

_com_ptr_t<IDataGridCtrl> CDataGridCtrl::GetInterface() const
{
    return m_grid;
}

_com_ptr_t<IDataGridCtrl> CDataGridCtrl::CreateWinForm()
{
    return CreateHostedControl<IDataGridCtrl>(CLSID_DataGridCtrl);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CDataGridCtrl& rControl)
{
    PlaceholderExchange::Exchange(pDX, nIDC, rControl);
}
