/*
 * Shows objects as report rows, with row n standing for m_objects.ElementAt(n). SetData,
 * SortContents, InsertObject and RemoveSelectedObject change the array and the rows together, and
 * selecting, editing and deleting depend on that match. A double click on a number cell opens an
 * edit over it; closing the edit with its value kept writes the value to the object's parameter,
 * refreshes the cell and notifies the parent. The option bits decide whether inserting, the Delete
 * key and sorting after an insertion are active.
 */
#include "platform/quendra/CGenericObjectReportCtrl.h"

#include "platform/halvix/CNumberEdit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CUserException.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGoParameter.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

IMPLEMENT_DYNAMIC(CGenericObjectReportCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CGenericObjectReportCtrl, CListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, &CGenericObjectReportCtrl::OnKeyDown)
ON_NOTIFY_REFLECT_EX(NM_DBLCLK, &CGenericObjectReportCtrl::OnDoubleClick)
END_MESSAGE_MAP()

namespace {

constexpr int PictureWidth = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

// The object's number parameter of the column, if it has one.
std::optional<CGoParameter> NumberParameter(CGenericObject& object, int column)
{
    // The report column is also the index into the object's parameters: column 2 reads
    // parameters[2]. A column past the end, or one whose parameter is no number, gives nullopt,
    // and CellText then asks the object for its text.
    std::vector<CGoParameter> parameters;
    object.GetParameters(parameters);
    if (column < 0 || static_cast<std::size_t>(column) >= parameters.size()) return std::nullopt;
    if (!parameters[static_cast<std::size_t>(column)].IsNumber()) return std::nullopt;
    return parameters[static_cast<std::size_t>(column)];
}

} // namespace

CGenericObjectReportCtrl::CGenericObjectReportCtrl() = default;

CGenericObjectReportCtrl::~CGenericObjectReportCtrl() = default;

void CGenericObjectReportCtrl::PrepareControl(DWORD extendedStyle)
{
    // LVS_TYPEMASK covers the view bits, so whatever view the control was created with gives way
    // to the report.
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | extendedStyle);
}

BOOL CGenericObjectReportCtrl::Initialise(UINT bitmapId, int maximum, bool dontUseParameter)
{
    DeleteAllItems();
    m_objects.RemoveAll();
    // A negative maximum means no limit, as InsertObject tests it.
    m_maximum = maximum;
    m_dontUseParameter = dontUseParameter;
    m_images.DeleteImageList();
    m_pictures = m_images.Create(bitmapId, PictureWidth, 0, Transparent) != FALSE;
    SetImageList(m_pictures ? &m_images : nullptr, LVSIL_SMALL);
    // FALSE tells that the strip did not load; the list still works, with rows that have no
    // pictures.
    return m_pictures ? TRUE : FALSE;
}

void CGenericObjectReportCtrl::SetObjectFactory(ObjectFactory factory)
{
    m_factory = std::move(factory);
}

void CGenericObjectReportCtrl::SetItemType(const CSmartTimeClass* itemType)
{
    m_itemType = itemType;
}

void CGenericObjectReportCtrl::SetOption(UINT option, bool on)
{
    m_options = on ? (m_options | option) : (m_options & ~option);
}

void CGenericObjectReportCtrl::SetSortMode(int mode)
{
    // Any mode but descending counts as ascending. The rows keep their order until the next
    // SortContents.
    m_sortMode = mode == e_sortDescending ? e_sortDescending : e_sortAscending;
}

// One column at a time can be unique. Setting 2 after 1 replaces 1, and clearing 1 afterwards
// leaves 2 in force; -1 stands for none.
void CGenericObjectReportCtrl::SetUniqueSubItemsIndex(int column, bool unique)
{
    if (unique)
        m_uniqueColumn = column;
    else if (m_uniqueColumn == column)
        m_uniqueColumn = -1;
}

