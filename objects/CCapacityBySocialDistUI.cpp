/*
 * Drives the part of a property page where a node's capacity is given either as a head count or as
 * a density over its outline. SocialDist_TransObjectDataIn copies the outline, frame and link
 * points that the later area calculations use, so it has to run before SocialDist_InitDialog fills
 * the controls. The checked radio button decides which edit leads, and its change handler
 * recomputes the other. A calculator dialog can supply the capacity instead. For a group save,
 * SocialDist_GroupCapacity gives the value for each object, or none when its capacity is to stay.
 */
#include "objects/CCapacityBySocialDistUI.h"

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "framework/StandardException.h"
#include "geometry/CPoint2D.h"
#include "objects/CKivUISocialDistancingDialog.h"
#include "resources/tables/CapacitySection.h"

#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSocialDistancingParams.h"
#include "platform/mfc/AfxFindResourceHandle.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinIcons.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/utility/CUnitConversion.h"
#include "platform/welbric/CDXFGeometry.h"

#include <boost/pointer_cast.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using Vantel::Utility::CUnitConversion;

// Below this an outline has no area to spread a capacity over.
constexpr double MinimumArea = 2.220446049250313e-15;
// 150 percent of the standard 96 dpi; from here up the large calculate icon is loaded.
constexpr int HighDpi = 144;
constexpr const char* PerSquareMetre = "Persons / Sq. Metre";
constexpr const char* PerSquareFoot = "Persons / Sq. Feet";

double ToDisplay(const char* unit, double value)
{
    CUnitConversion::ConvertToCurrentUnitSystem(unit, &value);
    return value;
}

double FromDisplay(const char* unit, double value)
{
    CUnitConversion::ConvertFromCurrentUnitSystem(unit, &value);
    return value;
}

// Truncated toward zero and held to the capacities a node may have; NaN gives the least.
std::uint32_t ClampedCapacity(double persons)
{
    // Written as a negated comparison because each comparison with NaN is false: NaN therefore
    // takes this branch and never reaches the integer cast, which is undefined for it.
    if (!(persons >= CCapacityBySocialDistUI::MinCapacity)) return CCapacityBySocialDistUI::MinCapacity;
    if (persons > CCapacityBySocialDistUI::MaxCapacity) return CCapacityBySocialDistUI::MaxCapacity;
    return static_cast<std::uint32_t>(persons);
}

// The longest leading decimal number of the text; 0 when it starts with none or the number is beyond a double.
double LeadingDecimal(const CString& text)
{
    const std::string s = text.GetString();
    std::size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-')) ++end;
    const std::size_t digitsFrom = end;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])))
        ++end;
    if (end < s.size() && s[end] == '.') ++end;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])))
        ++end;
    // A sign or a point without a digit is no number: "-" and "." give 0, while "5." and ".5"
    // pass.
    if (end == digitsFrom || (end == digitsFrom + 1 && s[digitsFrom] == '.')) return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) ++exponent;
        // The exponent counts only if a digit follows it, so "2e" and "2e+" read as 2 and "2e3" as
        // 2000.
        if (exponent < s.size() && std::isdigit(static_cast<unsigned char>(s[exponent]))) {
            while (exponent < s.size() && std::isdigit(static_cast<unsigned char>(s[exponent])))
                ++exponent;
            end = exponent;
        }
    }
    errno = 0;
    // strtod sees only the part matched above, so forms it would accept by itself, such as "0x10"
    // or "inf", are not taken: the first reads as 0 and the second has already returned.
    const double value = std::strtod(s.substr(0, end).c_str(), nullptr);
    return errno == ERANGE || !std::isfinite(value) ? 0.0 : value;
}

} // namespace

// The label's wording follows the unit system at construction, and SocialDist_InitDialog puts that
// text on the page.
CCapacityBySocialDistUI::CCapacityBySocialDistUI(CWnd* parent, UINT countRadioId, UINT densityRadioId,
                                                 UINT densityEditId, UINT calculateButtonId, UINT unitsLabelId)
    : m_densityEdit(false, true, -1, true), m_capacityEdit(false, false, -1, false),
      m_unitsLabelText(CUnitConversion::m_unitSystem == CUnitConversion::e_imperial ? "People / sq ft."
                                                                                    : "People / sq m."),
      m_parent(parent), m_countRadioId(countRadioId), m_densityRadioId(densityRadioId), m_densityEditId(densityEditId),
      m_calculateButtonId(calculateButtonId), m_unitsLabelId(unitsLabelId)
{
    m_densityEdit.SetDecimalPlaces(4);
}

