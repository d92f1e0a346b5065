/*
 * Holds a table of text cells, draws it with GDI and turns window messages into selection and
 * in-place editing. Cells keep their raw text; ShownText applies a number format when a cell is
 * drawn, described or read as text. A click goes through HitTest to MoveTo, which commits an open
 * edit before the selection leaves the cell. BeginEdit and Commit ask the registered handlers
 * first, and since a handler may reshape the grid, both check the cell again afterwards. Drawing
 * and hit testing share ColumnEdges, so what is seen and what is clicked agree.
 */
#include "platform/hosted/DataGridControl.h"

#include "platform/hosted/HostedFontTable.h"
#include "platform/hosted/HostedNumberFormat.h"
#include "platform/hosted/IDataGridEventHandler.h"
#include "platform/hosted/detail/DescribeLines.h"
#include "platform/hosted/detail/MousePosition.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinUserDraw.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Turns a null pointer into an empty string, so the setters that use it accept null as "no text".
std::string Text(LPCTSTR text)
{
    return text != nullptr ? text : "";
}

HRESULT Answer(const std::string& text, BSTR* out)
{
    if (out == nullptr) return E_POINTER;
    // Text is held as UTF-8 and widened for the caller, who owns the returned BSTR and frees it
    // with SysFreeString.
    const std::wstring wide = Headless::WideFromUtf8(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return S_OK;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void TextIn(HDC dc, const std::string& text, RECT rect, LONG font, UINT format, COLORREF colour = RGB(0, 0, 0))
{
    const HFONT gdiFont = HostedFontTable::CreateGdiFont(font);
    const HGDIOBJ old = SelectObject(dc, gdiFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    // The rectangle is a copy, so this margin keeps the text off the frame without moving the
    // caller's cell.
    rect.left += 3;
    rect.right -= 3;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The font must be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(gdiFont);
}

// The last UTF-8 character of the text taken away.
void DropLastCharacter(std::string& text)
{
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the form 10xxxxxx, so the loop goes on until it has
        // removed a byte that is not one. For "aé" (61 C3 A9) it removes A9, goes on, removes C3
        // and stops, leaving "a".
        if ((last & 0xC0) != 0x80) break;
    }
}

} // namespace

HRESULT DataGridControl::Create(IUnknown** object)
{
    if (object == nullptr) return E_POINTER;
    *object = static_cast<IDataGridCtrl*>(new DataGridControl);
    return S_OK;
}

DataGridControl* DataGridControl::CreatePart()
{
    // Returns the class itself instead of an interface, so an owning control can reach SetBounds,
    // SetCommitObserver and AppendDescription. The owner releases it.
    return new DataGridControl;
}

void DataGridControl::SetBounds(const RECT& bounds)
{
    m_bounds = bounds;
    Changed();
}

void DataGridControl::SetCommitObserver(std::function<void(LONG, LONG, const std::string&)> observer)
{
    m_commitObserver = std::move(observer);
}

// type_identity_t keeps the passed values out of template deduction: the argument types come from
// the handler method alone, and the values convert to them.
template <class... Arguments>
void DataGridControl::Fire(HRESULT (IDataGridEventHandler::*event)(IDataGridCtrl*, Arguments...),
                           std::type_identity_t<Arguments>... arguments)
{
    // A handler may release the grid while it is told.
    AddRef();
    m_handlers.TellEach([&](IDataGridEventHandler& handler) { (handler.*event)(this, arguments...); });
    Release();
}

void DataGridControl::Changed()
{
    // This marks the whole window for repainting and draws nothing itself, so several changes in a
    // row can end in one paint. Without a host window there is nothing to do.
    if (m_host != nullptr) InvalidateRect(m_host, nullptr, TRUE);
}

bool DataGridControl::IsCell(LONG row, LONG column) const
{
    // The column is checked against m_columns and not against the row's own cells. That holds
    // because AddColumn and SetRowCount keep one cell per column in each row; code that adds or
    // removes columns must keep to this.
    return row >= 0 && column >= 0 && static_cast<std::size_t>(row) < m_rows.size() &&
           static_cast<std::size_t>(column) < m_columns.size();
}

template <class Change> HRESULT DataGridControl::OnColumn(LONG column, Change change)
{
    // The index is checked before the change runs, so a setter built on this leaves the grid
    // untouched and asks for no repaint when the column does not exist.
    if (column < 0 || static_cast<std::size_t>(column) >= m_columns.size()) return E_INVALIDARG;
    change(m_columns[static_cast<std::size_t>(column)]);
    Changed();
    return S_OK;
}

template <class Change> HRESULT DataGridControl::OnRow(LONG row, Change change)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return E_INVALIDARG;
    change(m_rows[static_cast<std::size_t>(row)]);
    Changed();
    return S_OK;
}

