// The object combo cell in a line grid as a user works it: the objects its list offers (pending ones only while not
// imported, the cell's own object only when asked), picking one into the line's record, the first key typed, Escape
// putting back both the text and the object, the list's item height, and a pending object drawn grey.

#include "controls/CGridCellGenericObjectCombo.h"

#include "tests/controls/LineGridDialog.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CComboBox.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ControlsTest::LineGridDialog;
using KivoraTest::SampleProject;

constexpr int Grid = CLineGrid::LineGridControlId;
constexpr int List = CGridCtrl::IDC_INPLACE_CONTROL;
// Windows gives the edit field inside a combo box the control id 1001. The typing test uses it to
// show that the focus is in that inner field and not on the combo box itself.
constexpr int ListEdit = 1001;

// The buffer starts as zeros, so a window without text, or a failed call, yields an empty string.
// Text beyond 63 characters is cut, because the last byte holds the terminator.
std::string WindowText(HWND window)
{
    char text[64] = {};
    ::GetWindowText(window, text, sizeof text);
    return text;
}

// An exit that imported data names before the project holds it.
class PendingExit : public CImportPendingBase
{
public:
    // The object carries Exit's class although it is no Exit, and the factory below lists it under
    // the placeholder class.
    explicit PendingExit(const char* name) : CImportPendingBase(Exit::classExit) { SetDescription(name); }
};

// The sample project, whose lister also answers the pending exits for the placeholder class.
class PendingListingFactory : public KivoraTest::RecordingDataFactory
{
public:
    PendingListingFactory()
    {
        // The second name is the same as that of an exit the sample project already holds. It is
        // the pending object that counts as imported, so a list must show "North Exit" once, not
        // twice.
        for (const char* name : {"Pending Exit", SampleProject::NorthExit}) {
            m_pending.push_back(std::make_unique<PendingExit>(name));
            m_pendingArray.Add(m_pending.back().get());
        }
    }

    // Index 0 is "Pending Exit" and index 1 is the one named like the north exit. The factory
    // keeps ownership of both.
    CGenericObject* Pending(int index) const { return m_pending[static_cast<std::size_t>(index)].get(); }

    // Only the placeholder class is answered here, recognised by the address of its class object.
    // A request for any other class, such as Exit, goes on to the base factory. The caller
    // receives a pointer to a member array and must not delete it.
    CGenericObjectArray* GetObjectsOfClass(const CSmartTimeClass* smartClass) override
    {
        if (smartClass == CImportPendingBase::GetThisSmartTimeClass()) return &m_pendingArray;
        return RecordingDataFactory::GetObjectsOfClass(smartClass);
    }

private:
    // This vector owns the pending objects and the array beside it holds plain pointers to them.
    // The objects stay at their addresses when the vector grows, because only the owning pointers
    // move.
    std::vector<std::unique_ptr<PendingExit>> m_pending;
    CGenericObjectArray m_pendingArray;
};

// Lines that each lead to one exit.
struct ExitLine
{
    // Null means that the line leads to no exit. The record does not own the object.
    CGenericObject* exit;
};

// One object plays both provider roles: it hands the line's record to the cell and takes the
// chosen object back. The public fields are settings that a test changes before it calls Build,
// since the grid reads them while it is being built.
class ExitLines : public CLineGrid::ILineGridDataProvider, public CLineGrid::ILineGridUIProvider
{
public:
    explicit ExitLines(PendingListingFactory& factory) : m_factory(factory) {}

    // Each record is allocated on its own because a cell keeps the record's address in its data
    // word. Adding a line may move the pointers in the vector but never a record.
    std::vector<std::unique_ptr<ExitLine>> lines;
    DWORD style = CBS_DROPDOWNLIST;
    bool addSelection = false;
    int rowHeight = 22;

    int GetColumnCount() override { return 1; }
    LPCTSTR GetColumnTitle(int) override { return "Exit"; }
    CRuntimeClass* GetColumnCellClass(int) override { return RUNTIME_CLASS(CGridCellGenericObjectCombo); }
    void InitialiseCell(int line, int, CGridCellBase* cell) override
    {
        ExitLine& record = *lines[static_cast<std::size_t>(line)];
        auto& combo = dynamic_cast<CGridCellGenericObjectCombo&>(*cell);
        // The data word is the only link from the cell back to its record. UpdateDataFromCell
        // casts it back to ExitLine, so it must hold exactly this address.
        combo.SetData(reinterpret_cast<LPARAM>(&record));
        combo.SetStyle(style);
        combo.SetDataFactory(&m_factory);
        combo.SetClasses({Exit::GetThisSmartTimeClass()});
        combo.SetPendingClasses({CImportPendingBase::GetThisSmartTimeClass()});
        // The selection may be null, or an object of a class the list does not offer. Whether such
        // an object is listed anyway depends on the flag set on the next line.
        combo.SetInitialSelection(record.exit);
        combo.AddInitialSelectionInList(addSelection);
        // The cast gives both branches of the conditional the same type, a plain string pointer. A
        // line without an exit shows an empty text, and on the next line no image, which is -1.
        combo.SetText(record.exit != nullptr ? static_cast<LPCTSTR>(record.exit->GetDescription()) : "");
        combo.SetImage(record.exit != nullptr ? record.exit->GetLogicalId() : -1);
    }
    // The record takes the object the cell has selected, not its text. When the typed text names
    // no exit, that object is null and the record's exit is cleared.
    void UpdateDataFromCell(int, CGridCellBase* cell, bool*) override
    {
        reinterpret_cast<ExitLine*>(cell->GetData())->exit =
            dynamic_cast<CGridCellGenericObjectCombo&>(*cell).GetSelectedObject();
    }
    void UpdateCellFromData(int, CGridCellBase*) override {}
    void OnCellDeleted(int, CGridCellBase*) override {}

