/*
 * Moves the settings of one multipath zone, or of several at once, between the zone objects and
 * the pages of an editor sheet. A load fills the parameters page's members and then its controls;
 * slider moves come back through the data exchange, and a save writes the members into the zones.
 * The advanced flag is read from the project on a load, kept by the parameters page and read from
 * there on a save, so a load must come before its save. Overrides and filters travel through pages
 * of their own.
 */
#include "objects/CKivUIMultipathZonePropertySheet.h"

#include "resources/tables/MultipathZoneEditor.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/FilterCategories.h"

#include <boost/format.hpp>

#include <vector>

namespace {

using namespace Resources::Control;
using Vantel::Utility::CModelDefinition;

// A slider position times its factor is the stored value, and both sliders run from 0 to 20. The
// weighting therefore covers 0 to 100 in steps of 5, and the noise 0 to 20 in steps of 1.
constexpr int WeightingFactor = 5;
constexpr int NoiseFactor = 1;
constexpr int SliderPositions = 20;
// None, All and Selected Attributes.
constexpr BYTE FilterMethods = CCategorisedFilterPropertyPage::e_permitNone |
                               CCategorisedFilterPropertyPage::e_permitAll |
                               CCategorisedFilterPropertyPage::e_permitSelectedAttributes;

std::vector<CMultipathZone*> ZonesOf(CGenericObjectArray& objects)
{
    std::vector<CMultipathZone*> zones;
    for (CGenericObject* object : objects)
        if (auto* zone = dynamic_cast<CMultipathZone*>(object)) zones.push_back(zone);
    return zones;
}

} // namespace

IMPLEMENT_DYNAMIC(CKivUIMultiPathZonePropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIMultiPathZonePropertyPage, CKivUIDataClonesPropertyPage)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CKivUIMultiPathZonePropertyPage::CKivUIMultiPathZonePropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_MULTIPATH_ZONE_PARAMETERS)
{
}

CKivUIMultiPathZonePropertyPage::~CKivUIMultiPathZonePropertyPage() = default;

const CSmartTimeClass* CKivUIMultiPathZonePropertyPage::GetEditedObjectClass() const
{
    return &CMultipathZone::classCMultipathZone;
}

void CKivUIMultiPathZonePropertyPage::StartLoad(bool advanced)
{
    m_advanced = advanced;
    m_weightingSlider.ResetState();
    m_noiseSlider.ResetState();
}

// A save takes what the last data exchange left in the members and does not read the controls
// itself. The name is saved in both forms, the weighting and the noise in the simple form alone.
int CKivUIMultiPathZonePropertyPage::TransObjectData(CMultipathZone* zone, UIObjectTransferDirection direction,
                                                     bool advanced)
{
    if (zone == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CMultiPathParameterSet& parameters = zone->GetParameterSet();
    if (intoControls) {
        StartLoad(advanced);
        m_name = zone->GetDescription();
        if (!m_advanced) {
            m_timeWeighting.Start(parameters.GetTimeWeighting());
            // The noise loses its fraction here, so 7.8 is loaded as 7; SaveValues leaves the
            // stored 7.8 alone unless the slider is moved.
            m_randomNoise.Start(static_cast<int>(parameters.GetRandomNoise()));
        }
        ShowLoaded();
        return 1;
    }
    zone->SetDescription(m_name);
    if (!m_advanced) SaveValues(parameters);
    return 1;
}

int CKivUIMultiPathZonePropertyPage::TransObjectArrayData(CGenericObjectArray* objects,
                                                          UIObjectTransferDirection direction, bool advanced)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    const std::vector<CMultipathZone*> zones = ZonesOf(*objects);
    if (intoControls) {
        // Set before ShowLoaded, because EnableControls reads it to disable the name, which for a
        // group is a fixed text and is not saved.
        SetGroupEdit(true);
        StartLoad(advanced);
        m_name = "Multiple Multipath Zones";
        if (!m_advanced && objects->GetSize() > 0 && dynamic_cast<CMultipathZone*>(objects->ElementAt(0)) != nullptr)
            LoadGroupValues(zones);
        ShowLoaded();
        return 1;
    }
    if (m_advanced) return 1;
    for (CMultipathZone* zone : zones)
        SaveValues(zone->GetParameterSet());
    return 1;
}

