/*
 * Moves a histogram's two bounds and its bin count between three number edits and the members,
 * checking each value against its own limits and the bounds against each other.
 */
#include "profiles/CKivUIHistogramRangeDlg.h"

#include "platform/mfc/CDataExchange.h"
#include "resources/tables/HistogramProfilePage.h"

IMPLEMENT_DYNAMIC(CKivUIHistogramRangeDlg, CDialog)

namespace {

using namespace Resources::Control;

// The histogram would get no bins, or bins of no width, otherwise.
void DDV_RangeBelow(CDataExchange* pDX, double minimum, double maximum)
{
    // Equal bounds are refused too: 5 to 5 brings the message, 4.99 to 5 passes.
    if (!pDX->m_bSaveAndValidate || minimum < maximum) return;
    pDX->m_pDlgWnd->MessageBox("The minimum must be less than the maximum.", "Error", MB_OK | MB_ICONEXCLAMATION);
    pDX->PrepareEditCtrl(IDC_RANGE_MINIMUM);
    pDX->Fail();
}

} // namespace

CKivUIHistogramRangeDlg::CKivUIHistogramRangeDlg(CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_HISTOGRAM_RANGE, pParent), m_minimumEdit(true, true, -1, false),
      m_maximumEdit(true, true, -1, false), m_binsEdit(false, false, -1, false)
{
}

void CKivUIHistogramRangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RANGE_MINIMUM, m_minimumEdit);
    DDX_Control(pDX, IDC_RANGE_MAXIMUM, m_maximumEdit);
    DDX_Control(pDX, IDC_RANGE_BINS, m_binsEdit);
    DDX_Text(pDX, IDC_RANGE_MINIMUM, m_minimum);
    DDV_MinMaxDouble(pDX, m_minimum, -BoundLimit, BoundLimit);
    DDX_Text(pDX, IDC_RANGE_MAXIMUM, m_maximum);
    DDV_MinMaxDouble(pDX, m_maximum, -BoundLimit, BoundLimit);
    // Compares the two bounds, so it follows both reads. Fail throws, which means a refused range
    // leaves before the bin count is read.
    DDV_RangeBelow(pDX, m_minimum, m_maximum);
    DDX_Text(pDX, IDC_RANGE_BINS, m_bins);
    DDV_MinMaxInt(pDX, m_bins, 1, MaximumBins);
}
