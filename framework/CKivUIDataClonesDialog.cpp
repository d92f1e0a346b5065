#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CConverter.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectUIVisibilityInterface.h"
#include "framework/ICloneDialogItemRenameObserver.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/simulator/CApplicationPermissions.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/DataClonesEditor.h"

#include <algorithm>

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CKivUIDataClonesDialog, CDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_CLONES_APPLY, &CKivUIDataClonesDialog::OnApply)
ON_COMMAND(IDC_CLONES_CONVERT_FROM, &CKivUIDataClonesDialog::OnConvertFrom)
ON_COMMAND(IDC_CLONES_CONVERT_TO, &CKivUIDataClonesDialog::OnConvertTo)
ON_CBN_SELCHANGE(IDC_CLONES_TYPE, &CKivUIDataClonesDialog::OnTypeSelChange)
ON_NOTIFY(LVN_ITEMCHANGING, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListItemChanging)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListItemChanged)
END_MESSAGE_MAP()

namespace {

// The object-type picture strip, for the type combo and the list.
constexpr UINT ObjectPictures = 4154;
// The sheet's top-left corner lies this far left of and above the hint area's.
constexpr int SheetOffset = 10;
// The pages fill the sheet's client area less these margins (the tabs take the top one).
constexpr RECT PageInset{10, 30, 10, 10};
// The editor's right edge and the separator keep at least this much room beyond the sheet.
constexpr int SheetClearance = 7;

} // namespace

CKivUIDataClonesDialog::CKivUIDataClonesDialog(CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_DATA_CLONES, pParent), m_maximumObjects(0), m_document(nullptr),
      m_currentSheet(nullptr), m_class(nullptr), m_currentType(nullptr), m_edited(false), m_committed(false),
      m_initialObject(nullptr), m_currentObject(nullptr), m_lastSelectedIndex(-1), m_refuseNextSelectionChange(false),
      m_caption("Edit..."), m_forNewObjects(false), m_providerManager(nullptr)
{
}

CKivUIDataClonesDialog::~CKivUIDataClonesDialog()
{
    DeleteWorkingCopies();
}

INT_PTR CKivUIDataClonesDialog::DoModal(bool forNewObjects, CKivUIDataFactory* document,
                                        CVornResEntityDataManagerBase* providerManager,
                                        const CSmartTimeClass* smartClass, unsigned int maximumObjects,
                                        bool includeDerived, CGenericObject* initialObject,
                                        boost::shared_ptr<CObjectUIVisibilityInterface> visibility)
{
    m_forNewObjects = forNewObjects;
    m_document = document;
    m_providerManager = providerManager;
    m_class = smartClass;
    m_maximumObjects = maximumObjects;
    m_initialObject = initialObject;
    m_visibility = std::move(visibility);

    const CKivUIPropertyDefinitions& registry = *CKivUIPropertyDefinitions::GetInstance();
    const CProjectDatabase& database = *document->GetProjectDatabase();
    const CQuendraApp* application = GetQuendraApp();
    const int applicationId = application != nullptr ? application->GetApplicationId() : 0;
    m_sheets.clear();
    for (INT_PTR index = 0; index < database.GetClassCount(); ++index) {
        const CSmartTimeClass* candidate = database.GetClassAt(index)->GetSmartTimeClass();
        const bool wanted = candidate == smartClass || (includeDerived && candidate->IsDerivedFrom(smartClass));
        if (!wanted || !CApplicationPermissions::ApplicationAllowsObjectType(applicationId, candidate->GetKey()))
            continue;
        // A class the host registered no editor for cannot be shown, so it is left out of the editor.
        const CKivUIDefinition* definition = registry.GetDefinition(candidate);
        std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition ? definition->CreatePropertySheet() : nullptr);
        if (!sheet) continue;
        sheet->SetDocument(document);
        sheet->SetIsForNewStuff(forNewObjects);
        sheet->SetDataProviderManager(providerManager);
        m_sheets.emplace_back(candidate, std::move(sheet));
    }
    m_caption.Format("Edit %s", smartClass->GetDisplayName().GetString());
    return CDialog::DoModal();
}

CGenericObjectArray CKivUIDataClonesDialog::GetCurrentListedObjects() const
{
    return m_list.GetListedObjects();
}

void CKivUIDataClonesDialog::GetCurrentNamesForType(const CSmartTimeClass*, CStringArray& names) const
{
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const CString text = m_list.GetItemText(item, 0);
        if (!text.IsEmpty()) names.Add(text);
    }
}

