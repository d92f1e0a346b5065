/*
 * Edits the objects of a class, and of its derived classes if asked, through working copies listed
 * beside an embedded property sheet. DoModal makes a sheet for each class that can be edited;
 * OnInitDialog then makes a copy and a record for the originals, and lists them by type. Selecting
 * another item saves the pages into m_currentObject before the new object is loaded. m_records
 * holds the state of the edit, while the list is a view of it filtered by type, deletion and
 * visibility. Buttons, menu and Delete key share the rules of GetCommandStates.
 */
#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CConverter.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectUIVisibilityInterface.h"
#include "framework/ICloneDialogItemRenameObserver.h"
#include "framework/ModalBoundary.h"
#include "framework/ObjectNameRules.h"
#include "framework/ObjectProtection.h"
#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/simulator/CApplicationPermissions.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/DataClonesEditor.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CKivUIDataClonesDialog, CDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_CLONES_APPLY, &CKivUIDataClonesDialog::OnApply)
ON_COMMAND(IDC_CLONES_CONVERT_FROM, &CKivUIDataClonesDialog::OnConvertFrom)
ON_COMMAND(IDC_CLONES_CONVERT_TO, &CKivUIDataClonesDialog::OnConvertTo)
ON_BN_CLICKED(IDC_CLONES_EXPORT, &CKivUIDataClonesDialog::OnExport)
ON_BN_CLICKED(IDC_CLONES_IMPORT, &CKivUIDataClonesDialog::OnImport)
ON_MESSAGE(WM_KICKIDLE, &CKivUIDataClonesDialog::OnKickIdle)
ON_CBN_SELCHANGE(IDC_CLONES_TYPE, &CKivUIDataClonesDialog::OnTypeSelChange)
ON_NOTIFY(LVN_ITEMCHANGING, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListItemChanging)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListItemChanged)
ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListBeginLabelEdit)
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListEndLabelEdit)
ON_NOTIFY(LVN_KEYDOWN, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListKeyDown)
ON_NOTIFY(NM_RCLICK, IDC_CLONES_LIST, &CKivUIDataClonesDialog::OnListRightClick)
ON_BN_CLICKED(IDC_CLONES_NEW, &CKivUIDataClonesDialog::OnNew)
ON_BN_CLICKED(IDC_CLONES_COPY, &CKivUIDataClonesDialog::OnCopy)
ON_BN_CLICKED(IDC_CLONES_DELETE, &CKivUIDataClonesDialog::OnDelete)
ON_BN_CLICKED(IDC_CLONES_RENAME, &CKivUIDataClonesDialog::OnRename)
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
// The data-profile editor's size at 96 dots per inch, and where its hint area and separator go.
constexpr SIZE DataProfileSize{1004, 710};
// Used by FitDataProfileWindow in client pixels: the hint starts 16 to the right of the list, ends
// 4 short of the client's right edge and begins 10 below its top.
constexpr int HintGapLeft = 16;
constexpr int HintMarginRight = 4;
constexpr int HintMarginTop = 10;
// The separator's top lies 10 above the OK button: a gap of 8 plus its own height of 2.
constexpr int SeparatorHeight = 2;
constexpr int SeparatorGap = 8;
// The context handed to the host when it reports a rejected name.
constexpr const char* NamingContext = "from this dialog";

// The list view passes the items' lParam values to its sort callback, and these are the object
// pointers, so each listed item must carry one. Names that differ only in case compare as equal.
int CALLBACK CompareNamesNoCase(LPARAM left, LPARAM right, LPARAM)
{
    return reinterpret_cast<const CGenericObject*>(left)->GetDescription().CompareNoCase(
        reinterpret_cast<const CGenericObject*>(right)->GetDescription());
}

// Serves the choice between "a" and "an" in HintText, which goes by the first letter and not by
// the sound.
bool IsVowel(char ch)
{
    return CString("aeiouAEIOU").Find(ch) >= 0;
}

} // namespace

CKivUIDataClonesDialog::CKivUIDataClonesDialog(CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_DATA_CLONES, pParent), m_maximumObjects(0), m_document(nullptr),
      m_currentSheet(nullptr), m_class(nullptr), m_currentType(nullptr), m_edited(false), m_committed(false),
      m_initialObject(nullptr), m_currentObject(nullptr), m_lastSelectedIndex(-1), m_refuseNextSelectionChange(false),
      m_caption("Edit..."), m_forNewObjects(false), m_providerManager(nullptr)
{
}

// A destructor's body runs before the members are destroyed, so the sheets still exist when
// DeleteWorkingCopies takes the object pointers out of them.
CKivUIDataClonesDialog::~CKivUIDataClonesDialog()
{
    DeleteWorkingCopies();
}

// The document and the class must not be null: both are used before the dialog opens. The initial
// object is given as the project's original; BuildWorkingCopies replaces it by its copy.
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
    // An editor may run more than once; nothing of an earlier run carries over.
    m_currentObject = nullptr;
    m_currentSheet = nullptr;
    m_lastSelectedIndex = -1;
    m_refuseNextSelectionChange = false;

    const CKivUIPropertyDefinitions& registry = *CKivUIPropertyDefinitions::GetInstance();
    const CProjectDatabase& database = *document->GetProjectDatabase();
    const CQuendraApp* application = GetQuendraApp();
    const int applicationId = application != nullptr ? application->GetApplicationId() : 0;
    // The sheets are made anew for each run, in the order of the database's classes. That order is
    // also the order in which their types enter the combo.
    m_sheets.clear();
    for (INT_PTR index = 0; index < database.GetClassCount(); ++index) {
        const CSmartTimeClass* candidate = database.GetClassAt(index)->GetSmartTimeClass();
        // The class itself is wanted in any case, a derived class when includeDerived is set. Both
        // must also be allowed for this application; without an application object the id asked
        // about is 0.
        const bool wanted = candidate == smartClass || (includeDerived && candidate->IsDerivedFrom(smartClass));
        if (!wanted || !CApplicationPermissions::ApplicationAllowsObjectType(applicationId, candidate->GetKey()))
            continue;
        // A class the host registered no editor for cannot be shown, so it is left out of the editor.
        const CKivUIDefinition* definition = registry.GetDefinition(candidate);
        // The sheet is null both for a class without a definition and for a definition that makes
        // no sheet, so one test below covers the two cases.
        std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition ? definition->CreatePropertySheet() : nullptr);
        if (!sheet) continue;
        sheet->SetDocument(document);
        sheet->SetIsForNewStuff(forNewObjects);
        sheet->SetEditsWorkingCopies(true);
        sheet->SetDataProviderManager(providerManager);
        m_sheets.emplace_back(candidate, std::move(sheet));
    }
    m_caption.Format("Edit %s", smartClass->GetDisplayName().GetString());
    // What is not yet committed is lost with a failure, but the program and the project stay as they were.
    INT_PTR result = IDCANCEL;
    const HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!ModalBoundary::Run(owner, [this, &result] { result = CDialog::DoModal(); })) return IDCANCEL;
    return result;
}

