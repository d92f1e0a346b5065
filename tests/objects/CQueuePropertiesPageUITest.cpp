// The queue-settings section as the queue page shows it, in a sheet of that one page whose loads can be followed by
// what a hosting page does to the section (its setters): what the section shows for one queue and for several, what
// its range checks refuse, and what OK writes.

#include "objects/CQueuePropertiesPageUI.h"

#include "objects/CQueuePropertySheet.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/kivora/CModelQueue.h"
#include "resources/tables/QueueEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;

// The queue page alone; after each load the test may act on the page as a hosting page acts on its section.
class QueuePageSheet : public CKivUIDataClonePropertySheet
{
public:
    // loads false: the page is never loaded and shows what it was built with.
    QueuePageSheet(std::function<void(CQueueDialog&)> afterLoad, bool loads)
        : CKivUIDataClonePropertySheet("Queue Section"), m_afterLoad(std::move(afterLoad)), m_loads(loads)
    {
        // The sheet gets the address of its own member, which is already constructed when the
        // constructor's body runs.
        AddPage(&m_page);
    }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        // With loads false the transfer is skipped in both directions, so the page keeps its
        // built-in values and OK writes nothing to the queue. The cast gives null for an object
        // that isn't a CModelQueue.
        if (m_loads) m_page.TransObjectData(dynamic_cast<CModelQueue*>(object), PageTransferDirection(direction));
        AfterLoad(direction);
        return 1;
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // The array goes through the sheet's group transfer, which shows the values the queues
        // share and on saving leaves alone the settings on which they still differ.
        if (m_loads) TransPagesArrayData(objects, direction, m_page);
        AfterLoad(direction);
        return 1;
    }
    // Many cases open the sheet on several queues at once, so it has to declare itself open to
    // group editing.
    bool CanGroupEdit() override { return true; }

private:
    void AfterLoad(int direction)
    {
        // Runs on loading only, after the values are in the page, so a setter called here replaces
        // what was loaded and doesn't interfere with the save. The second test is needed because
        // calling an empty std::function throws.
        if (direction == e_objectIntoPages && m_afterLoad) m_afterLoad(m_page);
    }

    CQueueDialog m_page;
    std::function<void(CQueueDialog&)> m_afterLoad;
    bool m_loads;
};

// The direction is a float and the other numbers are doubles, as in the queue, so they're compared
// with the matching float or double macro.
struct Settings
{
    float direction;
    double rigidity;
    double alignment;
    double proximity;
    bool visible;
};

Settings Of(const CModelQueue& queue)
{
    // Fills the struct by position, so this order must match the order of its members. Rigidity,
    // alignment and proximity share a type, and a swap would still compile.
    return {queue.m_growthDirection, queue.m_rigidity, queue.m_alignment, queue.m_proximity, queue.m_visible};
}

void Seed(CModelQueue& queue, const Settings& settings)
{
    queue.m_growthDirection = settings.direction;
    queue.m_rigidity = settings.rigidity;
    queue.m_alignment = settings.alignment;
    queue.m_proximity = settings.proximity;
    queue.m_visible = settings.visible;
}

void ExpectSettings(const Settings& expected, const CModelQueue& queue)
{
    // Adds the queue's name to each failure below, since a case may check up to three queues with
    // the same lines.
    SCOPED_TRACE(queue.GetDescription().GetString());
    const Settings held = Of(queue);
    EXPECT_FLOAT_EQ(expected.direction, held.direction);
    EXPECT_DOUBLE_EQ(expected.rigidity, held.rigidity);
    EXPECT_DOUBLE_EQ(expected.alignment, held.alignment);
    EXPECT_DOUBLE_EQ(expected.proximity, held.proximity);
    EXPECT_EQ(expected.visible, held.visible);
}