void CKivUIMultiPathZonePropertyPage::SaveValues(CMultiPathParameterSet& parameters) const
{
    // Written only when moved: the slider shows the weighting in steps of five and the noise as a whole number, and
    // an untouched value must keep what it was.
    if (m_weightingSlider.m_userChanged && !m_timeWeighting.Differs())
        parameters.SetTimeWeighting(m_timeWeighting.Value());
    if (m_noiseSlider.m_userChanged && !m_randomNoise.Differs())
        parameters.SetRandomNoise(static_cast<double>(m_randomNoise.Value()));
}

// The first zone starts each common value and the later ones are merged in. Each zone also leaves
// a mark at its slider position: weightings of 35 and 60 give marks at 35 / 5 = 7 and 60 / 5 = 12.
void CKivUIMultiPathZonePropertyPage::LoadGroupValues(const std::vector<CMultipathZone*>& zones)
{
    for (const CMultipathZone* zone : zones) {
        const int weighting = zone->GetParameterSet().GetTimeWeighting();
        const int noise = static_cast<int>(zone->GetParameterSet().GetRandomNoise());
        if (zone == zones.front()) {
            m_timeWeighting.Start(weighting);
            m_randomNoise.Start(noise);
        } else {
            m_timeWeighting.Merge(weighting);
            m_randomNoise.Merge(noise);
        }
        m_weightingSlider.AddMark(weighting / WeightingFactor);
        m_noiseSlider.AddMark(noise / NoiseFactor);
    }
}

void CKivUIMultiPathZonePropertyPage::ShowLoaded()
{
    // Without a window there are no controls to fill, and OnInitDialog sets the labels and the
    // enabled state later. The labels need their own call because DoDataExchange does not cover
    // them.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    ShowValueLabels();
    EnableControls();
}

// To the control, a value is divided by the factor and loses the remainder: a weighting of 37 is
// shown at 37 / 5 = 7, which would read back as 35. The position is therefore taken only after a
// user move, and an unmoved slider leaves 37 in place. Zones that differ have no single position,
// so the slider gets the whole common value instead.
void CKivUIMultiPathZonePropertyPage::ExchangeSlider(CDataExchange* pDX, CIndeterminateSliderCtrl& slider,
                                                     CCommonValue<int>& value, int factor)
{
    if (!pDX->m_bSaveAndValidate) {
        if (value.Differs())
            slider.SetCommonValue(value);
        else
            slider.CombineValue(value.Value() / factor);
        return;
    }
    if (slider.m_userChanged) value.SetFromUser(slider.GetPos() * factor);
}

void CKivUIMultiPathZonePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // The sliders are attached to their windows here, so these two lines must stay ahead of
    // ExchangeSlider.
    DDX_Control(pDX, IDC_MULTIPATH_WEIGHTING, m_weightingSlider);
    DDX_Control(pDX, IDC_MULTIPATH_NOISE, m_noiseSlider);
    DDX_Text(pDX, IDC_MULTIPATH_NAME, m_name);
    ExchangeSlider(pDX, m_weightingSlider, m_timeWeighting, WeightingFactor);
    ExchangeSlider(pDX, m_noiseSlider, m_randomNoise, NoiseFactor);
}

BOOL CKivUIMultiPathZonePropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_weightingSlider.SetRange(0, SliderPositions, TRUE);
    m_noiseSlider.SetRange(0, SliderPositions, TRUE);
    ShowValueLabels();
    EnableControls();
    return TRUE;
}

void CKivUIMultiPathZonePropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    EnableControls();
}

