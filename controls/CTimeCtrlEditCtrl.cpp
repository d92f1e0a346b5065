/*
 * Turns a format such as "HH:mm:ss" into an edit mask, a text template and a map of fields keyed
 * by their character spans, and keeps the times behind the text. Typing and the arrow keys look up
 * the field at the caret, work out a changed time and check it against the range for that value.
 * An accepted time is stored, the line is drawn again from the stored times, and the window that
 * owns the CTimeCtrl is notified. The stored times lead and the text follows: the line is read
 * back only to judge a typed character.
 */
#include "controls/CTimeCtrlEditCtrl.h"

#include "controls/CTimeCtrl.h"
#include "platform/mfc/CAtlException.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/WinControls.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/utility/PropertyAccessorHolder.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/xpressive/xpressive_dynamic.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CTimeCtrlEditCtrl, CMFCMaskedEdit)

BEGIN_MESSAGE_MAP(CTimeCtrlEditCtrl, CMFCMaskedEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_WM_SETFOCUS()
ON_CONTROL_REFLECT(EN_SETFOCUS, &CTimeCtrlEditCtrl::OnSetFocusR)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;
namespace xp = boost::xpressive;

using Pattern = std::shared_ptr<const xp::sregex>;

constexpr const char* DefaultFormat = "HH:mm:ss";
constexpr const char* ValidChars = " 0123456789APM";
// Marks a position open to input in the template, which is why SetFormat refuses it as a literal.
constexpr char InputMark = '_';

// One name a format may contain. The kind is the number the switches below compare with Hour12,
// Hour24, Minute, Second and AmPm. The length of the mask fixes the width of the field, and the
// pattern judges the whole text of the field.
struct FormatToken
{
    const char* name;
    int kind;
    const char* mask;
    Pattern pattern;
};

// The compiled expression is shared, so several tokens can use one, and the fields keep it alive
// after the token table is gone.
Pattern Compile(const char* expression, xp::regex_constants::syntax_option_type flags = xp::regex_constants::ECMAScript)
{
    return std::make_shared<const xp::sregex>(xp::sregex::compile(expression, flags));
}

// Longer names first, so that "HH" wins over "H" where both match.
std::vector<FormatToken> BuildFormatTokenMap()
{
    // A leading blank counts as a missing tens digit, so " 7" passes as 7. The 24-hour pattern
    // ends at 23; the 12-hour one runs from 1 to 12 and refuses "00".
    const Pattern hour24 = Compile("[ 01][0-9]|2[0-3]");
    const Pattern hour12 = Compile("[ 0][1-9]|1[0-2]");
    const Pattern minuteSecond = Compile("[ 0-5][0-9]");
    const Pattern amPm = Compile("AM|PM", xp::regex_constants::icase);
    return {{"HH", 1, "DD", hour24},       {"hh", 0, "DD", hour12},       {"mm", 2, "DD", minuteSecond},
            {"MM", 2, "DD", minuteSecond}, {"ss", 3, "DD", minuteSecond}, {"SS", 3, "DD", minuteSecond},
            {"TT", 4, "CC", amPm},         {"tt", 4, "CC", amPm},         {"H", 1, "dD", hour24},
            {"h", 0, "dD", hour12},        {"m", 2, "DD", minuteSecond},  {"M", 2, "DD", minuteSecond},
            {"s", 3, "DD", minuteSecond},  {"S", 3, "DD", minuteSecond}};
}

pt::ptime DefaultTime()
{
    return pt::ptime(greg::date(2000, 1, 1));
}

// Intervals hold whole seconds from a fixed origin before any date a value can have.
std::int64_t SecondsOf(const pt::ptime& time)
{
    static const pt::ptime origin(greg::date(1400, 1, 1));
    return (time - origin).total_seconds();
}

pt::ptime ToPtime(const CTime& time)
{
    SYSTEMTIME parts{};
    // A time that cannot be split leaves all parts zero, and day 0 then makes greg_day throw
    // instead of giving a false date.
    if (!time.GetAsSystemTime(parts)) parts = SYSTEMTIME{};
    // Checked in this order so that the first bad part names the error.
    const greg::greg_day day(parts.wDay);
    const greg::greg_month month(parts.wMonth);
    const greg::greg_year year(parts.wYear);
    return pt::ptime(greg::date(year, month, day),
                     pt::hours(parts.wHour) + pt::minutes(parts.wMinute) + pt::seconds(parts.wSecond));
}

// The final -1 leaves it to the C runtime to decide whether daylight saving applies. CTime throws
// for a date it cannot hold, although ptime can, so callers must expect CAtlException.
CTime ToCTime(const pt::ptime& time)
{
    const greg::date day = time.date();
    const pt::time_duration clock = time.time_of_day();
    return CTime(day.year(), day.month(), day.day(), static_cast<int>(clock.hours()), static_cast<int>(clock.minutes()),
                 static_cast<int>(clock.seconds()), -1);
}

// Pads to the two characters each field is wide: 7 becomes "07".
std::string TwoDigits(long value)
{
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Only the text is raised to upper case, so the word must be given in capitals. Different lengths
// compare as unequal.
bool EqualsIgnoringCase(const std::string& text, const char* word)
{
    return std::equal(text.begin(), text.end(), word, word + std::char_traits<char>::length(word),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

} // namespace

// Comparing the lower ends is enough because the spans of one format never overlap. The map
// therefore runs from left to right, which FieldAt and the steps to the previous or next field
// rely on.
bool CTimeCtrlEditCtrl::SpanOrder::operator()(const Span& a, const Span& b) const
{
    return a.lower() < b.lower();
}

CTimeCtrlEditCtrl::CTimeCtrlEditCtrl()
{
    auto& properties = Vantel::Utility::Detail::PropertyRegistry<CTimeCtrlEditCtrl>::Instance();
    properties.AddIfMissing("ArrowKeysEnabled", &CTimeCtrlEditCtrl::GetArrowKeysEnabled);
    properties.AddIfMissing("Format", &CTimeCtrlEditCtrl::GetFormat);
    Vantel::Application::RegisterCtrl("CTimeCtrlEditCtrl");
    // Value 0 must exist before the format is set, since fields without an index refer to it.
    m_times.push_back(ToPtime(CTime(2000, 1, 1, 0, 0, 0)));
    m_arrowKeysEnabled = true;
    PutFormat(DefaultFormat);
}

BOOL CTimeCtrlEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CEdit::Create(dwStyle, rect, pParentWnd, nID);
}

ATL::CTime CTimeCtrlEditCtrl::GetTime(std::size_t index) const
{
    return GetCTime(index);
}

void CTimeCtrlEditCtrl::SetTime(std::size_t index, ATL::CTime time)
{
    SetCTime(index, time);
}

// The index may be above the values the format now names; the range then waits for a format that
// uses it. Entries skipped by the resize stay empty, which Allowed takes as no limit. Both ends
// are converted before the list grows, so a date that fails to convert leaves the ranges as they
// were. The current value is not touched.
void CTimeCtrlEditCtrl::SetTimeRange(std::size_t index, ATL::CTime min, ATL::CTime max)
{
    if (index > MaxValueIndex)
        throw std::out_of_range("CTimeCtrlEditCtrl::SetTimeRange: value index " + std::to_string(index) + " is above " +
                                std::to_string(MaxValueIndex));
    const pt::ptime last = ToPtime(max);
    const pt::ptime first = ToPtime(min);
    const TimeInterval allowed(SecondsOf(first), SecondsOf(last));
    if (index >= m_allowed.size()) m_allowed.resize(index + 1);
    m_allowed[index] = allowed;
}

std::size_t CTimeCtrlEditCtrl::GetTimeCount() const
{
    return m_times.size();
}

// The stored end is the last selected position, while SetSel wants the one after it, hence the
// added one.
void CTimeCtrlEditCtrl::RestoreSelectedText()
{
    if (!m_selectionPresent) return;
    SetSel(m_selectionStart, m_selectionEnd + 1);
    SendMessage(EM_SCROLLCARET);
}

boost::any CTimeCtrlEditCtrl::GetProperty(const std::string& name) const
{
    return Vantel::Utility::Detail::PropertyRegistry<CTimeCtrlEditCtrl>::Instance().Get(*this, name);
}

bool CTimeCtrlEditCtrl::GetArrowKeysEnabled() const
{
    return m_arrowKeysEnabled;
}

void CTimeCtrlEditCtrl::PutArrowKeysEnabled(bool enabled)
{
    m_arrowKeysEnabled = enabled;
}

const std::string& CTimeCtrlEditCtrl::GetFormat() const
{
    return m_format;
}

// The name is stored only after SetFormat has accepted it, so GetFormat still gives the old format
// when a bad one throws.
void CTimeCtrlEditCtrl::PutFormat(const std::string& format)
{
    SetFormat(format);
    m_format = format;
}

// Digits directly after a token name the value it shows, and 0 is meant without them.
// "HH:mm-HH1:mm1" gives the mask "DD DD DD DD" and the template "__:__-__:__", with fields at 0-1
// and 3-4 for value 0 and at 6-7 and 9-10 for value 1, so two times are kept.
void CTimeCtrlEditCtrl::SetFormat(const std::string& format)
{
    const std::vector<FormatToken> tokens = BuildFormatTokenMap();
    std::string mask;
    std::string inputTemplate;
    FieldMap fields;
    std::size_t highestIndex = 0;
    // Parsed in full before anything changes, so that a refused format leaves the control as it was.
    for (std::size_t at = 0; at < format.size();) {
        // The first match in table order wins, which is what gives the longer names their
        // precedence.
        const auto token = std::find_if(tokens.begin(), tokens.end(), [&](const FormatToken& t) {
            return format.compare(at, std::char_traits<char>::length(t.name), t.name) == 0;
        });
        if (token == tokens.end()) {
            if (format[at] == InputMark)
                throw std::invalid_argument("CTimeCtrlEditCtrl::SetFormat: \"" + format +
                                            "\" holds an underscore, which cannot be a literal");
            if (format[at] == '\0')
                throw std::invalid_argument("CTimeCtrlEditCtrl::SetFormat: the format holds a null character");
            // A literal stands in the template as itself and in the mask as a blank, which closes
            // the position to input. Both strings grow by the same length in each branch, as
            // EnableMask requires.
            inputTemplate += format[at];
            mask += ' ';
            ++at;
            continue;
        }
        at += std::char_traits<char>::length(token->name);
        std::size_t index = 0;
        for (; at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0; ++at) {
            index = index * 10 + static_cast<std::size_t>(format[at] - '0');
            // Checked after each digit, so a long run of digits is refused before the index can
            // overflow.
            if (index > MaxValueIndex)
                throw std::invalid_argument("CTimeCtrlEditCtrl::SetFormat: \"" + format +
                                            "\" names a value index above " + std::to_string(MaxValueIndex));
        }
        highestIndex = std::max(highestIndex, index);
        const std::string tokenMask = token->mask;
        const int first = static_cast<int>(mask.size());
        // Both ends of a span belong to the field: two characters starting at 3 give 3 to 4.
        fields.emplace(Span(first, first + static_cast<int>(tokenMask.size()) - 1),
                       Field{token->kind, tokenMask, index, token->pattern});
        inputTemplate.append(tokenMask.size(), InputMark);
        mask += tokenMask;
    }
    EnableMask(mask.c_str(), inputTemplate.c_str(), ' ', ValidChars);
    // Makes the window text include the literals, so that positions in it agree with the spans.
    SetGetMaskedCharsOnly(FALSE);
    // Values a format skips get the same start as the named ones, so every value is a time.
    if (highestIndex >= m_times.size()) m_times.resize(highestIndex + 1, DefaultTime());
    m_mask = std::move(mask);
    m_inputTemplate = std::move(inputTemplate);
    m_fields = std::move(fields);
    UpdateTabStops();
    if (GetSafeHwnd() != nullptr) UpdateWindowText();
}

// Each text is as long as the marks it replaces, so the spans stay valid throughout. Setting the
// text loses the selection, and callers that need one must set it again afterwards.
void CTimeCtrlEditCtrl::UpdateWindowText()
{
    std::string line = m_inputTemplate;
    for (const auto& [span, field] : m_fields) {
        const pt::time_duration clock = m_times[field.valueIndex].time_of_day();
        const long hour = static_cast<long>(clock.hours());
        std::string text;
        switch (field.kind) {
        case Hour12:
            // Hours 0 and 12 both show as 12, and 13 shows as 01.
            text = TwoDigits(hour % 12 == 0 ? 12 : hour % 12);
            break;
        case Hour24:
            text = TwoDigits(hour);
            break;
        case Minute:
            text = TwoDigits(static_cast<long>(clock.minutes()));
            break;
        case Second:
            text = TwoDigits(static_cast<long>(clock.seconds()));
            break;
        default:
            text = hour < 12 ? "AM" : "PM";
            break;
        }
        line.replace(static_cast<std::size_t>(span.lower()), text.size(), text);
    }
    CMFCMaskedEdit::SetWindowText(line.c_str());
}

void CTimeCtrlEditCtrl::UpdateTabStops()
{
    if (GetSafeHwnd() == nullptr) return;
    TEXTMETRIC metrics{};
    {
        CClientDC dc(this);
        // A window keeping no font shows the context's own.
        if (CFont* font = GetFont(); font != nullptr) dc.SelectObject(font);
        dc.GetTextMetrics(&metrics);
    }
    // Tab stops are given in dialog units, a quarter of the base width each; the factor 100 keeps
    // the fraction in whole numbers. With a base width of 8 this is 200, so a field at position 3
    // in a font 7 pixels wide gets 3 * 7 * 100 / 200 = 10.
    const int mappedWidth = std::max(1, MulDiv(100, LOWORD(GetDialogBaseUnits()), 4));
    std::vector<int> stops;
    for (const auto& entry : m_fields)
        stops.push_back(entry.first.lower() * static_cast<int>(metrics.tmAveCharWidth) * 100 / mappedWidth);
    SendMessage(EM_SETTABSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.empty() ? nullptr : stops.data()));
}

// Selects the whole field and remembers it for the next time the edit gets the focus. EM_SETSEL
// wants the position after the last character, so span 3 to 4 is sent as 3 and 5.
void CTimeCtrlEditCtrl::SelectField(const Span& span)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(span.lower()), span.upper() + 1);
    SendMessage(EM_SCROLLCARET);
    m_selectionPresent = true;
    m_selectionStart = span.lower();
    m_selectionEnd = span.upper();
}

