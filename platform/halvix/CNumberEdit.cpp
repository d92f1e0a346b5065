/*
 * Filters what is typed into an edit box and converts its text to and from numbers. OnChar puts
 * each printable ASCII character to Accepts, which judges it against the text around the
 * selection. The setters and getters convert with a point and swap the chosen separator in or out
 * at the window text. The settings act on later typing and conversions; text already shown is not
 * rewritten. Over a control that is no dialog, Enter, Escape and the loss of focus go to the
 * parent through SendClose.
 */
#include "platform/halvix/CNumberEdit.h"

#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>

IMPLEMENT_DYNAMIC(CNumberEdit, CEdit)

BEGIN_MESSAGE_MAP(CNumberEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR CloseMessageName = "HALVIX_NUMBER_EDIT_CLOSE";
// The window class of dialogs.
constexpr std::string_view DialogClassName = "#32770";

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Without a precision, to_chars writes the fewest digits that read back to the same value of that
// type, and the fixed format keeps exponents out. The buffer has room for the largest double,
// which has 309 digits before the point.
template <class Number> std::string Shortest(Number value)
{
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// snprintf returns the length the whole text needs, so a result of 400 or more means it was cut,
// and an empty string is returned instead. With two decimals 2.5 gives 2.50.
std::string WithDecimals(double value, int decimals)
{
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return length > 0 && static_cast<std::size_t>(length) < sizeof text ? std::string(text, length) : std::string();
}

// The integer the text starts with, held to [low, high]; 0 when it starts with none.
long long LeadingInteger(std::string_view text, long long low, long long high)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too many even for long long still carry a sign, and that decides which limit stands
    // in for the value.
    if (error == std::errc::result_out_of_range) return !text.empty() && text.front() == '-' ? low : high;
    if (error != std::errc()) return 0;
    // Reading stops at the first character that is no digit, so 12.7 gives 12; -5 read with a low
    // limit of 0 gives 0.
    return std::clamp(value, low, high);
}

} // namespace

CNumberEdit::CNumberEdit(bool bAllowNegative, bool bFloatingPoint, int nDecimals, bool bImperialUnitChars)
    : m_allowNegative(bAllowNegative), m_floatingPoint(bFloatingPoint), m_decimals(nDecimals),
      m_imperialUnitChars(bImperialUnitChars)
{
}

LPCTSTR CNumberEdit::GetEditCloseMessageString()
{
    return CloseMessageName;
}

void CNumberEdit::AcceptFloatingPoint(bool bAccept)
{
    m_floatingPoint = bAccept;
}

void CNumberEdit::AcceptIntegers()
{
    m_floatingPoint = false;
}

// Governs typing only: SetValue with -3 still shows -3 when negatives are not allowed.
void CNumberEdit::AllowNegative(bool bAllow)
{
    m_allowNegative = bAllow;
}

// Zero also makes Accepts refuse the separator, and any negative number lifts the limit.
void CNumberEdit::SetDecimalPlaces(int nDecimals)
{
    m_decimals = nDecimals;
}

// Choose the separator before setting a value: a shown 1,5 read after a change to the point stops
// at the comma and gives 1.
void CNumberEdit::DecimalSeparatorPoint()
{
    m_separator = '.';
}

void CNumberEdit::DecimalSeparatorComma()
{
    m_separator = ',';
}

void CNumberEdit::AllowImperialUnitChars(bool bAllow)
{
    m_imperialUnitChars = bAllow;
}

void CNumberEdit::SetValue(int nValue)
{
    SetWindowText(std::to_string(nValue).c_str());
}

void CNumberEdit::SetValue(unsigned long nValue)
{
    SetWindowText(std::to_string(nValue).c_str());
}

void CNumberEdit::SetValue(float fValue)
{
    // Widening to double is exact, so a fixed number of decimals can use the other overload.
    // Without one the value must stay a float: 0.1f shows as 0.1, where its double would show as
    // 0.10000000149011612.
    if (m_decimals >= 0) {
        SetValue(static_cast<double>(fValue));
        return;
    }
    std::string text = Shortest(fValue);
    std::replace(text.begin(), text.end(), '.', m_separator);
    SetWindowText(text.c_str());
}

void CNumberEdit::SetValue(double dValue)
{
    std::string text = m_decimals >= 0 ? WithDecimals(dValue, m_decimals) : Shortest(dValue);
    std::replace(text.begin(), text.end(), '.', m_separator);
    SetWindowText(text.c_str());
}