void CGenericObjectReportCtrl::SetData(const CGenericObjectArray& objects, int select, bool dontUseParameter)
{
    m_dontUseParameter = dontUseParameter;
    // The rows follow the given order: neither the sort option, the maximum nor the unique column
    // is applied here.
    m_objects = objects;
    ShowRows();
    if (select >= 0 && select < GetItemCount())
        SetItemState(select, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CGenericObjectReportCtrl::SortContents(int column)
{
    m_sortColumn = column;
    std::vector<CGenericObject*> rows;
    for (CGenericObject* object : m_objects)
        rows.push_back(object);
    const bool descending = m_sortMode == e_sortDescending;
    // The sort is stable and equal texts compare as neither before nor after, so rows with the
    // same text keep their earlier order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [column, descending](CGenericObject* a, CGenericObject* b) {
        // Cells compare as the text they show, ignoring case, so "10" comes before "9" when
        // ascending.
        const int order = CellText(*a, column).CompareNoCase(CellText(*b, column));
        return descending ? order > 0 : order < 0;
    });
    // Has to be read before m_objects is refilled: it pairs selected rows with array positions,
    // and both must still be in the old order.
    const CGenericObjectArray selected = SelectedObjects();
    m_objects.RemoveAll();
    for (CGenericObject* object : rows)
        m_objects.Add(object);
    ShowRows();
    // ShowRows deleted the old items along with their states, so the selection is put back by
    // object. The focus is not.
    for (int row = 0; row < GetItemCount(); ++row)
        if (selected.Find(m_objects.ElementAt(row)) >= 0) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

int CGenericObjectReportCtrl::InsertObject(int column, bool dontUseParameter, const NamingPolicy& naming)
{
    if (!(m_options & e_optionInsert) || !m_factory || m_itemType == nullptr) return -1;
    // With a maximum of 3, the third object still goes in and the fourth is refused.
    if (m_maximum >= 0 && m_objects.GetSize() >= m_maximum) return -1;
    CGenericObject* object = m_factory(*m_itemType);
    if (object == nullptr) return -1;
    // Named before the uniqueness check, because the name may be the text of the unique column.
    // The policy sees the array without the new object.
    if (naming) object->SetDescription(naming(*object, m_objects));
    if (RepeatsUniqueColumn(*object)) {
        // The object has not reached the list yet, so a refusal has to delete it here or it would
        // leak.
        delete object;
        return -1;
    }
    // Set only after the checks, so a refused insertion leaves the earlier setting alone.
    m_dontUseParameter = dontUseParameter;
    m_objects.Add(object);
    // Clears the old selection before the sort, which would otherwise restore it and leave more
    // than the new row selected.
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        SetItemState(row, 0, LVIS_SELECTED);
    int row = ShowRow(GetItemCount(), object);
    if (m_options & e_optionKeepSorted) {
        SortContents(column);
        // Sorting rebuilt the rows, so the index from ShowRow no longer holds; the object's place
        // in the array is its row.
        row = static_cast<int>(m_objects.Find(object));
    }
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
    return row;
}

const CGenericObjectArray& CGenericObjectReportCtrl::GetObjectArray() const
{
    return m_objects;
}

BOOL CGenericObjectReportCtrl::RemoveSelectedObject()
{
    // Collected before a row is deleted, while row numbers still match array positions.
    const CGenericObjectArray selected = SelectedObjects();
    if (selected.GetSize() == 0) return FALSE;
    // Runs from the bottom up, so deleting row 5 does not shift row 2, which is still to be
    // tested.
    for (int index = GetItemCount() - 1; index >= 0; --index)
        if (GetItemState(index, LVIS_SELECTED) & LVIS_SELECTED) DeleteItem(index);
    m_objects.Remove(selected);
    return TRUE;
}

BOOL CGenericObjectReportCtrl::IsSelectedRemovable() const
{
    return GetSelectedCount() > 0;
}

LRESULT CGenericObjectReportCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    static const UINT editClose = RegisterWindowMessage(CNumberEdit::GetEditCloseMessageString());
    // The high word of wParam tells how the edit closed: 1 keeps its value, anything else drops
    // it.
    if (message == editClose) {
        // An edit closing as it is destroyed finds none open and does nothing.
        if (m_parameterEdit != nullptr) CloseParameterEdit(HIWORD(wParam) == 1);
        return 0;
    }
    // A parent gets WM_DESTROY before its child windows do, so the edit still exists here and is
    // closed without writing its value.
    if (message == WM_DESTROY) CloseParameterEdit(false);
    return CListCtrl::WindowProc(message, wParam, lParam);
}

