/*
 * Moves the name and link option between origins and members, and from there to the controls
 * through MFC data exchange. A load fills the members first and then calls ShowLoaded, which does
 * nothing until the window exists; OnInitDialog shows the waiting values in that case. Demand
 * lines take another path: the control works on the list the provider hands out, and the sheet
 * copies that list to and from the origins. A click on a link option is passed on to the sheet at
 * once, without waiting for a save.
 */
#include "objects/OriginParametersPage.h"

#include "objects/CEntityTypeProviderDemandLines.h"
#include "objects/OriginPropertySheet.h"
#include "resources/tables/DemandLineControl.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/OriginEditors.h"

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"

using namespace Resources::Control;
using Vantel::UI::Kivora::ILinkSource;

namespace {

// Filters values from the model and from the radios alike: whatever is not one of the three
// options is held as NoLinkOption, so later tests need only one value for "none".
bool IsLinkOption(int option)
{
    return option == CLinkRoutingProperties::e_noChange || option == CLinkRoutingProperties::e_finalDestination ||
           option == CLinkRoutingProperties::e_specifyLinks;
}

// An origin that is no link source reports NoLinkOption, and SetLinkOptionOf passes over it
// without a word.
int LinkOptionOf(CModelObject& origin)
{
    auto* source = dynamic_cast<ILinkSource*>(&origin);
    return source != nullptr ? source->GetLinkPropertyMode(true) : OriginParametersPage::NoLinkOption;
}

void SetLinkOptionOf(CModelObject& origin, int option)
{
    if (auto* source = dynamic_cast<ILinkSource*>(&origin)) {
        CLinkRoutingProperties properties;
        properties.LinkPropertyMode = option;
        source->SetLinkPropertyMode(properties, true);
    }
}

} // namespace

// The shape is copied, but the class and text pointers inside it are not, so what they point to
// must outlive the page. The same holds for the provider.
OriginParametersPage::OriginParametersPage(const Shape& shape, CEntityTypeProvider* provider)
    : CKivUIDataOriginsPropertyPage(shape.templateId), m_shape(shape), m_provider(provider)
{
}

int OriginParametersPage::TransOriginData(CModelObject* origin, UIObjectTransferDirection direction)
{
    if (origin == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        m_name = origin->GetDescription();
        m_linkOption = LinkOptionOf(*origin);
        if (!IsLinkOption(m_linkOption)) m_linkOption = NoLinkOption;
        m_linkOptionChanged = false;
        // Own values are loaded before ShowLoaded, because its UpdateData(FALSE) fills the
        // controls from the members as they are at that moment.
        LoadOwnValues({origin}, false);
        ShowLoaded();
    } else {
        origin->SetDescription(m_name);
        // A single origin gets the option whether or not the user touched it; only a group save
        // looks at m_linkOptionChanged.
        SetLinkOptionOf(*origin, m_linkOption);
        SaveOwnValues({origin});
    }
    return 1;
}

int OriginParametersPage::TransOriginArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    std::vector<CModelObject*> origins;
    for (CGenericObject* object : *objects)
        if (object->IsSmartKindOf(m_shape.originClass))
            if (auto* origin = dynamic_cast<CModelObject*>(object)) origins.push_back(origin);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        SetGroupEdit(true);
        m_name = "Multiple " + m_shape.originClass->GetPluralName();
        m_linkOption = NoLinkOption;
        m_linkOptionChanged = false;
        m_someOriginSpecifiesLinks = false;
        // The first origin sets the option and the first one to differ clears it for good. With
        // specify links, final destination, specify links, the second origin gives NoLinkOption,
        // and the third differs from that and leaves it so.
        for (std::size_t index = 0; index < origins.size(); ++index) {
            const int option = LinkOptionOf(*origins[index]);
            // Kept apart from m_linkOption, which loses this fact as soon as the origins differ;
            // UpdateLinksTab needs it.
            if (option == CLinkRoutingProperties::e_specifyLinks) m_someOriginSpecifiesLinks = true;
            if (index == 0)
                m_linkOption = IsLinkOption(option) ? option : NoLinkOption;
            else if (option != m_linkOption)
                m_linkOption = NoLinkOption;
        }
        LoadOwnValues(origins, true);
        ShowLoaded();
    } else {
        // Without a click each origin keeps its own option, so saving a mixed group does not level
        // it.
        if (m_linkOptionChanged && m_linkOption != NoLinkOption)
            for (CModelObject* origin : origins)
                SetLinkOptionOf(*origin, m_linkOption);
        SaveOwnValues(origins);
    }
    return 1;
}

CString OriginParametersPage::GetObjectDescription()
{
    return DescriptionShown(m_name);
}

void OriginParametersPage::SetObjectDescription(const CString& description)
{
    m_name = description;
}

std::vector<boost::shared_ptr<IDemandData>>* OriginParametersPage::GetExistingDemandLines()
{
    // A null provider, or one of another kind, has no lines, and the control is then handed null.
    const CEntityTypeProviderDemandLines* provider = LinesProvider();
    return provider != nullptr ? provider->GetDemandLines() : nullptr;
}

void OriginParametersPage::RemoveExistingDemandLines()
{
    m_demandLineCtrl.RemoveExistingDemandLines();
}

void OriginParametersPage::SetDemandLinesFromProvider()
{
    m_demandLineCtrl.SetDemandLines(GetExistingDemandLines());
}

void OriginParametersPage::SetDemandOwner(CModelObject* owner)
{
    // Remembered as well as passed on, since OnInitDialog and ShowLoaded hand the owner to the
    // control again.
    m_demandOwner = owner;
    m_demandLineCtrl.SetDemandOwner(owner);
}

