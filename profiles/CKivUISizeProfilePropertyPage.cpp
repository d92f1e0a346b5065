/*
 * Edits a size profile either as a normal distribution, with mean and deviation typed or spun
 * beside a preview curve, or as percentage bins in a chart with a grid. The page works on its own
 * copies of the values; DoDataExchange moves mean and deviation between members and edits and
 * fetches the chart. A changed curve goes through RefreshSampler and then RedrawPreview, while
 * dragged, double-clicked and typed bins end in UpdateBinContent, which caps a bin at what the
 * others leave of 100. A drag has to end before the histogram is replaced, cleared or exported.
 */
#include "profiles/CKivUISizeProfilePropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/NamedLocale.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinLocale.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_error.h"
#include "profiles/ConvertSizeProfileToHistogram.h"
#include "profiles/HistogramChartBins.h"
#include "profiles/HistogramChartSetUp.h"
#include "profiles/HistogramDragging.h"
#include "resources/tables/FrameworkStrings.h"
#include "resources/tables/SizeProfileEditor.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(CKivUISizeProfilePropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUISizeProfilePropertyPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_RADIO_NORMAL_DISTRIBUTION, &CKivUISizeProfilePropertyPage::OnRadioNormalDistribution)
ON_BN_CLICKED(IDC_RADIO_HISTOGRAM, &CKivUISizeProfilePropertyPage::OnRadioHistogram)
ON_EN_KILLFOCUS(IDC_EDIT_MEAN, &CKivUISizeProfilePropertyPage::OnEnKillfocusEditMean)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN_MEAN, &CKivUISizeProfilePropertyPage::OnDeltaposSpinMean)
ON_EN_KILLFOCUS(IDC_EDIT_DEVIATION, &CKivUISizeProfilePropertyPage::OnEnKillfocusEditDeviation)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN_SIGMA, &CKivUISizeProfilePropertyPage::OnDeltaposSpinSigma)
ON_BN_CLICKED(IDC_CONVERT_TO_HISTOGRAM, &CKivUISizeProfilePropertyPage::OnConvertToHistogram)
ON_BN_CLICKED(IDC_CUSTOM_PROFILE_CLEAR, &CKivUISizeProfilePropertyPage::OnCustomProfileClear)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using FixedDecimal = CKivUISizeProfilePropertyPage::FixedDecimal;

constexpr const char* PreviewTitle = "Distribution plot";
constexpr const char* PreviewValueTitle = "Percentage";
constexpr const char* ConversionFailed =
    "The distribution values could not be converted to a histogram.\nA blank histogram has been created.";

constexpr const char* Series = HistogramChartSetUp::SeriesName;
// Stands only until UpdateCustomProfileTotal first runs with a chart and writes the running total
// into the same title.
constexpr const char* ValueAxisTitle = "Proportion of Entities (%)";
constexpr DWORD Red = 0xFFFF0000;
constexpr DWORD Black = 0xFF000000;

using Bins = HistogramChartBins<FixedDecimal>;

// Dragged in whole percents, or in thousandths with Ctrl; the label shows hundredths.
const HistogramDragSettings<FixedDecimal> DragSettings{FixedDecimal(0.001), false, "%.2lf",
                                                       HistogramChartSetUp::BarColour};

