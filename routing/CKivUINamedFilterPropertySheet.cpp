#include "routing/CKivUINamedFilterPropertySheet.h"

#include "routing/FilterCategories.h"

#include "platform/kivora/CKivNamedFilter.h"

namespace {

// Every category, in the order the sheet offers them; built once and shared by every named-filter sheet.
const std::vector<std::uint32_t>* NamedFilterCategories()
{
    static const std::vector<std::uint32_t> categories = {FilterCategories::EntityType, FilterCategories::Target,
                                                          FilterCategories::Activity, FilterCategories::Origin,
                                                          FilterCategories::FinalDestination};
    return &categories;
}

// No model object stands behind a representation here, so every target is offered.
const CModelObject* NoModelObject(Vantel::Model::ReferenceID)
{
    return nullptr;
}

bool EveryTarget(const CModelObject&)
{
    return true;
}

// A named filter is itself what other filters pick, so its page never offers the named-filter choice: every
// constructor builds the plain page, and no named filter can come to use itself.
constexpr std::int32_t PlainMode = 0;
constexpr BYTE Methods = CCategorisedFilterPropertyPage::e_permitNone | CCategorisedFilterPropertyPage::e_permitAll |
                         CCategorisedFilterPropertyPage::e_permitSelectedAttributes;

} // namespace

IMPLEMENT_DYNCREATE(CKivUINamedFilterPropertySheet, CKivUIDataClonePropertySheet)

CKivUINamedFilterPropertySheet::CKivUINamedFilterPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_filterPage(PlainMode, true, Methods, nullptr, NamedFilterCategories, NoModelObject, EveryTarget)
{
    AddPage(&m_filterPage);
}

CKivUINamedFilterPropertySheet::CKivUINamedFilterPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_filterPage(PlainMode, true, Methods, nullptr, NamedFilterCategories, NoModelObject, EveryTarget)
{
    AddPage(&m_filterPage);
}

CKivUINamedFilterPropertySheet::CKivUINamedFilterPropertySheet()
    : m_filterPage(PlainMode, true, Methods, nullptr, NamedFilterCategories, NoModelObject, EveryTarget)
{
    AddPage(&m_filterPage);
}

int CKivUINamedFilterPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* namedFilter = dynamic_cast<CKivNamedFilter*>(object);
    if (namedFilter == nullptr) return 0;
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, namedFilter->GetFilter(), direction);
    return 1;
}