CGenericObjectArray CKivUIDataClonesDialog::GetCurrentListedObjects() const
{
    return m_list.GetListedObjects();
}

void CKivUIDataClonesDialog::GetCurrentNamesForType(const CSmartTimeClass*, CStringArray& names) const
{
    // Reads the texts on show, not the records, so the list's current filter decides which names
    // are given.
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const CString text = m_list.GetItemText(item, 0);
        if (!text.IsEmpty()) names.Add(text);
    }
}

CGenericObject* CKivUIDataClonesDialog::GetObjectOriginal(const CGenericObject* workingCopy) const
{
    const CKivUICloneObjectRecord* record = RecordOf(workingCopy);
    // Null has two meanings here: the object was created in the editor, or the pointer is not a
    // working copy at all.
    return record != nullptr ? record->original : nullptr;
}

void CKivUIDataClonesDialog::SetNewNameForActiveObject(const CString& name)
{
    // The name goes to the item of the pages' object, so nothing is renamed while the selection
    // and the pages disagree.
    if (IsCurrentObjectSelected()) m_list.SetNewNameForObject(m_currentObject, name);
}

void CKivUIDataClonesDialog::AddRenameObserver(ICloneDialogItemRenameObserver* observer)
{
    // An observer is kept once however often it is added, so it hears of each rename once. The
    // pointers are not owned: an observer must be detached before it is destroyed.
    if (observer == nullptr || std::ranges::find(m_renameObservers, observer) != m_renameObservers.end()) return;
    m_renameObservers.push_back(observer);
}

void CKivUIDataClonesDialog::DetachRenameObserver(ICloneDialogItemRenameObserver* observer)
{
    std::erase(m_renameObservers, observer);
}

BOOL CKivUIDataClonesDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members to their windows; the
    // list, combo and hint cannot be used before it.
    CDialog::OnInitDialog();
    // Rich edit controls on a page need their window class registered before the page's window is
    // made.
    AfxInitRichEdit2();
    // Resizing comes before a sheet is embedded, because EmbedSheet places the sheet by the hint
    // area that is moved here.
    if (m_class == CDataProfile::GetThisSmartTimeClass()) FitDataProfileWindow();
    // Must precede the combo and the list: OnTypeSelChange lists the records made here, and
    // m_initialObject becomes the working copy that is selected further down.
    BuildWorkingCopies();
    m_list.Initialise(ObjectPictures);
    // The list holds working copies only: an object dragged in from elsewhere would have no record.
    m_list.SetAllowDrop(false);
    FillTypeCombo();
    // With several classes FillTypeCombo puts "All types" last among the prototypes, so the last
    // one is the item to choose. With one class its own name is chosen.
    if (m_sheets.size() > 1)
        m_typeCombo.SelectByObjectName(m_typePrototypes.back()->GetDescription());
    else if (m_initialObject != nullptr)
        m_typeCombo.SelectByObjectName(m_initialObject->GetSmartTimeClass()->GetDisplayName());
    else if (!m_sheets.empty())
        m_typeCombo.SelectByObjectName(m_sheets.front().first->GetDisplayName());
    // A selection made by code sends no CBN_SELCHANGE, so the handler is called directly to fill
    // the list.
    OnTypeSelChange();
    // The selection raises LVN_ITEMCHANGED, and OnListItemChanged then loads the object into its
    // sheet. This is why the list must be filled first.
    if (m_initialObject != nullptr) m_list.SelectByObject(m_initialObject);
    ShowHint(m_list.GetItemCount() == 0 || m_list.GetSelectedObjects().GetSize() == 0);
    SetWindowText(m_caption);
    ShowReminder();
    m_committed = false;
    UpdateButtons();
    // The commit buttons are off for a read-only document, so Enter is given to Cancel.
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

// GetKeyState is negative while the key is down, so a Cancel arriving with Escape held is
// swallowed here, while a clicked Cancel goes on to the base.
BOOL CKivUIDataClonesDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Escape reaches the editor as its Cancel command, also from the keyboard handling of an embedded page, which
    // sees the key before the editor could.
    if (LOWORD(wParam) == IDCANCEL && GetKeyState(VK_ESCAPE) < 0) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

// Windows are made on first need by EmbedSheet, so a sheet whose class was not selected has none
// to destroy. The sheet objects themselves stay in m_sheets until the next run or the editor's
// end.
void CKivUIDataClonesDialog::OnDestroy()
{
    // The sheets are children of the editor: they go with its window.
    for (ClassSheet& entry : m_sheets)
        if (entry.second->GetSafeHwnd() != nullptr) entry.second->DestroyWindow();
    m_currentSheet = nullptr;
    CDialog::OnDestroy();
}

LRESULT CKivUIDataClonesDialog::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    // Passes the modal loop's idle message on to the immediate child windows, among them the
    // embedded sheets, which would not get it otherwise.
    SendMessageToDescendants(WM_KICKIDLE, wParam, lParam, FALSE, FALSE);
    return 0;
}

void CKivUIDataClonesDialog::OnTypeSelChange()
{
    // The pages are saved before the list is emptied. If a page refuses its value, the list and
    // the current object stay, so that the user can correct it.
    if (m_currentObject != nullptr && !SaveCurrentObject()) return;
    // Works on the listed objects, so it must run before ListType replaces them.
    CheckDuplicateNames(true);
    const CGenericObject* selected = m_typeCombo.GetSelectedObject();
    m_currentType = selected != nullptr ? selected->GetSmartTimeClass() : nullptr;
    ListType();
    // The rebuilt list has no selection, so no object is current. Its pages were saved at the top,
    // and clearing the pointer keeps the next selection from saving them again.
    m_currentObject = nullptr;
    UpdateButtons();
}