CGenericObject* CKivUIDataClonesDialog::GetObjectOriginal(const CGenericObject* workingCopy) const
{
    const CKivUICloneObjectRecord* record = RecordOf(workingCopy);
    return record != nullptr ? record->original : nullptr;
}

void CKivUIDataClonesDialog::SetNewNameForActiveObject(const CString& name)
{
    const CGenericObjectArray selected = m_list.GetSelectedObjects();
    if (selected.GetSize() == 1 && selected.ElementAt(0) == m_currentObject)
        m_list.SetNewNameForObject(m_currentObject, name);
}

void CKivUIDataClonesDialog::AddRenameObserver(ICloneDialogItemRenameObserver* observer)
{
    if (observer == nullptr || std::ranges::find(m_renameObservers, observer) != m_renameObservers.end()) return;
    m_renameObservers.push_back(observer);
}

void CKivUIDataClonesDialog::DetachRenameObserver(ICloneDialogItemRenameObserver* observer)
{
    std::erase(m_renameObservers, observer);
}

BOOL CKivUIDataClonesDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    AfxInitRichEdit2();
    BuildWorkingCopies();
    m_list.Initialise(ObjectPictures);
    FillTypeCombo();
    if (m_sheets.size() > 1)
        m_typeCombo.SelectByObjectName(m_typePrototypes.back()->GetDescription());
    else if (m_initialObject != nullptr)
        m_typeCombo.SelectByObjectName(m_initialObject->GetSmartTimeClass()->GetDisplayName());
    else if (!m_sheets.empty())
        m_typeCombo.SelectByObjectName(m_sheets.front().first->GetDisplayName());
    OnTypeSelChange();
    if (m_initialObject != nullptr) m_list.SelectByObject(m_initialObject);
    ShowHint(m_list.GetItemCount() == 0 || m_list.GetSelectedObjects().GetSize() == 0);
    SetWindowText(m_caption);
    m_reminder.ShowWindow(SW_HIDE);
    m_committed = false;
    if (m_document->IsReadOnly()) SendMessage(DM_SETDEFID, IDCANCEL);
    return TRUE;
}

void CKivUIDataClonesDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_CLONES_APPLY, m_applyButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    DDX_Control(pDX, IDC_CLONES_SEPARATOR, m_separator);
    DDX_Control(pDX, IDC_CLONES_HINT, m_hint);
    DDX_Control(pDX, IDC_CLONES_LIST, m_list);
    DDX_Control(pDX, IDC_CLONES_REMINDER, m_reminder);
    DDX_Control(pDX, IDC_CLONES_TYPE, m_typeCombo);
}

void CKivUIDataClonesDialog::OnDestroy()
{
    // The sheets are children of the editor: they go with its window.
    for (ClassSheet& entry : m_sheets)
        if (entry.second->GetSafeHwnd() != nullptr) entry.second->DestroyWindow();
    m_currentSheet = nullptr;
    CDialog::OnDestroy();
}

void CKivUIDataClonesDialog::OnTypeSelChange()
{
    if (m_currentObject != nullptr && !SaveCurrentObject()) return;
    const CGenericObject* selected = m_typeCombo.GetSelectedObject();
    m_currentType = selected != nullptr ? selected->GetSmartTimeClass() : nullptr;
    ListType();
    m_currentObject = nullptr;
}

void CKivUIDataClonesDialog::OnListItemChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = FALSE;
    if (m_refuseNextSelectionChange) {
        m_refuseNextSelectionChange = false;
        *pResult = TRUE;
        return;
    }
    const bool losesFocus = (change->uOldState & LVIS_FOCUSED) != 0 && change->uNewState == 0;
    if (losesFocus && m_list.GetSelectedObjects().GetSize() > 0 && CurrentIsEditable()) {
        CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
        if (sheet != nullptr && !SavePages(*sheet)) {
            m_refuseNextSelectionChange = true;
            *pResult = TRUE;
        }
    }
}

void CKivUIDataClonesDialog::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    const CGenericObjectArray selected = m_list.GetSelectedObjects();
    if (selected.GetSize() == 1 && selected.ElementAt(0) == m_currentObject) {
        for (ICloneDialogItemRenameObserver* observer : m_renameObservers)
            observer->ItemReselected(m_currentObject);
        ShowHint(false);
        return;
    }
    if (selected.GetSize() == 0) {
        ShowHint(true);
        return;
    }
    ShowHint(false);
    if (CurrentIsEditable()) {
        CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
        if (sheet != nullptr && !SavePages(*sheet)) return;
        SaveCurrentObject();
    }
    m_currentObject = selected.ElementAt(0);
    ShowTypeOfObject(m_currentObject->GetSmartTimeClass());
    LoadCurrentObject();
    m_lastSelectedIndex = change->iItem;
}