// The member pointer picks which text of the row is read, so the header and the error text share
// one set of checks. The output is set to null before the row is checked, which lets a caller free
// it even after a failure.
HRESULT DataGridControl::ReadRow(LONG row, BSTR* out, std::string Row::*field) const
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return E_INVALIDARG;
    return Answer(m_rows[static_cast<std::size_t>(row)].*field, out);
}

HRESULT DataGridControl::SetSize(LONG width, LONG height)
{
    m_slots.Record(DataGridCtrlSlot::SetSize);
    if (width < 0 || height < 0) return E_INVALIDARG;
    // Places the grid at the origin, as suits a control that fills its window. An owner that shows
    // it as a part calls SetBounds with an offset instead.
    SetBounds(RECT{0, 0, width, height});
    return S_OK;
}

HRESULT DataGridControl::RegisterEventHandler(IDataGridEventHandler* handler)
{
    m_slots.Record(DataGridCtrlSlot::RegisterEventHandler);
    return m_handlers.Register(handler);
}

HRESULT DataGridControl::UnregisterEventHandler(IDataGridEventHandler* handler)
{
    m_slots.Record(DataGridCtrlSlot::UnregisterEventHandler);
    return m_handlers.Unregister(handler);
}

HRESULT DataGridControl::GetSlotLog(BSTR* slots)
{
    return m_slots.Read(slots);
}

HRESULT DataGridControl::CreateFont(LPCTSTR face, float size, LONG style, LONG* font)
{
    if (font == nullptr) return E_POINTER;
    *font = HostedFontTable::Create(Text(face), size, style);
    // A negative number from the font table means that no font was made.
    return *font >= 0 ? S_OK : E_INVALIDARG;
}

HRESULT DataGridControl::SetColumnHeaderFont(LONG font)
{
    if (!HostedFontTable::Exists(font)) return E_INVALIDARG;
    m_headerFont = font;
    Changed();
    return S_OK;
}

HRESULT DataGridControl::SetDefaultCellFormat(LPCTSTR format)
{
    // Formatting a zero is a trial run: a format that cannot be applied is turned down here and
    // the earlier one stays in force.
    if (!HostedNumberFormat::Format(0, Text(format))) return E_INVALIDARG;
    m_defaultFormat = Text(format);
    Changed();
    return S_OK;
}

HRESULT DataGridControl::SetReadOnly(VARIANT_BOOL readOnly)
{
    // BeginEdit is where this flag is read, so it stops new edits by the user. SetCellValue still
    // works, and an edit already open can still be committed.
    m_readOnly = readOnly != VARIANT_FALSE;
    return S_OK;
}

HRESULT DataGridControl::MeasureText(LPCTSTR text, LONG font, LONG* width)
{
    if (width == nullptr) return E_POINTER;
    if (!HostedFontTable::Exists(font)) return E_INVALIDARG;
    *width = HostedFontTable::MeasureText(Text(text), font);
    return S_OK;
}

