/*
 * Moves values between a dialog's controls and variables, in the direction given by
 * m_bSaveAndValidate. The numeric DDX_Text overloads go through ExchangeInteger or ExchangeReal,
 * which format or parse the control's text and assign the variable once the text has passed.
 * PrepareCtrl and PrepareEditCtrl record the control on the CDataExchange, and Fail and
 * DDV_MaxChars read that record, so a check belongs directly after the exchange of its control. A
 * failure travels as a thrown exception that Run turns into FALSE; values exchanged before it stay
 * in their variables.
 */
#include "platform/mfc/CDataExchange.h"

#include "platform/mfc/AfxFormatString.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CUserException.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinWindow.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// The result is a view into the caller's characters, so the string behind it must outlive it. A
// text of blanks alone comes back empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Counts the digits from position at onwards. A position at the end of the text gives 0, so
// callers can ask without checking the length first.
std::size_t Digits(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// A whole decimal integer: optional sign, at least one digit, nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t low, std::int64_t high)
{
    text = Trimmed(text);
    const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The shape is checked before the conversion because from_chars takes a minus of its own and
    // stops quietly at the first foreign character: "+-5" has no digit after its sign and "12a"
    // has 2 digits for 3 characters, so both are refused here.
    if (Digits(text, sign) == 0 || sign + Digits(text, sign) != text.size()) return std::nullopt;
    std::int64_t value = 0;
    // from_chars accepts no leading plus, so the sign is skipped for both cases and a minus is
    // applied afterwards. The digit check above guarantees that text[0] exists.
    const auto [end, error] = std::from_chars(text.data() + sign, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text[0] == '-') value = -value;
    // The range is tested in 64 bits, before any narrowing: "40000" for a short is above 32767 and
    // is refused instead of wrapping.
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A finite decimal number: optional sign, digits with an optional fraction, an optional exponent; no hexadecimal,
// no "inf" or "nan", and nothing after it but blanks.
std::optional<double> ParseReal(std::string_view text)
{
    text = Trimmed(text);
    std::size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t integral = Digits(text, at);
    at += integral;
    std::size_t fraction = 0;
    // Digits may be missing on one side of the point but not on both: "5." counts 1 + 0 and ".5"
    // counts 0 + 1, while "." adds up to 0 and is refused below.
    if (at < text.size() && text[at] == '.') {
        fraction = Digits(text, at + 1);
        at += 1 + fraction;
    }
    if (integral + fraction == 0) return std::nullopt;
    // An exponent mark commits the text to having an exponent, so "1e" and "1e+" are refused, not
    // read as 1.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t digits = Digits(text, exponent);
        if (digits == 0) return std::nullopt;
        at = exponent + digits;
    }
    if (at != text.size()) return std::nullopt;
    // Only a plus is skipped, since from_chars reads a minus itself. The syntax is settled by now;
    // what can still fail is the size, as in "1e999".
    const std::size_t sign = text[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + sign, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The extra character in the size passed to GetWindowText is for the terminator. ReleaseBuffer
// then takes the string's length from that terminator, so a text shorter than the reported length
// leaves no tail.
CString TextOf(HWND control)
{
    CString text;
    const int length = GetWindowTextLength(control);
    GetWindowText(control, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
    return text;
}

// Only a real change reaches the control, so an exchange that writes back what is shown sends no EN_CHANGE.
void SetTextIfChanged(HWND control, LPCTSTR text)
{
    if (TextOf(control) != text) SetWindowText(control, text);
}

// The message comes first because Fail throws and nothing after it runs; the focus therefore moves
// once the user has closed the box.
[[noreturn]] void FailWith(CDataExchange* pDX, UINT prompt)
{
    CString text;
    text.LoadString(prompt);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, prompt);
    pDX->Fail();
}

// The limits arrive already formatted, so one function serves integers and real numbers alike;
// they fill the prompt's %1 and %2.
[[noreturn]] void FailOutOfRange(CDataExchange* pDX, UINT prompt, const CString& low, const CString& high)
{
    CString text;
    AfxFormatString2(text, prompt, low, high);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, prompt);
    pDX->Fail();
}

// The value passes through variable arguments, so the format must match Number after promotion;
// ExchangeReal widens a float to double for this reason.
template <typename Number> CString Formatted(LPCTSTR format, Number value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// Integer decides which texts are accepted: its limits bound the parse and its signedness decides
// whether a minus is allowed. On failure FailWith throws, so value keeps what it held.
template <typename Integer>
void ExchangeInteger(CDataExchange* pDX, int nIDC, Integer& value, LPCTSTR format, UINT prompt)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfChanged(control, Formatted(format, value));
        return;
    }
    const CString text = TextOf(control);
    // An unsigned field refuses a sign outright, as "-0" is no positive integer either.
    if (std::is_unsigned_v<Integer> && Trimmed(text.GetString()).starts_with('-')) FailWith(pDX, prompt);
    // ParseInteger works in signed 64 bits and ends at 9223372036854775807, half of what this type
    // holds, so its text is converted directly. The end test refuses trailing characters, and the
    // empty test a field of blanks.
    if constexpr (std::is_same_v<Integer, ULONGLONG>) {
        // Beyond the signed range: digits only, read as unsigned.
        const std::string_view digits = Trimmed(text.GetString());
        ULONGLONG parsed = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) FailWith(pDX, prompt);
        value = parsed;
    } else {
        const auto parsed =
            ParseInteger(text.GetString(), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
        if (!parsed) FailWith(pDX, prompt);
        // The cast loses nothing, because the parse was bounded by the limits of Integer.
        value = static_cast<Integer>(*parsed);
    }
}

// Both directions go through double, so one parser and one kind of format serve float and double.
template <typename Real> void ExchangeReal(CDataExchange* pDX, int nIDC, Real& value, LPCTSTR format)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfChanged(control, Formatted(format, static_cast<double>(value)));
        return;
    }
    const auto parsed = ParseReal(TextOf(control).GetString());
    // A number can be finite as a double yet too large for a float: "1e39" passes ParseReal but
    // exceeds the float maximum of about 3.4e38. For a double this second test cannot fail.
    if (!parsed || std::fabs(*parsed) > std::numeric_limits<Real>::max()) FailWith(pDX, AFX_IDP_PARSE_REAL);
    value = static_cast<Real>(*parsed);
}

