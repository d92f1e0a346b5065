#pragma once
// The dialogs the time-control tests place the control in, and a zone with daylight saving pinned for each test.

#include "platform/mfc/CDialog.h"
#include "platform/win/WinDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TimeCtrlTest {

// A dialog with OK, Cancel and a plain edit; HostWithTimeCtrlTemplate also holds a "CTimeCtrl" custom control.
constexpr UINT HostTemplate = 67100;
constexpr UINT HostWithTimeCtrlTemplate = 67101;
constexpr int IDC_OTHER_EDIT = 1002;
constexpr int IDC_TEMPLATE_TIME = 1003;

// "CET-1CEST" from the last Sunday of March at 02:00 to the last Sunday of October at 03:00.
constexpr const char* ZoneWithDaylightSaving = "CET-1CEST,M3.5.0,M10.5.0/3";

struct Notification
{
    UINT code;
    UINT_PTR id;
    HWND from;
    std::optional<std::uint64_t> valueIndex; // DTN_DATETIMECHANGE only
    SYSTEMTIME st{};
};

// Writes down every WM_NOTIFY its controls send.
class OwnerDialog : public CDialog
{
public:
    explicit OwnerDialog(UINT templateId = HostTemplate);

    std::vector<Notification> m_notifications;
    std::vector<std::uint64_t> ChangedIndexes() const;
    std::size_t KillFocusCount() const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Sets TZ for its lifetime and puts the former zone back.
class PinnedZone
{
public:
    explicit PinnedZone(const char* zone);
    ~PinnedZone();
    PinnedZone(const PinnedZone&) = delete;
    PinnedZone& operator=(const PinnedZone&) = delete;

private:
    std::optional<std::string> m_saved;
};

} // namespace TimeCtrlTest