    int GetColumnWidth(int) override { return 0; }
    int GetRowHeight() override { return rowHeight; }
    bool IsCellEnabled(int, int) override { return true; }
    bool IsCellEditable(int, int) override { return true; }
    bool GetCellBackgroundColour(int, int, CGridCellBase*, COLORREF*) override { return false; }
    int GetCellImage(int, int, CGridCellBase*) override { return -1; }

private:
    PendingListingFactory& m_factory;
};

class CGridCellGenericObjectComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog's window must exist before the view can be bound to it, which is why the view
        // starts on a null handle. A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(dialog.Create(ControlsTest::LineGridTemplate));
        view = DialogView(dialog);
    }

    // One line leading to the object, the grid built with the provider as the test set it.
    void Build(CGenericObject* exit)
    {
        // The record goes in before AddNewLine, because InitialiseCell looks it up by line number
        // while the line is being added.
        lines.lines.push_back(std::make_unique<ExitLine>(ExitLine{exit}));
        grid.InitialiseGrid();
        grid.AddNewLine();
    }
    CGenericObject* Find(const char* name) { return factory.Find<Exit>(name); }
    // The combo box exists as a child of the grid only while a cell is being edited. At other
    // times this returns null.
    HWND ListWindow() const { return ::GetDlgItem(grid.GetSafeHwnd(), List); }
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> texts;
        // FromHandlePermanent finds only windows that already have a lasting CWnd object and makes
        // no temporary one. If no editor is open the cast yields null, and the loop condition
        // turns that into an empty list.
        const auto* list = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(ListWindow()));
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
            CString text;
            list->GetLBText(i, text);
            texts.emplace_back(text);
        }
        return texts;
    }
    // Row 0 is the header, so the first line is row 1. A cell of another class makes the reference
    // cast throw, which fails the test.
    CGridCellGenericObjectCombo& Cell() { return dynamic_cast<CGridCellGenericObjectCombo&>(*grid.GetCell(1, 0)); }

    UiDriver ui;
    PendingListingFactory factory;
    // The order of these members matters: the lines refer to the factory, the dialog to the lines,
    // and grid to a member of the dialog. Destruction runs the other way, so the dialog goes
    // before the providers it calls.
    ExitLines lines{factory};
    LineGridDialog dialog{lines, lines};
    CLineGrid& grid = dialog.m_grid;
    DialogView view{HWND{}};
};

TEST_F(CGridCellGenericObjectComboTest, PickingAnObjectPutsItIntoTheLinesRecord)
{
    Build(Find(SampleProject::NorthExit));
    view.PickGridComboItem(Grid, 1, 0, SampleProject::SouthExit);

    CGenericObject* south = Find(SampleProject::SouthExit);
    EXPECT_EQ(south, lines.lines[0]->exit) << "the record heard of the pick when the edit ended";
    EXPECT_EQ(south, Cell().GetSelectedObject());
    EXPECT_EQ(SampleProject::SouthExit, view.GridCellText(Grid, 1, 0));
    EXPECT_EQ(south->GetLogicalId(), Cell().GetImage());
    EXPECT_FALSE(Cell().IsEditing());
}

