/*
 * Shows and edits how one supply type is divided among the model's entity types, with a bar and a
 * grid column for each type. Loading sorts the types and copies their shares into a histogram;
 * m_entityTypes and the histogram keep the same order, which chart points and grid columns follow
 * too. Drags, double-clicks and finished cell edits all go through UpdateBinContent, which changes
 * the histogram first and then the bar and the total. Saving turns the positive bins back into
 * quantities.
 */
#include "profiles/CSuppyTypeDialog.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_error.h"
#include "profiles/HistogramChartBins.h"
#include "profiles/HistogramChartSetUp.h"
#include "resources/tables/SupplyTypePage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

IMPLEMENT_DYNAMIC(CSuppyTypeDialog, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CSuppyTypeDialog, CKivUIDataClonesPropertyPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using namespace Resources::Control;
using Percentage = CSuppyTypeDialog::Percentage;
using Bins = HistogramChartBins<Percentage>;

constexpr const char* Series = HistogramChartSetUp::SeriesName;
// The grid's columns are as wide as their entity type's description, and this much more.
constexpr LONG ColumnMargin = 18;
// The category axis shows this many entity types; the rest are reached by scrolling it.
constexpr int TypesInView = 5;

// Dragged in whole percents along the bars, or in hundredths with Ctrl; each bar keeps its type's colour.
const HistogramDragSettings<Percentage> DragSettings{
    Percentage(0.01), true, "%.2lf", HistogramChartSetUp::BarColour, true, true, true, false};

const HistogramChartSetUp SetUp{"Supply Type Composition", 12, "", "Percentage", 10, SeriesChartTypeBar, nullptr};

// Windows colours are 0x00BBGGRR; the chart's are ARGB.
DWORD OpaqueArgb(COLORREF colour)
{
    // Red and blue change places and alpha is full: pure red, 0x000000FF as a COLORREF, becomes
    // 0xFFFF0000.
    return 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

} // namespace

// The dragging object gets the address of m_chart because the chart itself is fetched only in
// DoDataExchange. std::addressof is needed: the & operator of _com_ptr_t releases the interface
// and returns the address of the raw pointer. Until a supply is loaded, the histogram has a single
// bin.
CSuppyTypeDialog::CSuppyTypeDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_SUPPLY_TYPE_PAGE),
      m_dragging(
          std::addressof(m_chart), [this](int bin, Percentage value) { return UpdateBinContent(bin, value); },
          DragSettings),
      m_histogram(Vantel::Math::Axis<Percentage>(1, Percentage(0), Percentage(1)))
{
}

CSuppyTypeDialog::~CSuppyTypeDialog()
{
    // The drag works through m_chart, so it ends before the chart is released.
    m_dragging.End();
    m_chart = nullptr;
}

BOOL CSuppyTypeDialog::PreTranslateMessage(MSG* pMsg)
{
    // Enter finishes a pending drag or cell edit and goes no further, so it cannot press a default
    // button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        if (m_chart) PrepareExportData();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    return CKivUIDataClonesPropertyPage::PreTranslateMessage(pMsg);
}

