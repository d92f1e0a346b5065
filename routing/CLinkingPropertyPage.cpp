/*
 * Carries the routing editor through the life of a property page: the page places it over a
 * placeholder once its own window is up, hands it the document, and passes on each exchange,
 * enabling and OK. The order matters, since the editor has no window during the page's first
 * exchange and has to be read before the page's own OK goes on.
 */
#include "routing/CLinkingPropertyPage.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/RoutingEditor.h"

IMPLEMENT_DYNAMIC(CLinkingPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CLinkingPropertyPage, CKivUIDataClonesPropertyPage)
END_MESSAGE_MAP()

CLinkingPropertyPage::CLinkingPropertyPage(Route_Type_Dialog::UsageMode usage, CEntityTypeProvider* provider,
                                           bool* entityTypeSource)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_LINKING_PAGE),
      m_placeholderId(Resources::Control::IDC_ROUTE_PLACEHOLDER), m_linkControl(usage, provider, entityTypeSource)
{
    // The title is a bare pointer into m_strCaption, so the string must not change later without
    // the pointer being set again.
    m_strCaption = usage == Route_Type_Dialog::e_nodeLinks ? "Links" : "Final Destinations";
    m_psp.pszTitle = m_strCaption.GetString();
    m_psp.dwFlags |= PSP_USETITLE;
}

CLinkingPropertyPage::CLinkingPropertyPage(UINT templateId, int placeholderId, Route_Type_Dialog::UsageMode usage,
                                           CEntityTypeProvider* provider, bool* entityTypeSource)
    : CKivUIDataClonesPropertyPage(templateId), m_placeholderId(placeholderId),
      m_linkControl(usage, provider, entityTypeSource)
{
}

CLinkingPropertyPage::~CLinkingPropertyPage() = default;

LPTSTR CLinkingPropertyPage::GetCaption()
{
    // GetBuffer may move the text to a new block, so the title pointer is set anew.
    LPTSTR caption = m_strCaption.GetBuffer();
    m_psp.pszTitle = caption;
    return caption;
}

void CLinkingPropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    m_linkControl.DoEnableDisable();
}

void CLinkingPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    // First, so a refusal leaves the focus on the editor's control that holds the bad value.
    if (m_linkControl.GetSafeHwnd() != nullptr && !m_linkControl.UpdateData(pDX->m_bSaveAndValidate)) pDX->Fail();
    // Not reached after a refusal, because Fail throws.
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_placeholderId, m_placeholder);
}

BOOL CLinkingPropertyPage::OnInitDialog()
{
    // Runs the first exchange, which attaches m_placeholder; EmbedOver needs it attached.
    const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
    m_linkControl.EmbedOver(this, m_placeholder);
    m_linkControl.SetDocument(GetDocument());
    // A protected node's routing is shown, not edited.
    if (IsEditObjectImmutable()) HandleEnablePageContent(true);
    return result;
}

void CLinkingPropertyPage::OnOK()
{
    m_linkControl.OnBnClickedOK();
    CKivUIDataClonesPropertyPage::OnOK();
}