// Does nothing when loading. Both limits are allowed values, and they are printed with the format
// given here, so the prompt shows them the way the control shows its number.
template <typename Number>
void CheckRange(CDataExchange* pDX, Number value, Number low, Number high, LPCTSTR format, UINT prompt)
{
    if (!pDX->m_bSaveAndValidate || (value >= low && value <= high)) return;
    FailOutOfRange(pDX, prompt, Formatted(format, low), Formatted(format, high));
}

// Combo boxes and list boxes differ only in their message numbers. Both answer -1 when nothing is
// selected, and sending -1 back clears the selection, so that index survives a round trip.
void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index, UINT getSelection, UINT setSelection)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, getSelection, 0, 0));
    else
        ::SendMessage(control, setSelection, static_cast<WPARAM>(index), 0);
}

// The class library prints floating-point values and limits with the precision of their type.
constexpr LPCTSTR FloatFormat = "%.6g";
// Fifteen digits show 0.1 as "0.1", where seventeen would show "0.10000000000000001".
constexpr LPCTSTR DoubleFormat = "%.15g";

} // namespace

std::optional<double> AfxParseReal(std::string_view text)
{
    return ParseReal(text);
}

// A last control of 0 means that none has been prepared yet; Fail and DDV_MaxChars test for it.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
}

// Only CUserException means a failed exchange and becomes FALSE. Others, such as the one
// PrepareCtrl throws for a missing control, pass through to the caller. The exception is caught by
// pointer, so it has to be deleted here.
BOOL CDataExchange::Run(CWnd* pDlgWnd, BOOL bSaveAndValidate, void (*exchange)(CWnd* pDlgWnd, CDataExchange* pDX))
{
    CDataExchange dataExchange(pDlgWnd, bSaveAndValidate);
    try {
        exchange(pDlgWnd, &dataExchange);
    } catch (CUserException* failed) {
        failed->Delete();
        return FALSE;
    }
    return TRUE;
}

// Nothing is recorded until the control has been found. The edit flag is cleared each time, or a
// check box exchanged after an edit would be treated as one.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    const HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (control == nullptr) AfxThrowNotSupportedException();
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