HRESULT DataGridControl::AddColumn(LPCTSTR header, LONG* column)
{
    Column added;
    added.header = Text(header);
    m_columns.push_back(std::move(added));
    // Each existing row gets an empty cell for the new column. Without it, indexing cells by
    // column would run past the end of the row.
    for (Row& row : m_rows)
        row.cells.emplace_back();
    if (column != nullptr) *column = static_cast<LONG>(m_columns.size() - 1);
    Changed();
    // Told last, when the column is complete and its index has been handed out, so a handler can
    // already work with it.
    Fire(&IDataGridEventHandler::OnColumnAdded);
    return S_OK;
}

HRESULT DataGridControl::Clear()
{
    // An open edit is dropped without asking the handlers, since its cell is about to go. The
    // default format, header font and read-only flag stay.
    m_editing = false;
    m_columns.clear();
    m_rows.clear();
    m_currentRow = m_currentColumn = m_pressedRow = m_pressedColumn = -1;
    Changed();
    return S_OK;
}

HRESULT DataGridControl::GetColumnCount(LONG* count)
{
    if (count == nullptr) return E_POINTER;
    *count = static_cast<LONG>(m_columns.size());
    return S_OK;
}

HRESULT DataGridControl::SetColumnHeader(LONG column, LPCTSTR header)
{
    return OnColumn(column, [&](Column& c) { c.header = Text(header); });
}

HRESULT DataGridControl::SetColumnWidth(LONG column, LONG width)
{
    // A negative width is how ColumnEdges recognises a column that shares the free space, so it is
    // not accepted from outside. A column given a width here therefore keeps a fixed one, and its
    // fill weight no longer counts.
    if (width < 0) return E_INVALIDARG;
    return OnColumn(column, [&](Column& c) { c.width = width; });
}

HRESULT DataGridControl::SetColumnFillWeight(LONG column, float weight)
{
    // Written as a negation so that NaN is refused too; a test for weight <= 0 would let it into
    // the sums of ColumnEdges.
    if (!(weight > 0)) return E_INVALIDARG;
    return OnColumn(column, [&](Column& c) { c.fillWeight = weight; });
}

HRESULT DataGridControl::SetColumnFormat(LONG column, LPCTSTR format)
{
    if (!HostedNumberFormat::Format(0, Text(format))) return E_INVALIDARG;
    return OnColumn(column, [&](Column& c) { c.format = Text(format); });
}

HRESULT DataGridControl::SetColumnReadOnly(LONG column, VARIANT_BOOL readOnly)
{
    return OnColumn(column, [&](Column& c) { c.readOnly = readOnly != VARIANT_FALSE; });
}

HRESULT DataGridControl::SetRowCount(LONG count)
{
    if (count < 0) return E_INVALIDARG;
    try {
        // Growing keeps the existing rows and adds rows with one empty cell per column; shrinking
        // drops rows from the end.
        m_rows.resize(static_cast<std::size_t>(count), Row{{}, {}, std::vector<std::string>(m_columns.size())});
    } catch (const std::bad_alloc&) {
        // A count nothing could hold leaves the grid as it was.
        return E_OUTOFMEMORY;
    }
    // With the current row at 2, a new count of 2 removes that row, so the selection and any open
    // edit go with it, without events. A current row of 1 would stay.
    if (m_currentRow >= count) {
        m_editing = false;
        m_currentRow = m_currentColumn = -1;
    }
    Changed();
    return S_OK;
}

HRESULT DataGridControl::GetRowCount(LONG* count)
{
    if (count == nullptr) return E_POINTER;
    *count = static_cast<LONG>(m_rows.size());
    return S_OK;
}

HRESULT DataGridControl::SetRowHeaderValue(LONG row, LPCTSTR value)
{
    return OnRow(row, [&](Row& r) { r.header = Text(value); });
}

HRESULT DataGridControl::GetRowHeaderValue(LONG row, BSTR* value)
{
    return ReadRow(row, value, &Row::header);
}

HRESULT DataGridControl::SetRowErrorText(LONG row, LPCTSTR text)
{
    return OnRow(row, [&](Row& r) { r.errorText = Text(text); });
}

HRESULT DataGridControl::GetRowErrorText(LONG row, BSTR* text)
{
    return ReadRow(row, text, &Row::errorText);
}

