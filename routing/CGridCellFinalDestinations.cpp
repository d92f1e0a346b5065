/*
 * Draws a demand line's destinations as a few rows in a grid cell and edits them through a modal
 * dialog. Draw only reads the line, while Edit loads a copy into the editor, runs the dialog,
 * reads the copy back and merges it into the line. The same test for imported placeholders serves
 * drawing, preparing the copy and merging, so a link the editor was not given is not mistaken for
 * one the user deleted.
 */
#include "routing/CGridCellFinalDestinations.h"

#include "framework/CKivUIDataFactory.h"
#include "objects/CEntityTypeProviderDemandLine.h"
#include "routing/CFinalDestinationDialog.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/IDemandData.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CGdiObject.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int MaxLines = 4;
constexpr COLORREF PendingTextColour = RGB(128, 128, 128);

// A link to an import placeholder whose object the project holds by now: the object's own links stand for it, so it
// is neither shown nor offered, and an edit leaves it as it was. Without a project to ask, the placeholder stays.
bool IsImportedPlaceholder(const CVantelUlvoLink& link, const CProjectDatabase* database)
{
    // A link without a target fails the cast and so does not count as a placeholder.
    const auto* pending = dynamic_cast<const CImportPendingBase*>(link.Link());
    return pending != nullptr && database != nullptr && pending->ObjectExistsInDatabase(*database);
}

// Null without a factory, which makes the placeholder test answer false for every link.
const CProjectDatabase* DatabaseOf(const CKivUIDataFactory* factory)
{
    return factory != nullptr ? factory->GetProjectDatabase() : nullptr;
}

// The copy's links take the places of the line's links to the same targets or follow them; the line's links the
// copy no longer has go, but for those to imported placeholders, which the copy never held, and those still awaiting
// resolution, which the editor cannot show. The line owns every link it keeps, a replaced one is destroyed as the
// replacing one takes its place, and the copy is left empty.
void MergeInto(CFinalDestinations& line, CFinalDestinations& copy, const CProjectDatabase* database)
{
    CVantelUlvoLinkArray& kept = line.GetLinks();
    CVantelUlvoLinkArray& edited = copy.GetLinks();
    // Collected before the loop below empties the copy. With line links A, B, P and copy links B,
    // C, where P is an imported placeholder, B is replaced in place, C is appended and A is then
    // removed, which leaves B, P, C.
    std::vector<const CGenericObject*> targets;
    for (const CVantelUlvoLink& link : edited)
        targets.push_back(link.Link());
    while (edited.GetSize() > 0) {
        std::unique_ptr<CVantelUlvoLink> link = edited.Detach(0);
        // The copy's unresolved link is destroyed here; the line's own unresolved links survive
        // the removal loop below.
        if (link->Link() == nullptr) continue;
        const INT_PTR place = kept.FindLinkTo(link->Link());
        if (place >= 0)
            kept.Replace(place, std::move(link));
        else
            kept.Add(std::move(link));
    }
    // Runs backwards, so a removal does not shift the links still to be looked at.
    for (INT_PTR index = kept.GetSize() - 1; index >= 0; --index) {
        const CVantelUlvoLink& link = kept.GetAt(index);
        if (link.Link() == nullptr || IsImportedPlaceholder(link, database)) continue;
        if (std::find(targets.begin(), targets.end(), link.Link()) == targets.end()) kept.Remove(index);
    }
    // Taken over one by one: the copy's link array is empty by now and must not stand in for the
    // line's.
    line.SetRouteMode(copy.GetRouteMode());
    line.m_entityChoiceMethod = copy.m_entityChoiceMethod;
    line.SetPercentOfLeaders(copy.GetPercentOfLeaders());
    line.SetPercentOfFollowers(copy.GetPercentOfFollowers());
    line.m_useTargetAvailability = copy.m_useTargetAvailability;
}

} // namespace

IMPLEMENT_DYNCREATE(CGridCellFinalDestinations, CGridCell)

CGridCellFinalDestinations::CGridCellFinalDestinations() = default;

CGridCellFinalDestinations::CGridCellFinalDestinations(const CGridCellFinalDestinations& other) : CGridCell(other)
{
    *this = other;
}

// Both cells then point to one demand line, so an edit through either changes what the other
// draws. The owner and the factory are plain pointers that the cell does not own.
CGridCellFinalDestinations& CGridCellFinalDestinations::operator=(const CGridCellFinalDestinations& other)
{
    if (this == &other) return *this;
    CGridCell::operator=(other);
    m_demandLine = other.m_demandLine;
    m_demandLineOwner = other.m_demandLineOwner;
    m_dataFactory = other.m_dataFactory;
    return *this;
}