// What the four edits show, in template order, and the box's state.
void ExpectShown(const DialogView& d, const char* direction, const char* rigidity, const char* alignment,
                 const char* proximity, int visibility)
{
    // Text is compared exactly, so the format counts too: three decimals for the direction, as in
    // "10.000", and two for the others. An empty string stands for a value on which the edited
    // objects differ.
    EXPECT_EQ(direction, d.Text(IDC_QUEUE_DIRECTION));
    EXPECT_EQ(rigidity, d.Text(IDC_QUEUE_RIGIDITY));
    EXPECT_EQ(alignment, d.Text(IDC_QUEUE_ALIGNMENT));
    EXPECT_EQ(proximity, d.Text(IDC_QUEUE_PROXIMITY));
    EXPECT_EQ(visibility, d.CheckState(IDC_QUEUE_VISIBILITY));
}

// Lies within all the ranges, so in the cases that start from it a refusal can only come from the
// one edit the case makes.
constexpr Settings Plain = {0.0f, 0.5, 0.5, 0.5, true};

struct SectionCase
{
    // Also becomes the test's name once everything but letters and digits is dropped, so two names
    // must not differ in punctuation or spaces alone.
    const char* name;
    // One queue edited alone, or the queues edited together.
    std::vector<Settings> seeded;
    // What a hosting page does to the section after the load; nothing when empty.
    std::function<void(CQueueDialog&)> afterLoad;
    // Runs while the dialog is open, before the test presses OK, and may check what is shown as
    // well as edit it.
    std::function<void(DialogView&)> act;
    // The message OK shows, refusing; null when OK is accepted.
    const char* refusal;
    // What each queue holds afterwards (as seeded after a refusal, which is followed by Cancel).
    std::vector<Settings> expected;
    // Defaults to true, so a case can leave it out; the last one sets it to false.
    bool loads = true;
};