void CSuppyTypeDialog::LoadSupplyType(const CSupplyType& supply)
{
    CKivUIDataFactory* document = GetDocument();
    auto* database = dynamic_cast<CModelDatabase*>(document != nullptr ? document->GetProjectDatabase() : nullptr);
    // A missing document and a database of another type both arrive here as null, and the throw
    // comes before the page's state changes.
    if (database == nullptr) throw std::bad_cast();
    // A drag in progress belongs to the supply shown until now.
    m_dragging.End();
    // The page's own order: sorting the model's list would reorder it for every other user of the model.
    std::vector<Entity_Type*> types;
    // Null entries are dropped here, which lets the rest of the page dereference m_entityTypes
    // without checking.
    for (INT_PTR index = 0; index < database->m_EntityTypes.GetSize(); ++index)
        if (Entity_Type* type = database->EntityTypes(index)) types.push_back(type);
    // The comparison is by character code, so "Zone" comes before "adult"; types with equal
    // descriptions keep the model's order.
    std::stable_sort(types.begin(), types.end(), [](const Entity_Type* a, const Entity_Type* b) {
        return std::string(a->GetDescription().GetString()) < std::string(b->GetDescription().GetString());
    });
    const int count = static_cast<int>(types.size());
    // Each type gets a bin one unit wide: three types give three bins over 0 to 3. Without types,
    // one bin remains, so the axis is never empty.
    m_histogram = Histogram(Vantel::Math::Axis<Percentage>(static_cast<std::uint64_t>(std::max(count, 1)),
                                                           Percentage(0), Percentage(std::max(count, 1))));
    m_entityTypes = std::move(types);
    for (int index = 0; index < count; ++index) {
        const Percentage share = supply.GetPercentage(m_entityTypes[static_cast<std::size_t>(index)]);
        // Negative shares become 0, but the sum is not limited here, so a supply totalling more
        // than 100 is loaded as it stands.
        m_histogram.SetBinContent(static_cast<std::uint64_t>(index) + 1, std::max(share, Percentage(0)));
    }
    UpdateInterface();
}

void CSuppyTypeDialog::SaveSupplyType(CSupplyType& supply) const
{
    std::vector<CVantelQuantity>& quantities = supply.GetQuantities();
    // The list is rebuilt from nothing, so a type whose share is now 0 loses its entry instead of
    // keeping an old one.
    quantities.clear();
    for (int index = 0; index < BinCount(); ++index) {
        const Percentage share = BinValue(index);
        if (share <= Percentage(0)) continue;
        CVantelQuantity& quantity = quantities.emplace_back();
        quantity.m_entityType = m_entityTypes[static_cast<std::size_t>(index)];
        quantity.m_percentage = share;
    }
}

void CSuppyTypeDialog::UpdateInterface()
{
    // A supply may be loaded before the window or chart exists; the histogram then holds the
    // shares until OnInitDialog calls this again.
    if (m_control.GetSafeHwnd() == nullptr || !m_chart) return;
    IChartedDataGridCtrl& chart = *m_chart.GetInterfacePtr();
    const int count = BinCount();
    LONG shown = 0;
    ComCheck(chart.GetPointCount(Series, &shown));
    // Bars made for other entity types (a supply loaded before into shown pages) start over.
    if (shown > count) {
        ComCheck(chart.ClearPoints(Series));
        shown = 0;
    }
    for (int bin = 1; bin <= count; ++bin) {
        const Entity_Type& type = *m_entityTypes[static_cast<std::size_t>(bin) - 1];
        const double share = BinValue(bin - 1).to_double();
        // Bars that already exist only get a new height. Points are addressed in the order they
        // were added, so bin 1 is point 0 whatever category it stands at.
        if (shown < bin) {
            // The first entity type sits on top of the bars.
            ComCheck(chart.AddPoint(Series, count - bin + 1, share, type.GetDescription().GetString(), nullptr));
            ComCheck(chart.SetPointColor(Series, bin - 1, OpaqueArgb(type.m_colour)));
        } else {
            ComCheck(chart.SetPointY(Series, bin - 1, share));
        }
    }
    // Bars are placed in reverse, so the view covers the upper end of the axis: with 8 types, bin
    // 1 stands at category 8 and the view runs from 3 to 8. With five types or fewer it starts at
    // 0.
    if (count > 0) ComCheck(chart.ZoomAxis(ChartAxisX, std::max(count - TypesInView, 0), count));
    ComCheck(chart.ShowSeriesInGrid(Series));
    _com_ptr_t<IDataGridCtrl> grid;
    ComCheck(chart.GetGrid(&grid));
    LONG font = 0;
    ComCheck(grid->CreateFont("Arial", 10, FontStyleRegular, &font));
    for (int column = 0; column < count; ++column) {
        LONG width = 0;
        const CString& text = m_entityTypes[static_cast<std::size_t>(column)]->GetDescription();
        ComCheck(grid->MeasureText(text.GetString(), font, &width));
        // A description measuring 60 gets a column of 78.
        ComCheck(grid->SetColumnWidth(column, width + ColumnMargin));
    }
    LONG rows = 0;
    ComCheck(grid->GetRowCount(&rows));
    if (rows > 0) ComCheck(grid->SetRowHeaderValue(0, "%"));
    // OnInitDialog hides the control; it appears only now that bars, view and grid are filled.
    m_control.ShowWindow(SW_SHOW);
    UpdateCustomProfileTotal();
    ComCheck(chart.Redraw());
}