void CTimeCtrlEditCtrl::PlaceCaret(int position)
{
    SetSel(position, position);
    m_selectionPresent = true;
    m_selectionStart = position;
    m_selectionEnd = position;
}

void CTimeCtrlEditCtrl::UpdateSelectedText()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const auto field = FieldAt(start);
    if (field == m_fields.end())
        m_selectionPresent = false;
    else
        SelectField(field->first);
}

// Finds the first field that ends at or after the caret, so a caret on a literal belongs to the
// field that follows. In "HH:mm", position 2 gives the minutes at 3 to 4, and position 5 gives no
// field.
CTimeCtrlEditCtrl::FieldMap::const_iterator CTimeCtrlEditCtrl::FieldAt(int caret) const
{
    return std::find_if(m_fields.begin(), m_fields.end(),
                        [caret](const auto& entry) { return entry.first.upper() >= caret; });
}

// Steps carry into the larger parts and the date: 23:30 plus one hour is 00:30 on the next day,
// and the range is checked against that new date. False means the stored time is unchanged, so the
// caller neither redraws nor notifies.
bool CTimeCtrlEditCtrl::AddTime(std::size_t index, int kind, int amount)
{
    if (index >= m_times.size()) return false;
    const pt::ptime old = m_times[index];
    pt::ptime stepped = old;
    try {
        switch (kind) {
        case Hour12:
        case Hour24:
            stepped = old + pt::hours(amount);
            break;
        case Minute:
            stepped = old + pt::minutes(amount);
            break;
        case Second:
            stepped = old + pt::seconds(amount);
            break;
        case AmPm:
            // The amount plays no part here: up and down both switch to the other half of the same
            // day.
            stepped = old.time_of_day().hours() >= 12 ? old - pt::hours(12) : old + pt::hours(12);
            break;
        default:
            break;
        }
        // A step past the calendar's last or first day has no date to show.
        if (stepped.is_special()) return false;
        (void)greg::date(stepped.date().year(), stepped.date().month(), stepped.date().day());
    } catch (const std::exception&) {
        return false;
    }
    if (!Allowed(index, stepped)) return false;
    m_times[index] = stepped;
    return true;
}

