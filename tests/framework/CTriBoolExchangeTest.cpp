/*
 * Sends tri-state values through a modal dialog's data exchange and checks both directions. For
 * each table row, the test opens a dialog holding the starting state, and a driver handler reads
 * the check box, sets it and presses OK. The state saved back into the dialog's member is then
 * compared with the row.
 */
#include "framework/CTriBool.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT BoxTemplate = 65300;
constexpr int IDC_BOX = 1001;

constexpr Resources::DialogControl kControls[] = {
    {IDC_BOX, "Button", "&Shared", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE, 0, {7, 7, 80, 10}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 25, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {BoxTemplate,
     "Box",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 100, 45},
     {8, "MS Shell Dlg"},
     kControls},
};
// Objects in one source file are initialised in order of definition, so the table must stay above
// the registrar that takes it.
const Resources::ResourceTable kTable{"tri-state exchange tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

class BoxDialog : public CDialog
{
public:
    explicit BoxDialog(CTriBool value) : CDialog(BoxTemplate), m_value(value) {}
    CTriBool m_value;

protected:
    // MFC runs this same override for loading and for saving; the direction travels in pDX, so one
    // DDX call serves both.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        m_value.DDX(pDX, IDC_BOX);
    }
};

struct ExchangeCase
{
    const char* label;
    CTriBool::TriState loaded;
    int shown;
    int userSets;
    CTriBool::TriState saved;
};

// An undefined state does not survive the round trip: it is shown as BST_INDETERMINATE, and
// pressing OK saves e_indeterminate in its place.
constexpr ExchangeCase kCases[] = {
    {"false shows unchecked", CTriBool::e_false, BST_UNCHECKED, BST_CHECKED, CTriBool::e_true},
    {"true shows checked", CTriBool::e_true, BST_CHECKED, BST_UNCHECKED, CTriBool::e_false},
    {"indeterminate kept", CTriBool::e_indeterminate, BST_INDETERMINATE, BST_INDETERMINATE, CTriBool::e_indeterminate},
    {"undefined shows indeterminate", CTriBool::e_undefined, BST_INDETERMINATE, BST_INDETERMINATE,
     CTriBool::e_indeterminate},
    {"user makes it indeterminate", CTriBool::e_true, BST_CHECKED, BST_INDETERMINATE, CTriBool::e_indeterminate},
};

TEST(CTriBoolExchangeTest, StateGoesThroughTheCheckBoxBothWays)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        BoxDialog dialog{CTriBool(c.loaded)};
        UiDriver ui;
        // The handler must be registered before DoModal, which does not return until the dialog
        // has closed.
        ui.OnDialog(BoxTemplate, [&](DialogView& d) {
            EXPECT_EQ(c.shown, d.CheckState(IDC_BOX));
            d.SetCheck(IDC_BOX, c.userSets);
            d.Ok();
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.saved, dialog.m_value());
    }
}

} // namespace