BOOL CGenericObjectReportCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CWnd* parent = GetParent();
    if (!(m_options & e_optionDeleteKey) || reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE ||
        parent == nullptr)
        return FALSE;
    // Copied first, because the second message passes the same objects after their rows are gone.
    CGenericObjectArray selected = SelectedObjects();
    if (selected.GetSize() == 0) return FALSE;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
    const auto objects = reinterpret_cast<LPARAM>(&selected);
    // Zero from the parent keeps the rows. Both messages are sent, not posted, so the pointer to
    // the local array stays valid while they are handled.
    if (parent->SendMessage(RegisterWindowMessage(msgStringAllowDeleteSelected), id, objects) == 0) return FALSE;
    RemoveSelectedObject();
    parent->SendMessage(RegisterWindowMessage(msgStringDeleteSelectedComplete), id, objects);
    return FALSE;
}

BOOL CGenericObjectReportCtrl::OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    // iItem is -1 when the double click misses the rows, and cells without a number parameter open
    // no edit.
    if (activate->iItem >= 0 && activate->iItem < m_objects.GetSize() &&
        NumberParameter(*m_objects.ElementAt(activate->iItem), activate->iSubItem))
        OpenParameterEdit(activate->iItem, activate->iSubItem);
    // The parent hears of the double click as well.
    return FALSE;
}

void CGenericObjectReportCtrl::OpenParameterEdit(int row, int column)
{
    // Writes the value of an edit still open before a new one takes its place.
    CloseParameterEdit(true);
    if (m_parameterEdit != nullptr) return; // the open one was refused and stays
    // An edit closed earlier is freed only here, once its own message handling is over.
    m_closedEdit.reset();
    const std::optional<CGoParameter> parameter = NumberParameter(*m_objects.ElementAt(row), column);
    CRect cell;
    if (!parameter || !GetSubItemRect(row, column, LVIR_BOUNDS, cell)) return;
    auto edit = std::make_unique<CNumberEdit>(parameter->GetMinimum() < 0, !parameter->IsInteger());
    // The edit stays in the local pointer until it is ready, so a failure frees it and leaves
    // m_parameterEdit empty.
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell, this, ParameterEditId)) return;
    edit->SetFont(GetFont());
    edit->SetWindowText(CellText(*m_objects.ElementAt(row), column));
    // The cell is recorded before the edit becomes m_parameterEdit, because CloseParameterEdit
    // relies on both indexes whenever it finds an edit.
    m_editRow = row;
    m_editColumn = column;
    m_parameterEdit = std::move(edit);
    m_parameterEdit->SetFocus();
    // 0 to -1 selects the whole text, so typing replaces the old value.
    m_parameterEdit->SetSel(0, -1);
}

void CGenericObjectReportCtrl::CloseParameterEdit(bool keep)
{
    // Taken out first, so the close message the edit sends when a message box takes its focus finds none open.
    std::unique_ptr<CNumberEdit> edit = std::move(m_parameterEdit);
    if (edit == nullptr) return;
    std::optional<CGoParameter> parameter;
    // The array may have shrunk while the edit was open, so the row is checked again. With no
    // parameter the edit closes and nothing is written.
    if (keep && m_editRow < m_objects.GetSize())
        parameter = NumberParameter(*m_objects.ElementAt(m_editRow), m_editColumn);
    if (parameter) {
        // The standard exchange of a number, so a refusal reads as it does in every dialog.
        CDataExchange exchange(this, TRUE);
        try {
            // The type of the value now stored picks the exchange and the range check: int32,
            // float or otherwise double.
            std::visit(
                [&](auto current) {
                    using Number = decltype(current);
                    if constexpr (!std::is_same_v<Number, CString>) {
                        Number value = current;
                        // Reads the edit through its control id, so its window must still exist.
                        // Text that is no number throws CUserException here; with a range of 0 to
                        // 100, "250" gets through and the range check below throws. Either way
                        // SetObjectValue is not reached.
                        DDX_Text(&exchange, ParameterEditId, value);
                        if constexpr (std::is_same_v<Number, std::int32_t>)
                            DDV_MinMaxInt(&exchange, value, static_cast<int>(parameter->GetMinimum()),
                                          static_cast<int>(parameter->GetMaximum()));
                        else if constexpr (std::is_same_v<Number, float>)
                            DDV_MinMaxFloat(&exchange, value, static_cast<float>(parameter->GetMinimum()),
                                            static_cast<float>(parameter->GetMaximum()));
                        else
                            DDV_MinMaxDouble(&exchange, value, parameter->GetMinimum(), parameter->GetMaximum());
                        parameter->SetObjectValue(value);
                    }
                },
                parameter->GetObjectValue());
        } catch (CUserException* refused) {
            // MFC throws exceptions as pointers, which the catcher frees with Delete. Putting the
            // edit back keeps it open with the refused text for the user to correct.
            refused->Delete();
            m_parameterEdit = std::move(edit);
            return;
        }
        // Read again from the object, so the cell shows the value in its standard form: "007"
        // typed for an integer becomes "7".
        SetItemText(m_editRow, m_editColumn, CellText(*m_objects.ElementAt(m_editRow), m_editColumn));
    }
    edit->DestroyWindow();
    // Kept rather than freed, because this can run inside the close message the edit itself sent,
    // and its code still has to return.
    m_closedEdit = std::move(edit);
    // Comes last, when the cell holds the new text and m_parameterEdit is empty.
    if (parameter) NotifyValueWritten(m_editRow, m_editColumn);
}