// Both ends of the range are allowed, and the date counts as well as the time of day.
bool CTimeCtrlEditCtrl::Allowed(std::size_t index, const pt::ptime& time) const
{
    if (index >= m_allowed.size() || !m_allowed[index]) return true;
    return boost::numeric::in(SecondsOf(time), *m_allowed[index]);
}

ATL::CTime CTimeCtrlEditCtrl::GetCTime(std::size_t index) const
{
    if (index >= m_times.size())
        throw std::out_of_range("CTimeCtrlEditCtrl::GetTime: value index " + std::to_string(index) + " of " +
                                std::to_string(m_times.size()));
    return ToCTime(m_times[index]);
}

// Sends no DTN_DATETIMECHANGE; that notice is kept for changes made by the user.
void CTimeCtrlEditCtrl::SetCTime(std::size_t index, ATL::CTime time)
{
    if (index >= m_times.size())
        throw std::out_of_range("CTimeCtrlEditCtrl::SetTime: value index " + std::to_string(index) + " of " +
                                std::to_string(m_times.size()));
    m_times[index] = ToPtime(time);
    if (GetSafeHwnd() != nullptr) UpdateWindowText();
}

// Speaks in the name of the CTimeCtrl, using the notice of the standard date and time picker, and
// does nothing when the edit has no such parent.
void CTimeCtrlEditCtrl::SendDateTimeChange(std::size_t index)
{
    auto* timeCtrl = dynamic_cast<CTimeCtrl*>(GetParent());
    if (timeCtrl == nullptr) return;
    CWnd* owner = timeCtrl->GetParent();
    if (owner == nullptr) return;
    TimeCtrlDateTimeChange block{};
    block.change.nmhdr.hwndFrom = timeCtrl->GetSafeHwnd();
    block.change.nmhdr.idFrom = static_cast<UINT_PTR>(timeCtrl->GetDlgCtrlID());
    block.change.nmhdr.code = DTN_DATETIMECHANGE;
    block.change.dwFlags = GDT_VALID;
    try {
        if (!GetCTime(index).GetAsSystemTime(block.change.st)) block.change.st = SYSTEMTIME{};
    } catch (const CAtlException&) {
        // A value no CTime can hold is told as all zeros; the parent can still ask with GetTime.
        block.change.st = SYSTEMTIME{};
    }
    block.valueIndex = index;
    // The receiver reads an NMHDR at this address, so the block has to begin with it. SendMessage
    // returns only after the handling, which lets the block live on the stack.
    owner->SendMessage(WM_NOTIFY, block.change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&block));
}