void CKivUIDataClonesDialog::BuildWorkingCopies()
{
    UpdateData(TRUE);
    m_list.DeleteAllItems();
    DeleteWorkingCopies();
    const CProjectDatabase& database = *m_document->GetProjectDatabase();
    for (const ClassSheet& entry : m_sheets) {
        const CGenericObjectArray& originals = database.GetClass(entry.first)->GetObjects();
        for (INT_PTR index = 0; index < originals.GetSize(); ++index) {
            CGenericObject* original = originals.ElementAt(index);
            CGenericObject* copy = m_document->CreateObject(entry.first, m_edited, CString(), nullptr);
            if (copy == nullptr) continue;
            copy->Copy(*original);
            auto* copyObject = dynamic_cast<CDatabaseObject*>(copy);
            const auto* originalObject = dynamic_cast<const CDatabaseObject*>(original);
            if (copyObject != nullptr && originalObject != nullptr) {
                copyObject->SetReadOnly(originalObject->IsReadOnly());
                copyObject->SetSystemImmutable(originalObject->IsSystemImmutable());
            }
            CKivUICloneObjectRecord record;
            record.existing = true;
            record.workingCopy = copy;
            record.original = original;
            m_records.push_back(record);
            if (original == m_initialObject) m_initialObject = copy;
        }
    }
    UpdateData(FALSE);
}

void CKivUIDataClonesDialog::DeleteWorkingCopies()
{
    for (const CKivUICloneObjectRecord& record : m_records)
        delete record.workingCopy;
    m_records.clear();
    m_currentObject = nullptr;
}

void CKivUIDataClonesDialog::FillTypeCombo()
{
    m_typePrototypes.clear();
    for (const ClassSheet& entry : m_sheets) {
        std::unique_ptr<CGenericObject> prototype(static_cast<CGenericObject*>(entry.first->CreateObject()));
        if (!prototype) continue;
        prototype->SetDescription(entry.first->GetDisplayName());
        m_typeCombo.AddObjectToArray(prototype.get());
        m_typePrototypes.push_back(std::move(prototype));
    }
    if (m_sheets.size() > 1) {
        auto allTypes = std::make_unique<CDatabaseObject>();
        allTypes->SetDescription("All types");
        m_typeCombo.SetSpecialFirstItem(allTypes.get());
        m_typePrototypes.push_back(std::move(allTypes));
    }
    m_typeCombo.Initialise(ObjectPictures);
}

void CKivUIDataClonesDialog::ListType()
{
    m_list.DeleteAllItems();
    const bool allTypes = m_currentType == CDatabaseObject::GetThisSmartTimeClass();
    int contextHint = 0;
    for (const CKivUICloneObjectRecord& record : m_records) {
        if (record.deleted) continue;
        if (!allTypes && record.workingCopy->GetSmartTimeClass() != m_currentType) continue;
        if (m_visibility && !m_visibility->IsObjectVisibleInUIElement(record.original, contextHint++)) continue;
        m_list.AddObject(record.workingCopy);
    }
    ShowHint(true);
}

void CKivUIDataClonesDialog::ShowTypeOfObject(const CSmartTimeClass* smartClass)
{
    CKivUIDataClonePropertySheet* sheet = SheetOf(smartClass);
    if (sheet == nullptr) return;
    if (sheet != m_currentSheet) {
        if (m_currentSheet != nullptr) m_currentSheet->ShowWindow(SW_HIDE);
        m_currentSheet = sheet;
        m_currentType = smartClass;
    }
    if (sheet->GetSafeHwnd() == nullptr) EmbedSheet(*sheet);
    sheet->ShowWindow(SW_SHOW);
    sheet->SetCloneDialogEditObject(m_currentObject);
}

void CKivUIDataClonesDialog::EmbedSheet(CKivUIDataClonePropertySheet& sheet)
{
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        auto* page = dynamic_cast<CKivUIDataClonesPropertyPage*>(sheet.GetPage(index));
        if (page == nullptr) continue;
        page->SetDocument(m_document);
        page->SetPageIsForNewStuff(m_forNewObjects);
    }
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.Create(this, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT);
    sheet.ModifyStyle(0, WS_TABSTOP);
    sheet.SendMessage(PSM_RECALCPAGESIZES);
    CRect pages;
    sheet.GetClientRect(&pages);
    pages.DeflateRect(PageInset.left, PageInset.top, PageInset.right, PageInset.bottom);
    PixDLUConversion::CConverter().SnapToDialogUnits(pages);
    for (int index = 0; index < sheet.GetPageCount(); ++index)
        if (auto* page = dynamic_cast<CKivUIDataClonesPropertyPage*>(sheet.GetPage(index))) page->ResizeToSheet(pages);
    sheet.SetActivePage(0);
    CRect hint = ClientRectOf(m_hint);
    sheet.SetWindowPos(nullptr, hint.left - SheetOffset, hint.top - SheetOffset, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitAround(ClientRectOf(sheet));
}