void CGenericObjectReportCtrl::NotifyValueWritten(int row, int column)
{
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    // Taken from the cell, so the row's text must be refreshed before this is called.
    CString text = GetItemText(row, column);
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    // Takes the form of a list view's own label edit, with iSubItem naming the column. The
    // parent's answer is ignored, as the value is already written.
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = text.GetBuffer();
    parent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    text.ReleaseBuffer();
}

CString CGenericObjectReportCtrl::CellText(CGenericObject& object, int column)
{
    const std::optional<CGoParameter> parameter = NumberParameter(object, column);
    if (!parameter) return object.GetReportColumnText(column);
    CString text;
    // As the data exchange writes numbers, so an unchanged edit reads back the same value.
    std::visit(
        [&](auto value) {
            using Number = decltype(value);
            // Six digits suit a float and fifteen a double: 0.1f written with %.15g would read
            // 0.100000001490116.
            if constexpr (std::is_same_v<Number, std::int32_t>)
                text.Format("%d", value);
            else if constexpr (std::is_same_v<Number, float>)
                text.Format("%.6g", static_cast<double>(value));
            else if constexpr (std::is_same_v<Number, double>)
                text.Format("%.15g", value);
        },
        parameter->GetObjectValue());
    return text;
}

// By row, not by item data, which the rows may not carry.
CGenericObjectArray CGenericObjectReportCtrl::SelectedObjects() const
{
    CGenericObjectArray selected;
    for (int index = GetNextItem(-1, LVNI_SELECTED); index >= 0 && index < m_objects.GetSize();
         index = GetNextItem(index, LVNI_SELECTED))
        selected.Add(m_objects.ElementAt(index));
    return selected;
}

int CGenericObjectReportCtrl::ColumnCount() const
{
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH;
    int count = 0;
    // GetColumn fails at the first index without a column, so columns 0, 1 and 2 give 3.
    while (GetColumn(count, &column))
        ++count;
    return count;
}

void CGenericObjectReportCtrl::ShowRows()
{
    DeleteAllItems();
    for (CGenericObject* object : m_objects)
        ShowRow(GetItemCount(), object);
}

int CGenericObjectReportCtrl::ShowRow(int row, CGenericObject* object)
{
    const UINT mask = LVIF_TEXT | (m_pictures ? LVIF_IMAGE : 0u) | (m_dontUseParameter ? 0u : LVIF_PARAM);
    const LPARAM parameter = m_dontUseParameter ? 0 : reinterpret_cast<LPARAM>(object);
    const int index = InsertItem(mask, row, CellText(*object, 0), 0, 0, object->GetLogicalId(), parameter);
    // The columns must exist before the rows are shown; one added later stays empty until the rows
    // are built again.
    const int columns = ColumnCount();
    for (int column = 1; column < columns && index >= 0; ++column)
        SetItemText(index, column, CellText(*object, column));
    return index;
}

bool CGenericObjectReportCtrl::RepeatsUniqueColumn(CGenericObject& object) const
{
    if (m_uniqueColumn < 0) return false;
    const CString text = CellText(object, m_uniqueColumn);
    // The object tested must not be in m_objects yet, or it would match itself. Case is ignored,
    // so "Box" repeats "box", and two empty texts count as a repeat.
    for (CGenericObject* listed : m_objects)
        if (CellText(*listed, m_uniqueColumn).CompareNoCase(text) == 0) return true;
    return false;
}
