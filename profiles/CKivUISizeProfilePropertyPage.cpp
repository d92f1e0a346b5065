#include "profiles/CKivUISizeProfilePropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/NamedLocale.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/win/WinLocale.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_com_error.h"
#include "profiles/ConvertSizeProfileToHistogram.h"
#include "resources/tables/FrameworkStrings.h"
#include "resources/tables/SizeProfileEditor.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <locale>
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
END_MESSAGE_MAP()

namespace {

using FixedDecimal = CKivUISizeProfilePropertyPage::FixedDecimal;

constexpr const char* PreviewTitle = "Distribution plot";
constexpr const char* PreviewValueTitle = "Percentage";
constexpr const char* ConversionFailed =
    "The distribution values could not be converted to a histogram.\nA blank histogram has been created.";

// A held arrow steps a thousandth at once, then 10, 100 and 200 thousandths after 2, 4 and 8 seconds.
UDACCEL SpinAcceleration[] = {{0, 1}, {2, 10}, {4, 100}, {8, 200}};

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
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

CKivUISizeProfilePropertyPage::CKivUISizeProfilePropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_SIZE_PROFILE), m_sampler(0.5, 0.25, 0.0, 1.5),
      m_meanEdit(false, true, 2), m_sigmaEdit(false, true, 3), m_preview(&m_sampler),
      m_meanSeparator(UserDecimalSeparator())
{
    if (m_meanSeparator == '.')
        m_meanEdit.DecimalSeparatorPoint();
    else
        m_meanEdit.DecimalSeparatorComma();
}

CKivUISizeProfilePropertyPage::~CKivUISizeProfilePropertyPage() = default;

void CKivUISizeProfilePropertyPage::SetTitleStrings(const CString& name, const CString& quantityLabel,
                                                    const CString& unit)
{
    m_profileName = name;
    m_quantityLabelText = quantityLabel;
    m_unitText = unit;
    if (GetSafeHwnd() == nullptr) return;
    ShowTabText();
    m_preview.SetTitles(PreviewTitle, AxisTitle(), PreviewValueTitle, true);
    if (m_chart) ComCheck(m_chart->SetAxisTitle(ChartAxisX, AxisTitle()));
}

void CKivUISizeProfilePropertyPage::SetProfileTraits(const s_SizeProfileTraits& traits, bool redraw)
{
    m_traits = traits;
    RefreshSampler();
    GivePreviewRange(redraw);
    UpdateSpinners();
}

void CKivUISizeProfilePropertyPage::SetPermittedDistributionMethods(
    CSizeProfileBase::PermittedDistributionMethods methods)
{
    m_permittedMethods = methods;
}

void CKivUISizeProfilePropertyPage::SetDistributionMethod(CSizeProfileBase::ActiveDistributionMethod method)
{
    const bool permitted = CSizeProfileBase::IsDistributionMethodPermitted(m_permittedMethods, method);
    if (!permitted) throw std::runtime_error("Distribution method not permitted.");
    m_activeMethod = method;
}

CSizeProfileBase::ActiveDistributionMethod CKivUISizeProfilePropertyPage::GetDistributionMethod() const
{
    return m_activeMethod;
}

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
    m_histogram = histogram;
}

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
    if (&edit == &m_meanEdit) std::replace(text.begin(), text.end(), '.', m_meanSeparator);
    edit.SetWindowText(text.c_str());
}

void CKivUISizeProfilePropertyPage::UpdateSpinners()
{
    if (m_meanSpin.GetSafeHwnd() != nullptr) {
        m_meanSpin.SetRange32(m_traits.m_minimum.raw(), m_traits.m_maximum.raw());
        m_meanSpin.SetPos32(m_mean.raw());
    }
    if (m_sigmaSpin.GetSafeHwnd() != nullptr) {
        m_sigmaSpin.SetRange32(m_traits.m_minimumSigma.raw(), m_traits.m_maximumSigma.raw());
        m_sigmaSpin.SetPos32(m_sigma.raw());
    }
}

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
    Show(m_preview, !histogramMode);
    // The chart keeps reporting the mouse whatever else is disabled; without a chart there is nothing to tell.
    if (m_chart) ComCheck(m_chart->EnableEventTrackers(VARIANT_TRUE));
}

void CKivUISizeProfilePropertyPage::PrepareExportData()
{
    if (!m_chart) return;
    const _com_ptr_t<IDataGridCtrl> grid = m_histogramCtrl.GetGrid();
    if (!grid) return;
    VARIANT_BOOL committed = VARIANT_FALSE;
    ComCheck(grid->EndEdit(&committed));
}

