/*
 * Carries one yes/no setting between a group of objects and a tri-state box. Loading gathers
 * pointers to the flags a locator finds, folds them into m_useFocalPoint and shows the result;
 * saving gathers them again and writes one common value if the box was changed. DoDataExchange
 * passes m_useFocalPoint to and from the box, so a save relies on that exchange having run first.
 */
#include "routing/CKivUIDestinationNodePropertyPage.h"

#include "platform/kivora/CDestinationNode.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/AvailabilityPages.h"

#include <vector>

namespace Vantel::UI::KivoraUI {

using namespace Resources::Control;

IMPLEMENT_DYNCREATE(CKivUIDestinationNodePropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIDestinationNodePropertyPage, CKivUIDataClonesPropertyPage)
END_MESSAGE_MAP()

CKivUIDestinationNodePropertyPage::CKivUIDestinationNodePropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_TARGET_PARAMETERS_PAGE), m_useFocalPoint(CTriBool::e_true)
{
}

bool CKivUIDestinationNodePropertyPage::GetUseFocalPointNavigation() const
{
    return m_useFocalPoint.AsBool(CTriBool::IndeterminateEquatesFalse());
}

void CKivUIDestinationNodePropertyPage::SetUseFocalPointNavigation(bool use)
{
    m_useFocalPoint = use;
    m_useFocalPointBox.SetValue(m_useFocalPoint);
}

int CKivUIDestinationNodePropertyPage::TransObjectArrayData(CGenericObjectArray* objects,
                                                            UIObjectTransferDirection direction)
{
    // The lambda captures nothing, so it converts to the plain function pointer FlagLocator; with
    // a capture this call would not compile. Taking the flag's address needs
    // UseFocalPointNavigation() to return a reference.
    return TransObjectArrayData(objects, direction, [](CGenericObject& object) -> bool* {
        auto* node = dynamic_cast<CDestinationNode*>(&object);
        return node != nullptr && !node->HasFilter() ? &node->UseFocalPointNavigation() : nullptr;
    });
}

int CKivUIDestinationNodePropertyPage::TransObjectArrayData(CGenericObjectArray* objects,
                                                            UIObjectTransferDirection direction, FlagLocator locator)
{
    std::vector<bool*> counted;
    if (objects != nullptr)
        for (CGenericObject* object : *objects)
            if (bool* flag = object != nullptr ? locator(*object) : nullptr) counted.push_back(flag);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        // Nodes with a filter are neither compared nor written, so they do not lead the common value either.
        if (counted.empty()) return 1;
        // Starting from the first flag drops whatever an earlier load left; the loop then meets
        // that same flag once more.
        m_useFocalPoint = *counted.front();
        for (const bool* flag : counted)
            m_useFocalPoint.Combine(*flag);
        m_useFocalPointBox.SetValue(m_useFocalPoint);
        return 1;
    }
    // An indeterminate value or an unchanged box ends here, so objects with differing flags keep
    // them. Otherwise one value goes to all: with three flags located and the box changed to true,
    // all three become true.
    if (m_useFocalPoint == CTriBool::e_indeterminate || !m_useFocalPointBox.IsChanged()) return 1;
    const bool use = m_useFocalPoint == CTriBool::e_true;
    for (bool* flag : counted)
        *flag = use;
    return 1;
}

void CKivUIDestinationNodePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TARGET_FOCAL_POINT, m_useFocalPointBox);
    m_useFocalPointBox.DoDataExchange(pDX, m_useFocalPoint);
}

BOOL CKivUIDestinationNodePropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

} // namespace Vantel::UI::KivoraUI