// Bins count from 0 here. The bar is redrawn even when the value was not accepted, so it goes back
// to what the histogram holds, while the total is refreshed only after a change. False means
// either that the bin was not set or that the total check failed.
bool CSuppyTypeDialog::UpdateBinContent(int bin, Percentage value)
{
    if (bin < 0 || bin >= BinCount())
        throw std::out_of_range("CSuppyTypeDialog::UpdateBinContent: bin " + std::to_string(bin));
    const bool set = Bins::SetWithinRemainder(m_histogram, bin, value);
    ShowBin(bin);
    return set && UpdateCustomProfileTotal();
}

bool CSuppyTypeDialog::UpdateCustomProfileTotal()
{
    return Bins::ShowTotal(m_chart.GetInterfacePtr(), m_histogram, "Percentage (Total allocated: %.2lf%%)");
}

void CSuppyTypeDialog::PrepareExportData()
{
    // The drag ends first, so it cannot move a bar while the grid closes its edit.
    m_dragging.End();
    if (!m_chart) return;
    try {
        _com_ptr_t<IDataGridCtrl> grid;
        ComCheck(m_chart->GetGrid(&grid));
        grid->EndEdit(nullptr);
    } catch (...) {
        // What the grid could not commit stays as the histogram held it.
    }
}

BOOL CSuppyTypeDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the control and fetches m_chart, so the chart
    // can be tested only afterwards.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    if (!m_chart || !SetUp.Apply(m_control, m_chart)) return 0;
    ComCheck(m_chart->EnableCursor(ChartAxisX, VARIANT_TRUE));
    m_control.EnableEventTrackers();
    m_control.ShowWindow(SW_HIDE);

    HistogramChartSetUp::Handlers handlers;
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
    handlers.columnAdded = [this](IDataGridCtrl* grid) { OnColumnAdded(grid); };
    // Connecting comes before the first fill, so events raised by that fill already find their
    // handlers.
    HistogramChartSetUp::Connect(m_control, this, "CSuppyTypeDialog", handlers);
    // On the modal road the supply was loaded before the window existed: its bars show now.
    UpdateInterface();
    UpdateCustomProfileTotal();
    return 1;
}

void CSuppyTypeDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SUPPLY_TYPE_CHART, m_control);
    // The control has to be bound by the line above before it can be asked for its chart; a saving
    // exchange keeps the pointer already held.
    if (!pDX->m_bSaveAndValidate) m_chart = m_control.GetChart();
}

void CSuppyTypeDialog::OnDestroy()
{
    // A drag must not outlive the window its control sits in.
    m_dragging.End();
    CKivUIDataClonesPropertyPage::OnDestroy();
}

void CSuppyTypeDialog::OnMouseUp(LONG, LONG)
{
    m_dragging.End();
    Invalidate(TRUE);
    UpdateWindow();
}

void CSuppyTypeDialog::OnMouseDown(LONG x, LONG y)
{
    m_dragging.Press(*this, x, y);
}

void CSuppyTypeDialog::OnMouseMove(LONG x, LONG y)
{
    // During a drag the move belongs to the bar being dragged, and the cursor is left alone.
    if (m_dragging) {
        m_dragging.Move(x, y);
        return;
    }
    if (!m_chart) return;
    // The category cursor marks where a double-click would set a bar, and gives way over the bars themselves.
    _bstr_t series;
    LONG point = -1;
    // A failed hit test counts as being off the bars, so the cursor stays on.
    const bool overBar = SUCCEEDED(m_chart->HitTest(x, y, series.GetAddress(), &point)) && point >= 0;
    m_chart->EnableCursor(ChartAxisX, overBar ? VARIANT_FALSE : VARIANT_TRUE);
}