TEST_F(CGridCellGenericObjectComboTest, OffersTheClassesAndThePendingObjectsNotYetImported)
{
    struct OfferCase
    {
        const char* name;
        bool addSelection;
        std::vector<std::string> offered;
    };
    // The cell's own object is an entrance, a class the list is not asked for, so it can appear
    // only through the flag. Both lists are in name order and show "North Exit" once, although a
    // project exit and a pending object share that name.
    const OfferCase cases[] = {
        {"without the cell's own object", false, {"North Exit", "Pending Exit", "South Exit", "Taxi Rank Exit"}},
        {"with the cell's own object",
         true,
         {"North Exit", "Pending Exit", "South Exit", SampleProject::StreetEntrance, "Taxi Rank Exit"}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        lines.lines.clear();
        lines.addSelection = c.addSelection;
        grid.DeleteAllItems();
        Build(factory.Find<Entrance>(SampleProject::StreetEntrance));
        view.DoubleClickGridCell(Grid, 1, 0);
        EXPECT_EQ(c.offered, Offered());
        view.PressKey(VK_ESCAPE);
    }
}

TEST_F(CGridCellGenericObjectComboTest, TheFirstKeyTypedSelectsAllAndIsTyped)
{
    lines.style = CBS_DROPDOWN;
    Build(Find(SampleProject::NorthExit));
    // A single click selects the cell without opening the editor, so it is the first character
    // typed that has to open it.
    view.ClickGridCell(Grid, 1, 0);
    // The character '(' has code 40, which is also the virtual key code of the down arrow. If the
    // cell took the character for a key, the selection would move and the bracket would be lost.
    view.Type("(b");
    const HWND edit = ::GetFocus();
    // This assertion must stop the test on null, because the next line calls through the pointer.
    ASSERT_NE(nullptr, Cell().GetEditWnd());
    EXPECT_EQ(Cell().GetEditWnd()->GetSafeHwnd(), edit);
    EXPECT_EQ(ListEdit, ::GetDlgCtrlID(edit));
    EXPECT_EQ("(b", WindowText(edit)) << "a typed '(' is a character, not the arrow key of its code";
    // Return ends the edit with "(b" in the field. No exit has that name, so the record loses its
    // north exit and the cell goes blank.
    view.PressKey(VK_RETURN);
    EXPECT_EQ(nullptr, lines.lines[0]->exit) << "a text that names no exit chooses none";
    EXPECT_EQ("", view.GridCellText(Grid, 1, 0));
}

TEST_F(CGridCellGenericObjectComboTest, TypingAnObjectsNameChoosesIt)
{
    lines.style = CBS_DROPDOWN;
    Build(Find(SampleProject::NorthExit));
    view.ClickGridCell(Grid, 1, 0);
    view.Type(SampleProject::TaxiRankExit);
    // Leaving the cell with Tab ends the edit just as Return does, and the typed name is then
    // matched to its object.
    view.PressKey(VK_TAB);
    EXPECT_EQ(Find(SampleProject::TaxiRankExit), lines.lines[0]->exit);
}

TEST_F(CGridCellGenericObjectComboTest, EscapePutsBackTheTextAndTheObject)
{
    for (const DWORD style : {DWORD{CBS_DROPDOWNLIST}, DWORD{CBS_DROPDOWN}}) {
        SCOPED_TRACE(style == CBS_DROPDOWN ? "editable" : "drop-down list");
        lines.lines.clear();
        lines.style = style;
        grid.DeleteAllItems();
        CGenericObject* north = Find(SampleProject::NorthExit);
        Build(north);
        view.DoubleClickGridCell(Grid, 1, 0);
        // Another exit chosen: by the arrow key from a drop-down list, by its name typed into an editable list.
        if (style == CBS_DROPDOWN)
            view.Type(SampleProject::SouthExit);
        else
            view.PressKey(VK_DOWN);
        // Without proof that the choice really changed, the checks after Escape would also pass if
        // the key or the typing had done nothing.
        ASSERT_NE(SampleProject::NorthExit, WindowText(ListWindow()));
        view.PressKey(VK_ESCAPE);
        EXPECT_EQ(north, Cell().GetSelectedObject());
        // The record is checked as well as the cell: ending the edit must not push the abandoned
        // choice.
        EXPECT_EQ(north, lines.lines[0]->exit);
        EXPECT_EQ(SampleProject::NorthExit, view.GridCellText(Grid, 1, 0));
        EXPECT_FALSE(Cell().IsEditing());
    }
}

TEST_F(CGridCellGenericObjectComboTest, ListItemsAreSixPixelsLowerThanTheCell)
{
    // The grid line takes the row's last pixel: a row of 31 pixels has a cell 30 high.
    lines.rowHeight = 31;
    Build(Find(SampleProject::NorthExit));
    view.DoubleClickGridCell(Grid, 1, 0);
    // Item 0 asks for the height of the list's items; -1 would ask for the selection field
    // instead. The cell is 31 - 1 = 30 pixels high, and 30 - 6 = 24.
    EXPECT_EQ(24, ::SendMessage(ListWindow(), CB_GETITEMHEIGHT, 0, 0));
    view.PressKey(VK_ESCAPE);
}

TEST_F(CGridCellGenericObjectComboTest, APendingObjectIsDrawnGrey)
{
    Build(factory.Pending(0));
    grid.RedrawWindow();
    std::vector<COLORREF> colours;
    // Only text drawn with the pending object's name is collected, so the header and other drawing
    // do not count. Comparing with a vector of one grey value also requires that the name was
    // drawn exactly once.
    for (const Headless::DrawOp& op : Headless::RecordOf(grid.GetSafeHwnd()))
        if (op.kind == Headless::DrawOpKind::Text && op.text == "Pending Exit") colours.push_back(op.textColour);
    EXPECT_EQ(std::vector<COLORREF>{RGB(128, 128, 128)}, colours);
    // The grey applies to the drawing alone. Had it stayed in the cell, an imported object picked
    // later would be drawn grey too.
    EXPECT_EQ(CLR_DEFAULT, Cell().GetTextClr()) << "the cell's own colour is restored";
}

} // namespace
