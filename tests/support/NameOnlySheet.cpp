/*
 * Supplies a sheet with one page whose edit box holds an object's name. The page keeps the name in
 * m_name between two transfers: TransObjectData moves it from or to the object, DoDataExchange
 * from or to the control. A save therefore needs the control read before the object is written.
 */
#include "tests/support/NameOnlySheet.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace KivoraTest {

using namespace NameOnlyTest;

namespace {

constexpr Resources::DialogControl kControls[] = {
    {-1, "Static", "&Name:", WS_CHILD | WS_VISIBLE, 0, {7, 9, 40, 8}},
    {IDC_NAME, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, {50, 7, 120, 12}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {NamePageTemplate, "Name", WS_CHILD | WS_CAPTION | DS_SETFONT, 0, {0, 0, 180, 40}, {8, "MS Shell Dlg"}, kControls},
};
const Resources::ResourceTable kTable{"name-only test sheet", kDialogs, {}, {}, nullptr};
// Takes kTable during static initialisation, so it stays below it: objects here are built in order
// of definition.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

NameOnlyPage::NameOnlyPage() : CKivUIDataClonesPropertyPage(NamePageTemplate) {}

int NameOnlyPage::TransObjectData(CGenericObject* object, int direction)
{
    // Direction 0 loads from the object; any other value writes m_name back.
    if (direction == 0)
        m_name = object->GetDescription();
    else
        object->SetDescription(m_name);
    return 1;
}

void NameOnlyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_name);
}

NameOnlySheet::NameOnlySheet() : CKivUIDataClonePropertySheet(Caption)
{
    AddPage(&m_page);
}

} // namespace KivoraTest
