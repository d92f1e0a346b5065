/*
 * Shows named points with their weightings and treats the text of the Weighting column as the
 * figure to add up. Rows given before the window exists wait in m_items until OnInitDialog passes
 * them to the list; from then on GetItems answers from the list. The uniform and make-100 commands
 * write through SetWeight, and edits and deletions happen in the list itself. All of these paths
 * end in UpdateWarning, which adds the column up again and shows or hides the warning.
 */
#include "objects/CDataEditPropertyPage.h"

#include "geometry/StepAndAngleFunctions.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGoParameter.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/DispersionPage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;

constexpr int WeightColumn = 1;
constexpr double Full = 100.0;
// One unit in the last decimal that FourDecimals prints, so a weight rounded to this step reads
// back from the list as the same number.
constexpr double WeightStep = 0.0001;
constexpr double SumStep = 0.001;

CString FourDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// A text that is no number counts as 0.
double DecimalOf(const CString& text)
{
    const char* begin = text.GetString();
    char* end = nullptr;
    // strtod takes the leading number and ignores what follows, so "12.5 %" gives 12.5. When
    // nothing could be read it leaves end at begin, which is how the next line tells an empty or
    // wordy text.
    const double value = std::strtod(begin, &end);
    return end == begin ? 0.0 : value;
}

} // namespace

UINT CDataEditPropertyPage::s_msgAllowDeleteSelected = 0;
UINT CDataEditPropertyPage::s_msgDeleteSelectedComplete = 0;

IMPLEMENT_DYNCREATE(CDataEditPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CDataEditPropertyPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_DISPERSION_DELETE, &CDataEditPropertyPage::OnDeleteFocalpoint)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_DISPERSION_LIST, &CDataEditPropertyPage::OnItemchangedEditList)
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_DISPERSION_LIST, &CDataEditPropertyPage::OnEndLabelEdit)
ON_BN_CLICKED(IDC_DISPERSION_UNIFORM, &CDataEditPropertyPage::OnDistributeWeighting)
ON_BN_CLICKED(IDC_DISPERSION_MAKE_100, &CDataEditPropertyPage::OnMake100)
ON_REGISTERED_MESSAGE(CDataEditPropertyPage::s_msgAllowDeleteSelected, &CDataEditPropertyPage::OnMsgAllowDeleteSelected)
ON_REGISTERED_MESSAGE(CDataEditPropertyPage::s_msgDeleteSelectedComplete,
                      &CDataEditPropertyPage::OnMsgDeleteSelectedComplete)
END_MESSAGE_MAP()

CDataEditPropertyPage::CDataEditPropertyPage() : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DISPERSION)
{
    // The message map stores the addresses of these two variables, not their values, so filling
    // them here is early enough: no message reaches the page before its window exists. Windows
    // returns the same number for the same string, so a further page sets them to the same values.
    s_msgAllowDeleteSelected = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringAllowDeleteSelected);
    s_msgDeleteSelectedComplete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringDeleteSelectedComplete);
}

// The rows are the transfer's items; neither array owns them.
CDataEditPropertyPage::~CDataEditPropertyPage()
{
    m_items.RemoveAll();
}

void CDataEditPropertyPage::SetItems(const CGenericObjectArray& items)
{
    m_items = items;
    // Without a list window there is nothing to fill yet; the stored copy is shown by
    // OnInitDialog.
    if (m_list.GetSafeHwnd() == nullptr) return;
    m_list.SetData(m_items);
    UpdateWarning();
}

const CGenericObjectArray& CDataEditPropertyPage::GetItems() const
{
    // Rows are deleted through the list, so its array is the current one as soon as the window
    // exists.
    return m_list.GetSafeHwnd() != nullptr ? m_list.GetObjectArray() : m_items;
}

BOOL CDataEditPropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    // This column's index must stay equal to WeightColumn, through which weightings are read and
    // written.
    m_list.InsertColumn(1, "Weighting", LVCFMT_LEFT, 100);
    m_list.PrepareControl(0);
    m_list.Initialise(static_cast<UINT>(-1), -1, false);
    m_list.SetOption(CGenericObjectReportCtrl::e_optionDeleteKey);
    m_list.SetData(m_items);
    UpdateWarning();
    return TRUE;
}

void CDataEditPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // This attaches m_list to its control during the base class's OnInitDialog, so the list can be
    // used straight after that call.
    DDX_Control(pDX, IDC_DISPERSION_LIST, m_list);
}