// The locale supplies the decimal separator and any digit grouping, so 0.5 becomes 0.50 or 0,50.
std::string TwoDecimals(double value, const std::locale& locale)
{
    std::ostringstream text;
    text.imbue(locale);
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

// A held arrow steps a thousandth at once, then 10, 100 and 200 thousandths after 2, 4 and 8 seconds.
UDACCEL SpinAcceleration[] = {{0, 1}, {2, 10}, {4, 100}, {8, 200}};

// Does nothing for a control that DDX_Control has not attached yet, so the enable rules may run
// over the whole page at any time.
void Show(CWnd& window, bool show)
{
    if (window.GetSafeHwnd() != nullptr) window.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void Enable(CWnd& window, bool enable)
{
    if (window.GetSafeHwnd() != nullptr) window.EnableWindow(enable);
}

std::string Trimmed(const std::string& text)
{
    // Takes an unsigned char because isspace is undefined for negative values, which a plain char
    // above 127 may have.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // In a text of blanks only, first stands at the end and last at the beginning; building a
    // string from that reversed pair would be undefined, hence the comparison. For " 12 " the two
    // enclose "12".
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

// The preview keeps a pointer to m_sampler, and the drag keeps the address of m_chart and a
// callback into this page, so the page has to stay where it was built. The drag gets the smart
// pointer's address, not the chart, because DoDataExchange fills m_chart only later.
// std::addressof is needed since _com_ptr_t overloads the & operator.
CKivUISizeProfilePropertyPage::CKivUISizeProfilePropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_SIZE_PROFILE), m_sampler(0.5, 0.25, 0.0, 1.5),
      m_meanEdit(false, true, 2), m_sigmaEdit(false, true, 3), m_preview(&m_sampler),
      m_dragging(
          std::addressof(m_chart), [this](int bin, FixedDecimal value) { return UpdateBinContent(bin, value); },
          DragSettings),
      m_meanSeparator(UserDecimalSeparator())
{
    // The mean edit has to use the same separator that FixedDecimalFromEdit and FixedDecimalToEdit
    // swap for it. The deviation edit is not switched and keeps the point in both directions.
    if (m_meanSeparator == '.')
        m_meanEdit.DecimalSeparatorPoint();
    else
        m_meanEdit.DecimalSeparatorComma();
}

// The drag's callback uses this page's histogram and chart, so it ends here, before the members
// are destroyed.
CKivUISizeProfilePropertyPage::~CKivUISizeProfilePropertyPage()
{
    EndDrag();
}

// Without a window the texts are only kept: OnInitDialog, CreatePreview and the first data
// exchange show them later. With one, the tab, the preview and the chart change at once, and the
// quantity and unit labels follow at the next UpdateData(FALSE).
void CKivUISizeProfilePropertyPage::SetTitleStrings(const CString& name, const CString& quantityLabel,
                                                    const CString& unit)
{
    m_profileName = name;
    m_quantityLabelText = quantityLabel;
    m_unitText = unit;
    if (GetSafeHwnd() == nullptr) return;
    ShowTabText();
    m_preview.SetTitles(PreviewTitle, AxisTitle(), PreviewValueTitle, true);
    if (!m_chart) return;
    ComCheck(m_chart->SetAxisTitle(ChartAxisX, AxisTitle()));
    ComCheck(m_chart->SetTitleText("Top", ChartTitle().c_str()));
}

void CKivUISizeProfilePropertyPage::SetProfileTraits(const s_SizeProfileTraits& traits, bool redraw)
{
    m_traits = traits;
    // The sampler takes the new limits before the preview gets its range, because the preview
    // draws from that sampler. Mean and sigma are not moved into the new limits here;
    // DoDataExchange checks them when the page is saved.
    RefreshSampler();
    GivePreviewRange(redraw);
    UpdateSpinners();
}

// Call it before SetDistributionMethod, which checks against this value. The controls follow only
// at the next pass of the enable rules.
void CKivUISizeProfilePropertyPage::SetPermittedDistributionMethods(
    CSizeProfileBase::PermittedDistributionMethods methods)
{
    m_permittedMethods = methods;
}

void CKivUISizeProfilePropertyPage::SetDistributionMethod(CSizeProfileBase::ActiveDistributionMethod method)
{
    const bool permitted = CSizeProfileBase::IsDistributionMethodPermitted(m_permittedMethods, method);
    // Thrown before the assignment, so a refused method leaves the active one in place.
    if (!permitted) throw std::runtime_error("Distribution method not permitted.");
    m_activeMethod = method;
}

CSizeProfileBase::ActiveDistributionMethod CKivUISizeProfilePropertyPage::GetDistributionMethod() const
{
    return m_activeMethod;
}

// With redraw false several values can be set in a row and the curve drawn once at the end. The
// edit itself shows the new mean only after UpdateData(FALSE).
void CKivUISizeProfilePropertyPage::SetMean(FixedDecimal mean, bool redraw)
{
    m_mean = mean;
    RefreshSampler();
    if (redraw) RedrawPreview();
}

void CKivUISizeProfilePropertyPage::SetSigma(FixedDecimal sigma, bool redraw)
{
    m_sigma = sigma;
    RefreshSampler();
    if (redraw) RedrawPreview();
}

void CKivUISizeProfilePropertyPage::SetHistogram(const Histogram& histogram)
{
    // Ending a drag commits its bin. Done after the assignment, that would write a value meant for
    // the old histogram into the new one.
    EndDrag();
    m_histogram = histogram;
    UpdateInterface(true);
}

// Reads the whole trimmed text as one finite number or throws bad_lexical_cast, and then leaves
// value untouched, which the callers rely on to restore or keep the old one. With a comma as
// separator "1,25" turns into "1.25" and gives 1.25, and a typed "1.25" is read as well.
void CKivUISizeProfilePropertyPage::FixedDecimalFromEdit(FixedDecimal& value, const CNumberEdit& edit) const
{
    CString text;
    edit.GetWindowText(text);
    std::string number = Trimmed(text.GetString());
    const char separator = &edit == &m_meanEdit ? m_meanSeparator : '.';
    std::replace(number.begin(), number.end(), separator, '.');
    double read = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, read);
    // from_chars stops at the first character it cannot use, so "12x" is caught by stop != end, as
    // is "1,2,3" after its commas became points. It also accepts "inf" and "nan", which the
    // isfinite test turns away.
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(read)) throw boost::bad_lexical_cast();
    try {
        value = FixedDecimal(read);
    } catch (const std::exception&) {
        // Beyond the fixed point's range: no number the page can hold.
        throw boost::bad_lexical_cast();
    }
}