// Each range is tried at its ends and just outside one of them: -360 passes and -360.001 doesn't,
// 0.1 passes and 0.09 doesn't. Two cases share a rigidity of 0.05. Alone it's refused on OK, but
// beside a queue with 0.5 the edit is empty, the check passes, and both queues keep their own
// values.
const SectionCase kCases[] = {
    {"a group agreeing on every setting shows them all and writes nothing untouched",
     {{10.0f, 0.6, 0.7, 0.3, false}, {10.0f, 0.6, 0.7, 0.3, false}, {10.0f, 0.6, 0.7, 0.3, false}},
     {},
     [](DialogView& d) { ExpectShown(d, "10.000", "0.60", "0.70", "0.30", BST_UNCHECKED); },
     nullptr,
     {{10.0f, 0.6, 0.7, 0.3, false}, {10.0f, 0.6, 0.7, 0.3, false}, {10.0f, 0.6, 0.7, 0.3, false}}},
    {"directions 90, 90 and 91 show nothing; 45 typed is written to all and nothing else",
     {{90.0f, 0.5, 0.5, 0.5, true}, {90.0f, 0.5, 0.5, 0.5, true}, {91.0f, 0.7, 0.2, 0.9, false}},
     {},
     [](DialogView& d) {
         // One differing queue out of three is enough to blank a field. The third differs on all
         // five settings, so nothing is shared, and after OK only the typed direction is the same
         // in all three.
         ExpectShown(d, "", "", "", "", BST_INDETERMINATE);
         d.SetText(IDC_QUEUE_DIRECTION, "45");
     },
     nullptr,
     {{45.0f, 0.5, 0.5, 0.5, true}, {45.0f, 0.5, 0.5, 0.5, true}, {45.0f, 0.7, 0.2, 0.9, false}}},
    {"a click on a box the group differs on ticks it for all",
     {{0.0f, 0.5, 0.5, 0.5, true}, {0.0f, 0.5, 0.5, 0.5, false}},
     {},
     [](DialogView& d) {
         // The box starts indeterminate because one queue is visible and the other isn't. The
         // click settles it as ticked, so the hidden queue becomes visible too.
         d.Click(IDC_QUEUE_VISIBILITY);
         EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_QUEUE_VISIBILITY));
     },
     nullptr,
     {{0.0f, 0.5, 0.5, 0.5, true}, {0.0f, 0.5, 0.5, 0.5, true}}},
    {"lowest direction -360 accepted",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_DIRECTION, "-360"); },
     nullptr,
     {{-360.0f, 0.5, 0.5, 0.5, true}}},
    {"highest direction 360 accepted",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_DIRECTION, "360"); },
     nullptr,
     {{360.0f, 0.5, 0.5, 0.5, true}}},
    {"direction -360.001 refused",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_DIRECTION, "-360.001"); },
     "Please enter a number between -360 and 360.",
     {Plain}},
    {"rigidity 0.1 accepted",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_RIGIDITY, "0.1"); },
     nullptr,
     {{0.0f, 0.1, 0.5, 0.5, true}}},
    {"rigidity 0.09 refused",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_RIGIDITY, "0.09"); },
     "Please enter a number between 0.1 and 1.",
     {Plain}},
    {"alignment 0 and proximity 1 accepted",
     {Plain},
     {},
     [](DialogView& d) {
         // Alignment takes its lowest value and proximity its highest, and the next case swaps
         // them, so two runs cover both ends of both ranges.
         d.SetText(IDC_QUEUE_ALIGNMENT, "0");
         d.SetText(IDC_QUEUE_PROXIMITY, "1");
     },
     nullptr,
     {{0.0f, 0.5, 0.0, 1.0, true}}},
    {"alignment 1 and proximity 0 accepted",
     {Plain},
     {},
     [](DialogView& d) {
         d.SetText(IDC_QUEUE_ALIGNMENT, "1");
         d.SetText(IDC_QUEUE_PROXIMITY, "0");
     },
     nullptr,
     {{0.0f, 0.5, 1.0, 0.0, true}}},
    {"alignment 1.01 refused",
     {Plain},
     {},
     [](DialogView& d) { d.SetText(IDC_QUEUE_ALIGNMENT, "1.01"); },
     "Please enter a number between 0 and 1.",
     {Plain}},
    {"an empty edit whose value differs passes, though one queue's value is out of range",
     {{0.0f, 0.05, 0.5, 0.5, true}, {0.0f, 0.5, 0.5, 0.5, true}},
     {},
     [](DialogView& d) { EXPECT_EQ("", d.Text(IDC_QUEUE_RIGIDITY)); },
     nullptr,
     {{0.0f, 0.05, 0.5, 0.5, true}, {0.0f, 0.5, 0.5, 0.5, true}}},
    {"a value out of range is refused though the user never touched it",
     {{0.0f, 0.05, 0.5, 0.5, true}},
     {},
     [](DialogView&) {},
     "Please enter a number between 0.1 and 1.",
     {{0.0f, 0.05, 0.5, 0.5, true}}},
    {"a value a setter gave is written by the group save untouched",
     {{10.0f, 0.5, 0.5, 0.5, true}, {20.0f, 0.5, 0.5, 0.5, true}},
     [](CQueueDialog& page) {
         // The direction is given as a common value, so it's shown and written to both queues,
         // replacing 10 and 20 with 180. The rigidity carries the flag for differing values, so
         // its edit stays empty and the 0.9 isn't written.
         page.SetGrowthDirection(CCommonValue<float>(180.0f));
         page.SetRigidity(CCommonValue<double>(0.9, true));
     },
     [](DialogView& d) {
         EXPECT_EQ("180.000", d.Text(IDC_QUEUE_DIRECTION));
         EXPECT_EQ("", d.Text(IDC_QUEUE_RIGIDITY));
     },
     nullptr,
     {{180.0f, 0.5, 0.5, 0.5, true}, {180.0f, 0.5, 0.5, 0.5, true}}},
    {"a single save with the box indeterminate writes false",
     {Plain},
     [](CQueueDialog& page) { page.SetQueueVisibility(CTriBool::e_indeterminate); },
     [](DialogView& d) { EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_QUEUE_VISIBILITY)); },
     nullptr,
     {{0.0f, 0.5, 0.5, 0.5, false}}},
    {"a section never loaded shows its own values",
     {{10.0f, 0.6, 0.7, 0.3, false}},
     {},
     [](DialogView& d) { ExpectShown(d, "0.000", "0.50", "0.50", "0.25", BST_CHECKED); },
     nullptr,
     {{10.0f, 0.6, 0.7, 0.3, false}},
     false},
};