void CNumberEdit::Clear()
{
    SetWindowText("");
}

std::string CNumberEdit::NumberText() const
{
    CString shown;
    GetWindowText(shown);
    std::string text(shown);
    // from_chars knows only the point, whatever the user types.
    if (m_separator != '.') std::replace(text.begin(), text.end(), m_separator, '.');
    return text;
}

int CNumberEdit::GetAsInteger() const
{
    return static_cast<int>(LeadingInteger(NumberText(), INT_MIN, INT_MAX));
}

unsigned long CNumberEdit::GetAsUnsignedInteger() const
{
    // Windows' unsigned long is 32-bit: the values callers store are held to that range.
    return static_cast<unsigned long>(LeadingInteger(NumberText(), 0, std::numeric_limits<std::uint32_t>::max()));
}

double CNumberEdit::GetAsFloatingPoint() const
{
    const std::string text = NumberText();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0;
}

bool CNumberEdit::Accepts(char character) const
{
    CString shown;
    GetWindowText(shown);
    const std::string text(shown);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // Typing replaces the selection, so the checks look at the text left on either side of it.
    // With all of -5 selected, a new minus is accepted.
    const std::string before = text.substr(0, static_cast<std::size_t>(start));
    const std::string after = text.substr(static_cast<std::size_t>(end));
    const std::string kept = before + after;
    const bool imperial = m_imperialUnitChars && (character == '\'' || character == '"' || character == ' ');
    if (imperial) return true;
    if (character == '-') return m_allowNegative && before.empty() && kept.find('-') == std::string::npos;
    // A second separator, or one placed left of the minus, would make no number.
    if (character == m_separator)
        return m_floatingPoint && m_decimals != 0 && kept.find(m_separator) == std::string::npos &&
               (after.empty() || after.front() != '-');
    if (!IsDigit(character)) return false;
    // A digit may not go in front of the minus sign.
    if (!after.empty() && after.front() == '-') return false;
    // The limit counts only when the caret is right of the separator, as digits left of it add no
    // decimals. With two decimals and 1.25 shown, a digit at the end is refused (2 is not below
    // 2), one after the 1 is accepted, and one typed over a selected 2 is accepted since only the
    // 5 is left.
    const std::size_t separator = before.find(m_separator);
    if (!m_floatingPoint || m_decimals < 0 || separator == std::string::npos) return true;
    const auto decimals = std::count_if(kept.begin() + static_cast<std::ptrdiff_t>(separator), kept.end(), IsDigit);
    return decimals < m_decimals;
}

void CNumberEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Control characters (Backspace) edit as usual.
    if (nChar < 0x20 || (nChar < 0x80 && Accepts(static_cast<char>(nChar)))) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // A character beyond ASCII comes as its UTF-8 bytes: one beep for it, at its lead byte.
    if (nChar < 0x80 || nChar >= 0xC0) MessageBeep(MB_OK);
}

void CNumberEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsInPlace() && (nChar == VK_RETURN || nChar == VK_ESCAPE)) {
        SendClose(nChar == VK_RETURN);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CNumberEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (IsInPlace()) SendClose(true);
}

UINT CNumberEdit::OnGetDlgCode()
{
    // Over another control, Enter and Escape must reach OnKeyDown even when a dialog further up
    // handles the keyboard.
    return CEdit::OnGetDlgCode() | (IsInPlace() ? DLGC_WANTALLKEYS : 0);
}

// In a dialog Enter and Escape stay the dialog's; over another control they end the editing.
bool CNumberEdit::IsInPlace() const
{
    // A class name longer than the buffer is cut to 15 characters, so it cannot pass for the six
    // of the dialog class. A failed lookup counts as in place.
    char name[16] = {};
    const CWnd* parent = GetParent();
    return parent != nullptr &&
           !(GetClassName(parent->GetSafeHwnd(), name, sizeof name) > 0 && std::string_view(name) == DialogClassName);
}

void CNumberEdit::SendClose(bool keep)
{
    // Windows gives the same number for the same name throughout a session, so a parent that
    // registers the name can recognise the message; one registration serves all edits.
    static const UINT closeMessage = RegisterWindowMessage(CloseMessageName);
    if (CWnd* parent = GetParent())
        parent->SendMessage(closeMessage, MAKEWPARAM(GetDlgCtrlID(), keep ? 1 : 0), reinterpret_cast<LPARAM>(m_hWnd));
}