void CDataEditPropertyPage::OnDeleteFocalpoint()
{
    if (m_list.GetSelectedCount() == 0) {
        MessageBox("Please select distribution point(s) to delete", "Error", MB_ICONEXCLAMATION);
        return;
    }
    m_list.RemoveSelectedObject();
    UpdateWarning();
}

void CDataEditPropertyPage::OnItemchangedEditList(NMHDR*, LRESULT* pResult)
{
    // The notification also comes for texts set by code, as in SetWeight, which is why
    // OnDistributeWeighting holds the warning back during its loop.
    UpdateWarning();
    *pResult = 0;
}

void CDataEditPropertyPage::OnEndLabelEdit(NMHDR*, LRESULT* pResult)
{
    UpdateWarning();
    *pResult = 0;
}

void CDataEditPropertyPage::OnDistributeWeighting()
{
    const int rows = m_list.GetItemCount();
    if (rows == 0) return;
    // The warning sums every row: once at the end, not at each row's change.
    m_updatingRows = true;
    double sum = 0.0;
    for (int row = 0; row < rows; ++row) {
        double weight = 0.0;
        if (row == rows - 1) {
            // The last row takes what is left, so the rounding of the others cannot move the total
            // off 100. With 3 rows the first two get 33.3333 each and the last gets 100 - 66.6666
            // = 33.3334; a single row gets 100.
            weight = Geo::RoundToNearestMultiple(Full - sum, WeightStep);
        } else {
            // The share in single precision, as the weightings were always spread.
            weight = Geo::RoundToNearestMultiple(static_cast<float>(Full) / static_cast<float>(rows), WeightStep);
            sum += weight;
        }
        SetWeight(row, weight);
    }
    // Must be cleared before the call below, which returns at once while the flag is set.
    m_updatingRows = false;
    UpdateWarning();
}

void CDataEditPropertyPage::OnMake100()
{
    // With several rows selected only the first is changed; the other selected rows count among
    // the others.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0) {
        MessageBox("Please select distribution point to modify", "Error", MB_ICONEXCLAMATION);
        return;
    }
    double others = 0.0;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (row != selected) others += WeightShown(row);
    // Nothing is left to give when the others already reach 100, so the row keeps its weighting.
    // With others of 30 and 45 the selected row becomes 25.
    if (others >= Full) return;
    SetWeight(selected, Full - others);
    UpdateWarning();
}

LRESULT CDataEditPropertyPage::OnMsgAllowDeleteSelected(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CDataEditPropertyPage::OnMsgDeleteSelectedComplete(WPARAM, LPARAM)
{
    UpdateWarning();
    return 0;
}

void CDataEditPropertyPage::SetWeight(int row, double weight)
{
    // The text is what the list shows and what the sums read; the item holds the same value.
    const CString shown = FourDecimals(weight);
    m_list.SetItemText(row, WeightColumn, shown);
    // Rounding may pass the range by a hair.
    weight = std::clamp(weight, 0.0, Full);
    // The row number indexes the object array too, so the list and its array must keep the same
    // order.
    CGenericObject* item = m_list.GetObjectArray().ElementAt(row);
    std::vector<CGoParameter> parameters;
    item->GetParameters(parameters);
    for (CGoParameter& parameter : parameters)
        if (parameter.GetName() == "Weight" && parameter.IsInRange(weight)) parameter.SetObjectValue(weight);
}

double CDataEditPropertyPage::WeightShown(int row) const
{
    return DecimalOf(m_list.GetItemText(row, WeightColumn));
}

void CDataEditPropertyPage::UpdateWarning()
{
    // Without a window there is no warning control to reach, and during a uniform spread the sum
    // would be of half-changed rows.
    if (GetSafeHwnd() == nullptr || m_updatingRows) return;
    const int rows = m_list.GetItemCount();
    double sum = 0.0;
    for (int row = 0; row < rows; ++row)
        sum += WeightShown(row);
    // Rounding the sum to 0.001 forgives the last shown decimal: three rows of 33.3333 add up to
    // 99.9999, which rounds to 100 and raises no warning, while 99.999 does. An empty list never
    // warns.
    const bool off = rows > 0 && Geo::RoundToNearestMultiple(sum, SumStep) != Full;
    GetDlgItem(IDC_DISPERSION_WARNING)->ShowWindow(off ? SW_SHOW : SW_HIDE);
}