void CKivUIDataClonesDialog::FitAround(const CRect& sheet)
{
    CRect client;
    GetClientRect(&client);
    const CRect separator = ClientRectOf(m_separator);
    const int growX = std::max(0, sheet.right + SheetClearance - client.right);
    const int growY = std::max(0, sheet.bottom + SheetClearance - separator.top);
    if (growX == 0 && growY == 0) return;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + growX, window.Height() + growY,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (CWnd* button :
         {static_cast<CWnd*>(&m_okButton), static_cast<CWnd*>(&m_applyButton), static_cast<CWnd*>(&m_cancelButton)}) {
        const CRect place = ClientRectOf(*button);
        button->SetWindowPos(nullptr, place.left + growX, place.top + growY, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_separator.SetWindowPos(nullptr, separator.left, separator.top + growY, separator.Width() + growX,
                             separator.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

CRect CKivUIDataClonesDialog::ClientRectOf(const CWnd& child) const
{
    CRect rect;
    child.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

bool CKivUIDataClonesDialog::SavePages(CKivUIDataClonePropertySheet& sheet)
{
    bool saved = true;
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        CPropertyPage* page = sheet.GetPage(index);
        if (page->GetSafeHwnd() != nullptr && !page->UpdateData(TRUE)) saved = false;
    }
    return saved;
}

bool CKivUIDataClonesDialog::SaveCurrentObject()
{
    if (!CurrentIsEditable()) return true;
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    if (sheet == nullptr) return true;
    if (!SavePages(*sheet)) return false;
    sheet->TransObjectData(m_currentObject, 1);
    CKivUICloneObjectRecord& record = *RecordOf(m_currentObject);
    if (record.original == nullptr || !m_currentObject->IsEqualTo(*record.original)) record.modified = true;
    return true;
}

void CKivUIDataClonesDialog::LoadCurrentObject()
{
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    if (sheet == nullptr) return;
    sheet->TransObjectData(m_currentObject, 0);
    const int active = sheet->GetActiveIndex();
    for (int index = 0; index < sheet->GetPageCount(); ++index)
        if (sheet->GetPage(index)->GetSafeHwnd() == nullptr) sheet->SetActivePage(index);
    for (int index = 0; index < sheet->GetPageCount(); ++index) {
        CPropertyPage* page = sheet->GetPage(index);
        page->UpdateData(FALSE);
        page->Invalidate();
    }
    sheet->SetActivePage(active);
    const CGenericObject* original = GetObjectOriginal(m_currentObject);
    const auto* databaseOriginal = dynamic_cast<const CDatabaseObject*>(original);
    sheet->HandleEnablePageContent(databaseOriginal != nullptr && databaseOriginal->IsImmutable());
    sheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool CKivUIDataClonesDialog::CurrentIsEditable() const
{
    if (m_document->IsReadOnly() || m_currentObject == nullptr) return false;
    const auto* original = dynamic_cast<const CDatabaseObject*>(GetObjectOriginal(m_currentObject));
    return original == nullptr || !original->IsImmutable();
}

void CKivUIDataClonesDialog::ShowHint(bool show)
{
    // The sheet on show and the hint take turns in the same place.
    m_hint.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (m_currentSheet != nullptr) m_currentSheet->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

CKivUIDataClonePropertySheet* CKivUIDataClonesDialog::SheetOf(const CSmartTimeClass* smartClass) const
{
    const auto found = std::ranges::find(m_sheets, smartClass, &ClassSheet::first);
    return found != m_sheets.end() ? found->second.get() : nullptr;
}

CKivUICloneObjectRecord* CKivUIDataClonesDialog::RecordOf(const CGenericObject* workingCopy)
{
    const auto found = std::ranges::find(m_records, workingCopy, &CKivUICloneObjectRecord::workingCopy);
    return found != m_records.end() ? &*found : nullptr;
}

const CKivUICloneObjectRecord* CKivUIDataClonesDialog::RecordOf(const CGenericObject* workingCopy) const
{
    const auto found = std::ranges::find(m_records, workingCopy, &CKivUICloneObjectRecord::workingCopy);
    return found != m_records.end() ? &*found : nullptr;
}
