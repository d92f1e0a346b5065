// Formats and keystroke sequences through the time edit of a time control, in a zone with daylight saving, starting
// near its changes. Input: a start byte (which day), the hour and the minute, then the format up to a newline, then
// the keys: 0 up, 1 down, 2 left, 3 right, 4 backspace, 5 delete, 6 caret to the position the next byte names, 7 the
// day of the value the next byte names becomes its allowed interval, 8 the same interval given backwards (refused);
// any other byte is a typed character.
// Must hold: the line keeps its length and its literal characters, no value leaves its allowed interval, and each
// keystroke that changes the line sends exactly one change notification, naming a value that exists.

#include "controls/CTimeCtrl.h"

#include "platform/mfc/CAtlException.h"
#include "platform/win/MessageBoxService.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Owner : public CWnd
{
public:
    std::vector<std::uint64_t> m_changed;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == DTN_DATETIMECHANGE)
            m_changed.push_back(reinterpret_cast<const TimeCtrlDateTimeChange*>(lParam)->valueIndex);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Which characters of the line are literals, read from the format independently of the control.
std::vector<bool> LiteralPositions(const std::string& format)
{
    static const char* const Tokens[] = {"HH", "hh", "mm", "MM", "ss", "SS", "TT", "tt", "H", "h", "m", "M", "s", "S"};
    std::vector<bool> literal;
    for (std::size_t at = 0; at < format.size();) {
        std::size_t length = 0;
        for (const char* token : Tokens) {
            const std::size_t n = std::char_traits<char>::length(token);
            if (format.compare(at, n, token) == 0) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            literal.push_back(true);
            ++at;
            continue;
        }
        at += length;
        while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0)
            ++at;
        literal.insert(literal.end(), 2, false);
    }
    return literal;
}

void Check(bool holds)
{
    if (!holds) __builtin_trap();
}

struct Day
{
    int year, month, day;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool zoned = [] {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        return true;
    }();
    (void)zoned;
    if (size < 3) return 0;
    static constexpr Day Days[] = {{2024, 3, 31}, {2024, 10, 27}, {2024, 5, 6}, {1970, 1, 2}};
    const Day start = Days[data[0] % 4];
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t newline = rest.find('\n');
    const std::string format = rest.substr(0, std::min<std::size_t>(newline, 2000));
    const std::string keys = newline == std::string::npos ? std::string() : rest.substr(newline + 1);

    Headless::MessageBoxService beeps;
    Owner owner;
    if (!owner.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 400, 60, nullptr, nullptr)) return 0;
    CTimeCtrl time;
    if (!time.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 380, 20}, &owner, 7)) return 0;
    CTimeCtrlEditCtrl& edit = time.GetEditCtrl();
    try {
        time.PutFormat(format);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const CTime first(start.year, start.month, start.day, data[1] % 24, data[2] % 60, 0);
    for (std::size_t i = 0; i < edit.GetTimeCount(); ++i)
        time.SetTime(i, first);

    const std::vector<bool> literal = LiteralPositions(format);
    const std::string initial = time.GetWindowText();
    Check(initial.size() == literal.size());
    std::vector<std::optional<std::pair<CTime, CTime>>> allowed(edit.GetTimeCount());

    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::uint8_t key = static_cast<std::uint8_t>(keys[k]);
        const std::string before = time.GetWindowText();
        const std::size_t notified = owner.m_changed.size();
        static constexpr UINT VirtualKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_BACK, VK_DELETE};
        if (key < 6) {
            edit.SendMessage(WM_KEYDOWN, VirtualKeys[key], 0);
            edit.SendMessage(WM_KEYUP, VirtualKeys[key], 0);
        } else if (key == 6 && k + 1 < keys.size()) {
            const int position = static_cast<std::uint8_t>(keys[++k]) % static_cast<int>(before.size() + 1);
            edit.SetSel(position, position);
            continue;
        } else if ((key == 7 || key == 8) && k + 1 < keys.size()) {
            const std::size_t index = static_cast<std::uint8_t>(keys[++k]) % edit.GetTimeCount();
            try {
                const CTime now = time.GetTime(index);
                const CTime dayStart(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
                const CTime dayEnd(now.GetYear(), now.GetMonth(), now.GetDay(), 23, 59, 59);
                if (key == 7) {
                    time.SetTimeRange(index, dayStart, dayEnd);
                    allowed[index] = std::make_pair(dayStart, dayEnd);
                } else {
                    bool refused = false;
                    try {
                        time.SetTimeRange(index, dayEnd, dayStart);
                    } catch (const std::runtime_error&) {
                        refused = true;
                    }
                    Check(refused && time.GetTime(index) == now);
                }
            } catch (const CAtlException&) {
                // A value outside what CTime holds gets no interval.
            }
            continue;
        } else {
            edit.SendMessage(WM_CHAR, key, 0);
        }
        const std::string after = time.GetWindowText();
        Check(after.size() == initial.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            if (literal[i]) Check(after[i] == initial[i]);
        const std::size_t sent = owner.m_changed.size() - notified;
        Check(sent <= 1);
        if (after != before) Check(sent == 1);
        if (sent == 1) Check(owner.m_changed.back() < edit.GetTimeCount());
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            if (!allowed[i]) continue;
            try {
                const CTime value = time.GetTime(i);
                Check(value >= allowed[i]->first && value <= allowed[i]->second);
            } catch (const CAtlException&) {
                Check(false);
            }
        }
    }
    return 0;
}