void CKivUISizeProfilePropertyPage::ResizeToSheet(const CRect& rect)
{
    if (GetSafeHwnd() == nullptr) return;
    const CRect chart = ChartRect();
    CRect client;
    GetClientRect(&client);
    const int rightMargin = client.right - chart.right;
    CKivUIDataClonesPropertyPage::ResizeToSheet(CRect(rect.left, rect.top, rect.right - 2, rect.bottom - 2));
    GetClientRect(&client);
    if (m_histogramCtrl.GetSafeHwnd() != nullptr)
        m_histogramCtrl.SetWindowPos(nullptr, 0, 0, std::max(0, client.right - rightMargin - chart.left),
                                     chart.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_preview.GetSafeHwnd() == nullptr) CreatePreview();
}

BOOL CKivUISizeProfilePropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    for (CSpinButtonCtrl* spin : {&m_meanSpin, &m_sigmaSpin})
        spin->SetAccel(static_cast<int>(std::size(SpinAcceleration)), SpinAcceleration);
    UpdateSpinners();
    ShowTabText();
    // A sheet shown modally is never resized to fit, so its preview is made here.
    if (m_preview.GetSafeHwnd() == nullptr) CreatePreview();
    ApplyEnableRules();
    return TRUE;
}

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
    int method = m_activeMethod == CSizeProfileBase::e_histogram ? 1 : 0;
    DDX_Radio(pDX, IDC_RADIO_NORMAL_DISTRIBUTION, method);
    if (intoControls) {
        m_chart = m_histogramCtrl.GetChart();
        // The spins step from the values shown, also when another profile is loaded into the page.
        UpdateSpinners();
        return;
    }
    // The histogram radio, or none, is the histogram.
    m_activeMethod = method == 0 ? CSizeProfileBase::e_normalDistribution : CSizeProfileBase::e_histogram;
    if (m_activeMethod != CSizeProfileBase::e_normalDistribution) return;
    pDX->PrepareEditCtrl(IDC_EDIT_MEAN);
    DDV_MinMaxDouble(pDX, static_cast<double>(m_mean), static_cast<double>(m_traits.m_minimum),
                     static_cast<double>(m_traits.m_maximum));
    pDX->PrepareEditCtrl(IDC_EDIT_DEVIATION);
    DDV_MinMaxDouble(pDX, static_cast<double>(m_sigma), static_cast<double>(m_traits.m_minimumSigma),
                     static_cast<double>(m_traits.m_maximumSigma));
}

void CKivUISizeProfilePropertyPage::OnRadioNormalDistribution()
{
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
    RefreshSampler();
    if (ConvertSizeProfileToHistogram(static_cast<double>(m_mean), static_cast<double>(m_sigma), m_traits,
                                      m_histogram) == SizeProfileConversion::Failed)
        MessageBox(ConversionFailed, "Error", MB_OK | MB_ICONEXCLAMATION);
    m_activeMethod = CSizeProfileBase::e_histogram;
    CheckRadioButton(IDC_RADIO_NORMAL_DISTRIBUTION, IDC_RADIO_HISTOGRAM, IDC_RADIO_HISTOGRAM);
    ApplyEnableRules();
}

void CKivUISizeProfilePropertyPage::OnCustomProfileClear()
{
    if (!m_chart) return;
    for (std::uint64_t bin = 1; bin <= m_histogram.GetNbins(); ++bin)
        m_histogram.SetBinContent(bin, FixedDecimal(0));
}

char CKivUISizeProfilePropertyPage::UserDecimalSeparator()
{
    char language[128] = {};
    char country[128] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, language, static_cast<int>(sizeof language));
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SENGCOUNTRY, country, static_cast<int>(sizeof country));
    std::locale user;
    try {
        user = NamedLocale(std::string(language) + "_" + country);
    } catch (const std::runtime_error&) {
        // Not installed here: the program's own locale decides, as for every other number.
    }
    return std::use_facet<std::numpunct<char>>(user).decimal_point() == '.' ? '.' : ',';
}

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
    tabs->SetItem(0, &item);
    text.ReleaseBuffer();
}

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
    RefreshSampler();
    RedrawPreview();
}

void CKivUISizeProfilePropertyPage::Spin(NMHDR* pNMHDR, LRESULT* pResult, CNumberEdit& edit, FixedDecimal& value,
                                         FixedDecimal low, FixedDecimal high)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    try {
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
    if (!m_preview.Create(this, ChartRect())) return;
    m_preview.SetTitles(PreviewTitle, AxisTitle(), PreviewValueTitle, false);
    GivePreviewRange(false);
    RedrawPreview();
}

void CKivUISizeProfilePropertyPage::ApplyEnableRules()
{
    HandleEnablePageContent(IsEditObjectImmutable());
}
