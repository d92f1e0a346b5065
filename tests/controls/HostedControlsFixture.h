#pragma once
// What the hosted-control window tests build on: the controls installed, a headless user, a modeless dialog to put
// the windows in, and a page that records what its connected handlers hear.

#include "controls/HandlerKey.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ControlsTest {

constexpr UINT HostedTemplate = 67000;
constexpr UINT PlaceholderTemplate = 67001;
// Placeholders of the placeholder template, each a static frame.
constexpr int IDC_HISTOGRAM = 1001;
constexpr int IDC_GRID = 1002;
constexpr int IDC_PANEL = 1003;

using Log = std::vector<std::string>;

class HostDialog : public CDialog
{
public:
    HostDialog() : CDialog(HostedTemplate) {}
};

// An editor page as far as the event managers see it: it connects under "RecordingPage::<handler>" keys of its own
// address and writes what its handlers hear, with its name, into the shared log.
class RecordingPage
{
public:
    RecordingPage(std::string name, Log& log) : m_name(std::move(name)), m_log(&log) {}

    HandlerKey Key(const char* handler) const { return {this, std::string("RecordingPage::") + handler}; }
    void Record(const std::string& what) const { m_log->push_back(m_name + " " + what); }
    // Writes "<name> <what> x,y".
    auto MouseHandler(const char* what)
    {
        return [this, what](LONG x, LONG y) {
            Record(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
        };
    }

private:
    std::string m_name;
    Log* m_log;
};

class HostedControls : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(HostedTemplate)); }

    HostedControlsInstallation m_installed;
    UiDriver m_ui;
    HostDialog m_dialog;
    Log m_log;
};

} // namespace ControlsTest