// LVN_ITEMCHANGING comes before the change and can refuse it with TRUE. Here the pages are just
// checked, so that an item with bad input cannot be left; storing them is the work of
// OnListItemChanged.
void CKivUIDataClonesDialog::OnListItemChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = FALSE;
    if (m_refuseNextSelectionChange) {
        // Works once. Moving to another item raises one change for the item left and a further one
        // for the item entered; when the first was refused, the second is refused as well.
        m_refuseNextSelectionChange = false;
        *pResult = TRUE;
    } else {
        // Focus held before and a new state of 0 mean that the user is leaving this item.
        const bool losesFocus = (change->uOldState & LVIS_FOCUSED) != 0 && change->uNewState == 0;
        if (losesFocus && m_list.GetSelectedObjects().GetSize() > 0 && CurrentIsEditable()) {
            // CurrentIsEditable has ruled out a null m_currentObject, so it can be dereferenced.
            CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
            if (sheet != nullptr && !ExchangePages(*sheet, PageExchange::Every)) {
                m_refuseNextSelectionChange = true;
                *pResult = TRUE;
            }
        }
    }
    UpdateButtons();
}

void CKivUIDataClonesDialog::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    const CGenericObjectArray selected = m_list.GetSelectedObjects();
    // The pages already show this object. Loading it again would put the stored values over what
    // the user has typed, so the observers are told and the sheet is shown again.
    if (selected.GetSize() == 1 && selected.ElementAt(0) == m_currentObject) {
        for (ICloneDialogItemRenameObserver* observer : m_renameObservers)
            observer->ItemReselected(m_currentObject);
        ShowHint(false);
        UpdateButtons();
        return;
    }
    // m_currentObject is kept although nothing is selected: clicking beside the items and then on
    // the same item comes to the branch above, and the pages return with their input.
    if (selected.GetSize() == 0) {
        ShowHint(true);
        UpdateButtons();
        return;
    }
    ShowHint(false);
    // Must come before m_currentObject moves on, because it writes the pages into that object.
    // After a refusal the pages keep the old object although another item is selected;
    // IsCurrentObjectSelected detects this.
    if (!SaveCurrentObject()) return;
    m_currentObject = selected.ElementAt(0);
    // Comes before the load, since it makes the sheet's window if there is none and points the
    // sheet at the new object.
    ShowTypeOfObject(m_currentObject->GetSmartTimeClass());
    LoadCurrentObject();
    m_lastSelectedIndex = change->iItem;
    UpdateButtons();
}

void CKivUIDataClonesDialog::OnListBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    const auto* object = reinterpret_cast<const CGenericObject*>(info->item.lParam);
    // TRUE refuses the edit before it begins: for a read-only document, an item without an object,
    // or a copy whose original is immutable. Otherwise the present name is noted so that
    // OnListEndLabelEdit can put it back.
    const bool refused = m_document->IsReadOnly() || object == nullptr || IsOriginalImmutable(object);
    if (!refused) m_nameBeforeEdit = object->GetDescription();
    *pResult = refused ? TRUE : FALSE;
}

void CKivUIDataClonesDialog::OnListEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    *pResult = FALSE;
    // A null text means that the user cancelled the edit, so there is no name to check.
    if (info->item.pszText == nullptr) return;
    // The list control has renamed the object already; a refused name is taken back here.
    auto* object = reinterpret_cast<CGenericObject*>(info->item.lParam);
    const CString name = object->GetDescription();
    CString trimmed = name;
    // Trimming serves as the test: "Pump " differs from its trimmed form "Pump" and is refused,
    // instead of being shortened silently.
    trimmed.Trim();
    bool refused = false;
    if (trimmed != name) {
        MessageBox("Name can't have Leading or Trailing Spaces. Please enter a different name.", "Error",
                   MB_OK | MB_ICONEXCLAMATION);
        refused = true;
    } else if (const UINT flags = CheckName(*object); flags != 0) {
        // The host shows the message and has the last word: a flagged name is taken back only when
        // it answers true.
        refused = m_document->ReportInvalidName(object, flags, NamingContext, this);
    }
    if (refused) {
        // Both the object and the list's text go back to the noted name, and the result stays
        // FALSE so that the control drops the typed text.
        object->SetDescription(m_nameBeforeEdit);
        m_list.SetNewNameForObject(object, m_nameBeforeEdit);
        return;
    }
    *pResult = TRUE;
    // Reached by accepted names only, so an observer does not hear of one that was taken back.
    for (ICloneDialogItemRenameObserver* observer : m_renameObservers)
        observer->ItemRenamed(object, name);
}

void CKivUIDataClonesDialog::OnListKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The key obeys the Delete button's rule, so a read-only model or a protected object loses nothing by it.
    if (reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_DELETE && GetCommandStates().deleteObject)
        DeleteCurrentObject();
}

void CKivUIDataClonesDialog::OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The click position is relative to the list's client area, while the popup menu needs screen
    // coordinates.
    POINT at = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->ptAction;
    m_list.ClientToScreen(&at);
    ShowContextMenu(at);
}