void CKivUISizeProfilePropertyPage::FixedDecimalToEdit(FixedDecimal value, CNumberEdit& edit) const
{
    std::string text = value.to_string(3);
    // Mirrors the replacement in FixedDecimalFromEdit, so that text written here reads back as the
    // same number.
    if (&edit == &m_meanEdit) std::replace(text.begin(), text.end(), '.', m_meanSeparator);
    edit.SetWindowText(text.c_str());
}

// The spin controls count in the fixed point's raw units, where one unit is a thousandth: a mean
// of 1.250 is position 1250.
void CKivUISizeProfilePropertyPage::UpdateSpinners()
{
    if (m_meanSpin.GetSafeHwnd() != nullptr) {
        m_meanSpin.SetRange32(m_traits.m_minimum.raw(), m_traits.m_maximum.raw());
        // Set after the range, since an up-down control moves a position outside its current range
        // to the nearest limit.
        m_meanSpin.SetPos32(m_mean.raw());
    }
    if (m_sigmaSpin.GetSafeHwnd() != nullptr) {
        m_sigmaSpin.SetRange32(m_traits.m_minimumSigma.raw(), m_traits.m_maximumSigma.raw());
        m_sigmaSpin.SetPos32(m_sigma.raw());
    }
}

// Works out each control's state from three facts: whether the object may be edited, which methods
// the profile permits, and which one is active. With only the normal distribution permitted, for
// example, the histogram radio, the chart and the clear button are hidden and the convert button
// is disabled, while the mean and deviation stay usable in normal mode.
void CKivUISizeProfilePropertyPage::HandleEnablePageContent(bool disable)
{
    if (GetSafeHwnd() == nullptr) return;
    const bool allMethods = m_permittedMethods == CSizeProfileBase::e_permitAllMethods;
    const bool histogramMode = m_activeMethod == CSizeProfileBase::e_histogram;
    Show(m_histogramRadio, allMethods);
    Enable(m_histogramRadio, !disable && allMethods);
    Show(m_histogramCtrl, histogramMode && allMethods);
    Enable(m_histogramCtrl, true);
    Show(m_clearButton, histogramMode && allMethods);
    Enable(m_clearButton, !disable && allMethods && histogramMode);
    Enable(m_profileTypeLabel, !disable);
    const bool normalRadio =
        !disable && (allMethods || m_permittedMethods == CSizeProfileBase::e_permitNormalDistribution);
    Enable(m_normalRadio, normalRadio);
    const bool normalControls = normalRadio && !histogramMode;
    // The spins follow their edits: a value nobody may type must not be spun either.
    for (CWnd* control : std::initializer_list<CWnd*>{&m_quantityLabel, &m_unitLabel, &m_deviationLabel, &m_meanEdit,
                                                      &m_sigmaEdit, &m_meanSpin, &m_sigmaSpin})
        Enable(*control, normalControls);
    Enable(m_convertButton, normalControls && allMethods);
    // The preview is created over the chart's own rectangle, so the two must not show together:
    // the chart needs the histogram mode, the preview its absence.
    Show(m_preview, !histogramMode);
    // The chart keeps reporting the mouse whatever else is disabled; without a chart there is nothing to tell.
    if (m_chart) ComCheck(m_chart->EnableEventTrackers(VARIANT_TRUE));
}

void CKivUISizeProfilePropertyPage::PrepareExportData()
{
    // A drag in progress commits too, so OK writes what the chart shows.
    EndDrag();
    if (!m_chart) return;
    const _com_ptr_t<IDataGridCtrl> grid = m_histogramCtrl.GetGrid();
    if (!grid) return;
    VARIANT_BOOL committed = VARIANT_FALSE;
    // Committing the cell sends the typed text through OnCellParsing and OnCellEditEnd into the
    // histogram. A failing grid throws _com_error to the caller, and PreTranslateMessage catches
    // it.
    ComCheck(grid->EndEdit(&committed));
}

void CKivUISizeProfilePropertyPage::UpdateInterface(bool rescale)
{
    // A histogram set before the window exists is only stored; OnInitDialog calls this again once
    // the chart is there.
    if (!m_chart || m_histogramCtrl.GetSafeHwnd() == nullptr) return;
    const std::locale locale = UserLocale();
    Bins::Show(*m_chart, m_histogram, rescale, [&locale](std::uint64_t bin, double low, double high) {
        CString label;
        // Only the first label needs its lower bound, as the others begin where the one before
        // ends. Four bins from 0 to 1 read "0.00 up to 0.25", "< 0.50", "< 0.75" and "< 1.00".
        if (bin == 1)
            label.Format("%s up to %s", TwoDecimals(low, locale).c_str(), TwoDecimals(high, locale).c_str());
        else
            label.Format("< %s", TwoDecimals(high, locale).c_str());
        return std::string(label.GetString());
    });
    UpdateCustomProfileTotal();
    // Shown only where the enable rules show it: a normal-distribution profile keeps its preview in front.
    Show(m_histogramCtrl,
         m_activeMethod == CSizeProfileBase::e_histogram && m_permittedMethods == CSizeProfileBase::e_permitAllMethods);
}