// The flag is set after PrepareCtrl because that call clears it.
HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // While loading, the focus is left where it is. Without a prepared control there is nothing to
    // focus, but the exception is thrown all the same.
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        const HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), m_idLastControl);
        ::SetFocus(control);
        // Selecting from 0 to -1 covers the whole text, so the user's next keystroke replaces the
        // bad entry.
        if (m_bEditLastControl) ::SendMessage(control, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// The parse takes its limits from short, so "40000" gets the plain integer prompt before a DDV_
// check can run.
void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeInteger(pDX, nIDC, value, "%hd", AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, "%d", AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, "%u", AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    // Going through 32 bits makes "2147483648" fail even where long is wider. The copy back is
    // reached only if the exchange did not throw.
    std::int32_t windowsLong = static_cast<std::int32_t>(value);
    ExchangeInteger(pDX, nIDC, windowsLong, "%ld", AFX_IDP_PARSE_INT);
    value = windowsLong;
}

void DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value)
{
    ExchangeInteger(pDX, nIDC, value, "%lld", AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, ULONGLONG& value)
{
    ExchangeInteger(pDX, nIDC, value, "%llu", AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FloatFormat);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DoubleFormat);
}

// The text is taken as it stands, blanks included. Preparing the control as an edit is what lets a
// following DDV_MaxChars find it.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(control);
    else
        SetTextIfChanged(control, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
        return;
    }
    // The reference is corrected too, not just the control: a 5 coming in leaves the caller's
    // variable at 0.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
    ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// TBM_SETPOS takes the position in its last argument; the TRUE before it asks for a redraw.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, TBM_GETPOS, 0, 0));
    else
        ::SendMessage(control, TBM_SETPOS, TRUE, value);
}

// Walks the group once in window order. When saving, value starts at -1 and takes the first
// checked button; the test for -1 keeps a later one from replacing it.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    // The first button normally carries WS_GROUP itself, so the end of the group is tested only
    // after stepping to the next control.
    do {
        if (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (!pDX->m_bSaveAndValidate)
                ::SendMessage(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            else if (value == -1 && ::SendMessage(control, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                value = index;
            // Only radio buttons advance the index: in a group of radio, label, radio, the second
            // radio button has index 1.
            ++index;
        }
        control = ::GetWindow(control, GW_HWNDNEXT);
    } while (control != nullptr && !(::GetWindowLong(control, GWL_STYLE) & WS_GROUP));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(control);
        return;
    }
    // The -1 starts the search at the first item. A match puts the whole item into the edit, so
    // loading "Re" may show "Red".
    const auto found =
        ::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    // A drop-down list has no edit, so the text is dropped there.
    if (found == CB_ERR) SetTextIfChanged(control, value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

// Runs the same way for loading and saving. Once attached it returns before PrepareCtrl, so the
// control recorded last is then still that of an earlier exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.GetSafeHwnd() != nullptr) return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC))) AfxThrowNotSupportedException();
}

// Widening to int changes no value and lets the limits print with "%d".
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckRange<int>(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "%u", AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "%ld", AFX_IDP_PARSE_INT_RANGE);
}

void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "%lld", AFX_IDP_PARSE_INT_RANGE);
}

// The comparison stays unsigned, so 18446744073709551615 counts as the largest value and not as
// -1.
void DDV_MinMaxULongLong(CDataExchange* pDX, ULONGLONG value, ULONGLONG minVal, ULONGLONG maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "%llu", AFX_IDP_PARSE_INT_RANGE);
}

// Widening a float to double is exact, so a limit still matches: "0.1" read into a float equals a
// maximum of 0.1f and passes.
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    CheckRange<double>(pDX, value, minVal, maxVal, FloatFormat, AFX_IDP_PARSE_REAL_RANGE);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, DoubleFormat, AFX_IDP_PARSE_REAL_RANGE);
}

// Loading sets a typing limit on the control that PrepareEditCtrl recorded; saving checks the
// length of value itself.
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_idLastControl == 0 || !pDX->m_bEditLastControl) return;
        // One of the two is understood: the edit's limit, or the limit of a combo box's edit.
        const HWND control = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), pDX->m_idLastControl);
        ::SendMessage(control, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        ::SendMessage(control, CB_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    // A text of exactly nChars passes: with a limit of 5, "abcde" is accepted and "abcdef" fails.
    if (value.GetLength() <= nChars) return;
    CString text;
    AfxFormatString1(text, AFX_IDP_PARSE_STRING_SIZE, Formatted("%d", nChars));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
    pDX->Fail();
}
