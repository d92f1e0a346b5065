/*
 * Asks what to do with a link whose entity types are not all available from the receiving object:
 * copy it exactly, copy it without those types, or leave it. OnInitDialog shows the two objects
 * and the unavailable types, and narrows the choice to not copying when no type is available. The
 * radio handlers record the answer in m_copyMode as it is clicked, while the apply-to-all check
 * reaches m_applyToAll through the data exchange.
 */
#include "routing/CCopyLinksToErrorDlg.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/LinkDialogs.h"
#include "resources/tables/ObjectPictures.h"

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CCopyLinksToErrorDlg, CDialog)
ON_BN_CLICKED(IDC_COPY_ERROR_EXACTLY, &CCopyLinksToErrorDlg::OnCopyExactly)
ON_BN_CLICKED(IDC_COPY_ERROR_WITHOUT_UNAVAILABLE, &CCopyLinksToErrorDlg::OnCopyWithoutUnavailable)
ON_BN_CLICKED(IDC_COPY_ERROR_DONT_COPY, &CCopyLinksToErrorDlg::OnDontCopy)
END_MESSAGE_MAP()

CCopyLinksToErrorDlg::CCopyLinksToErrorDlg(bool noneAvailable, CGenericObject* receiver, CGenericObject* linkTarget,
                                           CGenericObjectArray* unavailableTypes, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_COPY_LINKS_TO_ERROR, pParent), m_noneAvailable(noneAvailable ? 1 : 0),
      m_receiver(receiver), m_linkTarget(linkTarget), m_unavailableTypes(unavailableTypes)
{
}

void CCopyLinksToErrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPY_ERROR_MESSAGE, m_message);
    DDX_Control(pDX, IDC_COPY_ERROR_RECEIVER, m_receiverName);
    DDX_Control(pDX, IDC_COPY_ERROR_TARGET, m_targetName);
    DDX_Control(pDX, IDC_COPY_ERROR_APPLY_TO_ALL, m_applyToAllCheck);
    DDX_Check(pDX, IDC_COPY_ERROR_APPLY_TO_ALL, m_applyToAll);
    DDX_Control(pDX, IDC_COPY_ERROR_EXACTLY, m_exactlyRadio);
    DDX_Control(pDX, IDC_COPY_ERROR_WITHOUT_UNAVAILABLE, m_withoutUnavailableRadio);
    DDX_Control(pDX, IDC_COPY_ERROR_DONT_COPY, m_dontCopyRadio);
    // The index counts from the exact-copy radio, so the three radios must stay one group in the
    // template; -1 means none is checked.
    DDX_Radio(pDX, IDC_COPY_ERROR_EXACTLY, m_radio);
    DDX_Control(pDX, IDC_COPY_ERROR_TYPES, m_typeList);
    DDX_Control(pDX, IDC_COPY_ERROR_PROMPT, m_prompt);
}

BOOL CCopyLinksToErrorDlg::OnInitDialog()
{
    // The base call runs the exchange that attaches the controls; the texts, list and checks set
    // below need their windows.
    CDialog::OnInitDialog();
    // Null objects are allowed and leave the template's own text in place.
    if (m_receiver != nullptr) m_receiverName.SetWindowText(m_receiver->GetDescription());
    if (m_linkTarget != nullptr) m_targetName.SetWindowText(m_linkTarget->GetDescription());
    if (m_unavailableTypes != nullptr) {
        m_typeList.AllowDelete(false);
        m_typeList.Initialise(Resources::Images::IDB_OBJECT_PICTURES);
        for (CGenericObject* type : *m_unavailableTypes)
            m_typeList.AddObject(type);
    }
    if (m_noneAvailable != 0) {
        m_message.SetWindowText(
            "Link cannot be copied. No linked Entity Types are available from the selected object.");
        // The checks are set by hand after the exchange, replacing what m_radio and m_applyToAll
        // put there. Disabling the two copying radios leaves not copying as the sole choice, and
        // the apply-to-all check cannot be set.
        m_exactlyRadio.SetCheck(BST_UNCHECKED);
        m_dontCopyRadio.SetCheck(BST_CHECKED);
        m_exactlyRadio.EnableWindow(FALSE);
        m_withoutUnavailableRadio.EnableWindow(FALSE);
        m_applyToAllCheck.SetCheck(BST_UNCHECKED);
        m_applyToAllCheck.EnableWindow(FALSE);
        m_prompt.SetWindowText("This link cannot be copied. Please click the OK button.");
        MessageBeep(MB_ICONHAND);
    }
    return TRUE;
}

void CCopyLinksToErrorDlg::OnCopyExactly()
{
    // Keeps the answer in a member, so it can be read without the window.
    m_copyMode = e_copyExactly;
}

void CCopyLinksToErrorDlg::OnCopyWithoutUnavailable()
{
    m_copyMode = e_copyWithoutUnavailable;
}

void CCopyLinksToErrorDlg::OnDontCopy()
{
    m_copyMode = e_dontCopy;
}
