/*
 * Turns a live grid control into text for window dumps. Of resolves a window handle to its grid
 * object, and Describe and Rows then read that object directly instead of sending window messages.
 * Rows builds its lines from CellLine, which also works alone for a single cell. Nothing is kept
 * between calls, so the text shows the grid as it is at that moment.
 */
#include "platform/ui-driver/GridCells.h"

#include "platform/halvix/CGridCellCheck.h"
#include "platform/halvix/CGridCtrl.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinWindow.h"

namespace {

std::string Counted(int count, const char* what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

} // namespace

CGridCtrl* GridCells::Of(HWND window)
{
    // FromHandlePermanent finds only an object already attached to the handle and makes no
    // temporary wrapper; the cast then turns a window of another class into null.
    return dynamic_cast<CGridCtrl*>(CWnd::FromHandlePermanent(window));
}

void GridCells::Describe(HWND window, std::vector<std::string>& states)
{
    const CGridCtrl* grid = Of(window);
    if (grid == nullptr) {
        states.emplace_back("no grid attached");
        return;
    }
    states.push_back(Counted(grid->GetRowCount(), "row"));
    states.push_back(Counted(grid->GetColumnCount(), "column"));
    if (grid->GetFixedRowCount() > 0) states.push_back(Counted(grid->GetFixedRowCount(), "fixed row"));
    if (grid->GetFixedColumnCount() > 0) states.push_back(Counted(grid->GetFixedColumnCount(), "fixed column"));
}

std::string GridCells::CellLine(const CGridCtrl& grid, int row, int column)
{
    const CGridCellBase* cell = grid.GetCell(row, column);
    if (cell == nullptr) return "none";
    std::string line = WindowDump::Quoted(cell->GetText());
    // Index 0 is a real picture, so only a negative index counts as none.
    if (cell->GetImage() >= 0) line += " image " + std::to_string(cell->GetImage());
    const bool fixed = grid.IsCellFixed(row, column);
    // Selection and read-only are left out for fixed cells, while focus, ticked and editing are
    // reported for both kinds.
    if (!fixed && cell->IsSelected()) line += " selected";
    if (grid.GetFocusCell() == CCellID(row, column)) line += " focus";
    if (!fixed && (cell->GetState() & GVIS_READONLY)) line += " read-only";
    if (const auto* check = dynamic_cast<const CGridCellCheck*>(cell); check != nullptr && check->GetCheck())
        line += " ticked";
    if (cell->IsEditing()) line += " editing";
    return line;
}

void GridCells::Rows(HWND window, std::vector<std::string>& lines)
{
    const CGridCtrl* grid = Of(window);
    if (grid == nullptr) return;
    for (int r = 0; r < grid->GetRowCount(); ++r) {
        std::string line = "row " + std::to_string(r) + (r < grid->GetFixedRowCount() ? " fixed" : "") + ":";
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            line += (c == 0 ? " " : " | ") + CellLine(*grid, r, c);
        lines.push_back(std::move(line));
    }
}