void CKivUIMultiPathZonePropertyPage::EnableControls()
{
    // A protected zone keeps every control as the sheet disabled it.
    if (IsEditObjectImmutable()) return;
    // The two conditions are independent: a group in the advanced form has the name, both sliders
    // and both labels disabled, while a single zone in that form can still be renamed.
    GetDlgItem(IDC_MULTIPATH_NAME)->EnableWindow(GroupEdit() ? FALSE : TRUE);
    for (const int id :
         {IDC_MULTIPATH_WEIGHTING, IDC_MULTIPATH_NOISE, IDC_MULTIPATH_WEIGHTING_VALUE, IDC_MULTIPATH_NOISE_VALUE})
        GetDlgItem(id)->EnableWindow(m_advanced ? FALSE : TRUE);
}

// The weighting is shown as a ratio that adds up to 100, with the time weighting second, so 35
// gives "65:35"; a noise of 7 gives "7%". Values that differ within a group show dashes. The
// formatted string is a temporary that lives until SetWindowText has returned.
void CKivUIMultiPathZonePropertyPage::ShowValueLabels()
{
    const int weighting = m_timeWeighting.Value();
    GetDlgItem(IDC_MULTIPATH_WEIGHTING_VALUE)
        ->SetWindowText(m_timeWeighting.Differs()
                            ? "--:--"
                            : (boost::format("%d:%d") % (100 - weighting) % weighting).str().c_str());
    GetDlgItem(IDC_MULTIPATH_NOISE_VALUE)
        ->SetWindowText(m_randomNoise.Differs() ? "--%"
                                                : (boost::format("%d%%") % m_randomNoise.Value()).str().c_str());
}

void CKivUIMultiPathZonePropertyPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The handler receives a scroll-bar pointer even when a slider sent the message, so the sender
    // is found by comparing window handles.
    const HWND from =
        reinterpret_cast<CWnd*>(pScrollBar) != nullptr ? reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() : nullptr;
    CIndeterminateSliderCtrl* moved = from == m_weightingSlider.GetSafeHwnd() ? &m_weightingSlider
                                      : from == m_noiseSlider.GetSafeHwnd()   ? &m_noiseSlider
                                                                              : nullptr;
    // A slider without a window has a null handle, which a null sender would match; the second
    // test rules that out.
    if (moved != nullptr && from != nullptr) {
        // Marked first, so the exchange reads the new position.
        moved->OnUserChange();
        // Reads the name and both sliders, but ExchangeSlider skips a slider the user has not
        // moved, so moving one leaves the other's value alone.
        UpdateData(TRUE);
        ShowValueLabels();
    }
    CKivUIDataClonesPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

IMPLEMENT_DYNCREATE(CKivUIMultipathZonePropertySheet, CKivUIDataClonePropertySheet)

CKivUIMultipathZonePropertySheet::CKivUIMultipathZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_filterPage(CCategorisedFilterPropertyPage::e_namedFilterMode, true, FilterMethods, nullptr,
                   &FilterCategories::GetStandardFilterCategories, &FilterCategories::ResolveNoReference,
                   &FilterCategories::AcceptEveryObject)
{
    AddPages();
}

CKivUIMultipathZonePropertySheet::CKivUIMultipathZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd,
                                                                   UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_filterPage(CCategorisedFilterPropertyPage::e_namedFilterMode, true, FilterMethods, nullptr,
                   &FilterCategories::GetStandardFilterCategories, &FilterCategories::ResolveNoReference,
                   &FilterCategories::AcceptEveryObject)
{
    AddPages();
}

CKivUIMultipathZonePropertySheet::CKivUIMultipathZonePropertySheet()
    : m_filterPage(CCategorisedFilterPropertyPage::e_namedFilterMode, true, FilterMethods, nullptr,
                   &FilterCategories::GetStandardFilterCategories, &FilterCategories::ResolveNoReference,
                   &FilterCategories::AcceptEveryObject)
{
    AddPages();
}

CKivUIMultipathZonePropertySheet::~CKivUIMultipathZonePropertySheet() = default;

// The order gives the tab numbers of the Tab enumeration, parameters 0 and filter 1.
// LoadAdvancedPage appends the advanced page as 2 on the first load that needs it.
void CKivUIMultipathZonePropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_filterPage, true);
}

// A missing document or database counts as not advanced. LoadAdvancedPage relies on this: it uses
// both without a test and is called only after a true answer.
bool CKivUIMultipathZonePropertySheet::IsProjectAdvanced() const
{
    const CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    return database != nullptr && database->GetAdvancedMultipath() != 0;
}

