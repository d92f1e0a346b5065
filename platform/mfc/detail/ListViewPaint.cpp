/*
 * Draws one finished report and decides nothing about its contents. Paint fills the background,
 * then hands the header strip to DrawHeaders and each row in view to DrawRow, all through one
 * ControlPainter. Item rectangles arrive already computed in the PaintedReport, while the columns'
 * left edges are found here by adding up widths from x = 0, in the headers and in the rows alike,
 * so both must add the same widths to stay aligned.
 */
#include "platform/mfc/detail/ListViewPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

#include <algorithm>

namespace Mfc::detail {

namespace {

constexpr LONG CheckBoxSize = 13;
constexpr int CheckedStateImage = 2;

// Flags outside the justify mask are dropped, and a format that is neither right nor centred
// counts as left. Text too long for its column ends in an ellipsis.
UINT ColumnFormat(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return DT_RIGHT | DT_END_ELLIPSIS;
    case LVCFMT_CENTER:
        return DT_CENTER | DT_END_ELLIPSIS;
    default:
        return DT_LEFT | DT_END_ELLIPSIS;
    }
}

void DrawHeaders(const ControlPainter& painter, const PaintedReport& report, LONG right)
{
    LONG x = 0;
    const auto button = [&](RECT face, const std::string& text, UINT format) {
        DrawFrameControl(painter.Dc(), &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        painter.DrawItem(text, ControlPainter::Inset(face, 2), format, false);
    };
    for (const PaintedColumn& column : report.columns) {
        button({x, 0, x + column.width, report.headerHeight}, column.text, ColumnFormat(column.format));
        x += column.width;
    }
    // The header goes on past the last column as an empty button.
    if (x < right) button({x, 0, right, report.headerHeight}, {}, DT_LEFT);
}

void DrawRow(const ControlPainter& painter, const PaintedReport& report, const PaintedRow& row)
{
    // State images count from one and image lists from zero, hence the - 1 below. The picture gets
    // the space between the row's left edge and the icon.
    if (row.stateImage > 0) {
        const RECT part = {row.bounds.left, row.bounds.top, row.icon.left, row.bounds.bottom};
        if (report.stateImages != nullptr) {
            painter.DrawImage(report.stateImages, row.stateImage - 1, part);
        } else {
            // Centres the box: in a part from 0 to 18, (18 - 13) / 2 = 2, so the box runs from 2
            // to 15.
            const LONG left = (part.left + part.right - CheckBoxSize) / 2;
            const LONG top = (part.top + part.bottom - CheckBoxSize) / 2;
            RECT box = {left, top, left + CheckBoxSize, top + CheckBoxSize};
            DrawFrameControl(painter.Dc(), &box, DFC_BUTTON,
                             DFCS_BUTTONCHECK | DFCS_FLAT | (row.stateImage == CheckedStateImage ? DFCS_CHECKED : 0));
        }
    }
    // An icon rectangle without width means the row shows no small image.
    if (row.icon.right > row.icon.left) painter.DrawImage(report.images, row.image, row.icon);
    if (report.columns.empty())
        painter.DrawItem(row.texts.empty() ? std::string() : row.texts.front(), row.label, DT_LEFT | DT_END_ELLIPSIS,
                         row.selected);
    LONG x = 0;
    for (std::size_t column = 0; column < report.columns.size(); ++column) {
        const PaintedColumn& shown = report.columns[column];
        // The first cell is the label rectangle, as the state image and icon take up the column's
        // left part; x still advances by the full width.
        const RECT cell = column == 0 ? row.label : RECT{x, row.bounds.top, x + shown.width, row.bounds.bottom};
        const std::string text = column < row.texts.size() ? row.texts[column] : std::string();
        painter.DrawItem(text, cell, ColumnFormat(shown.format), row.selected && (column == 0 || report.fullRowSelect));
        x += shown.width;
    }
    // The focus frame goes round what the selection highlights.
    if (row.focused) {
        const RECT frame = {row.label.left, row.label.top,
                            report.fullRowSelect && !report.columns.empty() ? std::max(row.label.right, x)
                                                                            : row.label.right,
                            row.label.bottom};
        DrawFocusRect(painter.Dc(), &frame);
    }
}

} // namespace

void ListViewPaint::Paint(HWND window, const PaintedReport& report)
{
    // A list view asks its parent for no colours.
    const ControlPainter painter(window, 0, COLOR_WINDOW);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    if (report.headerHeight > 0) DrawHeaders(painter, report, client.right);
    for (const PaintedRow& row : report.rows) {
        // Rows come from the top down, so the first one below the client area ends the painting.
        if (row.bounds.top >= client.bottom) return;
        DrawRow(painter, report, row);
    }
}

} // namespace Mfc::detail
