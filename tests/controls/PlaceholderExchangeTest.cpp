/*
 * Checks that exchanging a dialog's data swaps each placeholder for a hosted control, and what
 * happens when a control cannot be created. PlaceholderDialog runs three DDX_Control calls, and
 * the tests then look at the resulting windows, the controls' interfaces and the events they send.
 * The installation object decides whether creation can succeed, so it is set up before the dialog
 * in both tests.
 */
#include "controls/PlaceholderExchange.h"

#include "controls/CDataGridCtrl.h"
#include "controls/CFlowLayoutPanel.h"
#include "controls/CHistogramCtrl.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "tests/controls/HostedControlsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace ControlsTest;

// A page's dialog with three hosted controls in place of its placeholders.
class PlaceholderDialog : public CDialog
{
public:
    PlaceholderDialog() : CDialog(PlaceholderTemplate) {}

    CHistogramCtrl m_histogram;
    CDataGridCtrl m_grid;
    CFlowLayoutPanel m_panel;

protected:
    // Runs when the dialog is created and again on each UpdateData, so the exchanges must cope
    // with controls that already exist. The histogram comes first, which makes it the one that
    // fails when nothing can be created.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_HISTOGRAM, m_histogram);
        DDX_Control(pDX, IDC_GRID, m_grid);
        DDX_Control(pDX, IDC_PANEL, m_panel);
    }
};

RECT RectInDialog(HWND window, HWND dialog)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // A null source window means screen coordinates, and a RECT is passed as its two corner
    // points. With the dialog's client origin at 100,50 on screen, a corner at 120,60 becomes
    // 20,10.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Asks the control for each of three interfaces in turn; a pointer is null where the control lacks
// the interface, so only a supported one fills the text. The smart pointers release what they
// acquired.
std::string SizeSlots(IUnknown* control)
{
    _bstr_t slots;
    if (auto grid = _com_ptr_t<IDataGridCtrl>(_com_ptr_t<IUnknown>(control))) grid->GetSlotLog(slots.GetAddress());
    if (auto panel = _com_ptr_t<IFlowLayoutPanel>(_com_ptr_t<IUnknown>(control))) panel->GetSlotLog(slots.GetAddress());
    if (auto chart = _com_ptr_t<IChartedDataGridCtrl>(_com_ptr_t<IUnknown>(control)))
        chart->GetSlotLog(slots.GetAddress());
    return slots.Utf8();
}

TEST(PlaceholderExchange, EachPlaceholderIsReplacedByItsControlOfTheSameIdAndPlace)
{
    // Declared before the dialog so that it is destroyed after it and outlasts the controls.
    HostedControlsInstallation installed;
    UiDriver ui;
    PlaceholderDialog dialog;
    ASSERT_TRUE(dialog.Create(PlaceholderTemplate));
    const HWND self = dialog.GetSafeHwnd();
    struct ControlCase
    {
        const char* name;
        int id;
        CQuendraWinFormsCtrlHost* control;
        const char* slots;
    };
    const ControlCase cases[] = {{"CHistogramCtrl", IDC_HISTOGRAM, &dialog.m_histogram, "78,15"},
                                 {"CDataGridCtrl", IDC_GRID, &dialog.m_grid, "175,180"},
                                 {"CFlowLayoutPanel", IDC_PANEL, &dialog.m_panel, "34"}};
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hosted = c.control->GetSafeHwnd();
        ASSERT_NE(nullptr, hosted);
        EXPECT_EQ(c.id, GetDlgCtrlID(hosted));
        char className[64] = {};
        GetClassName(hosted, className, sizeof className);
        EXPECT_STREQ(c.name, className);
        EXPECT_TRUE(IsWindowVisible(hosted));
        const HWND placeholder = ::GetDlgItem(self, c.id);
        // Both windows carry the same id, so this makes sure that the lookup found the placeholder
        // and that the checks below compare two different windows.
        ASSERT_NE(hosted, placeholder);
        EXPECT_FALSE(IsWindowVisible(placeholder));
        EXPECT_EQ(CRect(RectInDialog(placeholder, self)), CRect(RectInDialog(hosted, self)));
        EXPECT_EQ(c.slots, SizeSlots(c.control->GetControlUnknown()));
    }

    // Exchanging again makes nothing new.
    const int creations = Headless::CoCreateInstanceCalls();
    // UpdateData runs DoDataExchange a second time; an unchanged creation count shows that the
    // existing controls were kept.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(creations, Headless::CoCreateInstanceCalls());

    // The grid's events reach a page from the exchange on.
    Log log;
    RecordingPage page("page", log);
    const _com_ptr_t<IDataGridCtrl> grid = dialog.m_grid.GetInterface();
    // The new grid needs a column and a row before there is a cell 0,0 to edit.
    grid->AddColumn("Value", nullptr);
    grid->SetRowCount(1);
    dialog.m_grid.m_cellEditEndEvent.Connect(page.Key("OnCellEditEnd"), [&](IDataGridCtrl*, LONG row, LONG column) {
        page.Record("edit end " + std::to_string(row) + "," + std::to_string(column));
    });
    DialogView(dialog).EditGridCell(IDC_GRID, 0, 0, "3.5");
    EXPECT_EQ((Log{"page edit end 0,0"}), log);
}

TEST(PlaceholderExchange, AControlThatCannotBeCreatedFailsTheExchangeWithAMessage)
{
    struct InstallCase
    {
        const char* name;
        // No value means no installation object at all, while false installs the classes without
        // the manifest; both must end in the same message.
        std::optional<bool> withManifest;
    };
    const InstallCase cases[] = {{"nothing installed", std::nullopt}, {"classes without their manifest", false}};
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The optional lets one loop body cover both cases and ends the installation with each
        // round, so nothing carries over to the next.
        std::optional<HostedControlsInstallation> installed;
        if (c.withManifest) installed.emplace(*c.withManifest);
        UiDriver ui;
        ui.ExpectMessageBox("The chart and grid controls could not be created. They may not be installed.")
            .Answer(IDOK);
        PlaceholderDialog dialog;
        // DoModal gives -1 when the dialog could not be created, as distinct from a button id such
        // as IDCANCEL.
        EXPECT_EQ(-1, dialog.DoModal());
        // The first control failed the exchange; the others were never tried.
        EXPECT_EQ(nullptr, dialog.m_grid.GetSafeHwnd());
        EXPECT_EQ(nullptr, dialog.m_panel.GetSafeHwnd());
    }
}

} // namespace
