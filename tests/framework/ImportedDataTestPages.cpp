/*
 * Provides the pages, the one-page sheet and the fixture that imported-data tests use to edit an
 * object in a modal property sheet. The fixture registers an import manager under its factory's
 * address and removes it on destruction. Editing wraps a page in a sheet and hands the user's part
 * to a driver handler. The pages hold names and demand lines in members, and a separate transfer
 * call moves the name to or from the object.
 */
#include "tests/framework/ImportedDataTestPages.h"

#include "platform/kivora/CDemandData.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ImportedDataPages.h"

#include <boost/make_shared.hpp>

namespace KivoraTest::ImportedDataTest {

namespace {

using Resources::Control::IDC_OBJECT_DESCRIPTION;

constexpr Resources::DialogControl kControls[] = {
    {-1, "Static", "&Name:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 9, 60, 8}},
    {IDC_OBJECT_DESCRIPTION,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN,
     0,
     {70, 7, 140, 80}},
    {-1, "Static", "&Demand lines:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 27, 60, 8}},
    {IDC_DEMAND_LINES,
     "ListBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL,
     0,
     {70, 25, 140, 50}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {NameTemplate, "Name", WS_CHILD | DS_CONTROL | DS_SETFONT, 0, {0, 0, 220, 85}, {8, "MS Shell Dlg"}, kControls},
};
const Resources::ResourceTable kTable{"imported-data page tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

template <class Base> NamePage<Base>::NamePage() : Base(NameTemplate) {}

// Changes only the page's copy and marks the page modified. The object gets the name later, when
// TransObjectData runs with a non-zero direction.
template <class Base> void NamePage<Base>::SetObjectDescription(const CString& description)
{
    m_name = description;
    m_nameChanged = true;
    this->SetModified(TRUE);
}

// Direction 0 loads from the object and other values save to it. In a group edit the name shown is
// "Multiple " plus the class's plural name, so saving is skipped there; otherwise that placeholder
// could become an object's description.
template <class Base> int NamePage<Base>::TransObjectData(CGenericObject* object, int direction)
{
    const bool intoControls = direction == 0;
    if (intoControls) {
        m_name =
            this->GroupEdit() ? "Multiple " + object->GetSmartTimeClass()->GetPluralName() : object->GetDescription();
        m_nameChanged = false;
    } else if (m_nameChanged && !this->GroupEdit()) {
        object->SetDescription(m_name);
    }
    return 1;
}

template <class Base> void NamePage<Base>::DoDataExchange(CDataExchange* pDX)
{
    Base::DoDataExchange(pDX);
    // The combo box's handlers keep the name; only loading shows it.
    if (!pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
}

// The template's members are defined in this source file, so a page with another base needs its
// own instantiation here or it will not link.
template class NamePage<CKivUIDataDestinationsPropertyPage>;
template class NamePage<CKivUIDataOriginsPropertyPage>;

void OriginPage::SetDemandLinesFromProvider()
{
    // Before the first exchange has attached the list there is no window to fill. The lines are
    // kept in m_demandLines, and the loading exchange shows them later.
    if (m_demandLineList.GetSafeHwnd() == nullptr) return;
    m_demandLineList.ResetContent();
    for (unsigned population : DemandLines())
        m_demandLineList.AddString(std::to_string(population).c_str());
}

// Replaces the stored lines without touching the list box; SetDemandLinesFromProvider has to run
// for the new ones to show.
void OriginPage::SetDemandLines(const std::vector<unsigned>& populations)
{
    m_demandLines.clear();
    for (unsigned population : populations)
        m_demandLines.push_back(boost::make_shared<CDemandData>(population));
}

std::vector<unsigned> OriginPage::DemandLines() const
{
    std::vector<unsigned> populations;
    for (const boost::shared_ptr<IDemandData>& line : m_demandLines)
        populations.push_back(line->GetInitialPopulation());
    return populations;
}

void OriginPage::DoDataExchange(CDataExchange* pDX)
{
    NamePage::DoDataExchange(pDX);
    // Attaching must precede the fill, which returns early while the list has no window.
    DDX_Control(pDX, IDC_DEMAND_LINES, m_demandLineList);
    if (!pDX->m_bSaveAndValidate) SetDemandLinesFromProvider();
}

// The page is held by reference and must outlive the sheet. The Apply flag has to be cleared
// before the sheet is shown, as the header is read when the window is created.
OnePageSheet::OnePageSheet(CKivUIDataClonesPropertyPage& page, bool withApply)
    : CKivUIDataClonePropertySheet(Caption), m_page(page)
{
    if (withApply) m_psh.dwFlags &= ~PSH_NOAPPLYNOW;
    AddPage(&page);
}

// Switches the page to group editing, and it stays switched. Only the first object is transferred,
// and an empty array answers 1 without calling the page.
int OnePageSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    m_page.SetGroupEdit(true);
    return objects->GetSize() == 0 ? 1 : m_page.TransObjectData(objects->ElementAt(0), direction);
}

ImportedDataFixture::ImportedDataFixture()
{
    CDataImportManagerAccessor::GetAccessor().AddNewManager(&factory, &m_connector);
}

ImportedDataFixture::~ImportedDataFixture()
{
    RemoveImport();
}

// Needs the manager to be still registered, so don't call it after RemoveImport.
VantelDataImport::CDataImportManager& ImportedDataFixture::Import()
{
    return *CDataImportManagerAccessor::GetAccessor().GetManager(&factory);
}

void ImportedDataFixture::RemoveImport()
{
    CDataImportManagerAccessor::GetAccessor().RemoveManager(&factory);
}

// The handler is registered by the caption that the sheet's constructor uses, and before DoModal
// blocks. The sheet lives only for this call, while the page stays with the caller for later
// checks.
INT_PTR ImportedDataFixture::Edit(CKivUIDataClonesPropertyPage& page, CGenericObject& object,
                                  UiDriver::DialogHandler handler)
{
    OnePageSheet sheet(page);
    ui.OnDialog(Caption, std::move(handler));
    return sheet.DoModal(&factory, nullptr, &object);
}

} // namespace KivoraTest::ImportedDataTest
