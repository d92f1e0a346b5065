/*
 * Runs a modal calculator that turns a social distance, or an occupancy rating and a capacity
 * factor, into one capacity for the caller to read back. The constructor takes the distance in
 * metres; OnInitDialog replaces it with the shown value, so from then on the distance and its
 * limits share the display unit, metres or feet. Calculate refreshes both estimates and the
 * product, while the rating's and factor's edits and spins refresh the product alone. Each of the
 * three Use buttons copies its figure to m_selectedCapacity and closes through CDialog::OnOK,
 * whose data exchange can still refuse.
 */
#include "objects/CKivUISocialDistancingDialog.h"

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "objects/CCapacityBySocialDistUI.h"
#include "resources/tables/CapacityCalculator.h"
#include "resources/tables/FrameworkStrings.h"

#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/utility/CUnitConversion.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinUpDown.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace Resources::Control;
using Vantel::Utility::CUnitConversion;

// The accepted range in metres, both ends included. For the imperial system the constructor
// converts it, to about 1.97 and 32.81 feet.
constexpr double MinMetres = 0.6;
constexpr double MaxMetres = 10.0;

double MetresToDisplay(double metres)
{
    CUnitConversion::ConvertToCurrentUnitSystem("Metres", &metres);
    return metres;
}

// rating x factor / 100, truncated; the product of the edits' ranges fits.
UINT TimesFactor(double occupancyRating, double capacityFactor)
{
    const double product = std::trunc(occupancyRating * capacityFactor / 100.0);
    // Written as a negated test so that a NaN, for which the comparison is false, gives 0 along
    // with zero and negative products.
    if (!(product > 0.0)) return 0;
    // Converting a double beyond UINT's range is undefined behaviour, so such a product becomes
    // the largest UINT.
    return product >= std::numeric_limits<UINT>::max() ? std::numeric_limits<UINT>::max() : static_cast<UINT>(product);
}

UINT AsEstimate(unsigned long count)
{
    return static_cast<UINT>(std::min<unsigned long>(count, std::numeric_limits<UINT>::max()));
}

// The distance in metres shown in metres or, in the imperial system, in feet and inches.
void DDX_UnitAwareText(CDataExchange* pDX, int nIDC, CNumberEditModal& edit, double& value, bool imperial)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!imperial) {
        if (pDX->m_bSaveAndValidate) {
            value = edit.GetAsFloatingPoint();
        } else {
            edit.AcceptFloatingPoint();
            edit.SetValue(value);
        }
        return;
    }
    // The load takes value as metres, while the save below leaves feet in it. In the imperial
    // system a load is therefore right only while the field still holds the constructor's metres.
    if (!pDX->m_bSaveAndValidate) {
        edit.SetWindowText(CUnitConversion::GetFormattedValueString("feet", MetresToDisplay(value)));
        return;
    }
    CString text;
    edit.GetWindowText(text);
    // Fail throws, so an unreadable text ends the whole exchange here and the controls after this
    // one are not read.
    if (!CUnitConversion::GetValueFromFormattedValueString("feet", text, value)) {
        CString prompt;
        prompt.LoadString(AFX_IDP_PARSE_REAL);
        AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CKivUISocialDistancingDialog, CDialog)
ON_EN_CHANGE(IDC_SD_DISTANCE, &CKivUISocialDistancingDialog::OnDistanceChanged)
ON_EN_CHANGE(IDC_SD_OCCUPANCY_RATING, &CKivUISocialDistancingDialog::ValidateOccupancyRatingChanged)
ON_EN_CHANGE(IDC_SD_CAPACITY_FACTOR, &CKivUISocialDistancingDialog::ValidateCapacityFactorChanged)
ON_BN_CLICKED(IDC_SD_CALCULATE, &CKivUISocialDistancingDialog::OnCalculatePressed)
ON_BN_CLICKED(IDC_SD_USE_ESTIMATE2, &CKivUISocialDistancingDialog::OnUseUpperLimPressed)
ON_BN_CLICKED(IDC_SD_USE_ESTIMATE1, &CKivUISocialDistancingDialog::OnUseLowerLimPressed)
ON_BN_CLICKED(IDC_SD_USE_OR_TIMES_CF, &CKivUISocialDistancingDialog::OnUseORTimesCFPressed)
ON_BN_CLICKED(IDC_SD_RATING_KNOWN, &CKivUISocialDistancingDialog::OnUsingOccRatPressed)
ON_BN_CLICKED(IDC_SD_RATING_UNKNOWN, &CKivUISocialDistancingDialog::OnUnknownOccRatPressed)
ON_NOTIFY(UDN_DELTAPOS, IDC_SD_FACTOR_SPIN, &CKivUISocialDistancingDialog::OnDeltaposSpinCapacityFactor)
ON_NOTIFY(UDN_DELTAPOS, IDC_SD_RATING_SPIN, &CKivUISocialDistancingDialog::OnDeltaposSpinOccupancyRating)
END_MESSAGE_MAP()