bool CKivUISizeProfilePropertyPage::UpdateBinContent(int pointIndex, FixedDecimal value)
{
    if (pointIndex < 0 || static_cast<std::uint64_t>(pointIndex) >= m_histogram.GetNbins())
        throw std::out_of_range("CKivUISizeProfilePropertyPage::UpdateBinContent: bin " + std::to_string(pointIndex));
    const FixedDecimal remainder = CalculateRemainder(pointIndex);
    // Chart points and grid columns count from 0, the histogram's bins from 1.
    const std::uint64_t bin = static_cast<std::uint64_t>(pointIndex) + 1;
    // With 70 in the other bins, a value of 40 is cut to 30 and the total becomes exactly 100.
    if (remainder != FixedDecimal(0)) m_histogram.SetBinContent(bin, std::min(value, remainder));
    if (m_chart) {
        // Also when nothing changed: the grid or the chart may show what was typed or dragged.
        ComCheck(m_chart->SetPointY(Series, pointIndex, m_histogram.GetBinContent(bin).to_double()));
        ComCheck(m_chart->Redraw());
    }
    // The other bins already fill 100, so nothing was set and the total in the title still holds.
    if (remainder == FixedDecimal(0)) return false;
    return UpdateCustomProfileTotal();
}

FixedDecimal CKivUISizeProfilePropertyPage::CalculateRemainder(int pointIndex) const
{
    return Bins::Remainder(m_histogram, pointIndex);
}

bool CKivUISizeProfilePropertyPage::UpdateCustomProfileTotal()
{
    FixedDecimal total(0);
    for (std::uint64_t bin = 1; bin <= m_histogram.GetNbins(); ++bin)
        total += m_histogram.GetBinContent(bin);
    // Fixed-point sums are exact, so no tolerance is needed. Three bins of 33.3 give 99.900: the
    // title turns red, yet the result is true because the total is not above 100.
    m_totalDiffers = total != FixedDecimal(100);
    if (m_chart) {
        CString title;
        title.Format("Proportion of Entities (Total: %.3f%%)", total.to_double());
        ComCheck(m_chart->SetAxisTitle(ChartAxisY, title));
        ComCheck(m_chart->SetAxisTitleColor(ChartAxisY, m_totalDiffers ? Red : Black));
    }
    return total <= FixedDecimal(100);
}

BOOL CKivUISizeProfilePropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Asked first, so that the drag learns of Ctrl, which switches its step, before the grid or
    // the sheet can use the key.
    if (m_dragging.TakeControlKey(*pMsg)) return TRUE;
    const bool keyDown = pMsg->message == WM_KEYDOWN;
    // Enter commits the grid's cell and never reaches the sheet's default button.
    if (keyDown && pMsg->wParam == VK_RETURN) {
        try {
            PrepareExportData();
        } catch (const _com_error&) {
            // What the grid could not commit stays as the histogram held it.
        }
        return TRUE;
    }
    return CKivUIDataClonesPropertyPage::PreTranslateMessage(pMsg);
}