std::string CTimeCtrlEditCtrl::Line() const
{
    CString text;
    GetWindowText(text);
    return std::string(text);
}

// Overtypes one character in a copy of the line and judges the whole field by its pattern. With
// "15" shown for HH, a 2 on the first digit would make "25" and is refused. Since the copy is not
// drawn, a refusal leaves both text and value as they were.
void CTimeCtrlEditCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '.' || nChar == VK_BACK) return;
    // Control characters such as Tab and Enter are left to the base class.
    if (nChar < 32 || (nChar >= 37 && nChar <= 40)) {
        CMFCMaskedEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const std::string line = Line();
    // Before the line is drawn there is nothing to type over.
    if (line.size() != m_inputTemplate.size()) return;
    const auto found = FieldAt(start);
    if (found == m_fields.end()) {
        m_selectionPresent = false;
        return;
    }
    const Span& span = found->first;
    const Field& field = found->second;
    PlaceCaret(start);
    // A character on the literal before a field changes no value: the caret only moves on.
    if (start < span.lower()) {
        PlaceCaret(start + 1);
        return;
    }
    std::string typed = line;
    typed[static_cast<std::size_t>(start)] = static_cast<char>(nChar);
    const std::string text = typed.substr(static_cast<std::size_t>(span.lower()), field.mask.size());
    if (!xp::regex_match(text, *field.pattern)) {
        SelectField(span);
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    const pt::ptime old = m_times[field.valueIndex];
    const pt::time_duration clock = old.time_of_day();
    const long hours = static_cast<long>(clock.hours());
    const long minutes = static_cast<long>(clock.minutes());
    const long seconds = static_cast<long>(clock.seconds());
    const std::string digits = Trimmed(text);
    // The pattern has matched by now, so a numeric field holds at least one digit and stol cannot
    // fail for lack of one.
    const long n = field.kind == AmPm ? 0 : std::stol(digits);
    pt::ptime changed = old;
    // The date and the other parts are taken from the old time, so typing never carries over as a
    // step does. For Hour12, typing 12 at 3 PM gives 12 % 12 + 12 = 12, noon; at 3 AM it gives 0,
    // midnight.
    switch (field.kind) {
    case Hour12:
        // The half of the day stays; the AM/PM field moves between them.
        changed = pt::ptime(old.date(),
                            pt::hours(n % 12 + (hours >= 12 ? 12 : 0)) + pt::minutes(minutes) + pt::seconds(seconds));
        break;
    case Hour24:
        changed = pt::ptime(old.date(), pt::hours(n) + pt::minutes(minutes) + pt::seconds(seconds));
        break;
    case Minute:
        changed = pt::ptime(old.date(), pt::hours(hours) + pt::minutes(n) + pt::seconds(seconds));
        break;
    case Second:
        changed = pt::ptime(old.date(), pt::hours(hours) + pt::minutes(minutes) + pt::seconds(n));
        break;
    default:
        if (hours < 12 && EqualsIgnoringCase(text, "PM"))
            changed = old + pt::hours(12);
        else if (hours >= 12 && EqualsIgnoringCase(text, "AM"))
            changed = old - pt::hours(12);
        break;
    }
    if (!Allowed(field.valueIndex, changed)) {
        SelectField(span);
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    m_times[field.valueIndex] = changed;
    UpdateWindowText();
    // In "09:30" a 4 at position 3 makes the minutes 40 and moves the caret to 4. A 5 there
    // completes the field with 45, and the next field is selected if there is one.
    if (start != span.upper()) {
        PlaceCaret(start + 1);
    } else {
        const auto next = std::next(found);
        if (next != m_fields.end()) {
            SelectField(next->first);
        } else {
            SetSel(start, start);
            m_selectionPresent = false;
        }
    }
    // Sent last, so the owner's handler finds the value, the text and the caret already settled.
    SendDateTimeChange(field.valueIndex);
}

void CTimeCtrlEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    switch (nChar) {
    case VK_LEFT:
    // Backspace moves to the field before, like the left arrow, and deletes nothing; OnChar drops
    // the character that goes with it.
    case VK_BACK: {
        const auto field = FieldAt(start);
        if (field != m_fields.end() && field != m_fields.begin())
            SelectField(std::prev(field)->first);
        else
            m_selectionPresent = false;
        return;
    }
    case VK_RIGHT: {
        const auto field = FieldAt(start);
        if (field == m_fields.end()) {
            m_selectionPresent = false;
            return;
        }
        const auto next = std::next(field);
        // The last field stays selected when there is nothing to its right.
        SelectField(next != m_fields.end() ? next->first : field->first);
        return;
    }
    case VK_UP:
    case VK_DOWN: {
        // In a read-only edit, or with the arrow keys switched off, the key goes to the base class
        // and changes no time here.
        if ((GetStyle() & ES_READONLY) != 0 || !m_arrowKeysEnabled) break;
        const auto field = FieldAt(start);
        if (field == m_fields.end()) {
            m_selectionPresent = false;
            return;
        }
        SelectField(field->first);
        if (AddTime(field->second.valueIndex, field->second.kind, nChar == VK_UP ? 1 : -1)) {
            UpdateWindowText();
            // Needed again because redrawing the line loses the selection made above.
            SelectField(field->first);
            SendDateTimeChange(field->second.valueIndex);
        }
        return;
    }
    // Deleting would take characters out of the line and shift the fields away from their spans.
    case VK_DELETE:
        return;
    default:
        break;
    }
    CMFCMaskedEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTimeCtrlEditCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE) return;
    Default();
}

void CTimeCtrlEditCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    // The window procedure must handle the click first, since it places the caret from which
    // UpdateSelectedText finds the field.
    Default();
    UpdateSelectedText();
}

void CTimeCtrlEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CMFCMaskedEdit::OnSetFocus(pOldWnd);
    OnSetFocusR();
}

// Brings back the remembered selection; without one, the field at the caret is selected.
void CTimeCtrlEditCtrl::OnSetFocusR()
{
    if (m_selectionPresent) {
        SetSel(m_selectionStart, m_selectionEnd);
        SendMessage(EM_SCROLLCARET);
    } else {
        UpdateSelectedText();
    }
}

void CTimeCtrlEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    auto* timeCtrl = dynamic_cast<CTimeCtrl*>(GetParent());
    // Focus going to the CTimeCtrl itself is not reported, because that window hands it straight
    // back to this edit.
    if (timeCtrl != nullptr && pNewWnd != timeCtrl) {
        if (CWnd* owner = timeCtrl->GetParent()) {
            // The header names the CTimeCtrl as sender, so an MFC owner reflects the notice to
            // CTimeCtrl::OnKillFocus, which can stop it.
            NMHDR header{timeCtrl->GetSafeHwnd(), static_cast<UINT_PTR>(timeCtrl->GetDlgCtrlID()), NM_KILLFOCUS};
            owner->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        }
    }
    // Remembers the field at the caret, so that OnSetFocusR can return to it.
    UpdateSelectedText();
    CMFCMaskedEdit::OnKillFocus(pNewWnd);
}