CKivUISocialDistancingDialog::CKivUISocialDistancingDialog(CWnd* parent, double socialDistance, ULONG occupancyRating,
                                                           double capacityFactor)
    : CDialog(Resources::Dialog::IDD_CAPACITY_CALCULATOR, parent), m_socialDistance(socialDistance),
      m_capacityFactor(capacityFactor), m_occupancyRating(occupancyRating), m_parent(parent),
      m_imperial(CUnitConversion::m_unitSystem == CUnitConversion::e_imperial),
      // Both systems accept the same physical distances.
      m_minDistance(m_imperial ? MetresToDisplay(MinMetres) : MinMetres),
      m_maxDistance(m_imperial ? MetresToDisplay(MaxMetres) : MaxMetres),
      m_promptText(m_imperial ? "Please enter the required Social Distance (ft'in\"):"
                              : "Please enter the required Social Distance (m):")
{
}

CKivUISocialDistancingDialog::~CKivUISocialDistancingDialog() = default;

// In the display unit once the dialog has been initialised. With metric units 12 comes back as 10,
// and 0.2 as 0.6.
double CKivUISocialDistancingDialog::GetSDValue() const
{
    return std::clamp(m_socialDistance, m_minDistance, m_maxDistance);
}

// Each DDX_Control must come before code that uses its member, which has no window until then;
// DDX_UnitAwareText, for one, calls the distance edit directly.
void CKivUISocialDistancingDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SD_DISTANCE, m_distanceEdit);
    DDX_UnitAwareText(pDX, IDC_SD_DISTANCE, m_distanceEdit, m_socialDistance, m_imperial);
    DDX_Control(pDX, IDC_SD_CALCULATE, m_calculateButton);
    DDX_Control(pDX, IDC_SD_ESTIMATE2, m_estimate2Edit);
    DDX_Text(pDX, IDC_SD_ESTIMATE2, m_estimate2);
    DDX_Control(pDX, IDC_SD_ESTIMATE1, m_estimate1Edit);
    DDX_Text(pDX, IDC_SD_ESTIMATE1, m_estimate1);
    DDX_Control(pDX, IDC_SD_OR_TIMES_CF, m_orTimesCFEdit);
    DDX_Text(pDX, IDC_SD_OR_TIMES_CF, m_orTimesCF);
    DDX_Control(pDX, IDC_SD_RATING_KNOWN, m_occupancyRatingRadio);
    DDX_Radio(pDX, IDC_SD_RATING_KNOWN, m_ratingChoice);
    DDX_Control(pDX, IDC_SD_RATING_UNKNOWN, m_unknownRadio);
    DDX_Control(pDX, IDC_SD_OCCUPANCY_RATING, m_occupancyRatingEdit);
    DDX_Text(pDX, IDC_SD_OCCUPANCY_RATING, m_occupancyRating);
    DDX_Control(pDX, IDC_SD_CAPACITY_FACTOR, m_capacityFactorEdit);
    DDX_Text(pDX, IDC_SD_CAPACITY_FACTOR, m_capacityFactor);
    DDX_Control(pDX, IDC_SD_USE_ESTIMATE2, m_useEstimate2Button);
    DDX_Control(pDX, IDC_SD_USE_ESTIMATE1, m_useEstimate1Button);
    DDX_Control(pDX, IDC_SD_USE_OR_TIMES_CF, m_useORTimesCFButton);
    DDX_Control(pDX, IDC_SD_RATING_SPIN, m_occupancyRatingSpin);
    DDX_Control(pDX, IDC_SD_FACTOR_SPIN, m_capacityFactorSpin);
    // Other controls have been exchanged since the distance, so its edit is named again for the
    // focus to land there if the check fails. OnUseORTimesCFPressed switches the check off, as its
    // capacity does not depend on the distance.
    if (m_validateDistance && pDX->m_bSaveAndValidate) {
        pDX->PrepareEditCtrl(IDC_SD_DISTANCE);
        DDV_MinMaxDouble(pDX, m_socialDistance, m_minDistance, m_maxDistance);
    }
}

