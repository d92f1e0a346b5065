#pragma once
// The one page of the size-profile editor: a body or luggage size as a normal distribution (mean and deviation with
// spins, previewed as a bell curve) or as a histogram of percentages per size bin, and the conversion of the one into
// the other. The sheet moves the profile's values in and out through the setters and getters.

#include "controls/CHistogramCtrl.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/halvix/CNumberEdit.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/kivora/CSizeProfileBase.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/CString.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/_com_ptr_t.h"
#include "profiles/CGaussianDistributionSampler.h"
#include "profiles/CGaussianPlotWnd.h"
#include "profiles/HistogramDragging.h"

#include <locale>
#include <memory>

class CKivUISizeProfilePropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    using FixedDecimal = Vantel::Utility::FixedPoint3;
    using Histogram = CSizeProfileBase::Histogram;

    CKivUISizeProfilePropertyPage();
    ~CKivUISizeProfilePropertyPage() override;

    // The profile's kind ("Entity"), the measured quantity and its unit: the tab reads "Entity Size Profile" and the
    // preview's and chart's x axes "Shoulder width (m)".
    void SetTitleStrings(const CString& name, const CString& quantityLabel, const CString& unit);
    // The limits of the mean, of sigma and of the preview's range.
    void SetProfileTraits(const s_SizeProfileTraits& traits, bool redraw);
    void SetPermittedDistributionMethods(CSizeProfileBase::PermittedDistributionMethods methods);
    // std::runtime_error "Distribution method not permitted." when the permitted methods refuse it; the method
    // stays as it was.
    void SetDistributionMethod(CSizeProfileBase::ActiveDistributionMethod method);
    CSizeProfileBase::ActiveDistributionMethod GetDistributionMethod() const;
    void SetMean(FixedDecimal mean, bool redraw);
    FixedDecimal GetMean() const { return m_mean; }
    void SetSigma(FixedDecimal sigma, bool redraw);
    FixedDecimal GetSigma() const { return m_sigma; }
    // Copies the histogram and shows it, the value axis fitted to it.
    void SetHistogram(const Histogram& histogram);
    const Histogram& GetHistogram() const { return m_histogram; }

    // The edit's number, read with the separator it accepts, rounded to three decimals; boost::bad_lexical_cast for
    // text that is no number, which leaves value as it was.
    void FixedDecimalFromEdit(FixedDecimal& value, const CNumberEdit& edit) const;
    // The value with its three decimals and the edit's separator.
    void FixedDecimalToEdit(FixedDecimal value, CNumberEdit& edit) const;
    // The spins' ranges and positions in thousandths.
    void UpdateSpinners();
    // Which controls show and which the user can change, from the permitted and the active method; disable turns
    // every change off, as for a protected profile.
    void HandleEnablePageContent(bool disable) override;
    // Ends a pending edit of the grid, so what the user typed there counts; the sheet calls it before writing back.
    void PrepareExportData();
    // The histogram on the chart and the grid; with rescale the value axis fits the largest bin. Nothing before the
    // chart exists.
    void UpdateInterface(bool rescale);
    // Sets the bin of the point index to the value, never beyond what the other bins leave of 100. False when they
    // leave nothing, which changes nothing; otherwise whether the bins total at most 100.
    bool UpdateBinContent(int pointIndex, FixedDecimal value);
    // 100 less every other bin.
    FixedDecimal CalculateRemainder(int pointIndex) const;
    // The total in the value axis's title, red unless exactly 100; whether it is at most 100.
    bool UpdateCustomProfileTotal();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page fills the rectangle less 2 pixels right and bottom; the chart keeps its right margin. The first call
    // makes the preview over the chart's place.
    void ResizeToSheet(const CRect& rect) override;

protected:
    BOOL OnInitDialog() override;
    // Saving refuses a mean or sigma that is no number ("Please enter a number."), and in the normal mode one outside
    // its limits.
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnRadioNormalDistribution();
    afx_msg void OnRadioHistogram();
    afx_msg void OnEnKillfocusEditMean();
    afx_msg void OnEnKillfocusEditDeviation();
    afx_msg void OnDeltaposSpinMean(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaposSpinSigma(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnConvertToHistogram();
    afx_msg void OnCustomProfileClear();
    afx_msg void OnDestroy();

    void OnMouseUp(LONG x, LONG y);
    void OnMouseDown(LONG x, LONG y);
    void OnMouseMove(LONG x, LONG y);
    void OnMouseDblClk(LONG x, LONG y);
    void OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column);
    void OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed, VARIANT_BOOL* handled);
    void OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel);

private:
    // The user's default locale by its English names; the program's own when that locale is not installed here.
    static std::locale UserLocale();
    // The decimal separator of the user's default locale.
    static char UserDecimalSeparator();
    // The chart's set-up and the handlers' connections, on a chart that exists.
    void InitialiseChart();
    void EndDrag();
    // The value after a spin's step of |delta| thousandths, held to [low, high]; a value already at or beyond the
    // limit it moves toward stays.
    static FixedDecimal SpinStep(FixedDecimal value, int delta, FixedDecimal low, FixedDecimal high);
    // "Shoulder width (m)".
    CString AxisTitle() const;
    // "Entity Size Distribution".
    std::string ChartTitle() const;
    void ShowTabText();
    void RefreshSampler();
    void RedrawPreview();
    // Reads the edit into value on leaving it; text that is no number puts value back into the edit.
    void TakeTypedValue(CNumberEdit& edit, FixedDecimal& value);
    void Spin(NMHDR* pNMHDR, LRESULT* pResult, CNumberEdit& edit, FixedDecimal& value, FixedDecimal low,
              FixedDecimal high);
    void ExchangeValue(CDataExchange* pDX, int control, CNumberEdit& edit, FixedDecimal& value);
    // The chart's rectangle in the page; the placeholder's while the chart has no window.
    CRect ChartRect() const;
    // The traits' range; a range the preview cannot plot leaves it as it was (converting then tells the user).
    void GivePreviewRange(bool redraw);
    void CreatePreview();
    void ApplyEnableRules();

    CGaussianDistributionSampler m_sampler;
    CStatic m_profileTypeLabel;
    CButton m_normalRadio;
    CButton m_histogramRadio;
    CStatic m_quantityLabel;
    CStatic m_unitLabel;
    CStatic m_deviationLabel;
    CNumberEdit m_meanEdit;
    CNumberEdit m_sigmaEdit;
    CButton m_convertButton;
    CButton m_clearButton;
    CGaussianPlotWnd m_preview;
    CSpinButtonCtrl m_meanSpin;
    CSpinButtonCtrl m_sigmaSpin;
    CSizeProfileBase::PermittedDistributionMethods m_permittedMethods = CSizeProfileBase::e_permitAllMethods;
    CSizeProfileBase::ActiveDistributionMethod m_activeMethod = CSizeProfileBase::e_normalDistribution;
    CString m_profileName;
    CString m_quantityLabelText;
    CString m_unitText;
    FixedDecimal m_mean = 0.5;
    FixedDecimal m_sigma = 0.25;
    s_SizeProfileTraits m_traits{};
    CHistogramCtrl m_histogramCtrl;
    _com_ptr_t<IChartedDataGridCtrl> m_chart;
    Histogram m_histogram;
    HistogramDragging<FixedDecimal> m_dragging;
    bool m_totalDiffers = false;
    // The mean edit's separator, from the user's locale; the sigma edit keeps the control's point.
    char m_meanSeparator = '.';

    DECLARE_DYNAMIC(CKivUISizeProfilePropertyPage)
    DECLARE_MESSAGE_MAP()
};