CCapacityBySocialDistUI::~CCapacityBySocialDistUI()
{
    if (m_calculateIcon != nullptr) DestroyIcon(m_calculateIcon);
}

void CCapacityBySocialDistUI::SocialDist_DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, static_cast<int>(m_countRadioId), m_countRadio);
    // The exchange treats the buttons as one group starting at the count radio, so m_mode is the
    // index within the group and 0 stands for the count.
    DDX_Radio(pDX, static_cast<int>(m_countRadioId), m_mode);
    DDX_Control(pDX, static_cast<int>(m_densityRadioId), m_densityRadio);
    if (pDX->m_bSaveAndValidate) {
        // A density the user typed must read as a number: a group save writes it to every object.
        ObjectFieldsDetail::ExchangeNumber(pDX, static_cast<int>(m_densityEditId), m_densityEdit, m_density,
                                           std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    } else {
        // The control must be attached before the value is shown, since Clear and SetValue act on
        // its window. Objects with different densities leave the edit blank instead of showing one
        // object's value.
        DDX_Control(pDX, static_cast<int>(m_densityEditId), m_densityEdit);
        // Shown with the edit's four decimals, as the handlers show it.
        if (m_density.Differs())
            m_densityEdit.Clear();
        else
            m_densityEdit.SetValue(m_density.Value());
    }
    DDX_Control(pDX, static_cast<int>(m_calculateButtonId), m_calculateButton);
}

void CCapacityBySocialDistUI::SocialDist_InitDialog(const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager,
                                                    bool groupEdit)
{
    CDialog& page = Page();
    // The page starts in count mode whatever m_mode holds, and the density edit is disabled below
    // to match.
    page.CheckRadioButton(static_cast<int>(m_countRadioId), static_cast<int>(m_densityRadioId),
                          static_cast<int>(m_countRadioId));
    page.SetDlgItemText(static_cast<int>(m_unitsLabelId), m_unitsLabelText);
    m_densityEdit.EnableWindow(FALSE);

    // The calculator is offered for a single object that allows it and has a shape, and only with
    // a manager to ask about space. The manager is updated first, so that the layout state it
    // reports is current.
    bool offer = manager && m_allowCalculator && !groupEdit && HasShape();
    if (manager) {
        manager->Update();
        offer = offer && !manager->IsLayoutChanging();
    }
    m_calculateButton.EnableWindow(offer ? TRUE : FALSE);

    const UINT icon =
        CDPIAwareness::GetXDpi() >= HighDpi ? Resources::Icon::IDI_CALCULATE_LARGE : Resources::Icon::IDI_CALCULATE;
    if (m_calculateIcon != nullptr) DestroyIcon(m_calculateIcon);
    m_calculateIcon = LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(icon), RT_BITMAP), MAKEINTRESOURCE(icon));
    if (m_calculateIcon != nullptr)
        m_calculateButton.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_calculateIcon));

    if (!m_capacity.Differs()) m_capacityEdit.SetValue(static_cast<unsigned long>(m_capacity.Value()));
    // Filling the edit is not a user's change. Without this reset SocialDist_GroupCapacity could
    // take the loaded value for a typed one and write it to the objects.
    m_capacityEdit.SetChanged(false);
    // Without an outline (several objects have as many, none is loaded) a density would stand for no area.
    if (!m_capacity.Differs() && !groupEdit && m_hasOutline) {
        const double density = ShownDensity(m_capacity.Value(), OutlineArea());
        m_density.Start(density);
        ShowDensity(density);
        // Cleared for the same reason as the capacity edit: this density was derived from the
        // count, not typed.
        m_densityEdit.SetChanged(false);
    }

    // The first link point is read only while the calculator is still offered. If no accessible
    // space contains that point, the button is disabled again.
    if (!groupEdit && offer) {
        const VECTOR3& first = m_linkToPoints.front().second;
        const auto& spaces = manager->GetAccessibleSpaces();
        if (std::none_of(spaces.begin(), spaces.end(),
                         [&first](const auto& space) { return space->ContainsPoint(first.x, first.y); }))
            m_calculateButton.EnableWindow(FALSE);
    }
}