BOOL CKivUISocialDistancingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_distanceEdit.AcceptFloatingPoint();
    m_distanceEdit.SetDecimalPlaces(2);
    m_distanceEdit.DecimalSeparatorPoint();
    SetDlgItemText(IDC_SD_PROMPT, m_promptText);
    m_capacityFactorEdit.AcceptIntegers();
    m_useORTimesCFButton.EnableWindow(TRUE);

    // Each buddy's text follows its spin's range first, and the edits' handlers take the texts as the values.
    const double capacityFactor = std::clamp(m_capacityFactor, 0.0, 100.0);
    const ULONG occupancyRating = std::min(m_occupancyRating, m_maxOccupancyRating);
    // The range goes in before the position, because an up-down control holds a position to the
    // range it has at that moment. A factor of 62.5 sets position 62.
    m_capacityFactorSpin.SetBuddy(&m_capacityFactorEdit);
    m_capacityFactorSpin.SetRange32(0, 100);
    m_capacityFactorSpin.SetPos32(static_cast<int>(capacityFactor));
    m_occupancyRatingSpin.SetBuddy(&m_occupancyRatingEdit);
    m_occupancyRatingSpin.SetRange32(1, static_cast<int>(m_maxOccupancyRating));
    m_occupancyRatingSpin.SetPos32(static_cast<int>(occupancyRating));
    // The change handlers may have replaced these fields with the edits' texts during the steps
    // above, so the limited values are put back from the locals.
    m_capacityFactor = capacityFactor;
    m_occupancyRating = occupancyRating;

    ShowORTimesCF(m_occupancyRating, m_capacityFactor);

    if (m_imperial) {
        m_distanceEdit.AllowImperialUnitChars(true);
    } else {
        m_distanceEdit.AllowImperialUnitChars(false);
        CString shown;
        shown.Format("%f", m_socialDistance);
        m_distanceEdit.SetWindowText(shown);
    }

    // From here on the field is in the display unit: 2 metres becomes about 6.56 in the imperial
    // system.
    m_socialDistance = ShownDistance();
    // The constructor's default distance, 0, fails this test, so the dialog then opens with the
    // three buttons disabled and without Calculate's error box.
    const BOOL valid = IsAcceptedDistance(m_socialDistance) ? TRUE : FALSE;
    m_calculateButton.EnableWindow(valid);
    m_useEstimate1Button.EnableWindow(valid);
    m_useEstimate2Button.EnableWindow(valid);
    if (valid) Calculate();
    // Set last, so that CheckToDisableORTimesCF ignores changes made during the setup.
    m_initialised = true;
    return TRUE;
}

// Only the Calculate button follows the typing; the estimates and m_socialDistance wait for
// Calculate.
void CKivUISocialDistancingDialog::OnDistanceChanged()
{
    if (m_calculateButton.GetSafeHwnd() == nullptr) return;
    m_calculateButton.EnableWindow(IsAcceptedDistance(ShownDistance()) ? TRUE : FALSE);
}

void CKivUISocialDistancingDialog::ValidateOccupancyRatingChanged()
{
    if (m_occupancyRatingEdit.GetSafeHwnd() == nullptr || m_capacityFactorEdit.GetSafeHwnd() == nullptr) return;
    // Limited before anything else reads the edit: 250000000 becomes 100000000. Should SetValue
    // raise this handler again, the new text passes the test and the nesting ends there.
    if (m_occupancyRatingEdit.GetAsUnsignedInteger() > m_maxOccupancyRating)
        m_occupancyRatingEdit.SetValue(static_cast<unsigned long>(m_maxOccupancyRating));
    CheckToDisableORTimesCF();
    m_occupancyRating = static_cast<ULONG>(m_occupancyRatingEdit.GetAsUnsignedInteger());
}