void CKivUIDataClonesDialog::OnNew()
{
    // The pages are checked first, because the new object becomes the selected one and leaving the
    // current object needs valid pages. The limit's message appears only after that check has
    // passed.
    if (!IsCurrentObjectValid() || RefuseBeyondMaximum()) return;
    const CSmartTimeClass* smartClass = m_currentType;
    // "All types" stands for no class that could be created, so the class of the current object is
    // used; without one the user is asked to choose.
    if (IsAllTypes(m_typeCombo.GetSelectedObject()))
        smartClass = m_currentObject != nullptr ? m_currentObject->GetSmartTimeClass() : nullptr;
    if (smartClass == nullptr) {
        AfxMessageBox("Please select a type in the drop down or an object of the type you would like to create",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CGenericObject* created = m_document->CreateObject(smartClass, m_edited, CString(), nullptr);
    if (created == nullptr) {
        AfxMessageBox("Unable to create object of this type", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Hands over ownership: AddNamedObject either records the object or deletes it.
    AddNamedObject(created);
}

void CKivUIDataClonesDialog::OnCopy()
{
    if (m_currentObject == nullptr || !IsCurrentObjectValid() || RefuseBeyondMaximum()) return;
    CGenericObject* copy = m_document->CreateObject(m_currentObject->GetSmartTimeClass(), false,
                                                    m_currentObject->GetDescription(), nullptr);
    if (copy == nullptr) {
        AfxMessageBox("Unable to create a copy of this object", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Valid, so the pages were exchanged just now.
    StoreCurrentObject();
    // The new object's own name is put aside and restored after Copy, so that taking over the
    // source's contents cannot change it. AddNamedObject then makes it unique.
    const CString name = copy->GetDescription();
    copy->Copy(*m_currentObject);
    copy->SetDescription(name);
    ClearAutoGeneratedMark(*copy);
    AddNamedObject(copy);
}

void CKivUIDataClonesDialog::OnDelete()
{
    DeleteCurrentObject();
}

void CKivUIDataClonesDialog::OnRename()
{
    if (!IsCurrentObjectValid()) return;
    if (IsOriginalImmutable(m_currentObject)) {
        MessageBox("This object is protected and cannot be renamed.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Starts the label edit in the list. The name is then checked by OnListBeginLabelEdit and
    // OnListEndLabelEdit, as in an edit the user starts in the list itself.
    m_list.EditName();
}

bool CKivUIDataClonesDialog::IsCurrentObjectValid()
{
    // With no object, or a protected one, the pages hold nothing that would be stored, so they are
    // not asked.
    if (m_currentObject == nullptr || IsOriginalImmutable(m_currentObject)) return true;
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    // Stops at the first page that refuses, so one faulty entry is reported at a time.
    return sheet == nullptr || ExchangePages(*sheet, PageExchange::UpToTheFirstRefusal);
}

// Without rename it just answers and changes nothing. With rename the first holder of a name keeps
// it and each later one gets a generated name; the answer is still false, since it tells how the
// names were found.
bool CKivUIDataClonesDialog::CheckDuplicateNames(bool rename)
{
    // The key is the class with the name in lower case: "Pump" and "pump" clash within a class,
    // while two classes may each have a "Pump".
    std::set<std::pair<const CSmartTimeClass*, std::string>> seen;
    const auto keyOf = [](const CGenericObject& object) {
        CString name = object.GetDescription();
        name.MakeLower();
        return std::make_pair(object.GetSmartTimeClass(), std::string(name.GetString()));
    };
    bool unique = true;
    for (CGenericObject* object : m_list.GetListedObjects()) {
        if (seen.insert(keyOf(*object)).second) continue;
        if (!rename) return false;
        unique = false;
        const CString name = GenerateName(object->GetDescription());
        object->SetDescription(name);
        m_list.SetNewNameForObject(object, name);
        // The new name is a change like any other: the commit must write it.
        if (CKivUICloneObjectRecord* record = RecordOf(object)) record->modified = true;
        // The generated name is entered too, so an object further down that already bears it is
        // found as a duplicate.
        seen.insert(keyOf(*object));
    }
    return unique;
}

CString CKivUIDataClonesDialog::GenerateName(const CString& base) const
{
    // Keeps an object that is both in the list and in the pool from being gathered twice.
    // Different objects with equal names are both gathered.
    std::set<const CGenericObject*> gathered;
    std::vector<CString> names;
    const auto gather = [&](const CGenericObject* object) {
        if (gathered.insert(object).second) names.push_back(object->GetDescription());
    };
    for (const CGenericObject* object : m_list.GetListedObjects())
        gather(object);
    // The pool adds the project's own objects of the current type, so a new name also avoids those
    // the list does not show. With no current type the listed names alone count.
    if (m_currentType != nullptr)
        if (const CGenericObjectArray* pool = m_document->GetProjectDatabase()->GetPool(m_currentType))
            for (const CGenericObject* object : *pool)
                gather(object);
    return ObjectNameRules::GenerateName(base, names);
}

UINT CKivUIDataClonesDialog::CheckName(const CGenericObject& object) const
{
    const CString name = object.GetDescription();
    // An empty name is reported alone, as there is nothing to compare or to check for characters.
    if (name.IsEmpty()) return ObjectNameRules::EmptyName;
    // The object itself is left out, and only objects of exactly its class count, so equal names
    // in different classes are allowed.
    const auto clashes = [&](const CGenericObject* other) {
        return other != nullptr && other != &object && other->GetSmartTimeClass() == object.GetSmartTimeClass() &&
               ObjectNameRules::SameName(other->GetDescription(), name);
    };
    UINT flags = ObjectNameRules::CharacterFlags(object);
    // Finds originals with this name that the visibility rule keeps out of the list, where the
    // user could not see the clash. The object's own record is skipped, or it would clash with the
    // original it was copied from.
    const bool hiddenClash = m_visibility && std::ranges::any_of(m_records, [&](const CKivUICloneObjectRecord& record) {
                                 int contextHint = 0;
                                 return record.workingCopy != &object && clashes(record.original) &&
                                        !m_visibility->IsObjectVisibleInUIElement(record.original, contextHint);
                             });
    const CGenericObjectArray listed = m_list.GetListedObjects();
    // A hidden clash takes the place of the plain duplicate flag, so at most one of the two is
    // set. Either is added to the character flags found above.
    if (hiddenClash)
        flags |= ObjectNameRules::HiddenDuplicateName;
    else if (std::ranges::any_of(listed, clashes))
        flags |= ObjectNameRules::DuplicateName;
    return flags;
}

void CKivUIDataClonesDialog::UpdateButtons()
{
    // The menu and the Delete key ask the same function, so a rule changed there holds for all
    // three ways to a command.
    const CommandStates states = GetCommandStates();
    const std::pair<int, bool> buttons[] = {
        {IDOK, states.commit},
        {IDC_CLONES_APPLY, states.commit},
        {IDC_CLONES_NEW, states.newObject},
        {IDC_CLONES_DELETE, states.deleteObject},
        {IDC_CLONES_COPY, states.copyObject},
        {IDC_CLONES_RENAME, states.renameObject},
        {IDC_CLONES_EXPORT, states.exportObject},
        {IDC_CLONES_IMPORT, states.importObject},
    };
    for (const auto& [id, enabled] : buttons)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enabled);
}

void CKivUIDataClonesDialog::AddObjectToList(CGenericObject* object, bool select)
{
    // An object that reaches the list this way was created in the editor: its record has no
    // original and existing stays false. From here on the record owns it.
    CKivUICloneObjectRecord record;
    record.workingCopy = object;
    m_records.push_back(record);
    m_edited = true;
    const CGenericObject* typeItem = m_typeCombo.GetSelectedObject();
    const bool allTypes = IsAllTypes(typeItem);
    // The chosen type also covers classes derived from it. An object of another type is recorded
    // without being listed and appears when its type is chosen.
    const bool ofType =
        !allTypes && typeItem != nullptr && object->GetSmartTimeClass()->IsDerivedFrom(typeItem->GetSmartTimeClass());
    if (allTypes || ofType) {
        m_list.AddObject(object, select);
        ShowHint(false);
        // Only a selected object may become the current one: the pages show the selection.
        if (ofType && select) {
            m_currentObject = object;
            // The object shown before may have been protected, with its controls disabled; a new
            // object has no original to protect it, so they are enabled.
            if (m_currentSheet != nullptr) m_currentSheet->HandleEnablePageContent(false);
        }
    }
    UpdateButtons();
}

bool CKivUIDataClonesDialog::IsCurrentObjectSelected() const
{
    const CGenericObjectArray selected = m_list.GetSelectedObjects();
    // Exactly one item must be selected, and it must be the object in the pages; with two items
    // selected the answer is false.
    return m_currentObject != nullptr && selected.GetSize() == 1 && selected.ElementAt(0) == m_currentObject;
}

CKivUIDataClonesDialog::CommandStates CKivUIDataClonesDialog::GetCommandStates() const
{
    CommandStates states;
    // A read-only document gets the default states, before a command could be switched on.
    if (m_document == nullptr || m_document->IsReadOnly()) return states;
    const CGenericObject* typeItem = m_typeCombo.GetSelectedObject();
    const bool ofOneType = typeItem != nullptr && !IsAllTypes(typeItem);
    // A refused load leaves another item selected than the object the pages show: the commands on the current
    // object wait until the two agree again.
    const bool selected = IsCurrentObjectSelected();
    const bool changeable = selected && !IsOriginalImmutable(m_currentObject);
    // The combo's items are prototype objects, so what holds for a class, such as whether it can
    // be exported, is asked of its prototype.
    const auto* databaseType = dynamic_cast<const CDatabaseObject*>(typeItem);
    const bool exportable = ofOneType && databaseType != nullptr && databaseType->IsExportable();
    const bool creatable = m_document->CanCreateObjectOfType(typeItem ? typeItem->GetSmartTimeClass() : nullptr);
    // On "All types", ofOneType is false, so New, Export and Import are off, while Delete, Rename
    // and Copy follow the selected object.
    states.commit = true;
    states.newObject = creatable && ofOneType;
    states.deleteObject = changeable && typeItem != nullptr;
    states.copyObject =
        selected && typeItem != nullptr && m_document->CanCopyObjectOfType(m_currentObject->GetSmartTimeClass());
    states.renameObject = changeable;
    states.exportObject = selected && exportable;
    states.importObject = creatable && exportable;
    return states;
}

void CKivUIDataClonesDialog::ShowContextMenu(POINT screen)
{
    const CommandStates states = GetCommandStates();
    const auto flagsOf = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(flagsOf(states.newObject), IDC_CLONES_NEW, "New");
    menu.AppendMenu(flagsOf(states.deleteObject), IDC_CLONES_DELETE, "Delete");
    menu.AppendMenu(flagsOf(states.renameObject), IDC_CLONES_RENAME, "Rename");
    menu.AppendMenu(flagsOf(states.copyObject), IDC_CLONES_COPY, "Copy");
    // The conversions from other types come first, then those to other types; each is greyed by
    // its own test instead of being left out.
    for (const bool from : {true, false})
        for (const CKivUIDataFactory::Conversion& conversion :
             from ? m_document->GetConversionsFrom() : m_document->GetConversionsTo())
            menu.AppendMenu(flagsOf(IsConversionEnabled(conversion, from)), conversion.commandId, conversion.menuText);
    // This window owns the menu, so a chosen item arrives as a command and takes the same route as
    // the matching button.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CKivUIDataClonesDialog::DeleteCurrentObject()
{
    CKivUICloneObjectRecord* record = m_currentObject != nullptr ? RecordOf(m_currentObject) : nullptr;
    if (record == nullptr) return;
    // The original is asked, as it is the object the project holds. The cast gives null for an
    // object made in the editor, which may therefore be deleted.
    const auto* original = dynamic_cast<const CDatabaseObject*>(record->original);
    if (original != nullptr && (original->IsImmutable() || original->IsAutoGenerated())) {
        MessageBox("This object is protected from deletion.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    bool answered = false;
    // The host is asked about the original where there is one, and about the working copy when it
    // is all that exists. Its answer can still stop the deletion.
    const UINT answer = m_document->QueryDeleteObject(record->original != nullptr ? record->original : m_currentObject,
                                                      true, &answered);
    if (!CKivUIDataFactory::AllowsDeletion(answer)) return;
    CGenericObject* doomed = m_currentObject;
    // Taken before the item goes, because the neighbour to select next is found by this position.
    const int position = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Cleared first, so the selection change does not save pages into the object that goes.
    m_currentObject = nullptr;
    // The deletion is a mark: the record keeps the original, and ListType passes over it. The copy
    // itself is freed with the others in DeleteWorkingCopies.
    record->deleted = true;
    m_list.RemoveObject(doomed);
    const int remaining = m_list.GetItemCount();
    if (remaining == 0) {
        if (m_currentSheet != nullptr) m_currentSheet->ShowWindow(SW_HIDE);
        ShowHint(true);
    } else {
        // Selects the item that moved into the gap, or the new last one. After deleting index 4 of
        // five, four remain and min(4, 3) gives 3; after deleting index 1, the former index 2 is
        // selected. A position of -1 counts as 0.
        m_list.SelectByObject(m_list.GetListedObjects().ElementAt(std::min(std::max(position, 0), remaining - 1)));
    }
    UpdateButtons();
}

void CKivUIDataClonesDialog::AddNamedObject(CGenericObject* object)
{
    // The name is made unique before the check, so CheckName judges the name the object would
    // really get.
    object->SetDescription(GenerateName(object->GetDescription()));
    // A base that breaks a rule would pass the fault on to the new name; the host reports it instead.
    if (const UINT flags = CheckName(*object);
        flags != 0 && m_document->ReportInvalidName(object, flags, NamingContext, this)) {
        // The object is in no record yet, so nothing else would free it.
        delete object;
        return;
    }
    AddObjectToList(object, true);
}

bool CKivUIDataClonesDialog::RefuseBeyondMaximum()
{
    // A maximum of 0 means no limit. With a maximum of 10, nine listed items allow one more and
    // ten refuse it.
    if (m_maximumObjects == 0 || static_cast<unsigned int>(m_list.GetItemCount()) < m_maximumObjects) return false;
    AfxMessageBox("Number of items has reached maximum", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

CString CKivUIDataClonesDialog::HintText() const
{
    CString plural = "objects";
    CString singular = "object";
    // With no current type or with "All types", the class the editor was opened for names the
    // objects in the hint.
    const CSmartTimeClass* named =
        m_currentType != nullptr && m_currentType != CDatabaseObject::GetThisSmartTimeClass() ? m_currentType : m_class;
    if (named != nullptr) {
        plural = named->GetPluralName();
        singular = named->GetDisplayName();
    }
    CString text;
    if (m_document->CanCreateObjectOfType(m_currentType)) {
        text.Format("Hint: Create new %s using the buttons on the left,\nor select one from the existing list.",
                    plural.GetString());
    } else {
        // The test for an empty name must come first, as it has no first letter to look at.
        // "Entity" gives "an Entity", "Graph" gives "a Graph".
        const char* article = singular.IsEmpty() || IsVowel(singular[0]) ? "an" : "a";
        text.Format("Hint: Select %s %s from the existing list to view its properties.", article, singular.GetString());
    }
    return text;
}

void CKivUIDataClonesDialog::FitDataProfileWindow()
{
    CWnd* anchor = m_pParentWnd != nullptr ? m_pParentWnd : this;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // Without the monitor's measures the window and its controls keep the size and places of the
    // dialog template.
    if (!GetMonitorInfo(MonitorFromWindow(anchor->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const CRect screen(monitor.rcMonitor);
    // The size is scaled to the screen's resolution and capped by the monitor: at 144 dots per
    // inch 1004 by 710 becomes 1506 by 1065, which fits 1920 by 1080 but is cut to 1366 by 768 on
    // a monitor of that size.
    const int width = std::min(CDPIAwareness::ScaleX(DataProfileSize.cx), screen.Width());
    const int height = std::min(CDPIAwareness::ScaleY(DataProfileSize.cy), screen.Height());
    // Measured before the resize, because the controls move by the difference. On a small monitor
    // the difference can be negative, and they then move left and up.
    CRect before;
    GetWindowRect(&before);
    const int growX = width - before.Width();
    const int growY = height - before.Height();
    SetWindowPos(nullptr, screen.left + (screen.Width() - width) / 2, screen.top + (screen.Height() - height) / 2,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    MoveCommitButtons(growX, growY);
    CRect list = ClientRectOf(m_list);
    m_list.SetWindowPos(nullptr, 0, 0, list.Width(), list.Height() + growY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The rectangle was read before the list grew; it is brought up to date because the hint below
    // takes its bottom from it.
    list.bottom += growY;
    // The command buttons and the reminder sit below the list: they follow its bottom, or the list would cover them.
    for (const int id : {IDC_CLONES_NEW, IDC_CLONES_COPY, IDC_CLONES_DELETE, IDC_CLONES_RENAME, IDC_CLONES_IMPORT,
                         IDC_CLONES_EXPORT, IDC_CLONES_REMINDER})
        if (CWnd* control = GetDlgItem(id)) MoveBy(*control, 0, growY);
    CRect client;
    GetClientRect(&client);
    m_hint.SetWindowPos(nullptr, list.right + HintGapLeft, client.top + HintMarginTop,
                        client.right - HintMarginRight - (list.right + HintGapLeft),
                        list.bottom - (client.top + HintMarginTop), SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after MoveCommitButtons, so that the separator is laid out by the buttons' new places,
    // from the list's left edge to Cancel's right edge.
    const CRect ok = ClientRectOf(m_okButton);
    const CRect cancel = ClientRectOf(m_cancelButton);
    m_separator.SetWindowPos(nullptr, list.left, ok.top - SeparatorGap - SeparatorHeight, cancel.right - list.left,
                             SeparatorHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_separator.ShowWindow(SW_SHOW);
}

void CKivUIDataClonesDialog::ShowReminder()
{
    const bool hidden = m_document->GetProjectDatabase()->AreConditionalAnalysesHidden();
    // A sheet for the class means that this editor lists such objects; without one the reminder
    // would tell of something the user does not see here.
    const bool analyses = hidden && SheetOf(CKivTimeAnalysis::GetThisSmartTimeClass()) != nullptr;
    const bool graphs = hidden && SheetOf(CKivGraphFx::GetThisSmartTimeClass()) != nullptr;
    if (analyses && graphs)
        m_reminder.SetWindowText("Reminder: conditional analyses, and their graphs, are hidden");
    else if (analyses)
        m_reminder.SetWindowText("Reminder: conditional analyses are hidden");
    else if (graphs)
        m_reminder.SetWindowText("Reminder: the graphs of conditional analyses are hidden");
    m_reminder.ShowWindow(analyses || graphs ? SW_SHOW : SW_HIDE);
}

bool CKivUIDataClonesDialog::IsProtected(const CGenericObject* original)
{
    // Null and objects that are not database objects count as unprotected.
    const auto* object = dynamic_cast<const CDatabaseObject*>(original);
    return object != nullptr && object->IsImmutable();
}

bool CKivUIDataClonesDialog::IsOriginalImmutable(const CGenericObject* workingCopy) const
{
    // Asks the original, not the copy. An object created in the editor has none and is therefore
    // editable.
    return IsProtected(GetObjectOriginal(workingCopy));
}

bool CKivUIDataClonesDialog::IsAllTypes(const CGenericObject* typeItem)
{
    // FillTypeCombo uses a plain CDatabaseObject for the "All types" item. The classes are
    // compared exactly, so a type derived from it is not taken for that item.
    return typeItem != nullptr && typeItem->GetSmartTimeClass() == CDatabaseObject::GetThisSmartTimeClass();
}

void CKivUIDataClonesDialog::BuildWorkingCopies()
{
    UpdateData(TRUE);
    // Copies of an earlier run must go first, or they would be listed beside the new ones.
    DiscardWorkingCopies();
    const CProjectDatabase& database = *m_document->GetProjectDatabase();
    for (const ClassSheet& entry : m_sheets) {
        const CGenericObjectArray& originals = database.GetClass(entry.first)->GetObjects();
        for (INT_PTR index = 0; index < originals.GetSize(); ++index) {
            CGenericObject* original = originals.ElementAt(index);
            CGenericObject* copy = MakeWorkingCopy(*original);
            // An object that cannot be copied gets no record, so the editor neither shows nor
            // changes it.
            if (copy == nullptr) continue;
            CKivUICloneObjectRecord record;
            record.existing = true;
            record.workingCopy = copy;
            record.original = original;
            m_records.push_back(record);
            // The list holds copies, so the object to select at the start must be the copy, or
            // SelectByObject would look for an object that is not there.
            if (original == m_initialObject) m_initialObject = copy;
        }
    }
    UpdateData(FALSE);
}

CGenericObject* CKivUIDataClonesDialog::MakeWorkingCopy(const CGenericObject& original)
{
    CGenericObject* copy = m_document->CreateObject(original.GetSmartTimeClass(), m_edited, CString(), nullptr);
    if (copy == nullptr) return nullptr;
    copy->Copy(original);
    CopyObjectProtection(original, *copy);
    return copy;
}

// The records own the copies through plain pointers, so this is where they are freed. A record
// with a null copy does no harm, because deleting null does nothing.
void CKivUIDataClonesDialog::DeleteWorkingCopies()
{
    // No sheet may go on holding a copy that is gone.
    for (ClassSheet& entry : m_sheets)
        entry.second->SetCloneDialogEditObject(nullptr);
    for (const CKivUICloneObjectRecord& record : m_records)
        delete record.workingCopy;
    m_records.clear();
    // It pointed at one of the copies just deleted.
    m_currentObject = nullptr;
}

void CKivUIDataClonesDialog::FillTypeCombo()
{
    // The prototypes of an earlier run are gone: the combo must not list them again.
    m_typeCombo.RemoveAllObjects();
    // The combo is given plain pointers to the prototypes, so it is emptied before they are
    // destroyed here, and they must live as long as it lists them.
    m_typePrototypes.clear();
    for (const ClassSheet& entry : m_sheets) {
        // The object is made just to stand for its class in the combo. It carries the class's
        // display name as its own, which is what SelectByObjectName looks for.
        std::unique_ptr<CGenericObject> prototype(static_cast<CGenericObject*>(entry.first->CreateObject()));
        if (!prototype) continue;
        prototype->SetDescription(entry.first->GetDisplayName());
        m_typeCombo.AddObjectToArray(prototype.get());
        m_typePrototypes.push_back(std::move(prototype));
    }
    // With a single class, "All types" would list the same objects again. OnInitDialog relies on
    // this item being the last one added.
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
    for (const CKivUICloneObjectRecord& record : m_records) {
        if (record.deleted) continue;
        // The class must match exactly, so a derived class is listed under its own type. With no
        // current type nothing matches and the list stays empty.
        if (!allTypes && record.workingCopy->GetSmartTimeClass() != m_currentType) continue;
        int contextHint = 0;
        // Without a visibility rule nothing is filtered. The rule is asked about the original,
        // since it knows the project's objects and not the copies.
        if (m_visibility && !m_visibility->IsObjectVisibleInUIElement(record.original, contextHint)) continue;
        m_list.AddObject(record.workingCopy);
    }
    m_list.SortItems(&CompareNamesNoCase, 0);
    // Nothing is selected in a freshly filled list, so the hint takes the sheet's place.
    ShowHint(true);
    UpdateButtons();
}

void CKivUIDataClonesDialog::ShowTypeOfObject(const CSmartTimeClass* smartClass)
{
    CKivUIDataClonePropertySheet* sheet = SheetOf(smartClass);
    if (sheet == nullptr) return;
    if (sheet != m_currentSheet) {
        if (m_currentSheet != nullptr) m_currentSheet->ShowWindow(SW_HIDE);
        m_currentSheet = sheet;
        // Also while "All types" is chosen, the current type becomes the class of the selected
        // object, so that GenerateName looks in the right pool and the hint names the right class.
        m_currentType = smartClass;
    }
    // The window is made when an object of the class is first selected, so opening the editor does
    // not build the pages of all classes.
    if (sheet->GetSafeHwnd() == nullptr) EmbedSheet(*sheet);
    sheet->ShowWindow(SW_SHOW);
    sheet->SetCloneDialogEditObject(m_currentObject);
    UpdateButtons();
}

void CKivUIDataClonesDialog::EmbedSheet(CKivUIDataClonePropertySheet& sheet)
{
    // Creating the sheet also creates its first page, so the pages must have their document and
    // settings before that.
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        auto* page = dynamic_cast<CKivUIDataClonesPropertyPage*>(sheet.GetPage(index));
        if (page == nullptr) continue;
        page->SetDocument(m_document);
        page->SetPageIsForNewStuff(m_forNewObjects);
    }
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // As a child window the sheet lives inside the editor. WS_EX_CONTROLPARENT lets the Tab key
    // move into its controls and WS_TABSTOP, added below, makes it a stop.
    sheet.Create(this, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT);
    sheet.ModifyStyle(0, WS_TABSTOP);
    sheet.SendMessage(PSM_RECALCPAGESIZES);
    CRect pages;
    sheet.GetClientRect(&pages);
    // A client area of 600 by 400 leaves the pages the area from (10, 30) to (590, 390), that is
    // 580 by 360. The area is then fitted to dialog units before the pages take it.
    pages.DeflateRect(PageInset.left, PageInset.top, PageInset.right, PageInset.bottom);
    PixDLUConversion::CConverter().SnapToDialogUnits(pages);
    for (int index = 0; index < sheet.GetPageCount(); ++index)
        if (auto* page = dynamic_cast<CKivUIDataClonesPropertyPage*>(sheet.GetPage(index))) page->ResizeToSheet(pages);
    sheet.SetActivePage(0);
    CRect hint = ClientRectOf(m_hint);
    sheet.SetWindowPos(nullptr, hint.left - SheetOffset, hint.top - SheetOffset, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The sheet is measured again after the move, because the editor must grow around its final
    // place.
    FitAround(ClientRectOf(sheet));
}

void CKivUIDataClonesDialog::FitAround(const CRect& sheet)
{
    CRect client;
    GetClientRect(&client);
    const CRect separator = ClientRectOf(m_separator);
    // The window grows but does not shrink: with the client's right edge at 800, a sheet ending at
    // 850 needs 850 + 7 - 800 = 57 more, and one ending at 780 gives -13, which becomes 0.
    // Downwards the room is measured to the separator, as the commit buttons lie below it.
    const int growX = std::max(0, sheet.right + SheetClearance - client.right);
    const int growY = std::max(0, sheet.bottom + SheetClearance - separator.top);
    if (growX == 0 && growY == 0) return;
    CRect window;
    GetWindowRect(&window);
    // The frame keeps its thickness, so adding the growth to the window enlarges the client area
    // by the same amount.
    SetWindowPos(nullptr, 0, 0, window.Width() + growX, window.Height() + growY,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveCommitButtons(growX, growY);
    m_separator.SetWindowPos(nullptr, separator.left, separator.top + growY, separator.Width() + growX,
                             separator.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CKivUIDataClonesDialog::MoveBy(CWnd& child, int dx, int dy)
{
    const CRect place = ClientRectOf(child);
    child.SetWindowPos(nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CKivUIDataClonesDialog::MoveCommitButtons(int dx, int dy)
{
    for (CWnd* button :
         {static_cast<CWnd*>(&m_okButton), static_cast<CWnd*>(&m_applyButton), static_cast<CWnd*>(&m_cancelButton)})
        MoveBy(*button, dx, dy);
}

CRect CKivUIDataClonesDialog::ClientRectOf(const CWnd& child) const
{
    // Child windows are placed in their parent's client coordinates, while GetWindowRect gives
    // screen coordinates; the layout code therefore measures through this method.
    CRect rect;
    child.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

// Moves the controls' values into the pages' members and leaves the edited object alone;
// StoreCurrentObject does the second step. It answers false if a page refused.
bool CKivUIDataClonesDialog::ExchangePages(CKivUIDataClonePropertySheet& sheet, PageExchange pages)
{
    bool saved = true;
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        CPropertyPage* page = sheet.GetPage(index);
        // A page without a window was never shown, so the user has entered nothing in it.
        // UpdateData answers false when the page's validation refuses a value.
        if (page->GetSafeHwnd() == nullptr || page->UpdateData(TRUE)) continue;
        if (pages == PageExchange::UpToTheFirstRefusal) return false;
        // The loop goes on, so the remaining pages still take over their input although the
        // exchange as a whole has failed.
        saved = false;
    }
    return saved;
}

bool CKivUIDataClonesDialog::SaveCurrentObject()
{
    // Nothing to save counts as success, so callers can move on from a protected object or a
    // read-only document.
    if (!CurrentIsEditable()) return true;
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    if (sheet != nullptr && !ExchangePages(*sheet, PageExchange::Every)) return false;
    StoreCurrentObject();
    return true;
}

// Expects pages that were exchanged before: it reads their members, so input still in the controls
// would be missed.
void CKivUIDataClonesDialog::StoreCurrentObject()
{
    if (!CurrentIsEditable()) return;
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    if (sheet == nullptr) return;
    sheet->TransObjectData(m_currentObject, e_pagesIntoObject);
    CKivUICloneObjectRecord* record = RecordOf(m_currentObject);
    // An object created in the editor is marked at each store, as it has no original to compare
    // with. A copy that still equals its original is not marked, so just looking at it causes no
    // change.
    if (record != nullptr && (record->original == nullptr || !m_currentObject->IsEqualTo(*record->original)))
        record->modified = true;
}

void CKivUIDataClonesDialog::LoadCurrentObject()
{
    CKivUIDataClonePropertySheet* sheet = SheetOf(m_currentObject->GetSmartTimeClass());
    if (sheet == nullptr) return;
    // The order matters: the object fills the pages' members, then missing windows are made, then
    // the members fill the controls. Windows made before the transfer would start with the
    // previous object's values.
    sheet->TransObjectData(m_currentObject, e_objectIntoPages);
    sheet->MakePageWindows();
    for (int index = 0; index < sheet->GetPageCount(); ++index) {
        CPropertyPage* page = sheet->GetPage(index);
        if (page->GetSafeHwnd() == nullptr) continue;
        page->UpdateData(FALSE);
        page->Invalidate();
    }
    // A value a page refuses (read from a file, say) is told at once, on the page that holds it.
    if (CurrentIsEditable()) {
        for (int index = 0; index < sheet->GetPageCount(); ++index) {
            CPropertyPage* page = sheet->GetPage(index);
            // Reading the freshly filled controls back serves as a test of the loaded values. The
            // first page that refuses them is brought to the front, and the search ends there.
            if (page->GetSafeHwnd() == nullptr || page->UpdateData(TRUE)) continue;
            sheet->ShowPageWithoutExchange(index);
            break;
        }
    }
    // Set for each load in both directions: it disables the controls for a protected original and
    // enables them again for the next object that is not protected.
    sheet->HandleEnablePageContent(IsOriginalImmutable(m_currentObject));
    sheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool CKivUIDataClonesDialog::CurrentIsEditable() const
{
    // Callers also rely on this as their null test before they use m_currentObject.
    return !m_document->IsReadOnly() && m_currentObject != nullptr && !IsOriginalImmutable(m_currentObject);
}

void CKivUIDataClonesDialog::ShowHint(bool show)
{
    // The sheet on show and the hint take turns in the same place.
    if (show) {
        // Made anew each time, because the current type may have changed since the hint was last
        // shown.
        m_hint.SetWindowText(HintText());
        m_hint.RedrawWindow();
    }
    m_hint.ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Null until the first object is selected; the hint then changes places with no sheet.
    if (m_currentSheet != nullptr) m_currentSheet->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

CKivUIDataClonePropertySheet* CKivUIDataClonesDialog::SheetOf(const CSmartTimeClass* smartClass) const
{
    // Looks for exactly this class and does not fall back on a base class. Null means that the
    // editor has no sheet for it, which callers must expect.
    const auto found = std::ranges::find(m_sheets, smartClass, &ClassSheet::first);
    return found != m_sheets.end() ? found->second.get() : nullptr;
}

CKivUICloneObjectRecord* CKivUIDataClonesDialog::RecordOf(const CGenericObject* workingCopy)
{
    // The pointer leads into m_records and is meant for use at once, as it ends with the record.
    // Null means that the object is not a working copy of this editor.
    const auto found = std::ranges::find(m_records, workingCopy, &CKivUICloneObjectRecord::workingCopy);
    return found != m_records.end() ? &*found : nullptr;
}

const CKivUICloneObjectRecord* CKivUIDataClonesDialog::RecordOf(const CGenericObject* workingCopy) const
{
    const auto found = std::ranges::find(m_records, workingCopy, &CKivUICloneObjectRecord::workingCopy);
    return found != m_records.end() ? &*found : nullptr;
}
