/*
 * Runs a line grid over a list of demand lines that belongs to the caller. The provider holds the
 * list pointer, the demand basis and the change flag; the grid asks it for cells and hands edits
 * back to it. New appends to the list and then to the grid, while Delete goes through the grid and
 * reaches the list by the provider's callbacks. The grid can be filled only when both its window
 * and a list exist, so SetDemandLines may come before or after window creation, and the later of
 * the two fills it.
 */
#include "objects/CDemandLineCtrl.h"

#include "controls/CLineGridUtils.h"
#include "framework/CConverter.h"
#include "resources/tables/DemandLineControl.h"

#include "platform/kivora/CDemandData.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

using namespace Resources::Control;

namespace {

// Both sizes are in tenths of a point, the unit CreatePointFont takes: 80 is 8 pt and 60 is 6 pt.
constexpr int CellFontSize = 80;
constexpr int FinalDestinationsFontSize = 60;
constexpr BYTE ClearTypeQuality = 5;

// The font object serves only to turn the point size into a logical height. The LOGFONT is plain
// data, so it stays valid after the font is destroyed on return.
LOGFONT PointFont(int size, LPCTSTR face)
{
    CFont font;
    font.CreatePointFont(size, face);
    LOGFONT description{};
    font.GetLogFont(&description);
    return description;
}

} // namespace

IMPLEMENT_DYNCREATE(CDemandLineCtrl, CDialog)

BEGIN_MESSAGE_MAP(CDemandLineCtrl, CDialog)
ON_BN_CLICKED(IDC_DEMAND_LINE_NEW, &CDemandLineCtrl::OnBnClickedNewItem)
ON_BN_CLICKED(IDC_DEMAND_LINE_DELETE, &CDemandLineCtrl::OnBnClickedDeleteItem)
END_MESSAGE_MAP()

CDemandLineCtrl::CDemandLineCtrl(CWnd* parent)
    : CDialog(Resources::Dialog::IDD_DEMAND_LINE_CONTROL, parent), m_grid(m_provider, m_provider, this)
{
    // The provider sits in a base class, so it is already built when the grid takes it as both its
    // data and its UI provider. The fonts must be set before the first cell is initialised,
    // because InitialiseCell passes them on.
    m_provider.m_cellFont = PointFont(CellFontSize, "MS Sans Serif");
    m_provider.m_finalDestinationsFont = PointFont(FinalDestinationsFontSize, "Arial");
    m_provider.m_finalDestinationsFont.lfQuality = ClearTypeQuality;
}

BOOL CDemandLineCtrl::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const BOOL created = CDialog::Create(nIDTemplate, pParentWnd);
    if (created) ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    return created;
}

void CDemandLineCtrl::SetDocument(CKivUIDataFactory* document)
{
    m_provider.m_document = document;
    m_document = document;
}

void CDemandLineCtrl::SetDemandOwner(CModelObject* owner)
{
    m_provider.m_demandOwner = owner;
}

void CDemandLineCtrl::SetDemandBasis(IDemandData::DemandBasis basis)
{
    m_provider.m_demandBasis = basis;
}

void CDemandLineCtrl::SetDemandLines(DemandLines* lines)
{
    m_provider.m_demandLines = lines;
    InitialiseDemandLineGrid();
}

CDemandLineCtrl::DemandLines* CDemandLineCtrl::GetDemandLines() const
{
    return m_provider.m_demandLines;
}

void CDemandLineCtrl::ShowFinalDestinations(bool show)
{
    m_provider.m_showFinalDestinations = show;
    InitialiseDemandLineGrid();
}

bool CDemandLineCtrl::ShowFinalDestinations() const
{
    return m_provider.m_showFinalDestinations;
}