void CKivUISocialDistancingDialog::ValidateCapacityFactorChanged()
{
    if (m_occupancyRatingEdit.GetSafeHwnd() == nullptr || m_capacityFactorEdit.GetSafeHwnd() == nullptr) return;
    if (m_capacityFactorEdit.GetAsInteger() > 100) m_capacityFactorEdit.SetValue(100);
    CheckToDisableORTimesCF();
    m_capacityFactor = m_capacityFactorEdit.GetAsFloatingPoint();
}

void CKivUISocialDistancingDialog::OnCalculatePressed()
{
    Calculate();
}

// Takes Estimate 2, the hexagonal count. It is copied before OnOK, because the exchange there
// reads the estimate edits back into their fields.
void CKivUISocialDistancingDialog::OnUseUpperLimPressed()
{
    m_selectedCapacity = m_estimate2;
    m_useSocialDistance = true;
    CDialog::OnOK();
}

void CKivUISocialDistancingDialog::OnUseLowerLimPressed()
{
    m_selectedCapacity = m_estimate1;
    m_useSocialDistance = true;
    CDialog::OnOK();
}

// Exceeding either estimate is enough to ask: 40 against 35 and 42 does. Any answer but Yes leaves
// the dialog open and the selection unchanged.
void CKivUISocialDistancingDialog::OnUseORTimesCFPressed()
{
    if ((m_orTimesCF > m_estimate1 || m_orTimesCF > m_estimate2) &&
        MessageBox("Warning, the selected capacity is greater than one of the Social Distancing estimates. Are you "
                   "sure that you wish to proceed?",
                   nullptr, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    m_selectedCapacity = m_orTimesCF;
    // Must precede OnOK, whose exchange reads this flag.
    m_validateDistance = false;
    m_useSocialDistance = false;
    CDialog::OnOK();
}

void CKivUISocialDistancingDialog::OnUsingOccRatPressed()
{
    if (!m_occupancyRatingEdit.IsWindowEnabled()) {
        m_occupancyRatingEdit.EnableWindow(TRUE);
        m_ratingChoice = 0;
    }
    EnableIfDisabled(m_useORTimesCFButton);
    EnableIfDisabled(m_capacityFactorEdit);
}

// The texts stay in the disabled edits, so going back to the known rating finds the same numbers.
void CKivUISocialDistancingDialog::OnUnknownOccRatPressed()
{
    if (m_occupancyRatingEdit.IsWindowEnabled()) {
        m_occupancyRatingEdit.EnableWindow(FALSE);
        m_ratingChoice = 1;
        m_occupancyRating = static_cast<ULONG>(m_occupancyRatingEdit.GetAsUnsignedInteger());
        m_capacityFactor = m_capacityFactorEdit.GetAsFloatingPoint();
    }
    DisableIfEnabled(m_capacityFactorEdit);
    DisableIfEnabled(m_useORTimesCFButton);
}

// UDN_DELTAPOS arrives before the spin moves, so iPos is the position it is leaving. The result 0
// lets the move go on, and the buddy's changed text then brings the new value through
// ValidateCapacityFactorChanged.
void CKivUISocialDistancingDialog::OnDeltaposSpinCapacityFactor(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* upDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    m_capacityFactor = upDown->iPos;
    ShowORTimesCF(m_occupancyRating, m_capacityFactor);
    *pResult = 0;
}

void CKivUISocialDistancingDialog::OnDeltaposSpinOccupancyRating(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* upDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // A negative position would otherwise wrap to a huge unsigned rating.
    m_occupancyRating = static_cast<ULONG>(std::max(upDown->iPos, 0));
    ShowORTimesCF(m_occupancyRating, m_capacityFactor);
    *pResult = 0;
}

void CKivUISocialDistancingDialog::Calculate()
{
    // 0 also stands for an imperial text that cannot be read; the earlier estimates then stay.
    if (ShownDistance() == 0.0) {
        MessageBox("Error in supplied Social Distance value.", "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (!m_useEstimate1Button.IsWindowEnabled() && !m_useEstimate2Button.IsWindowEnabled()) {
        m_useEstimate1Button.EnableWindow(TRUE);
        m_useEstimate2Button.EnableWindow(TRUE);
    }
    if (!m_useORTimesCFButton.IsWindowEnabled() && m_ratingChoice == 0) m_useORTimesCFButton.EnableWindow(TRUE);

    m_socialDistance = std::clamp(ShownDistance(), m_minDistance, m_maxDistance);
    // A local copy is converted, so that the field stays in the display unit.
    double metres = m_socialDistance;
    CUnitConversion::ConvertFromCurrentUnitSystem("Feet", &metres);

    const auto manager =
        CCapacityBySocialDistUI::AccessibleSpacesOf(dynamic_cast<CKivUIDataClonesPropertyPage*>(m_parent));
    // A cross cast: the parent window must also be the section. With any other parent it gives
    // null and the estimates keep their values.
    if (auto* section = dynamic_cast<CCapacityBySocialDistUI*>(m_parent)) {
        // Circles with half the distance as radius touch when their centres are one distance
        // apart: 2 metres gives radius 1.
        m_estimate2 = AsEstimate(section->CalcNCirclesInPolygon(metres / 2, manager, Geo::CPolyLine2D::e_hexagonal));
        m_estimate1 = AsEstimate(section->CalcNCirclesInPolygon(metres / 2, manager, Geo::CPolyLine2D::e_square));
    }
    // With the rating unknown, the product and its two inputs stay as they were.
    if (m_ratingChoice == 0) {
        m_capacityFactor = m_capacityFactorEdit.GetAsFloatingPoint();
        m_occupancyRating = static_cast<ULONG>(m_occupancyRatingEdit.GetAsUnsignedInteger());
        m_orTimesCF = TimesFactor(m_occupancyRating, m_capacityFactor);
    }
    m_estimate1Edit.SetValue(static_cast<unsigned long>(m_estimate1));
    m_estimate2Edit.SetValue(static_cast<unsigned long>(m_estimate2));
}

// An empty edit leaves nothing to multiply, so the button is disabled while the last product stays
// on show.
void CKivUISocialDistancingDialog::CheckToDisableORTimesCF()
{
    if (!m_initialised) return;
    if (m_capacityFactorEdit.GetWindowTextLength() == 0 || m_occupancyRatingEdit.GetWindowTextLength() == 0) {
        m_useORTimesCFButton.EnableWindow(FALSE);
        return;
    }
    m_useORTimesCFButton.EnableWindow(TRUE);
    m_occupancyRating = static_cast<ULONG>(m_occupancyRatingEdit.GetAsUnsignedInteger());
    m_capacityFactor = m_capacityFactorEdit.GetAsFloatingPoint();
    ShowORTimesCF(m_occupancyRating, m_capacityFactor);
}

// In the imperial system an unreadable text gives 0, which lies below the lowest accepted
// distance, so IsAcceptedDistance and Calculate both turn it away.
double CKivUISocialDistancingDialog::ShownDistance() const
{
    if (!m_imperial) return m_distanceEdit.GetAsFloatingPoint();
    CString text;
    m_distanceEdit.GetWindowText(text);
    double feet = 0.0;
    return CUnitConversion::GetValueFromFormattedValueString("feet", text, feet) ? feet : 0.0;
}

bool CKivUISocialDistancingDialog::IsAcceptedDistance(double distance) const
{
    return distance >= m_minDistance && distance <= m_maxDistance;
}

// Field and edit are set together, so that the Use button takes the figure on show.
void CKivUISocialDistancingDialog::ShowORTimesCF(double occupancyRating, double capacityFactor)
{
    m_orTimesCF = TimesFactor(occupancyRating, capacityFactor);
    m_orTimesCFEdit.SetValue(static_cast<unsigned long>(m_orTimesCF));
}

void CKivUISocialDistancingDialog::EnableIfDisabled(CWnd& control)
{
    if (!control.IsWindowEnabled()) control.EnableWindow(TRUE);
}

void CKivUISocialDistancingDialog::DisableIfEnabled(CWnd& control)
{
    if (control.IsWindowEnabled()) control.EnableWindow(FALSE);
}