INT_PTR CCapacityBySocialDistUI::SocialDist_OnCalculatePressed(
    const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager)
{
    // Differs from IDOK (1) and IDCANCEL (2), so the caller can tell that the calculator never
    // opened from a dialog the user closed.
    constexpr INT_PTR Unavailable = 3;
    if (!manager) return Unavailable;
    manager->Update();
    // Checked after the update: one failed space, or a layout still changing, is enough to refuse,
    // because the calculation would rest on incomplete space.
    if (manager->GetFailedSpaceCount() != 0 || manager->IsLayoutChanging()) return Unavailable;
    std::unique_ptr<ICapacityCalculator> calculator =
        CreateCapacityCalculator(m_parent, m_socialDistance, m_occupancyRating, m_capacityFactor);
    const INT_PTR result = calculator->DoModal();
    // Any answer but OK returns before the first member is written, so cancelling keeps the
    // earlier distance, rating, factor and capacity.
    if (result != IDOK) return result;
    m_useSocialDistance = calculator->IsUsingSocialDistance();
    m_socialDistance = FromDisplay("Feet", calculator->GetSDValue());
    m_capacityFactor = calculator->GetCapacityFactor();
    m_occupancyRating = calculator->GetOccupancyRating();
    // The fraction is dropped and the result held to the limits: 12.7 persons become 12 if the
    // limits allow it, and 0.8 becomes 0 and is then raised to the minimum.
    m_capacity.SetFromUser(ClampedCapacity(std::trunc(calculator->GetSelectedCapacity())));
    m_capacityEdit.SetValue(static_cast<unsigned long>(m_capacity.Value()));
    // Derived from the stored capacity, not the calculator's raw figure, so both edits describe
    // the same whole number of persons.
    const double density = ShownDensity(m_capacity.Value(), OutlineArea());
    m_density.SetFromUser(density);
    ShowDensity(density);
    return result;
}

void CCapacityBySocialDistUI::SocialDist_OnCapacityChanged()
{
    // Only the edit of the checked radio leads. When the density handler writes the capacity edit,
    // a notification from that write stops here, so the two handlers cannot call each other in a
    // loop. The window test covers calls before the controls are attached.
    if (m_countRadio.GetSafeHwnd() == nullptr || m_countRadio.GetCheck() != BST_CHECKED) return;
    unsigned long capacity = m_capacityEdit.GetAsUnsignedInteger();
    if (capacity > MaxCapacity) {
        capacity = MaxCapacity;
        // The corrected number is written back at once, so the edit shows the same capacity that
        // the density below is computed from.
        m_capacityEdit.SetValue(capacity);
    } else if (capacity == 0) {
        capacity = MinCapacity;
        m_capacityEdit.SetValue(capacity);
    }
    const double area = OutlineArea();
    // With practically no area a density has no meaning, so the density edit keeps what it shows.
    if (area < MinimumArea) return;
    ShowDensity(ShownDensity(static_cast<double>(capacity), area));
}

void CCapacityBySocialDistUI::SocialDist_OnDensityChanged()
{
    if (m_densityRadio.GetSafeHwnd() == nullptr || m_densityRadio.GetCheck() != BST_CHECKED) return;
    double density = m_densityEdit.GetAsFloatingPoint();
    // The limit is held per square metre while the edit is in the current units, so it is
    // converted before the comparison.
    const double maximum = ToDisplay(PerSquareMetre, m_maxDensity);
    if (density > maximum) {
        density = maximum;
        ShowDensity(maximum);
    }
    // Without an outline any density would give the least capacity, which a switch back to the count would write
    // to every object; the objects' own areas decide it on save.
    if (!m_hasOutline) return;
    const double persons = FromDisplay(PerSquareFoot, density) * OutlineArea();
    // A zero or negative density gives no positive head count, and the clamp turns that into the
    // minimum capacity.
    m_capacityEdit.SetValue(static_cast<unsigned long>(ClampedCapacity(persons)));
}

void CCapacityBySocialDistUI::SocialDist_OnRadioButtonCapacityByCount()
{
    Page().CheckRadioButton(static_cast<int>(m_countRadioId), static_cast<int>(m_densityRadioId),
                            static_cast<int>(m_countRadioId));
    // Enables the leading edit and disables the other; neither value is touched, so switching
    // modes alone changes no number.
    EnableIfDiffers(m_capacityEdit, true);
    EnableIfDiffers(m_densityEdit, false);
}