void CDemandLineCtrl::SetPosition(CWnd* parent, CWnd* placeholder)
{
    if (GetSafeHwnd() == nullptr || placeholder == nullptr || placeholder->GetSafeHwnd() == nullptr) return;
    CLineGridUtils::SetGridPosition(*this, parent, placeholder);
    if (m_grid.GetSafeHwnd() != nullptr) {
        CRect size;
        placeholder->GetWindowRect(&size);
        CRect grid;
        m_grid.GetWindowRect(&grid);
        ScreenToClient(&grid);
        // The grid keeps its own top edge and takes the placeholder's size: with its top at 30 and
        // a placeholder of 200 by 100, the rectangle runs from (0, 30) to (200, 130) before it is
        // snapped.
        CRect place(0, grid.top, size.Width(), grid.top + size.Height());
        PixDLUConversion::CConverter().SnapToDialogUnits(place);
        m_grid.SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InitialiseDemandLineGrid();
}

bool CDemandLineCtrl::HasListChanged() const
{
    return m_provider.m_listChanged;
}

void CDemandLineCtrl::RemoveExistingDemandLines()
{
    // Cells hold bare pointers to their lines, so pending edits are written back while the list
    // still keeps those lines alive.
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.UpdateAllData();
    // The whole list goes at once, and the grid's lines with it.
    if (m_provider.m_demandLines != nullptr) m_provider.m_demandLines->clear();
    // Should the grid report these deletions to the provider, it finds no line left to erase, so
    // emptying the list this way does not raise the change flag.
    m_grid.RemoveAllLines();
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CDemandLineCtrl::SetUniqueOccurenceColumn(int, bool) {}

BOOL CDemandLineCtrl::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* placeholder = GetDlgItem(IDC_DEMAND_LINE_GRID_PLACEHOLDER);
    CRect place;
    if (placeholder != nullptr) {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->ShowWindow(SW_HIDE);
    }
    m_grid.Create(place, this, CLineGrid::LineGridControlId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    // A list set before this window existed could not be shown then, as the rebuild returns early
    // without a grid window; it is shown now.
    InitialiseDemandLineGrid();
    return TRUE;
}

void CDemandLineCtrl::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEMAND_LINE_NEW, m_new);
    DDX_Control(pDX, IDC_DEMAND_LINE_DELETE, m_delete);
    if (pDX->m_bSaveAndValidate && m_grid.GetSafeHwnd() != nullptr) m_grid.UpdateAllData();
}

void CDemandLineCtrl::OnOK() {}

void CDemandLineCtrl::OnCancel() {}

BOOL CDemandLineCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CDialog::OnNotify(wParam, lParam, pResult);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The start of an edit changes nothing yet: what the line holds now tells its write-back whether it did.
    if (wParam == CLineGrid::LineGridControlId && header != nullptr && header->code == NM_DBLCLK) {
        // The edited position is turned into its cell object. A null cell is accepted by the
        // provider and just clears its earlier snapshot.
        const CCellID edited = m_grid.GetEditedCell();
        m_provider.OnEditStarting(m_grid.GetCell(edited.row, edited.col));
    }
    return handled;
}

void CDemandLineCtrl::OnBnClickedNewItem()
{
    if (m_provider.m_demandLines == nullptr) return;
    boost::shared_ptr<IDemandData> line(new CDemandData);
    // Only a chosen basis is stamped on the line. With the unset value the new line keeps the
    // basis it was constructed with.
    if (m_provider.m_demandBasis == IDemandData::e_profileBasis ||
        m_provider.m_demandBasis == IDemandData::e_populationBasis)
        line->SetDemandBasis(m_provider.m_demandBasis);
    // The list must grow before the grid does: InitialiseCell ignores an index at or past the
    // list's size, which would leave the new row's cells without a line.
    m_provider.m_demandLines->push_back(line);
    m_provider.m_listChanged = true;
    if (m_grid.GetSafeHwnd() == nullptr) return;
    const int added = m_grid.AddNewLine();
    if (added >= 0) m_grid.EnsureVisible(added + 1, 0);
}

void CDemandLineCtrl::OnBnClickedDeleteItem()
{
    // The provider marks the list changed when a line goes, as it does for the Delete key.
    m_grid.DeleteSelection();
}

void CDemandLineCtrl::InitialiseDemandLineGrid()
{
    if (m_grid.GetSafeHwnd() == nullptr || m_provider.m_demandLines == nullptr) return;
    if (CWnd* placeholder = GetDlgItem(IDC_DEMAND_LINE_GRID_PLACEHOLDER)) placeholder->ShowWindow(SW_HIDE);
    // The old cells go first, then lines are added in list order so that each new index matches
    // its list entry. Sorting has to wait until all are in.
    m_grid.DeleteAllItems();
    m_grid.InitialiseGrid();
    for (std::size_t line = 0; line < m_provider.m_demandLines->size(); ++line)
        m_grid.AddNewLine();
    // After this the row order can differ from the list order, so a row number no longer
    // identifies a demand line; the pointer stored in each cell does.
    m_grid.SortItems(CDemandLineDataProvider::e_entityObjectColumn, TRUE);
}