void CKivUISizeProfilePropertyPage::ResizeToSheet(const CRect& rect)
{
    if (GetSafeHwnd() == nullptr) return;
    const CRect chart = ChartRect();
    CRect client;
    GetClientRect(&client);
    // Measured before the base class resizes the page, as the chart keeps this distance to the
    // right edge. With a client width of 500 and a chart from 10 to 480 the margin is 20; at a
    // width of 700 the chart becomes 700 - 20 - 10 = 670 wide.
    const int rightMargin = client.right - chart.right;
    CKivUIDataClonesPropertyPage::ResizeToSheet(CRect(rect.left, rect.top, rect.right - 2, rect.bottom - 2));
    GetClientRect(&client);
    if (m_histogramCtrl.GetSafeHwnd() != nullptr)
        m_histogramCtrl.SetWindowPos(nullptr, 0, 0, std::max(0, client.right - rightMargin - chart.left),
                                     chart.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Made only after the chart has its new width, because the preview takes over the chart's
    // rectangle.
    if (m_preview.GetSafeHwnd() == nullptr) CreatePreview();
}

BOOL CKivUISizeProfilePropertyPage::OnInitDialog()
{
    // Has to come first: the base class runs the first data exchange, which attaches the controls
    // and fetches m_chart for everything below.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    for (CSpinButtonCtrl* spin : {&m_meanSpin, &m_sigmaSpin})
        spin->SetAccel(static_cast<int>(std::size(SpinAcceleration)), SpinAcceleration);
    UpdateSpinners();
    ShowTabText();
    // A sheet shown modally is never resized to fit, so its preview is made here.
    if (m_preview.GetSafeHwnd() == nullptr) CreatePreview();
    if (m_chart && m_histogramCtrl.GetSafeHwnd() != nullptr) {
        InitialiseChart();
        // On the modal road the histogram was copied in before the window existed: it shows now.
        UpdateInterface(true);
        UpdateCustomProfileTotal();
        UpdateData(FALSE);
    }
    // Comes last, because InitialiseChart hides the chart; these rules settle whether the chart or
    // the preview is seen.
    ApplyEnableRules();
    return TRUE;
}

// Loads the controls from the members, or reads and checks them on the way back. The controls are
// attached before any value moves, since ExchangeValue works on the edit objects themselves.
void CKivUISizeProfilePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_SIZE_PROFILE_TYPE_LABEL, m_profileTypeLabel);
    DDX_Control(pDX, IDC_RADIO_NORMAL_DISTRIBUTION, m_normalRadio);
    DDX_Control(pDX, IDC_RADIO_HISTOGRAM, m_histogramRadio);
    DDX_Control(pDX, IDC_SIZE_MEAN_LABEL, m_quantityLabel);
    DDX_Control(pDX, IDC_SIZE_UNIT_LABEL, m_unitLabel);
    DDX_Control(pDX, IDC_SIZE_DEVIATION_LABEL, m_deviationLabel);
    DDX_Control(pDX, IDC_EDIT_MEAN, m_meanEdit);
    DDX_Control(pDX, IDC_EDIT_DEVIATION, m_sigmaEdit);
    DDX_Control(pDX, IDC_CONVERT_TO_HISTOGRAM, m_convertButton);
    DDX_Control(pDX, IDC_SIZE_PROFILE_CHART, m_histogramCtrl);
    DDX_Control(pDX, IDC_CUSTOM_PROFILE_CLEAR, m_clearButton);
    DDX_Control(pDX, IDC_SPIN_MEAN, m_meanSpin);
    DDX_Control(pDX, IDC_SPIN_SIGMA, m_sigmaSpin);

    DDX_Text(pDX, IDC_SIZE_MEAN_LABEL, m_quantityLabelText);
    DDX_Text(pDX, IDC_SIZE_UNIT_LABEL, m_unitText);
    ExchangeValue(pDX, IDC_EDIT_MEAN, m_meanEdit, m_mean);
    ExchangeValue(pDX, IDC_EDIT_DEVIATION, m_sigmaEdit, m_sigma);
    // DDX_Radio numbers the group from its first button: 0 is the normal distribution, 1 the
    // histogram, and -1 stands for no button checked.
    int method = m_activeMethod == CSizeProfileBase::e_histogram ? 1 : 0;
    DDX_Radio(pDX, IDC_RADIO_NORMAL_DISTRIBUTION, method);
    if (intoControls) {
        // The drag holds the address of this pointer and so sees the chart from here on.
        m_chart = m_histogramCtrl.GetChart();
        // The spins step from the values shown, also when another profile is loaded into the page.
        UpdateSpinners();
        return;
    }
    // The histogram radio, or none, is the histogram.
    m_activeMethod = method == 0 ? CSizeProfileBase::e_normalDistribution : CSizeProfileBase::e_histogram;
    // A histogram does not use mean and deviation, so their limits do not apply to it. Their texts
    // must be numbers all the same, because ExchangeValue has already read them.
    if (m_activeMethod != CSizeProfileBase::e_normalDistribution) return;
    // A failing DDV puts the focus on the control prepared last, which after the calls above is no
    // longer the mean edit.
    pDX->PrepareEditCtrl(IDC_EDIT_MEAN);
    DDV_MinMaxDouble(pDX, static_cast<double>(m_mean), static_cast<double>(m_traits.m_minimum),
                     static_cast<double>(m_traits.m_maximum));
    pDX->PrepareEditCtrl(IDC_EDIT_DEVIATION);
    DDV_MinMaxDouble(pDX, static_cast<double>(m_sigma), static_cast<double>(m_traits.m_minimumSigma),
                     static_cast<double>(m_traits.m_maximumSigma));
}

void CKivUISizeProfilePropertyPage::OnRadioNormalDistribution()
{
    // Taken from the click without UpdateData, so a half-typed mean or deviation raises no message
    // when the user merely switches.
    m_activeMethod = CSizeProfileBase::e_normalDistribution;
    ApplyEnableRules();
}

void CKivUISizeProfilePropertyPage::OnRadioHistogram()
{
    m_activeMethod = CSizeProfileBase::e_histogram;
    ApplyEnableRules();
}

