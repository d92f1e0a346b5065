/*
 * Checks how a keyed signal connects, replaces, fires and disconnects handlers, both through the
 * mouse event from CreateMouseEvent and through KeyedSignal itself. Handlers write to a log or
 * raise a counter, and each test compares that trace after Fire. A key is an owner's address plus
 * a text, so the tests vary each part separately.
 */
#include "controls/KeyedSignal.h"

#include "controls/IMouseEvent.h"
#include "tests/controls/HostedControlsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ControlsTest::Log;
using ControlsTest::RecordingPage;

TEST(KeyedSignal, HandlersRunInConnectionOrderAndAKeyTakesBackOnlyItsOwnHandler)
{
    Log log;
    const std::shared_ptr<IMouseEvent> mouseUp = CreateMouseEvent();
    RecordingPage first("first", log);
    RecordingPage second("second", log);
    EXPECT_FALSE(mouseUp->HasConnections());
    mouseUp->Connect(first.Key("OnMouseUp"), first.MouseHandler("up"));
    mouseUp->Connect(second.Key("OnMouseUp"), second.MouseHandler("up"));
    // The first page now holds two handlers under different texts, so its second entry must come
    // after the other page's rather than beside its own first one.
    mouseUp->Connect(first.Key("OnMouseUpAgain"), first.MouseHandler("up again"));
    mouseUp->Fire(3, -4);
    EXPECT_EQ((Log{"first up 3,-4", "second up 3,-4", "first up again 3,-4"}), log);

    log.clear();
    mouseUp->Disconnect(first.Key("OnMouseUp"));
    // A key never connected, and the right text under another page's address, change nothing.
    mouseUp->Disconnect(first.Key("OnMouseDown"));
    mouseUp->Disconnect({&log, "RecordingPage::OnMouseUp"});
    mouseUp->Fire(1, 2);
    EXPECT_EQ((Log{"second up 1,2", "first up again 1,2"}), log);

    mouseUp->Disconnect(second.Key("OnMouseUp"));
    mouseUp->Disconnect(first.Key("OnMouseUpAgain"));
    EXPECT_FALSE(mouseUp->HasConnections());
    log.clear();
    mouseUp->Fire(1, 2);
    EXPECT_TRUE(log.empty());
}

TEST(KeyedSignal, ConnectingAgainUnderAKeyReplacesItsHandlerAndOneDisconnectEndsIt)
{
    Log log;
    RecordingPage page("page", log);
    KeyedSignal<void(LONG row, LONG column)> editEnd;
    const auto handler = [&](const char* which) {
        return [&log, which](LONG row, LONG column) {
            log.push_back(std::string(which) + " " + std::to_string(row) + "," + std::to_string(column));
        };
    };
    editEnd.Connect(page.Key("OnCellEditEnd"), handler("old"));
    editEnd.Connect(page.Key("OnCellEditEnd"), handler("new"));
    editEnd.Fire(0, 1);
    // A single entry proves replacement: had the second Connect added a handler, "old 0,1" would
    // stand in front of it.
    EXPECT_EQ((Log{"new 0,1"}), log);

    log.clear();
    editEnd.Disconnect(page.Key("OnCellEditEnd"));
    editEnd.Fire(0, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(editEnd.HasConnections());
}

// A page that connects in its set-up, which may run more than once, and disconnects as it goes.
class ConnectingPage
{
public:
    ConnectingPage(IMouseEvent& event, int& calls) : m_event(event), m_calls(calls)
    {
        // Connecting twice under one key must leave one handler, which is why a single Fire later
        // gives a count of 1 and not 2.
        Connect();
        Connect();
    }
    // Address and text must equal those used in Connect, or the handler would stay connected with
    // a dangling this.
    ~ConnectingPage() { m_event.Disconnect({this, "ConnectingPage::OnMouseDown"}); }

private:
    void Connect()
    {
        m_event.Connect({this, "ConnectingPage::OnMouseDown"}, [this](LONG, LONG) { ++m_calls; });
    }

    // The event has to outlive the page, because the destructor still calls it.
    IMouseEvent& m_event;
    // The counter lives outside the page so that the test can read it after the page is gone.
    int& m_calls;
};

TEST(KeyedSignal, NoHandlerOfAPageRunsAfterThePageIsDestroyed)
{
    const std::shared_ptr<IMouseEvent> mouseDown = CreateMouseEvent();
    int calls = 0;
    auto page = std::make_unique<ConnectingPage>(*mouseDown, calls);
    mouseDown->Fire(5, 5);
    EXPECT_EQ(1, calls);
    page.reset();
    // Under AddressSanitizer a handler left connected would be caught reading the destroyed page.
    mouseDown->Fire(5, 5);
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(mouseDown->HasConnections());
}

} // namespace