void CKivUIMultipathZonePropertySheet::LoadAdvancedPage(const CModelDefinition& overrides)
{
    // The flag keeps the page from being added twice when the same sheet loads zone after zone;
    // the definitions are renewed on each load.
    if (!m_advancedPageAdded) {
        m_advancedPage.SetDocument(GetDocument());
        AddEnabledPage(&m_advancedPage, true);
        m_advancedPageAdded = true;
    }
    m_advancedPage.SetModelDefinition(overrides, GetDocument()->GetProjectDatabase()->GetMultipathModelDefinition());
}

int CKivUIMultipathZonePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* zone = dynamic_cast<CMultipathZone*>(object);
    // Null and objects of other classes are passed over and still answer 1, unlike the array form,
    // where a null array answers 0.
    if (zone == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    // Saving follows the form the zone was loaded in.
    const bool advanced = intoPages ? IsProjectAdvanced() : m_parametersPage.IsAdvanced();
    m_parametersPage.TransObjectData(zone, PageTransferDirection(direction), advanced);
    if (advanced) {
        if (intoPages)
            LoadAdvancedPage(zone->GetParameterSet().GetAdvancedModelDefinition());
        else if (m_advancedPageAdded)
            zone->GetParameterSet().SetAdvancedModelDefinition(m_advancedPage.GetModelDefinition());
    }
    // Decided on a load alone. A zone without a filter gets a disabled page, and the transfer
    // below is skipped in both directions.
    if (intoPages) EnablePage(&m_filterPage, zone->GetFilter() != nullptr);
    if (CModelTargets* filter = zone->GetFilter())
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, intoPages ? 0 : 1);
    return 1;
}

int CKivUIMultipathZonePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const bool intoPages = direction == e_objectIntoPages;
    const bool advanced = intoPages ? IsProjectAdvanced() : m_parametersPage.IsAdvanced();
    m_parametersPage.TransObjectArrayData(objects, PageTransferDirection(direction), advanced);
    const std::vector<CMultipathZone*> zones = ZonesOf(*objects);
    if (advanced) {
        if (intoPages) {
            // The first zone stands for the whole group in the grid, and a group without zones
            // gets an empty set of overrides. A save must therefore not write the page's set as a
            // whole, or the first zone's overrides would spread to the others.
            m_advancedPage.SetGroupEdit(true);
            LoadAdvancedPage(zones.empty() ? CModelDefinition()
                                           : zones.front()->GetParameterSet().GetAdvancedModelDefinition());
        } else if (m_advancedPageAdded) {
            // Each zone keeps its own overrides but for the rows the user changed.
            for (CMultipathZone* zone : zones) {
                CModelDefinition overrides = zone->GetParameterSet().GetAdvancedModelDefinition();
                m_advancedPage.ApplyUserChanges(overrides);
                zone->GetParameterSet().SetAdvancedModelDefinition(overrides);
            }
        }
    }
    TransFilters(*objects, direction);
    return 1;
}

void CKivUIMultipathZonePropertySheet::TransFilters(CGenericObjectArray& objects, int direction)
{
    const std::vector<CMultipathZone*> zones = ZonesOf(objects);
    if (direction != e_objectIntoPages) {
        // Into each zone's own filter: only what the user changed is written.
        for (CMultipathZone* zone : zones)
            if (CModelTargets* filter = zone->GetFilter())
                CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, 1);
        return;
    }
    CGenericObjectArray filters;
    for (CMultipathZone* zone : zones)
        if (CModelTargets* filter = zone->GetFilter()) filters.Add(filter);
    EnablePage(&m_filterPage, filters.GetSize() > 0);
    if (filters.GetSize() == 0) return;
    // The page is filled from one temporary filter condensed from those of the zones. It is gone
    // when this method returns, which is why a save goes to each zone's filter instead.
    CModelTargets shared;
    shared.CommonAttributeCopy(filters);
    filters.RemoveAll();
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, shared, 0);
}