void CKivUISizeProfilePropertyPage::OnEnKillfocusEditMean()
{
    TakeTypedValue(m_meanEdit, m_mean);
}

void CKivUISizeProfilePropertyPage::OnDeltaposSpinMean(NMHDR* pNMHDR, LRESULT* pResult)
{
    Spin(pNMHDR, pResult, m_meanEdit, m_mean, m_traits.m_minimum, m_traits.m_maximum);
}

void CKivUISizeProfilePropertyPage::OnEnKillfocusEditDeviation()
{
    TakeTypedValue(m_sigmaEdit, m_sigma);
}

void CKivUISizeProfilePropertyPage::OnDeltaposSpinSigma(NMHDR* pNMHDR, LRESULT* pResult)
{
    Spin(pNMHDR, pResult, m_sigmaEdit, m_sigma, m_traits.m_minimumSigma, m_traits.m_maximumSigma);
}

void CKivUISizeProfilePropertyPage::OnConvertToHistogram()
{
    // Refused values have been told and keep the page as it is.
    if (!UpdateData(TRUE)) return;
    EndDrag();
    RefreshSampler();
    if (ConvertSizeProfileToHistogram(static_cast<double>(m_mean), static_cast<double>(m_sigma), m_traits,
                                      m_histogram) == SizeProfileConversion::Failed)
        MessageBox(ConversionFailed, "Error", MB_OK | MB_ICONEXCLAMATION);
    // Also after a failed conversion, when the blank histogram is what the user goes on editing.
    m_activeMethod = CSizeProfileBase::e_histogram;
    // Without this the next UpdateData(TRUE) would find the normal radio still checked and switch
    // the method back.
    CheckRadioButton(IDC_RADIO_NORMAL_DISTRIBUTION, IDC_RADIO_HISTOGRAM, IDC_RADIO_HISTOGRAM);
    ApplyEnableRules();
    // Follows the change of method, because UpdateInterface shows the chart only in histogram
    // mode.
    UpdateInterface(false);
}

void CKivUISizeProfilePropertyPage::OnCustomProfileClear()
{
    if (!m_chart) return;
    // Ended before the loop, or the drag would put its value back into a bin just cleared.
    EndDrag();
    for (std::uint64_t bin = 1; bin <= m_histogram.GetNbins(); ++bin)
        m_histogram.SetBinContent(bin, FixedDecimal(0));
    UpdateInterface(false);
}

void CKivUISizeProfilePropertyPage::OnDestroy()
{
    // A drag must not outlive the window its chart sits in.
    EndDrag();
    CKivUIDataClonesPropertyPage::OnDestroy();
}

void CKivUISizeProfilePropertyPage::OnMouseUp(LONG, LONG)
{
    if (!m_dragging || !m_chart) return;
    EndDrag();
    // Invalidate and UpdateWindow together repaint the control at once instead of when the message
    // queue next runs dry.
    m_histogramCtrl.Invalidate(TRUE);
    m_chart->Redraw();
    m_histogramCtrl.UpdateWindow();
}

void CKivUISizeProfilePropertyPage::OnMouseDown(LONG x, LONG y)
{
    m_dragging.Press(*this, x, y);
}

void CKivUISizeProfilePropertyPage::OnMouseMove(LONG x, LONG y)
{
    // New values reach the histogram through the callback given in the constructor, so a drag
    // obeys the same cap as a typed value.
    m_dragging.Move(x, y);
}

void CKivUISizeProfilePropertyPage::OnMouseDblClk(LONG x, LONG y)
{
    try {
        // Thrown into the catch below, so that EndDrag is reached without a chart as well.
        if (!m_chart) throw _com_error(E_POINTER);
        if (const auto pointed = Bins::Pointed(*m_chart, m_histogram, x, y, true))
            UpdateBinContent(pointed->first, pointed->second);
    } catch (...) {
        // The histogram keeps what was set before the failing step.
    }
    EndDrag();
}

void CKivUISizeProfilePropertyPage::OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column)
{
    if (!m_chart || grid == nullptr) return;
    try {
        LONG rows = 0;
        ComCheck(grid->GetRowCount(&rows));
        if (rows == 0) return;
        _bstr_t value;
        ComCheck(grid->GetCellValue(row, column, value.GetAddress()));
        // The grid's column is the bin counted from 0. An index outside the histogram makes
        // UpdateBinContent throw, and the catch below ends the matter there.
        UpdateBinContent(static_cast<int>(column), FixedDecimal(Bins::NumberOf(value.GetBSTR())));
        ComCheck(grid->SetRowErrorText(row, ""));
    } catch (...) {
        // The parsing already put a number in the cell; a failing grid leaves the bin as it was.
    }
}