class QueueSectionTest : public KivoraTest::DataClonesEditorTest<>, public testing::WithParamInterface<SectionCase>
{
protected:
    std::vector<CModelQueue*> Queues(std::size_t count)
    {
        // Three names limit a case to three queues; a larger count would read past the end of this
        // array.
        const char* const names[] = {SampleProject::TicketQueueA, SampleProject::TicketQueueB,
                                     SampleProject::TicketQueueC};
        std::vector<CModelQueue*> queues;
        for (std::size_t i = 0; i < count; ++i)
            queues.push_back(factory.Find<CModelQueue>(names[i]));
        return queues;
    }
};

TEST_P(QueueSectionTest, ShowsChecksAndWrites)
{
    const SectionCase& c = GetParam();
    const std::vector<CModelQueue*> queues = Queues(c.seeded.size());
    for (std::size_t i = 0; i < queues.size(); ++i)
        Seed(*queues[i], c.seeded[i]);
    // Set up before the sheet opens, because the message appears during the OK click, inside
    // DoModal.
    if (c.refusal != nullptr) ui.ExpectMessageBox(c.refusal);
    QueuePageSheet sheet(c.afterLoad, c.loads);
    // The handler is matched by the caption that QueuePageSheet gives its base class, and must be
    // in place before DoModal, which returns only after the dialog closes.
    ui.OnDialog("Queue Section", [&c](DialogView& d) {
        c.act(d);
        d.Ok();
        // An accepted OK has closed the dialog, so there's nothing left to do. After a refusal it
        // must still be open, and Cancel is what lets DoModal return.
        if (c.refusal == nullptr) return;
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    });
    CGenericObjectArray array;
    for (CModelQueue* queue : queues)
        array.Add(queue);
    // A single queue goes through TransObjectData and several through TransObjectArrayData. The
    // two save differently: for one queue an indeterminate box is written as false, while for a
    // group it leaves each queue's value alone.
    const INT_PTR result =
        queues.size() == 1 ? sheet.DoModal(&factory, nullptr, queues.front()) : sheet.DoModal(&factory, nullptr, array);
    array.RemoveAll();
    EXPECT_EQ(c.refusal == nullptr ? IDOK : IDCANCEL, result);
    // Reads one expected entry per queue, so a case's expected list must be as long as its seeded
    // one, even after a refusal.
    for (std::size_t i = 0; i < queues.size(); ++i)
        ExpectSettings(c.expected[i], *queues[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueSectionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SectionCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "rigidity 0.09 refused" becomes "rigidity009refused". The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string name;
                             for (const char* letter = info.param.name; *letter != '\0'; ++letter)
                                 if (std::isalnum(static_cast<unsigned char>(*letter))) name += *letter;
                             return name;
                         });

// The queue page's template over the settings of gate sides, as a gate's queue page shows them.
class SideSettingsPage : public CKivUIDataClonesPropertyPage, public CQueuePropertiesPageUI
{
public:
    // The control ids are passed as direction, alignment, proximity, rigidity and visibility,
    // which isn't the order ExpectShown uses. They are plain numbers, so a swap would compile and
    // tie an edit to the wrong setting.
    SideSettingsPage()
        : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_QUEUE_PAGE),
          CQueuePropertiesPageUI(IDC_QUEUE_DIRECTION, IDC_QUEUE_ALIGNMENT, IDC_QUEUE_PROXIMITY, IDC_QUEUE_RIGIDITY,
                                 IDC_QUEUE_VISIBILITY)
    {
    }

protected:
    // Sends the page's data exchange to the section, which is what moves values between the
    // controls and the settings.
    void DoDataExchange(CDataExchange* pDX) override { CQueuePropertiesPageUI::DoDataExchange(pDX); }
};