void CCapacityBySocialDistUI::SocialDist_OnRadioButtonCapacityByDensity()
{
    Page().CheckRadioButton(static_cast<int>(m_countRadioId), static_cast<int>(m_densityRadioId),
                            static_cast<int>(m_densityRadioId));
    EnableIfDiffers(m_capacityEdit, false);
    EnableIfDiffers(m_densityEdit, true);
}

void CCapacityBySocialDistUI::SocialDist_TransObjectDataIn(CDestinationNode* object)
{
    if (object == nullptr) return;
    // The outline is copied, so later area calculations do not reach back into the object. Without
    // one an empty outline is stored and m_hasOutline tells the handlers not to derive a count
    // from it. A null object returns earlier and leaves the previous data in place.
    const DXF_PolyLine* outline = GetDestinationNodePolyLine(object, Vantel::Visual::e_objectElement);
    m_hasOutline = outline != nullptr;
    m_outline = outline != nullptr ? *outline : DXF_PolyLine();
    const CSocialDistancingParams& params = object->GetSocialDistancingParams();
    // Zero stands for an object that does not use social distancing; the value is later handed to
    // the calculator as its starting distance.
    m_socialDistance = params.IsUsingSocialDistance() ? params.GetSocialDistance() : 0.0;
    m_frameMatrix = object->GetFrame().ConcatenateMatrixHierarchy();
    object->GetLinkToPoints(nullptr, m_linkToPoints, nullptr);
    m_allowCalculator = object->AllowCapacityCalculator();
}

void CCapacityBySocialDistUI::SocialDist_TransObjectDataOut(CDestinationNode* object)
{
    // The flag is taken from a calculator closed with OK, so a distance is written when the user
    // accepted one with social distancing in use, and otherwise the object's parameters are left
    // alone.
    if (object != nullptr && m_useSocialDistance)
        object->GetSocialDistancingParams().SetUsingSocialDistance(m_socialDistance);
}

unsigned long CCapacityBySocialDistUI::CalcCapacityFromObject(CDestinationNode* object)
{
    // Uses the given object's own outline and frame, not the copies held here, so in a group one
    // density gives each object a capacity for its own size. A converted density of 0.5 over an
    // area of 41 makes 20.5, cut to 20 if the limits allow it. A null object or one without an
    // outline has area 0 and gets the minimum.
    const DXF_PolyLine* outline =
        object != nullptr ? GetDestinationNodePolyLine(object, Vantel::Visual::e_objectElement) : nullptr;
    const double area =
        outline != nullptr ? outline->CalculateArea(object->GetFrame().ConcatenateMatrixHierarchy()) : 0.0;
    CString text;
    // Reads the text as it stands in the edit; without a window it stays empty, which
    // LeadingDecimal reads as 0.
    if (m_densityEdit.GetSafeHwnd() != nullptr) m_densityEdit.GetWindowText(text);
    return ClampedCapacity(FromDisplay(PerSquareFoot, LeadingDecimal(text)) * area);
}

std::optional<std::uint32_t> CCapacityBySocialDistUI::SocialDist_GroupCapacity(CDestinationNode* object)
{
    const auto checked = [](const CButton& radio) {
        return radio.GetSafeHwnd() != nullptr && radio.GetCheck() == BST_CHECKED;
    };
    // A value is returned only for the mode in use, and only if its edit was changed and no longer
    // stands for differing values. In the other cases the empty result tells the caller to leave
    // the object's capacity alone.
    if (checked(m_countRadio) && !m_capacity.Differs() && m_capacityEdit.IsChanged()) return m_capacity.Value();
    if (checked(m_densityRadio) && !m_density.Differs() && m_densityEdit.IsChanged())
        return static_cast<std::uint32_t>(CalcCapacityFromObject(object));
    return std::nullopt;
}