HRESULT DataGridControl::SetCellValue(LONG row, LONG column, LPCTSTR value)
{
    if (!IsCell(row, column)) return E_INVALIDARG;
    // Stores the text without asking handlers or calling the commit observer, which is what lets
    // an owner fill cells without hearing its own values back. An edit open on the cell keeps its
    // text in m_editText and is not changed.
    m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = Text(value);
    Changed();
    return S_OK;
}

HRESULT DataGridControl::GetCellValue(LONG row, LONG column, BSTR* value)
{
    if (value != nullptr) *value = nullptr;
    // A null output pointer is reported as such even when the cell is wrong too; for a valid cell
    // Answer makes that check.
    if (!IsCell(row, column)) return value == nullptr ? E_POINTER : E_INVALIDARG;
    return Answer(m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)], value);
}

HRESULT DataGridControl::GetCellText(LONG row, LONG column, BSTR* text)
{
    if (text != nullptr) *text = nullptr;
    if (!IsCell(row, column)) return text == nullptr ? E_POINTER : E_INVALIDARG;
    return Answer(ShownText(row, column), text);
}

std::string DataGridControl::ShownText(LONG row, LONG column) const
{
    const std::string& value = m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    const std::string& own = m_columns[static_cast<std::size_t>(column)].format;
    // The column's own format goes before the grid's default. With neither, or when the value is
    // no number or cannot be formatted, the raw text is shown. The caller must have checked the
    // cell, because the indexes are used as they come.
    const std::string& format = own.empty() ? m_defaultFormat : own;
    if (format.empty()) return value;
    const auto number = HostedNumberFormat::Parse(value);
    return number ? HostedNumberFormat::Format(*number, format).value_or(value) : value;
}

HRESULT DataGridControl::SetCurrentCell(LONG row, LONG column)
{
    // The pair -1, -1 clears the selection. A mixed pair such as -1, 2 is refused, so both indexes
    // are set or both are -1.
    if (!(row == -1 && column == -1) && !IsCell(row, column)) return E_INVALIDARG;
    MoveTo(row, column);
    return S_OK;
}

HRESULT DataGridControl::GetCurrentCell(LONG* row, LONG* column)
{
    if (row == nullptr || column == nullptr) return E_POINTER;
    *row = m_currentRow;
    *column = m_currentColumn;
    return S_OK;
}

