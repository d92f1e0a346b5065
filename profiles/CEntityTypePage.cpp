/*
 * Fills the available list with the model database's entity types when the page opens, then lets
 * the user move them to the chosen list and back. Both buttons go through MoveSelected with the
 * lists swapped, and the host reads the result from the two lists and m_mode.
 */
#include "profiles/CEntityTypePage.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDataExchange.h"
#include "resources/tables/EntityTypeSelectionPage.h"

namespace {

using namespace Resources::Control;

// The framework list's image strip.
constexpr UINT ListImages = 10100;

} // namespace

BEGIN_MESSAGE_MAP(CEntityTypePage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_ENTITY_TYPES_CHOOSE, &CEntityTypePage::OnChoose)
ON_BN_CLICKED(IDC_ENTITY_TYPES_RELEASE, &CEntityTypePage::OnRelease)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CEntityTypePage, CKivUIDataClonesPropertyPage)

CEntityTypePage::CEntityTypePage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ENTITY_TYPE_SELECTION), m_mode(e_modeNone)
{
}

BOOL CEntityTypePage::OnInitDialog()
{
    // Attaches the list controls through the exchange, so it must come before they are initialised
    // and filled.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    for (CGenericObjectListCtrl* list : {&m_chosenList, &m_availableList}) {
        list->Initialise(ListImages);
        list->SetAllowDrop(true);
        list->AddDropClass(Entity_Type::GetThisSmartTimeClass());
    }
    // A project that is no model database has no entity types to offer.
    const CKivUIDataFactory* document = GetDocument();
    // Without a document, or with a project of another kind, the pointer is null and nothing is
    // added to the lists.
    const auto* database =
        document == nullptr ? nullptr : dynamic_cast<CModelDatabase*>(document->GetProjectDatabase());
    if (database != nullptr)
        for (CGenericObject* entityType : database->m_EntityTypes)
            m_availableList.AddObject(entityType);
    return TRUE;
}

void CEntityTypePage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTITY_TYPES_CHOSEN, m_chosenList);
    DDX_Control(pDX, IDC_ENTITY_TYPES_AVAILABLE, m_availableList);
    // The mode equals the button's place in the group: -1 for none, 0 for the first, 1 for the
    // second.
    DDX_Radio(pDX, IDC_ENTITY_TYPES_MODIFY_THESE, m_mode);
}

void CEntityTypePage::OnChoose()
{
    MoveSelected(m_availableList, m_chosenList);
}

void CEntityTypePage::OnRelease()
{
    MoveSelected(m_chosenList, m_availableList);
}

void CEntityTypePage::MoveSelected(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to)
{
    for (CGenericObject* entityType : from.GetSelectedObjects()) {
        from.RemoveObject(entityType);
        to.AddObject(entityType, TRUE);
    }
}