void CKivUISizeProfilePropertyPage::OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                                  VARIANT_BOOL* handled)
{
    if (!m_chart || column < 0 || row < 0 || grid == nullptr || parsed == nullptr || handled == nullptr) return;
    // Past this test the column fits the histogram, so the rule and the lookup below can use it as
    // a bin.
    if (static_cast<std::uint64_t>(column) >= m_histogram.GetNbins()) return;
    const int bin = static_cast<int>(column);
    // Negatives are raised to 0; more than the other bins leave is cut to it.
    const auto rule = [this, bin](FixedDecimal typed) {
        // With 90 in the other bins a typed 25 becomes 10, and a typed -5 becomes 0.
        return std::min(std::max(typed, FixedDecimal(0)), CalculateRemainder(bin));
    };
    Bins::Parse(text, rule, m_histogram.GetBinContent(static_cast<std::uint64_t>(bin) + 1), parsed, handled);
}

void CKivUISizeProfilePropertyPage::OnCellValidating(IDataGridCtrl*, LONG, LONG, BSTR text, VARIANT_BOOL* cancel)
{
    // The entry stands unless Validate refuses it, also when there is no chart to ask.
    if (cancel != nullptr) *cancel = VARIANT_FALSE;
    if (m_chart) Bins::Validate(text, cancel);
}

std::locale CKivUISizeProfilePropertyPage::UserLocale()
{
    char language[128] = {};
    char country[128] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, language, static_cast<int>(sizeof language));
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SENGCOUNTRY, country, static_cast<int>(sizeof country));
    try {
        // Joins the English names into the form the Windows runtime knows, such as "English_United
        // States".
        return NamedLocale(std::string(language) + "_" + country);
    } catch (const std::runtime_error&) {
        // Not installed here: the program's own locale decides, as for every other number.
        return std::locale();
    }
}

// Reduces the user's locale to the two separators the mean edit can be switched to; whatever is
// not a point counts as a comma.
char CKivUISizeProfilePropertyPage::UserDecimalSeparator()
{
    return std::use_facet<std::numpunct<char>>(UserLocale()).decimal_point() == '.' ? '.' : ',';
}

void CKivUISizeProfilePropertyPage::InitialiseChart()
{
    // The chart reports the mouse from the start, before its titles are set.
    m_histogramCtrl.EnableEventTrackers();
    // These titles are a start: SetTitleStrings later rewrites the chart's and the category
    // axis's, UpdateCustomProfileTotal the value axis's.
    const HistogramChartSetUp setUp{ChartTitle(), 10, AxisTitle().GetString(), ValueAxisTitle, 8};
    setUp.Apply(m_histogramCtrl, m_chart);
    // The enable rules show it in the histogram mode.
    m_histogramCtrl.ShowWindow(SW_HIDE);
    HistogramChartSetUp::Handlers handlers;
    // Each handler captures this page, so the connections must not be used once the page is gone.
    handlers.mouseUp = [this](LONG x, LONG y) { OnMouseUp(x, y); };
    handlers.mouseDown = [this](LONG x, LONG y) { OnMouseDown(x, y); };
    handlers.mouseMove = [this](LONG x, LONG y) { OnMouseMove(x, y); };
    handlers.mouseDblClk = [this](LONG x, LONG y) { OnMouseDblClk(x, y); };
    handlers.cellEditEnd = [this](IDataGridCtrl* grid, LONG row, LONG column) { OnCellEditEnd(grid, row, column); };
    handlers.cellParsing = [this](IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                  VARIANT_BOOL* handled) { OnCellParsing(grid, row, column, text, parsed, handled); };
    handlers.cellValidating = [this](IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel) {
        OnCellValidating(grid, row, column, text, cancel);
    };
    HistogramChartSetUp::Connect(m_histogramCtrl, this, "CKivUISizeProfilePropertyPage", handlers);
}

void CKivUISizeProfilePropertyPage::EndDrag()
{
    m_dragging.End();
}

std::string CKivUISizeProfilePropertyPage::ChartTitle() const
{
    return std::string(m_profileName.GetString()) + " Size Distribution";
}

// delta counts raw units and its sign gives the direction. From 1.495 a delta of 10 would reach
// 1.505 and stops at a high of 1.500. A value already beyond the limit it is spun towards stays
// put, and spun the other way it returns step by step.
FixedDecimal CKivUISizeProfilePropertyPage::SpinStep(FixedDecimal value, int delta, FixedDecimal low, FixedDecimal high)
{
    const FixedDecimal step = FixedDecimal::from_raw(delta < 0 ? -delta : delta);
    if (delta < 1) {
        if (value > low) value = std::max(value - step, low);
    } else if (value < high) {
        value = std::min(value + step, high);
    }
    return value;
}

CString CKivUISizeProfilePropertyPage::AxisTitle() const
{
    std::string quantity = m_quantityLabelText.GetString();
    // isalpha and toupper need a non-negative value, hence the casts. "diameter" and "mm" give
    // "Diameter (mm)".
    if (!quantity.empty() && std::isalpha(static_cast<unsigned char>(quantity.front())))
        quantity.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(quantity.front())));
    CString title;
    title.Format("%s (%s)", quantity.c_str(), m_unitText.GetString());
    return title;
}