// FALSE means nothing was drawn. A cell without a demand line still gets its background and focus
// frame and answers TRUE.
BOOL CGridCellFinalDestinations::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL)
{
    CGridCtrl* grid = GetGrid();
    if (grid == nullptr || pDC == nullptr || rect.IsRectEmpty()) return FALSE;
    if (grid->GetDefaultCell(nRow < grid->GetFixedRowCount(), nCol < grid->GetFixedColumnCount()) == nullptr)
        return FALSE;
    DrawBackground(pDC, nRow, nCol, rect);
    const CFinalDestinations* routing = m_demandLine != nullptr ? m_demandLine->GetFinalDestinations() : nullptr;
    // Under the other methods the lines have no height: nothing of them would be seen.
    const CLinking::LinkMethod method = routing != nullptr ? routing->GetRouteMode() : CLinking::e_linkNone;
    if (method == CLinking::e_linkPercentage || method == CLinking::e_linkEntityChoice) {
        const CProjectDatabase* database = DatabaseOf(m_dataFactory);
        std::vector<const CVantelUlvoLink*> shown;
        // The pointers lead into the line's own array, which must not change until the rows are
        // drawn.
        for (const CVantelUlvoLink& link : routing->GetLinks())
            if (!IsImportedPlaceholder(link, database)) shown.push_back(&link);

        const LOGFONT shownFont = ShownFont(nRow, nCol);
        CFont font;
        font.CreateFontIndirect(&shownFont);
        CFont* previous = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        // Measured from a fixed sample instead of the real values, so the share column has one
        // width in all rows; its height is also the row height.
        const CSize line = pDC->GetTextExtent(method == CLinking::e_linkPercentage ? "100.000%%" : "Choice");
        const int right = rect.right - 2;
        const int column = right - line.cx;
        const int count = static_cast<int>(shown.size());
        for (int index = 0; index < count && index < MaxLines; ++index) {
            // With rect.top 100 and a text height of 13, the row of index 2 runs from 127 to 140.
            // With rect.right 200 and a sample width of 60, names end and shares begin at 138.
            CRect left(rect.left + 1, rect.top + 1 + index * line.cy, column, rect.top + 1 + (index + 1) * line.cy);
            CRect share(column, left.top, right, left.bottom);
            CString name = "...";
            CString value = "...";
            bool pending = false;
            // Four destinations are all shown; with five, the first three are shown and the fourth
            // row keeps the dots.
            if (index < MaxLines - 1 || count <= MaxLines) {
                const CVantelUlvoLink& link = *shown[static_cast<std::size_t>(index)];
                // Placeholders that get this far are those not found in the project, and they are
                // drawn in grey.
                pending = dynamic_cast<const CImportPendingBase*>(link.Link()) != nullptr;
                if (link.Link() != nullptr)
                    name = link.Link()->GetDescription();
                else
                    name.Empty();
                // The doubled sign prints one: a share of 12.5 reads 12.500%.
                if (method == CLinking::e_linkPercentage)
                    value.Format("%.03f%%", static_cast<double>(link.GetPercentage()));
                else
                    value = "Choice";
            }
            pDC->SetTextColor(pending ? PendingTextColour : GetSysColor(COLOR_WINDOWTEXT));
            pDC->DrawText(name, &left, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            pDC->DrawText(value, &share, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        }
        // The font must leave the device context before its destructor deletes it.
        pDC->SelectObject(previous);
    }
    DrawFocusFrame(pDC, nRow, nCol, rect);
    return TRUE;
}

BOOL CGridCellFinalDestinations::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    if (m_demandLine == nullptr || m_demandLine->GetFinalDestinations() == nullptr) return TRUE;
    CFinalDestinations& line = *m_demandLine->GetFinalDestinations();
    const CProjectDatabase* database = DatabaseOf(m_dataFactory);
    // The provider and the flag below are handed to the dialog by address, so they are declared
    // before it and outlive it.
    CEntityTypeProviderDemandLine provider(m_demandLine);
    // The editor writes to this copy, so leaving the dialog without OK keeps the line untouched.
    CFinalDestinations copy = line;
    CVantelUlvoLinkArray& links = copy.GetLinks();
    for (INT_PTR index = links.GetSize() - 1; index >= 0; --index)
        if (IsImportedPlaceholder(links.GetAt(index), database)) links.Remove(index);
    links.Sortage();

    bool entityTypeSource = true;
    CGridCtrl* grid = GetGrid();
    CFinalDestinationDialog dialog(grid, "Final Destinations", &provider, &entityTypeSource);
    Route_Type_Dialog& editor = dialog.GetLinkControl();
    editor.SetDocument(m_dataFactory);
    editor.DisableCopyRouting();
    // Direction 0 loads the copy into the editor, before the dialog has a window.
    editor.TransNode(0, &copy, m_demandLineOwner, nullptr, nullptr, true);
    if (dialog.DoModal() != IDOK) return TRUE;
    // Direction 1 reads the editor back after its window is gone, so it relies on the dialog's
    // OnOK having had the editor take over its controls.
    editor.TransNode(1, &copy, m_demandLineOwner, nullptr, nullptr, true);
    MergeInto(line, copy, database);
    // Redraws the whole grid at once, not just this cell.
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr)
        grid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}