void CSuppyTypeDialog::OnMouseDblClk(LONG x, LONG y)
{
    if (m_chart) {
        try {
            double category = 0;
            // The bars lie horizontally, so the category is read from the pixel's y and the share
            // from its x.
            ComCheck(m_chart->PixelToValue(ChartAxisX, y, &category));
            if (category >= 0) {
                // Rounds to the nearest category and undoes the reversed placing: with 8 types,
                // 6.7 rounds to 7 and gives bin 1, the second type. A click at 0.3 gives bin 8,
                // which the range check below rejects.
                const int bin = BinCount() - static_cast<int>(std::floor(category + 0.5));
                double value = 0;
                ComCheck(m_chart->PixelToValue(ChartAxisY, x, &value));
                if (bin >= 0 && bin < BinCount()) UpdateBinContent(bin, Percentage(value));
            }
        } catch (...) {
            // The histogram keeps what was set before the failing step.
        }
    }
    // Ends a drag that the double-click's own press may have started, so the bar does not follow
    // the mouse afterwards.
    m_dragging.End();
}

void CSuppyTypeDialog::OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column)
{
    // The grid column is used directly as the bin number, so a column outside the bins is ignored
    // before BinValue could read past them.
    if (!m_chart || grid == nullptr || column < 0 || column >= BinCount()) return;
    Bins::CommitCell(
        *grid, row, column, [this](int bin, Percentage value) { return UpdateBinContent(bin, value); },
        BinValue(static_cast<int>(column)));
}

void CSuppyTypeDialog::OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                     VARIANT_BOOL* handled)
{
    if (!m_chart || column < 0 || row < 0 || grid == nullptr || parsed == nullptr || handled == nullptr) return;
    if (column >= BinCount()) return;
    const int bin = static_cast<int>(column);
    const auto rule = [this, bin](Percentage typed) {
        // If the other bins leave 30, a typed 45 becomes 30 and a typed -5 becomes 0.
        return std::min(std::max(typed, Percentage(0)), Bins::Remainder(m_histogram, bin));
    };
    Bins::Parse(text, rule, BinValue(bin), parsed, handled, "%.2lf");
}

void CSuppyTypeDialog::OnCellValidating(IDataGridCtrl* grid, LONG row, LONG, BSTR text, VARIANT_BOOL* cancel)
{
    // Cleared before the chart test, so that without a chart the cell is accepted.
    if (cancel != nullptr) *cancel = VARIANT_FALSE;
    if (!m_chart) return;
    Bins::Validate(text, cancel);
    if (cancel != nullptr && *cancel != VARIANT_FALSE && grid != nullptr)
        grid->SetRowErrorText(row, "Supply value must be a number.");
}

void CSuppyTypeDialog::OnColumnAdded(IDataGridCtrl* grid)
{
    if (grid == nullptr) return;
    LONG columns = 0;
    if (FAILED(grid->GetColumnCount(&columns))) return;
    // The event does not tell which column is new, so all of them get the same weight again.
    for (LONG column = 0; column < columns; ++column)
        grid->SetColumnFillWeight(column, 1.0F);
}

// Callers count bins from 0 and the histogram from 1, so bin 0 reads histogram bin 1. The range is
// not checked here; callers do that.
Percentage CSuppyTypeDialog::BinValue(int bin) const
{
    return m_histogram.GetBinContent(static_cast<std::uint64_t>(bin) + 1);
}

void CSuppyTypeDialog::ShowBin(int bin)
{
    // Without a chart the histogram still keeps the new value, and UpdateInterface shows it later.
    if (!m_chart) return;
    ComCheck(m_chart->SetPointY(Series, bin, BinValue(bin).to_double()));
    ComCheck(m_chart->Redraw());
}