HRESULT DataGridControl::EndEdit(VARIANT_BOOL* committed)
{
    // False covers both an edit that a handler refused and the case where no edit was open; the
    // call itself succeeds either way.
    const bool done = Commit();
    if (committed != nullptr) *committed = done ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT DataGridControl::IsEditing(VARIANT_BOOL* editing)
{
    if (editing == nullptr) return E_POINTER;
    *editing = m_editing ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Returns one edge more than there are columns, so column c reaches from edges[c] to edges[c + 1].
// Fixed columns take their width first and the others share what is left by weight.
std::vector<LONG> DataGridControl::ColumnEdges() const
{
    const LONG start = m_bounds.left + RowHeaderWidth;
    LONG fixed = 0;
    double weights = 0;
    for (const Column& column : m_columns) {
        if (column.width >= 0)
            fixed += column.width;
        else
            weights += column.fillWeight;
    }
    // Held at zero when the fixed columns are wider than the grid: they then run past its right
    // side and the sharing columns get no width.
    const LONG free = std::max<LONG>(0, m_bounds.right - start - fixed);
    std::vector<LONG> edges{start};
    LONG fixedSoFar = 0;
    double weightSoFar = 0;
    // Cumulative rounding, so the shared widths add up to the free width exactly.
    for (const Column& column : m_columns) {
        if (column.width >= 0)
            fixedSoFar += column.width;
        else
            weightSoFar += column.fillWeight;
        // Three columns of weight 1 sharing 100 pixels end at 33, 67 and 100, so they are 33, 34
        // and 33 wide. Rounding each width by itself would give 99. The test on weights avoids
        // dividing by zero when each column is fixed.
        const double shared = weights > 0 ? free * weightSoFar / weights : 0;
        edges.push_back(start + fixedSoFar + static_cast<LONG>(std::lround(shared)));
    }
    return edges;
}

HRESULT DataGridControl::GetCellRect(LONG row, LONG column, RECT* rect)
{
    if (rect == nullptr) return E_POINTER;
    if (!IsCell(row, column)) return E_INVALIDARG;
    const std::vector<LONG> edges = ColumnEdges();
    // The rectangle follows from the indexes alone and is not cut to the bounds, so a row far down
    // gives one below the visible area.
    const LONG top = m_bounds.top + HeaderHeight + row * RowHeight;
    *rect = RECT{edges[static_cast<std::size_t>(column)], top, edges[static_cast<std::size_t>(column) + 1],
                 top + RowHeight};
    return S_OK;
}

HRESULT DataGridControl::HitTest(LONG x, LONG y, LONG* row, LONG* column)
{
    if (row == nullptr || column == nullptr) return E_POINTER;
    *row = *column = -1;
    if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom) return S_OK;
    const LONG rowIndex = (y - m_bounds.top - HeaderHeight) / RowHeight;
    // The header needs its own test because integer division rounds toward zero: a point just
    // above the first row can still give row index 0.
    if (y - m_bounds.top < HeaderHeight || static_cast<std::size_t>(rowIndex) >= m_rows.size()) return S_OK;
    const std::vector<LONG> edges = ColumnEdges();
    // The left edge belongs to a column and the right edge to the next, so a shared edge hits one
    // column and a column of zero width is not hit. Over the row headers no column matches and
    // both results stay -1.
    for (std::size_t c = 0; c + 1 < edges.size(); ++c)
        if (x >= edges[c] && x < edges[c + 1]) {
            *row = rowIndex;
            *column = static_cast<LONG>(c);
        }
    return S_OK;
}

bool DataGridControl::MoveTo(LONG row, LONG column)
{
    // Leaving the cell commits the edit first. When a handler refuses the text, the selection
    // stays and false tells the caller to drop the action that wanted the move. Choosing the cell
    // being edited leaves the edit open.
    if (m_editing && (row != m_currentRow || column != m_currentColumn) && !Commit()) return false;
    if (row == m_currentRow && column == m_currentColumn) return true;
    m_currentRow = row;
    m_currentColumn = column;
    Changed();
    // Clearing the selection has no cell to report, so it fires just the selection event.
    if (row >= 0) Fire(&IDataGridEventHandler::OnCellEvent, row, column);
    Fire(&IDataGridEventHandler::OnSelectionChanged);
    return true;
}

bool DataGridControl::BeginEdit(std::string text)
{
    // An edit already open counts as success and keeps its text; the text passed in is ignored.
    if (m_editing) return true;
    if (m_readOnly || !IsCell(m_currentRow, m_currentColumn) ||
        m_columns[static_cast<std::size_t>(m_currentColumn)].readOnly)
        return false;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Fire(&IDataGridEventHandler::OnCellCancelEvent, m_currentRow, m_currentColumn, &cancel);
    // The handler may have cancelled, or changed the selection or the grid's shape, so the cell is
    // checked again before the edit opens.
    if (cancel != VARIANT_FALSE || !IsCell(m_currentRow, m_currentColumn)) return false;
    m_editing = true;
    m_editText = std::move(text);
    Changed();
    return true;
}

bool DataGridControl::Commit()
{
    // The second flag stops re-entry: a handler that calls EndEdit while it is validating gets
    // false and does not start another commit of the same edit.
    if (!m_editing || m_committing) return false;
    m_committing = true;
    // Copied because a handler may move the selection; the text still belongs to the cell where it
    // was typed.
    const LONG row = m_currentRow;
    const LONG column = m_currentColumn;
    const std::wstring typed = Headless::WideFromUtf8(m_editText);
    const BSTR text = SysAllocStringLen(typed.data(), static_cast<UINT>(typed.size()));
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Fire(&IDataGridEventHandler::OnCellValidating, row, column, text, &cancel);
    if (cancel != VARIANT_FALSE) {
        SysFreeString(text);
        // m_editing stays set after a refusal, so the user can go on with the text as typed.
        m_committing = false;
        return false;
    }
    BSTR parsed = nullptr;
    VARIANT_BOOL handled = VARIANT_FALSE;
    Fire(&IDataGridEventHandler::OnCellParsing, row, column, text, &parsed, &handled);
    std::string value = m_editText;
    // A handler's own value replaces the typed text when it says it handled the parsing and
    // supplies a string. The string is freed here in either case.
    if (handled != VARIANT_FALSE && parsed != nullptr)
        value = Headless::Utf8FromWide(std::wstring_view(parsed, SysStringLen(parsed)));
    SysFreeString(parsed);
    SysFreeString(text);
    // The edit is closed before the value is stored and reported, so a handler told of the end can
    // start a new one.
    m_editing = false;
    m_committing = false;
    // A handler may have changed the grid's shape meanwhile.
    if (!IsCell(row, column)) return true;
    m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = value;
    Changed();
    // The owner hears of the value before the event handlers do, so a chart fed by this grid has
    // been offered the number by the time OnCellEditEnd is fired.
    if (m_commitObserver) m_commitObserver(row, column, value);
    Fire(&IDataGridEventHandler::OnCellEditEnd, row, column);
    return true;
}

HRESULT DataGridControl::SetHostWindow(HWND host)
{
    m_host = host;
    return S_OK;
}

HRESULT DataGridControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (result == nullptr) return E_POINTER;
    *result = 0;
    const POINT at = detail::MousePosition(lParam);
    LONG row = -1;
    LONG column = -1;
    switch (message) {
    case WM_GETDLGCODE:
        *result = DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
        return S_OK;
    case WM_LBUTTONDOWN:
        HitTest(at.x, at.y, &row, &column);
        m_pressedRow = m_pressedColumn = -1;
        // When MoveTo fails, no press is remembered, so the release that follows does not count as
        // a click.
        if (row >= 0 && MoveTo(row, column)) {
            m_pressedRow = row;
            m_pressedColumn = column;
        }
        return S_OK;
    case WM_LBUTTONUP:
        HitTest(at.x, at.y, &row, &column);
        // A click needs press and release in the same cell; letting go over another one cancels
        // it.
        if (row >= 0 && row == m_pressedRow && column == m_pressedColumn)
            Fire(&IDataGridEventHandler::OnCellMouseClick, row, column);
        m_pressedRow = m_pressedColumn = -1;
        return S_OK;
    case WM_LBUTTONDBLCLK:
        HitTest(at.x, at.y, &row, &column);
        if (row >= 0 && MoveTo(row, column)) {
            Fire(&IDataGridEventHandler::OnCellMouseDoubleClick, row, column);
            // The handler may have selected another cell, and then editing must not open there
            // with this cell's text.
            if (row == m_currentRow && column == m_currentColumn) BeginEdit(ShownText(row, column));
        }
        return S_OK;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN)
            Commit();
        else if (wParam == VK_ESCAPE && m_editing) {
            // Dropping the flag is enough to undo, since the typed text lives in m_editText and
            // the cell has not been touched.
            m_editing = false;
            Changed();
        } else if (wParam == VK_F2 && IsCell(m_currentRow, m_currentColumn)) {
            BeginEdit(ShownText(m_currentRow, m_currentColumn));
        }
        return S_OK;
    case WM_CHAR: {
        const auto character = static_cast<unsigned char>(wParam);
        if (character == '\b') {
            if (m_editing) DropLastCharacter(m_editText);
        } else if (character >= 0x20 && (m_editing || BeginEdit({}))) {
            m_editText.push_back(static_cast<char>(character));
        }
        Changed();
        return S_OK;
    }
    default:
        return S_FALSE;
    }
}

