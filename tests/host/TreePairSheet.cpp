/*
 * Registers a dialog template at static initialisation and runs the sheet's single page on it.
 * When the page opens, its tree members are bound to the template's controls, both are initialised
 * against the document's database, and the left one is filled from two of its object pools. Later
 * traffic runs the other way: a registered delete message from the right tree carries an array of
 * objects, which the page adds to the left tree.
 */
#include "tests/host/TreePairSheet.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/KivoraUIMessages.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace KivoraTest {

using namespace TreePairTest;

namespace {

constexpr DWORD TreeStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_CHECKBOXES;

// The two tree ids must match those bound in DoDataExchange. The labels use -1 because nothing
// looks them up.
constexpr Resources::DialogControl kControls[] = {
    {-1, "Static", "Available:", WS_CHILD | WS_VISIBLE, 0, {7, 7, 60, 8}},
    {IDC_AVAILABLE, WC_TREEVIEW, "", TreeStyle, 0, {7, 17, 120, 120}},
    {-1, "Static", "Chosen:", WS_CHILD | WS_VISIBLE, 0, {140, 7, 60, 8}},
    {IDC_CHOSEN, WC_TREEVIEW, "", TreeStyle, 0, {140, 17, 120, 120}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {TreesTemplate, "Trees", WS_CHILD | WS_CAPTION | DS_SETFONT, 0, {0, 0, 270, 145}, {8, "MS Shell Dlg"}, kControls},
};
const Resources::ResourceTable kTable{"tree-pair test sheet", kDialogs, {}, {}, nullptr};
// Stays below kTable, since namespace-scope objects in one source file are initialised in order of
// declaration.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

BEGIN_MESSAGE_MAP(TreePairPage, CKivUIDataClonesPropertyPage)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &TreePairPage::OnDeleteRequest)
END_MESSAGE_MAP()

TreePairPage::TreePairPage() : CKivUIDataClonesPropertyPage(TreesTemplate) {}

int TreePairPage::TransObjectData(CGenericObject*, int)
{
    // Nothing is transferred in either direction; the trees are filled in OnInitDialog instead.
    return 1;
}

BOOL TreePairPage::OnInitDialog()
{
    // Has to run first: MFC's dialog initialisation triggers DoDataExchange, which attaches the
    // tree members to the windows used below.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // Without a document the database is null; both trees are still initialised, but the left one
    // stays empty.
    CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_chosen}) {
        tree->Initialise(true);
        tree->SetDatabase(database);
    }
    m_chosen.AllowDelete(true);
    if (database != nullptr)
        for (const CSmartTimeClass* smartClass : {&Exit::classExit, &Entity_Type::classEntity_Type})
            m_available.AddObjects(database->GetPool(smartClass));
    return TRUE;
}

void TreePairPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVAILABLE, m_available);
    DDX_Control(pDX, IDC_CHOSEN, m_chosen);
}

LRESULT TreePairPage::OnDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    // wParam is the window of the tree that sent the request. A request from any other window gets
    // 0 and its objects are left alone.
    if (reinterpret_cast<HWND>(wParam) != m_chosen.GetSafeHwnd()) return 0;
    m_available.AddObject(reinterpret_cast<CGenericObjectArray*>(lParam));
    return 1;
}

TreePairSheet::TreePairSheet() : CKivUIDataClonePropertySheet(Caption)
{
    // MFC keeps the pointer rather than a copy, so the page is a member and lives as long as the
    // sheet.
    AddPage(&m_page);
}

} // namespace KivoraTest
