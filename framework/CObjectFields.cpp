/*
 * Moves values between dialog controls and holders that may stand for several objects with
 * differing values. Loading shows the value, or a blank or unselected control while the objects
 * differ, and clears the control's changed mark where it has one. Saving writes to a value holder
 * only what the user changed, so an untouched field leaves differing objects as they are. The
 * functions beginning with Shown read a single control outside a full exchange and return a
 * fallback when it is not there.
 */
#include "framework/CObjectFields.h"

#include "framework/CCommonComboBox.h"
#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/StandardException.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/utility/fixed_point.h"

#include <cstdint>
#include <string>

namespace ObjectFieldsDetail {

namespace {

using Vantel::Utility::FixedPoint2;
using Vantel::Utility::FixedPoint3;

bool IsSaving(const CDataExchange* pDX)
{
    return pDX->m_bSaveAndValidate != FALSE;
}

// Marks the types that are shown and read as double, since DDX_Text has no form for them.
template <class T> constexpr bool IsFixedPoint = std::is_same_v<T, FixedPoint2> || std::is_same_v<T, FixedPoint3>;

// The class library's exchange and range check of each number type; the 64-bit types through its LONGLONG ones, as
// std::int64_t is long here, which the library holds to 32 bits.
template <class T> void ExchangeValue(CDataExchange* pDX, int control, T& value)
{
    if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
        // LONGLONG is a type of its own even where long has the same width, and DDX_Text takes its
        // value by reference, so a local of the exact type is needed and copied back afterwards.
        std::conditional_t<std::is_signed_v<T>, LONGLONG, ULONGLONG> wide = value;
        DDX_Text(pDX, control, wide);
        value = static_cast<T>(wide);
    } else {
        DDX_Text(pDX, control, value);
    }
}

// One name for the checks of all plain number types lets the template ReadNumber pick the right
// one by its argument type. A check that fails while saving tells the user and leaves the exchange
// by an exception.
void CheckRange(CDataExchange* pDX, std::int16_t value, std::int16_t minimum, std::int16_t maximum)
{
    DDV_MinMaxShort(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, std::int32_t value, std::int32_t minimum, std::int32_t maximum)
{
    DDV_MinMaxInt(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, std::uint32_t value, std::uint32_t minimum, std::uint32_t maximum)
{
    DDV_MinMaxUInt(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, std::int64_t value, std::int64_t minimum, std::int64_t maximum)
{
    DDV_MinMaxLongLong(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, std::uint64_t value, std::uint64_t minimum, std::uint64_t maximum)
{
    DDV_MinMaxULongLong(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, float value, float minimum, float maximum)
{
    DDV_MinMaxFloat(pDX, value, minimum, maximum);
}
void CheckRange(CDataExchange* pDX, double value, double minimum, double maximum)
{
    DDV_MinMaxDouble(pDX, value, minimum, maximum);
}

// The edit's text when loading: the value, or nothing while the objects differ.
template <class T> void ShowNumber(CDataExchange* pDX, int control, const CCommonValue<T>& value)
{
    // Differing objects get an empty text and not 0, which would look like a value they share.
    if (value.Differs()) {
        CString empty;
        DDX_Text(pDX, control, empty);
    } else if constexpr (IsFixedPoint<T>) {
        double shown = value.Value().to_double();
        DDX_Text(pDX, control, shown);
    } else {
        T shown = value.Value();
        ExchangeValue(pDX, control, shown);
    }
}

template <class T> T ReadNumber(CDataExchange* pDX, int control, const T& minimum, const T& maximum)
{
    if constexpr (IsFixedPoint<T>) {
        double typed = 0;
        DDX_Text(pDX, control, typed);
        // Checked before rounding, which could not hold a number far outside; the limits are whole units, so the
        // rounded value stays inside them.
        DDV_MinMaxDouble(pDX, typed, minimum.to_double(), maximum.to_double());
        return T(typed);
    } else {
        T typed{};
        ExchangeValue(pDX, control, typed);
        // The check has to come right after the exchange of the same control, because a failing
        // check returns the focus to the control exchanged last.
        CheckRange(pDX, typed, minimum, maximum);
        return typed;
    }
}

} // namespace

CWnd* WindowOf(const CDataExchange* pDX)
{
    return pDX->m_pDlgWnd;
}

template <class T>
bool ExchangeNumber(CDataExchange* pDX, int control, CCommonNumberEdit& edit, CCommonValue<T>& value, const T& minimum,
                    const T& maximum)
{
    // Attaching comes first in both directions: the text and the changed mark below belong to the
    // attached window. Repeating it in later exchanges does nothing, as an attached control is
    // skipped.
    DDX_Control(pDX, control, edit);
    if (!IsSaving(pDX)) {
        ShowNumber(pDX, control, value);
        // Cleared after the text is set, so that filling the edit does not count as a change by
        // the user.
        edit.SetChanged(false);
        return false;
    }
    // An untouched edit is not range-checked either. A loaded 500 under limits of 0 to 100 stays
    // as it is until the user edits the field.
    if (!edit.IsChanged()) return false;
    // ReadNumber leaves by an exception on unreadable text or a number out of range, before
    // SetFromUser is reached. With limits of 0 to 100, typing 150 keeps the loaded value.
    value.SetFromUser(ReadNumber(pDX, control, minimum, maximum));
    return true;
}

// The template's body is visible only in this file, so callers can link only to the types listed
// here. A further number type needs a line here and, unless it is fixed-point, a CheckRange
// overload.
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<std::int16_t>&, const std::int16_t&,
                             const std::int16_t&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<std::int32_t>&, const std::int32_t&,
                             const std::int32_t&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<std::uint32_t>&,
                             const std::uint32_t&, const std::uint32_t&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<std::int64_t>&, const std::int64_t&,
                             const std::int64_t&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<std::uint64_t>&,
                             const std::uint64_t&, const std::uint64_t&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<float>&, const float&, const float&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<double>&, const double&,
                             const double&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<FixedPoint2>&, const FixedPoint2&,
                             const FixedPoint2&);
template bool ExchangeNumber(CDataExchange*, int, CCommonNumberEdit&, CCommonValue<FixedPoint3>&, const FixedPoint3&,
                             const FixedPoint3&);

void ExchangeCheck(CDataExchange* pDX, int control, CTriBool& state)
{
    // The state handles both directions itself. No change is reported, so a caller that needs to
    // know must compare the state before and after.
    state.DDX(pDX, control);
}

bool ExchangeIndeterminateCheck(CDataExchange* pDX, int control, CIndeterminateCheckbox& box, CTriBool& state)
{
    DDX_Control(pDX, control, box);
    if (!IsSaving(pDX)) {
        box.SetValue(state);
        return false;
    }
    // The state is handed to the box even if the user left it alone; only the returned flag tells
    // whether there was a change.
    box.DoDataExchange(pDX, state);
    return box.IsChanged();
}

void ShowLoadedCheck(CIndeterminateCheckbox* box, const CTriBool& state)
{
    // A null box is allowed and ignored.
    if (box != nullptr) box->SetValue(state);
}

bool ExchangeRadio(CDataExchange* pDX, int firstControl, CCommonValue<int>& index)
{
    // -1 stands for no button pressed. The index must still hold its loaded value when saving, as
    // the choice is compared with it: with 2 loaded, reading 2 gives false and reading 0 stores 0.
    // With differing objects, any pressed button counts as a choice.
    const int loaded = index.Differs() ? -1 : index.Value();
    int shown = loaded;
    DDX_Radio(pDX, firstControl, shown);
    // A group has no changed-by-user mark: a button other than the one loaded is the user's choice.
    if (!IsSaving(pDX) || shown < 0 || shown == loaded) return false;
    index.SetFromUser(shown);
    return true;
}

bool ExchangeComboIndex(CDataExchange* pDX, int control, CCommonComboBox& combo, CCommonValue<int>& index)
{
    DDX_Control(pDX, control, combo);
    if (!IsSaving(pDX)) {
        // -1 leaves the combo without a selection, so differing objects do not appear to share the
        // first entry.
        int shown = index.Differs() ? -1 : index.Value();
        DDX_CBIndex(pDX, control, shown);
        combo.SetChanged(false);
        return false;
    }
    if (!combo.IsChanged()) return false;
    int chosen = -1;
    DDX_CBIndex(pDX, control, chosen);
    // A combo can be marked as changed and still have no entry selected; the index then keeps its
    // value.
    if (chosen < 0) return false;
    index.SetFromUser(chosen);
    return true;
}

CGenericObject* ExchangeObjectCombo(CDataExchange* pDX, int control, CCommonGenericObjectComboBoxEx& combo,
                                    CGenericObject* shown)
{
    DDX_Control(pDX, control, combo);
    if (!IsSaving(pDX)) {
        // Kept as the combo's chosen object, so that a combo listed later still shows it.
        combo.SetSelectedObject(shown);
        combo.UpdateSelection();
        combo.SetChanged(false);
        return nullptr;
    }
    // Null has two meanings here: the user did not touch the combo, or the changed combo has no
    // object selected. Callers cannot tell them apart.
    return combo.IsChanged() ? combo.GetSelectedObject() : nullptr;
}

bool ExchangeText(CDataExchange* pDX, int control, CEdit& edit, CCommonValue<CString>& value)
{
    DDX_Control(pDX, control, edit);
    if (!IsSaving(pDX)) {
        CString shown = value.Differs() ? CString() : value.Value();
        DDX_Text(pDX, control, shown);
        // The edit control's own modified flag serves as the changed mark, so it has to be down
        // once loading is done.
        edit.SetModify(FALSE);
        return false;
    }
    // Clearing the text also raises the flag, so an emptied edit is saved as an empty string,
    // while one that is blank because the objects differ is not saved.
    if (!edit.GetModify()) return false;
    CString typed;
    DDX_Text(pDX, control, typed);
    value.SetFromUser(typed);
    return true;
}

bool ExchangeName(CDataExchange* pDX, int control, CEdit& edit, CString& name, bool groupEdit, const CString& groupText)
{
    DDX_Control(pDX, control, edit);
    if (!IsSaving(pDX)) {
        CString shown = groupEdit ? groupText : name;
        DDX_Text(pDX, control, shown);
        // Several objects cannot be given one name, so the edit only displays the group text.
        // Nothing here enables it again, and saving skips it so that the group text never reaches
        // name.
        if (groupEdit) edit.EnableWindow(FALSE);
        edit.SetModify(FALSE);
        return false;
    }
    if (groupEdit || !edit.GetModify()) return false;
    DDX_Text(pDX, control, name);
    return true;
}

namespace {

bool HasControl(CWnd* window, int control)
{
    // The tests run in this order because a control can be looked up only in a window that exists
    // and has a handle.
    return window != nullptr && window->GetSafeHwnd() != nullptr && window->GetDlgItem(control) != nullptr;
}

// What a saving exchange of the one control reads; it refuses nothing.
int ShownIndex(CWnd* window, int control, int fallback, void (*exchange)(CDataExchange*, int, int&))
{
    if (!HasControl(window, control)) return fallback;
    // An exchange object made by hand reaches just this control; a full save of the dialog would
    // also run the checks of its other fields.
    CDataExchange reading(window, TRUE);
    int index = fallback;
    // The fallback stands for a missing control only. If the control exists but nothing is chosen,
    // the result is -1, even with a fallback of 2.
    exchange(&reading, control, index);
    return index;
}

} // namespace

CTriBool ShownState(CWnd* window, int control, const CTriBool& fallback)
{
    if (!HasControl(window, control)) return fallback;
    CDataExchange reading(window, TRUE);
    // The exchange writes into its argument, so it works on a copy and the caller's fallback stays
    // unchanged.
    CTriBool state = fallback;
    state.DDX(&reading, control);
    return state;
}

int ShownRadio(CWnd* window, int firstControl, int fallback)
{
    // DDX_Radio numbers the buttons from 0, starting at firstControl, which must be the one that
    // begins the group.
    return ShownIndex(window, firstControl, fallback, &DDX_Radio);
}

int ShownComboIndex(CWnd* window, int control, int fallback)
{
    return ShownIndex(window, control, fallback, &DDX_CBIndex);
}

void ThrowNoField(const char* function, int control)
{
    // Does not return. The message carries the control's number, such as "no field of control
    // 1001", to show which lookup failed.
    throw Vantel::Exception::StandardException(function, "no field of control " + std::to_string(control), 0, true);
}

} // namespace ObjectFieldsDetail