HRESULT DataGridControl::Draw(HDC dc, const RECT* bounds)
{
    if (dc == nullptr || bounds == nullptr) return E_POINTER;
    // Painting follows m_bounds, the same rectangle HitTest uses. The background comes first
    // because the headers and cells are laid over it.
    Fill(dc, m_bounds, RGB(255, 255, 255));
    const COLORREF headerColour = RGB(240, 240, 240);
    const COLORREF lineColour = RGB(160, 160, 160);
    const std::vector<LONG> edges = ColumnEdges();
    const RECT corner{m_bounds.left, m_bounds.top, m_bounds.left + RowHeaderWidth, m_bounds.top + HeaderHeight};
    Fill(dc, corner, headerColour);
    Frame(dc, corner, lineColour);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const RECT header{edges[c], m_bounds.top, edges[c + 1], m_bounds.top + HeaderHeight};
        Fill(dc, header, headerColour);
        Frame(dc, header, lineColour);
        TextIn(dc, m_columns[c].header, header, m_headerFont, DT_CENTER);
    }
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const LONG top = m_bounds.top + HeaderHeight + static_cast<LONG>(r) * RowHeight;
        // Rows lie in order from the top, so once one starts below the grid the rest do too, and a
        // long table costs no more than its visible rows.
        if (top >= m_bounds.bottom) break;
        const RECT header{m_bounds.left, top, m_bounds.left + RowHeaderWidth, top + RowHeight};
        Fill(dc, header, headerColour);
        Frame(dc, header, lineColour);
        TextIn(dc, (m_rows[r].errorText.empty() ? "" : "! ") + m_rows[r].header, header, 0, DT_LEFT);
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            const RECT cell{edges[c], top, edges[c + 1], top + RowHeight};
            const bool current = static_cast<LONG>(r) == m_currentRow && static_cast<LONG>(c) == m_currentColumn;
            // The current cell has two looks: filled blue with white text when selected, or a
            // black frame on white with the text being typed while it is edited.
            if (current && !m_editing) Fill(dc, cell, RGB(0, 120, 215));
            Frame(dc, cell, current && m_editing ? RGB(0, 0, 0) : lineColour);
            const LONG row = static_cast<LONG>(r);
            const LONG column = static_cast<LONG>(c);
            // The selected cell shows its text in the highlight's colours.
            TextIn(dc, current && m_editing ? m_editText : ShownText(row, column), cell, 0, DT_RIGHT,
                   current && !m_editing ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
    }
    return S_OK;
}

