/*
 * Provides the dialogs that host the time control, a record of the notifications they receive, and
 * a temporary change of time zone. The templates are registered at static initialisation, and
 * OwnerDialog picks one by id. Its OnNotify stores date changes and focus losses, which
 * ChangedIndexes and KillFocusCount then summarise. PinnedZone works separately, through the
 * process-wide TZ variable.
 */
#include "tests/controls/TimeCtrlTestDialogs.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <cstdlib>
#include <ctime>

namespace TimeCtrlTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD DefaultPush = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;

constexpr DialogControl kHostControls[] = {
    {IDC_OTHER_EDIT, "Edit", "", Field, WS_EX_CLIENTEDGE, {7, 120, 60, 14}},
    {IDOK, "Button", "OK", DefaultPush, 0, {7, 150, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {60, 150, 50, 14}},
};

constexpr DialogControl kHostWithTimeCtrlControls[] = {
    {IDC_TEMPLATE_TIME, "CTimeCtrl", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {7, 7, 120, 14}},
    {IDC_OTHER_EDIT, "Edit", "", Field, WS_EX_CLIENTEDGE, {7, 120, 60, 14}},
    {IDOK, "Button", "OK", DefaultPush, 0, {7, 150, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {HostTemplate, "Time Host", PopupStyle, 0, {0, 0, 240, 170}, {8, "MS Shell Dlg"}, kHostControls},
    {HostWithTimeCtrlTemplate,
     "Time Template Host",
     PopupStyle,
     0,
     {0, 0, 240, 170},
     {8, "MS Shell Dlg"},
     kHostWithTimeCtrlControls},
};

const Resources::ResourceTable kTable{"time control tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

OwnerDialog::OwnerDialog(UINT templateId) : CDialog(templateId) {}

// Gives one entry per change notification in order of arrival; a record without an index would
// show as the largest 64-bit value instead of being skipped.
std::vector<std::uint64_t> OwnerDialog::ChangedIndexes() const
{
    std::vector<std::uint64_t> indexes;
    for (const Notification& n : m_notifications)
        if (n.code == DTN_DATETIMECHANGE) indexes.push_back(n.valueIndex.value_or(~0ULL));
    return indexes;
}

std::size_t OwnerDialog::KillFocusCount() const
{
    std::size_t count = 0;
    for (const Notification& n : m_notifications)
        count += n.code == NM_KILLFOCUS ? 1 : 0;
    return count;
}

BOOL OwnerDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == DTN_DATETIMECHANGE || header->code == NM_KILLFOCUS) {
        // The base class goes first because its answer decides whether a focus loss is recorded at
        // all. A date change is recorded either way.
        const BOOL handled = CDialog::OnNotify(wParam, lParam, pResult);
        // A notification the sending control kept for itself never reached this dialog.
        if (handled && header->code == NM_KILLFOCUS) return handled;
        Notification n{header->code, header->idFrom, header->hwndFrom, std::nullopt, {}};
        if (header->code == DTN_DATETIMECHANGE) {
            // The index sits at the first 8-byte boundary after the change record.
            const auto* bytes = reinterpret_cast<const unsigned char*>(lParam);
            // Rounds the record size up to a multiple of 8: 44 would give 51 / 8 * 8 = 48, and 48
            // stays 48. The sender must have put its 8-byte index there, as this reads beyond the
            // standard structure.
            constexpr std::size_t indexOffset = (sizeof(NMDATETIMECHANGE) + 7) / 8 * 8;
            n.valueIndex = *reinterpret_cast<const std::uint64_t*>(bytes + indexOffset);
            n.st = reinterpret_cast<const NMDATETIMECHANGE*>(lParam)->st;
        }
        m_notifications.push_back(n);
        return handled;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

PinnedZone::PinnedZone(const char* zone)
{
    // The value is copied because setenv may invalidate the pointer from getenv. If TZ was not
    // set, m_saved stays empty.
    if (const char* old = std::getenv("TZ")) m_saved = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value at once.
    tzset();
}

PinnedZone::~PinnedZone()
{
    // An unset TZ differs from an empty one, so it is removed again rather than set to an empty
    // text. Nested pins must end in reverse order to restore the right zone.
    if (m_saved)
        setenv("TZ", m_saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace TimeCtrlTest