CLinkRoutingProperties OriginParametersPage::GetLinkPropertyMode() const
{
    CLinkRoutingProperties properties;
    properties.LinkPropertyMode = m_linkOption;
    return properties;
}

void OriginParametersPage::SetLinkPropertyMode(const CLinkRoutingProperties& properties)
{
    SetLinkPropertyMode(properties.LinkPropertyMode);
}

void OriginParametersPage::SetLinkPropertyMode(std::int32_t mode)
{
    // Does not set m_linkOptionChanged: an option set this way is not written to a group, only one
    // that was clicked.
    m_linkOption = IsLinkOption(mode) ? mode : NoLinkOption;
}

void OriginParametersPage::OnPropertyPageEnable()
{
    CKivUIDataOriginsPropertyPage::OnPropertyPageEnable();
    // Has to follow the base call, which may have enabled this radio along with the rest.
    if (CWnd* noChange = GetDlgItem(m_shape.firstRadio)) noChange->EnableWindow(FALSE);
    if (GetSafeHwnd() != nullptr) ShowOwnState();
}

BOOL OriginParametersPage::OnInitDialog()
{
    // Set before the base OnInitDialog, where MFC's first data exchange writes m_name into its
    // control. It replaces the plural name a group load left there.
    if (GroupEdit() && m_shape.initialisedGroupName != nullptr) m_name = m_shape.initialisedGroupName;
    m_demandLineCtrl.SetDocument(GetDocument());
    m_demandLineCtrl.SetDemandLines(GetExistingDemandLines());
    m_demandLineCtrl.SetDemandBasis(m_shape.demandBasis);
    m_demandLineCtrl.SetDemandOwner(m_demandOwner);
    if (m_demandLineCtrl.Create(Resources::Dialog::IDD_DEMAND_LINE_CONTROL, this))
        m_demandLineCtrl.SetPosition(this, GetDlgItem(IDC_DEMAND_LINE_PLACEHOLDER));
    UpdateLinksTab();
    const BOOL result = CKivUIDataOriginsPropertyPage::OnInitDialog();
    // A group never writes its name back, so the field only informs.
    if (GroupEdit()) GetDlgItem(IDC_OBJECT_DESCRIPTION)->EnableWindow(FALSE);
    return result;
}

void OriginParametersPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataOriginsPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
    // MFC wants the length check directly after the DDX call for the same control, so that a
    // failure puts the focus there.
    if (m_shape.maxNameLength > 0) DDV_MaxChars(pDX, m_name, m_shape.maxNameLength);
    // Brings edits still pending in the embedded control into the list before anything reads it.
    if (pDX->m_bSaveAndValidate && m_demandLineCtrl.GetSafeHwnd() != nullptr) m_demandLineCtrl.UpdateData(TRUE);
    // DDX_Radio gives the position in the radio group, from 0, or -1 when none is set. The result
    // is compared with the link-option enumerators, so their values must follow the order of the
    // radios, and NoLinkOption must stay -1.
    DDX_Radio(pDX, m_shape.firstRadio, m_linkOption);
    if (!IsLinkOption(m_linkOption)) m_linkOption = NoLinkOption;
    // In a group no option means that the origins differ, which is a valid state; a single origin
    // must have one. Fail throws, so the save ends here and a derived exchange called after this
    // one does not run.
    if (pDX->m_bSaveAndValidate && !GroupEdit() && m_linkOption == NoLinkOption) {
        AfxMessageBox(m_shape.noRoutingMessage, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void OriginParametersPage::OnClickedNoChange()
{
    ChooseLinkOption(CLinkRoutingProperties::e_noChange);
}

void OriginParametersPage::OnClickedFinalDestination()
{
    ChooseLinkOption(CLinkRoutingProperties::e_finalDestination);
}

void OriginParametersPage::OnClickedSpecifyLinks()
{
    ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
}

CEntityTypeProviderDemandLines* OriginParametersPage::LinesProvider() const
{
    return dynamic_cast<CEntityTypeProviderDemandLines*>(m_provider);
}

void OriginParametersPage::ChooseLinkOption(std::int32_t option)
{
    // Set by hand because a click runs no data exchange. The flag lets a later group save write
    // the option.
    m_linkOption = option;
    m_linkOptionChanged = true;
    if (auto* sheet = dynamic_cast<OriginPropertySheet*>(GetSheet())) {
        sheet->UpdateLinkRoutingProperties(GetLinkPropertyMode());
        // Unlike UpdateLinksTab, this leaves out what the group's origins held before: the chosen
        // option will replace it in all of them, so choosing final destination turns the tab off
        // even if some origin specified links.
        sheet->UpdateTab(m_shape.linksTab, HasLinksEnabled());
    }
}

void OriginParametersPage::UpdateLinksTab()
{
    if (auto* sheet = dynamic_cast<OriginPropertySheet*>(GetSheet()))
        sheet->UpdateTab(m_shape.linksTab, HasLinksEnabled() || (GroupEdit() && m_someOriginSpecifiesLinks));
}

void OriginParametersPage::ShowLoaded()
{
    // Until the window exists the values wait in the members, and OnInitDialog does the showing.
    if (GetSafeHwnd() == nullptr) return;
    m_demandLineCtrl.SetDemandOwner(m_demandOwner);
    m_demandLineCtrl.SetDemandLines(GetExistingDemandLines());
    UpdateData(FALSE);
    UpdateLinksTab();
    ShowOwnState();
}