unsigned long
CCapacityBySocialDistUI::CalcNCirclesInPolygon(double radius,
                                               const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager,
                                               Geo::CPolyLine2D::CircleTessellationScheme scheme)
{
    if (!manager) return 0;
    const double entityRadius = CSocialDistancingParams::GetSystemMaxEntityRadius("UK", "UK Commuters");
    // The outline is brought through the frame matrix first, because the centres generated from it
    // are tested against the accessible spaces in the same coordinates.
    const std::vector<VECTOR3> outline = m_outline.GeoFromThis(m_frameMatrix);
    std::vector<Geo::CPoint2D> points;
    points.reserve(outline.size());
    for (const VECTOR3& point : outline)
        points.push_back({point.x, point.y});
    const Geo::CPolyLine2D polygon(std::move(points), true);
    std::vector<Geo::CPoint2D> centres;
    polygon.GenerateCircleCentres(radius, scheme, centres);
    // Updated just before the centres are tested, so the spaces match the current layout.
    manager->Update();
    unsigned long count = 0;
    for (const Geo::CPoint2D& centre : centres)
        if (CSocialDistancingParams::ValidatePointWithinAS(*manager, {centre.x, centre.y, 0.0}, entityRadius, outline))
            ++count;
    return count;
}

std::unique_ptr<ICapacityCalculator> CCapacityBySocialDistUI::CreateCapacityCalculator(CWnd* parent,
                                                                                       double socialDistanceMetres,
                                                                                       ULONG occupancyRating,
                                                                                       double capacityFactor)
{
    return std::make_unique<CKivUISocialDistancingDialog>(parent, socialDistanceMetres, occupancyRating,
                                                          capacityFactor);
}

boost::shared_ptr<CDatabaseAccessibleSpaceManager>
CCapacityBySocialDistUI::AccessibleSpacesOf(const CKivUIDataClonesPropertyPage* page)
{
    // An empty pointer comes back if the page, its document or the database is missing, or if the
    // manager is of another type. The methods here that take a manager accept an empty one and
    // then offer no calculator or count nothing.
    if (page == nullptr || page->GetDocument() == nullptr || page->GetDocument()->GetProjectDatabase() == nullptr)
        return {};
    return boost::dynamic_pointer_cast<CDatabaseAccessibleSpaceManager>(
        page->GetDocument()->GetProjectDatabase()->GetAccessibleSpaceManager());
}

CDialog& CCapacityBySocialDistUI::Page() const
{
    auto* page = dynamic_cast<CDialog*>(m_parent);
    // A null parent fails the cast as well, so both a missing window and one that is not a dialog
    // end in this exception.
    if (page == nullptr)
        throw Vantel::Exception::StandardException("CCapacityBySocialDistUI::Page",
                                                   "The section's parent window is no page.", 0, false);
    return *page;
}

double CCapacityBySocialDistUI::OutlineArea() const
{
    return m_outline.CalculateArea(m_frameMatrix);
}

double CCapacityBySocialDistUI::ShownDensity(double capacity, double area) const
{
    // The cap is applied before the conversion because m_maxDensity is per square metre. 50
    // persons on 20 square metres make 2.5, or the cap if that is lower; an area of zero takes the
    // cap and avoids the division.
    const double density = area > 0.0 ? std::min(capacity / area, m_maxDensity) : m_maxDensity;
    return ToDisplay(PerSquareMetre, density);
}

void CCapacityBySocialDistUI::ShowDensity(double density)
{
    // Can be called before the edit has a window; the value is then not shown, and the caller's
    // own members are unaffected.
    if (m_densityEdit.GetSafeHwnd() != nullptr) m_densityEdit.SetValue(density);
}

void CCapacityBySocialDistUI::EnableIfDiffers(CWnd& control, bool enable)
{
    // Acts only when the state really changes, so repeated clicks on the same radio button send no
    // needless enable messages.
    if (control.GetSafeHwnd() != nullptr && (control.IsWindowEnabled() != FALSE) != enable)
        control.EnableWindow(enable ? TRUE : FALSE);
}

DXF_PolyLine* GetDestinationNodePolyLine(CDestinationNode* object, Vantel::Visual::ElementKey key)
{
    if (object == nullptr) return nullptr;
    auto* geometry = dynamic_cast<CDXFGeometry*>(object->GetVisualElement(key));
    if (geometry == nullptr) return nullptr;
    // The first polyline in the element's geometry counts as the outline and later ones are
    // ignored. The pointer still belongs to the geometry, so callers must not delete it or keep it
    // beyond the object; null means no object, no such geometry or no polyline.
    for (const auto& entity : geometry->GetObjects())
        if (auto* polyline = dynamic_cast<DXF_PolyLine*>(entity.get())) return polyline;
    return nullptr;
}