void DataGridControl::AppendDescription(std::vector<std::string>& lines) const
{
    std::string columns = "columns:";
    for (const Column& column : m_columns)
        columns += " \"" + column.header + "\"";
    lines.push_back(columns);
    constexpr std::size_t ShownRows = 20;
    // At most 20 rows are written out: 25 rows give 20 row lines and then "and 5 more rows". Cells
    // appear as shown on screen, with their format applied.
    for (std::size_t r = 0; r < m_rows.size() && r < ShownRows; ++r) {
        std::string line = "row \"" + m_rows[r].header + "\":";
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            line += (c == 0 ? " " : " | ") + ShownText(static_cast<LONG>(r), static_cast<LONG>(c));
        if (!m_rows[r].errorText.empty()) line += " (error \"" + m_rows[r].errorText + "\")";
        lines.push_back(line);
    }
    if (m_rows.size() > ShownRows) lines.push_back("and " + std::to_string(m_rows.size() - ShownRows) + " more rows");
    if (m_currentRow >= 0)
        lines.push_back("current cell " + std::to_string(m_currentRow) + ", " + std::to_string(m_currentColumn) +
                        (m_editing ? ", editing \"" + m_editText + "\"" : ""));
}

HRESULT DataGridControl::Describe(BSTR* text)
{
    std::vector<std::string> lines{"data grid"};
    // The title line is added here and not in AppendDescription, so an owning control can put the
    // same lines under a heading of its own.
    AppendDescription(lines);
    return detail::DescribeLines(lines, text);
}