class SideSettingsSheet : public CKivUIDataClonePropertySheet
{
public:
    SideSettingsSheet() : CKivUIDataClonePropertySheet("Gate Side Queue") { AddPage(&m_page); }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        // The call names the section's base class, so the section's own transfer for gate sides is
        // used and not one of the same name from the page base. The section's result is passed on
        // as it is.
        return m_page.CQueuePropertiesPageUI::TransObjectData(dynamic_cast<CKivSingleGate*>(object),
                                                              PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        return m_page.CQueuePropertiesPageUI::TransObjectArrayData(objects, PageTransferDirection(direction));
    }
    bool CanGroupEdit() override { return true; }

private:
    SideSettingsPage m_page;
};

class GateSideSettingsTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    CKivSingleGate& Side(const char* name) { return *factory.Find<CKivSingleGate>(name); }
};

TEST_F(GateSideSettingsTest, OneSideShowsItsSettingsAndTakesWhatIsTyped)
{
    CKivSingleGate& in = Side(SampleProject::EntryGateIn);
    // Direction and visibility are set to values that the other fields can't be mistaken for, so
    // the first check proves that they're read from this side.
    in.SetQueueOrientation(270.0f);
    in.m_queueVisibility = false;
    SideSettingsSheet sheet;
    ui.OnDialog("Gate Side Queue", [](DialogView& d) {
        ExpectShown(d, "270.000", "0.50", "0.50", "0.50", BST_UNCHECKED);
        // -90 and 270 are the same heading, but the number is stored as typed: the check below
        // expects -90, not a value brought into 0 to 360.
        d.SetText(IDC_QUEUE_DIRECTION, "-90");
        d.SetText(IDC_QUEUE_PROXIMITY, "0.2");
        d.Click(IDC_QUEUE_VISIBILITY);
        d.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, &in));
    EXPECT_FLOAT_EQ(-90.0f, in.GetQueueOrientation());
    // The rigidity wasn't typed, so it comes back from the save unchanged.
    EXPECT_DOUBLE_EQ(0.5, in.m_rigidity);
    EXPECT_DOUBLE_EQ(0.2, in.m_proximity);
    EXPECT_TRUE(in.m_queueVisibility);
}

TEST_F(GateSideSettingsTest, SidesTogetherShowWhatTheyShareAndTakeOnlyWhatIsTyped)
{
    CKivSingleGate& in = Side(SampleProject::StaffGateIn);
    CKivSingleGate& out = Side(SampleProject::StaffGateOut);
    // The staff gate's entry side stays at 180, so setting this one to 0 makes the direction the
    // only setting the two sides don't share.
    out.SetQueueOrientation(0.0f);
    SideSettingsSheet sheet;
    ui.OnDialog("Gate Side Queue", [](DialogView& d) {
        ExpectShown(d, "", "0.50", "0.50", "0.50", BST_CHECKED);
        // Only the alignment is typed, so 0.9 goes to both sides, while the empty direction edit
        // leaves 180 and 0 as they were.
        d.SetText(IDC_QUEUE_ALIGNMENT, "0.9");
        d.Ok();
    });
    CGenericObjectArray sides;
    sides.Add(&in);
    sides.Add(&out);
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, sides));
    sides.RemoveAll();
    EXPECT_FLOAT_EQ(180.0f, in.GetQueueOrientation());
    EXPECT_FLOAT_EQ(0.0f, out.GetQueueOrientation());
    EXPECT_DOUBLE_EQ(0.9, in.m_alignment);
    EXPECT_DOUBLE_EQ(0.9, out.m_alignment);
}

} // namespace
