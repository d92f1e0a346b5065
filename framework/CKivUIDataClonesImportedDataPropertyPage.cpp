/*
 * Keeps the text of the description combo box and the page's working name in step. Typing and
 * picking both end in SetDescription, which stores the name through the derived page and then
 * calls OnChangeDescription, so that the page can react to it. OnInitDialog records the opening
 * name and fills the list once the combo box is attached.
 */
#include "framework/CKivUIDataClonesImportedDataPropertyPage.h"

#include "framework/CDataImportManagerAccessor.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/win/WinInput.h"
#include "resources/tables/ImportedDataPages.h"

using Resources::Control::IDC_OBJECT_DESCRIPTION;

IMPLEMENT_DYNAMIC(CKivUIDataClonesImportedDataPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIDataClonesImportedDataPropertyPage, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_OBJECT_DESCRIPTION, &CKivUIDataClonesImportedDataPropertyPage::OnSelchangeDescription)
ON_CBN_EDITCHANGE(IDC_OBJECT_DESCRIPTION, &CKivUIDataClonesImportedDataPropertyPage::OnEditchangeDescription)
END_MESSAGE_MAP()

CKivUIDataClonesImportedDataPropertyPage::CKivUIDataClonesImportedDataPropertyPage(UINT nIDTemplate)
    : CKivUIDataClonesPropertyPage(nIDTemplate)
{
}

CKivUIDataClonesImportedDataPropertyPage::~CKivUIDataClonesImportedDataPropertyPage() = default;

void CKivUIDataClonesImportedDataPropertyPage::OnChangeDescription(const CString&) {}

bool CKivUIDataClonesImportedDataPropertyPage::IsUsingNameList()
{
    return !GroupEdit();
}

VantelDataImport::CDataImportManager*
CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(CKivUIDataFactory* document, bool requireData)
{
    VantelDataImport::CDataImportManager* manager = CDataImportManagerAccessor::GetAccessor().GetManager(document);
    // With requireData, a manager that has nothing to import counts as no manager, so callers need
    // only the one null test.
    if (manager == nullptr || (requireData && !manager->IsDataToImport())) return nullptr;
    return manager;
}

BOOL CKivUIDataClonesImportedDataPropertyPage::OnInitDialog()
{
    // The base call runs the loading exchange that attaches the combo box; adding names to it has
    // to wait until then.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_originalDescription = GetObjectDescription();
    std::vector<CString> names;
    // IsUsingNameList can be overridden, so group edit is tested here as well: an override that
    // answers true still gets no names while several objects are edited.
    if (IsUsingNameList() && !GroupEdit() && GetNameList(names))
        for (const CString& name : names)
            m_descriptionCombo.AddString(name);
    return TRUE;
}

CString CKivUIDataClonesImportedDataPropertyPage::DescriptionShown(const CString& stored)
{
    if (CWnd* combo = GetDlgItem(IDC_OBJECT_DESCRIPTION)) {
        CString text;
        combo->GetWindowText(text);
        return text;
    }
    return stored;
}

void CKivUIDataClonesImportedDataPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    if (intoControls || IsUsingNameList()) DDX_Control(pDX, IDC_OBJECT_DESCRIPTION, m_descriptionCombo);
}

void CKivUIDataClonesImportedDataPropertyPage::OnSelchangeDescription()
{
    const int selected = m_descriptionCombo.GetCurSel();
    if (selected == CB_ERR) return;
    // The name is read from the list and not from the edit part, which does not yet show the new
    // choice when the selection notification arrives.
    CString description;
    m_descriptionCombo.GetLBText(selected, description);
    SetDescription(description);
}

void CKivUIDataClonesImportedDataPropertyPage::OnEditchangeDescription()
{
    TakeDescriptionFromCombo();
}

void CKivUIDataClonesImportedDataPropertyPage::TakeDescriptionFromCombo()
{
    CString description;
    m_descriptionCombo.GetWindowText(description);
    SetDescription(description);
    // Typing hides the mouse pointer; putting it where it is shows it again.
    POINT cursor{};
    // If the position cannot be read, cursor is still 0,0, and setting it would throw the pointer
    // into the corner of the screen.
    if (GetCursorPos(&cursor)) SetCursorPos(cursor.x, cursor.y);
}

void CKivUIDataClonesImportedDataPropertyPage::SetDescription(const CString& description)
{
    // Stored before the hook runs, so an override that asks for GetObjectDescription gets the new
    // name.
    SetObjectDescription(description);
    OnChangeDescription(description);
}
