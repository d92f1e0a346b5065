/*
 * Shows population groups in a grid and reads their edited sizes back. The first exchange, run by
 * the base OnInitDialog, fills the labels before the grid has a window; the grid is then created
 * and filled from m_population. A saving exchange reads it back. Throughout, group i is in row i +
 * 1, below the header, so rows and groups must keep the same order and number.
 */
#include "demand/CKivUIServiceInstancePropertiesDlg.h"

#include "resources/tables/ServiceInstanceDialog.h"

#include "platform/halvix/CGridCellNumeric.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

using namespace Resources::Control;

// The grid's columns, and its id among the dialog's controls.
constexpr int EntityColumn = 0;
constexpr int SizeColumn = 1;
constexpr UINT PopulationGridId = 1234321;
constexpr int BoldWeight = 700;

} // namespace

IMPLEMENT_DYNCREATE(CKivUIServiceInstancePropertiesDlg, CDialog)

CKivUIServiceInstancePropertiesDlg::CKivUIServiceInstancePropertiesDlg(const CString& passengerType,
                                                                       std::uint32_t arrivalTime)
    : CDialog(Resources::Dialog::IDD_SERVICE_INSTANCE_PROPERTIES), m_arrivalTime(arrivalTime),
      m_passengerType(passengerType)
{
}

void CKivUIServiceInstancePropertiesDlg::SetPopulation(const std::vector<PopulationGroup>& population)
{
    // GetPopulation hands out a reference to this same vector, which needs no copying onto itself.
    if (&population != &m_population) m_population = population;
}

BOOL CKivUIServiceInstancePropertiesDlg::OnInitDialog()
{
    // The base call attaches the label members used below. It returns FALSE when the exchange
    // fails, as for an arrival time past the day, and then nothing more is built.
    if (!CDialog::OnInitDialog()) return FALSE;
    LOGFONT font{};
    if (m_passengerTypeLabel.GetFont() != nullptr && m_passengerTypeLabel.GetFont()->GetLogFont(&font) != 0) {
        font.lfWeight = BoldWeight;
        // The font is a member because a window does not own the font it is given; it has to last
        // as long as the labels use it.
        m_boldFont.CreateFontIndirect(&font);
        m_passengerTypeLabel.SetFont(&m_boldFont);
        m_arrivalLabel.SetFont(&m_boldFont);
    }
    CRect place;
    GetDlgItem(IDC_SERVICE_POPULATION_PLACEHOLDER)->GetWindowRect(&place);
    ScreenToClient(&place);
    // Inside the group box's frame and caption.
    place.DeflateRect(6, 14, 6, 6);
    m_grid.Create(place, this, PopulationGridId);
    FillGrid();
    m_arrivalLabel.ShowWindow(SW_SHOW);
    return TRUE;
}

void CKivUIServiceInstancePropertiesDlg::FillGrid()
{
    m_grid.SetColumnCount(2);
    m_grid.SetRowCount(static_cast<int>(m_population.size()) + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetItemText(0, EntityColumn, "Entity Type");
    m_grid.SetItemText(0, SizeColumn, "Population");
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(EntityColumn, client.Width() * 2 / 3);
    // The second column takes the remainder, so rounding loses no pixel: a width of 301 gives 200
    // and 101.
    m_grid.SetColumnWidth(SizeColumn, client.Width() - client.Width() * 2 / 3);
    for (std::size_t i = 0; i < m_population.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const PopulationGroup& group = m_population[i];
        m_grid.SetItemText(
            row, EntityColumn,
            group.m_entityObject != nullptr ? static_cast<LPCTSTR>(group.m_entityObject->GetDescription()) : "");
        m_grid.SetItemState(row, EntityColumn, GVIS_READONLY);
        // The cell must be made numeric first, as the cast on the next line depends on its class.
        m_grid.SetCellType(row, SizeColumn, RUNTIME_CLASS(CGridCellNumeric));
        static_cast<CGridCellNumeric*>(m_grid.GetCell(row, SizeColumn))->SetNumber(static_cast<long>(group.m_size));
    }
}

void CKivUIServiceInstancePropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVICE_ARRIVAL_TIME, m_arrivalLabel);
    // 86399 is the last time accepted, 23:59:59. Fail throws, so no later time reaches the
    // conversion.
    if (m_arrivalTime >= SecondsPerDay) {
        AfxMessageBox("The arrival time is beyond the end of the day.", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    // The date is only a carrier, since %X prints the time alone. 45296 seconds gives 12, 34 and
    // 56.
    const COleDateTime arrival(2000, 1, 1, static_cast<int>(m_arrivalTime / 3600),
                               static_cast<int>(m_arrivalTime % 3600 / 60), static_cast<int>(m_arrivalTime % 60));
    m_arrivalLabel.SetWindowText(arrival.Format("%X"));
    // The assignment happens only if each size passes; a failing one throws and leaves
    // m_population as it was.
    if (pDX->m_bSaveAndValidate && m_grid.GetSafeHwnd() != nullptr) m_population = PopulationFromGrid(pDX);
    DDX_Control(pDX, IDC_SERVICE_PASSENGER_TYPE, m_passengerTypeLabel);
    DDX_Text(pDX, IDC_SERVICE_PASSENGER_TYPE, m_passengerType);
}

std::vector<PopulationGroup> CKivUIServiceInstancePropertiesDlg::PopulationFromGrid(CDataExchange* pDX)
{
    // Closes a cell still being edited, so that its text is included.
    m_grid.EndEditing();
    // Starting from a copy keeps each group's other data; only the size is replaced.
    std::vector<PopulationGroup> population = m_population;
    for (std::size_t i = 0; i < population.size(); ++i) {
        const CString text = m_grid.GetItemText(static_cast<int>(i) + 1, SizeColumn);
        // strtoull sets errno on overflow but does not clear it on success, so an old value would
        // be mistaken for an error.
        errno = 0;
        const unsigned long long size = std::strtoull(text, nullptr, 10);
        // 4294967295 passes and 4294967296 fails. The check throws on failure, so the narrowing
        // below cannot cut off high bits.
        DDV_MinMaxULongLong(pDX, errno == ERANGE ? std::numeric_limits<unsigned long long>::max() : size, 0,
                            std::numeric_limits<std::uint32_t>::max());
        population[i].m_size = static_cast<std::uint32_t>(size);
    }
    return population;
}