void CKivUISizeProfilePropertyPage::ShowTabText()
{
    CKivUIDataClonePropertySheet* sheet = GetSheet();
    CTabCtrl* tabs = sheet != nullptr ? sheet->GetTabControl() : nullptr;
    if (tabs == nullptr || m_profileName.IsEmpty()) return;
    CString text;
    text.Format("%s Size Profile", m_profileName.GetString());
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.GetBuffer();
    // Writes to the first tab, so the page has to be the first one in its sheet.
    tabs->SetItem(0, &item);
    text.ReleaseBuffer();
}

// The preview reads this sampler through its pointer, so each change of mean, sigma or traits
// passes through here before a redraw.
void CKivUISizeProfilePropertyPage::RefreshSampler()
{
    m_sampler.m_mean = static_cast<double>(m_mean);
    m_sampler.m_sigma = static_cast<double>(m_sigma);
    m_sampler.m_low = static_cast<double>(m_traits.m_minimum);
    m_sampler.m_high = static_cast<double>(m_traits.m_maximum);
}

void CKivUISizeProfilePropertyPage::RedrawPreview()
{
    if (m_preview.GetSafeHwnd() == nullptr) return;
    m_preview.SampleCurve();
    m_preview.Refresh();
}

void CKivUISizeProfilePropertyPage::TakeTypedValue(CNumberEdit& edit, FixedDecimal& value)
{
    try {
        FixedDecimalFromEdit(value, edit);
    } catch (const boost::bad_lexical_cast&) {
        // Text that is no number gives the value it replaced back, rather than silently another.
        FixedDecimalToEdit(value, edit);
    }
    // The limits are not checked here: a number outside them is kept and drawn, and refused only
    // when DoDataExchange saves the page.
    RefreshSampler();
    RedrawPreview();
}

void CKivUISizeProfilePropertyPage::Spin(NMHDR* pNMHDR, LRESULT* pResult, CNumberEdit& edit, FixedDecimal& value,
                                         FixedDecimal low, FixedDecimal high)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    try {
        // Reads the edit first, so the step starts from what is typed even if the edit has not
        // lost the focus. From a typed 1.2 a delta of 1 gives 1.201.
        FixedDecimalFromEdit(value, edit);
    } catch (const boost::bad_lexical_cast&) {
        // Text that is no number: the step starts from the value held.
    }
    value = SpinStep(value, change->iDelta, low, high);
    FixedDecimalToEdit(value, edit);
    RefreshSampler();
    RedrawPreview();
    *pResult = 0;
}

void CKivUISizeProfilePropertyPage::ExchangeValue(CDataExchange* pDX, int control, CNumberEdit& edit,
                                                  FixedDecimal& value)
{
    // Names the edit that Fail returns the focus to. Fail throws, so a text that is no number ends
    // the whole exchange with value unchanged.
    pDX->PrepareEditCtrl(control);
    if (!pDX->m_bSaveAndValidate) {
        FixedDecimalToEdit(value, edit);
        return;
    }
    try {
        FixedDecimalFromEdit(value, edit);
    } catch (const boost::bad_lexical_cast&) {
        CString prompt;
        prompt.LoadString(AFX_IDP_PARSE_REAL);
        AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
}

CRect CKivUISizeProfilePropertyPage::ChartRect() const
{
    // Before the first data exchange the member has no window yet, so the dialog is asked for the
    // control by its id.
    const CWnd* chart =
        m_histogramCtrl.GetSafeHwnd() != nullptr ? &m_histogramCtrl : GetDlgItem(IDC_SIZE_PROFILE_CHART);
    CRect rect;
    if (chart == nullptr) return rect;
    chart->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CKivUISizeProfilePropertyPage::GivePreviewRange(bool redraw)
{
    try {
        m_preview.SetRange(static_cast<double>(m_traits.m_minimum), static_cast<double>(m_traits.m_maximum), redraw);
    } catch (const std::invalid_argument&) {
        // Traits that make no range: the preview keeps its own, and converting them tells the user.
    }
}

void CKivUISizeProfilePropertyPage::CreatePreview()
{
    // After a failure the preview still has no window, so the next ResizeToSheet tries again.
    // Titles and range are given without redrawing, and the curve is then sampled once.
    if (!m_preview.Create(this, ChartRect())) return;
    m_preview.SetTitles(PreviewTitle, AxisTitle(), PreviewValueTitle, false);
    GivePreviewRange(false);
    RedrawPreview();
}

void CKivUISizeProfilePropertyPage::ApplyEnableRules()
{
    // Whether the object may be edited is asked afresh on each call, not remembered.
    HandleEnablePageContent(IsEditObjectImmutable());
}
