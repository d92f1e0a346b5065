// How the item and range controls read in a window dump: the lines failing scripts and the demo host print.

#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/mfc/CSliderCtrl.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/CTreeCtrl.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace ControlsTest;

// The dump's line of the control with the id, without its indentation.
std::string LineOf(const std::string& dump, const std::string& start)
{
    // Compares only the start of each line after its indentation and takes the first match, so the
    // start has to be long enough to tell controls of one class apart.
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        // A blank line has no such position and is skipped, which also keeps substr from being
        // called with npos.
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos && line.compare(text, start.size(), start) == 0) return line.substr(text);
    }
    // This text cannot equal an expected line, so the failed comparison says what was looked for.
    return "no line starts with " + start;
}

class ControlsDumpTest : public ControlsFixture
{
};

TEST_F(ControlsDumpTest, EachControlShowsItsItemsSelectionChecksAndPosition)
{
    CComboBox kind;
    ASSERT_TRUE(kind.SubclassDlgItem(IDC_KIND, &dialog));
    for (const char* text : {"Gate", "Exit"})
        kind.AddString(text);
    // The combo box sorts, so "Exit" takes index 0 although it was added last, and index 1 is
    // "Gate".
    kind.SetCurSel(1);
    CListCtrl report;
    ASSERT_TRUE(report.SubclassDlgItem(IDC_REPORT, &dialog));
    report.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    report.InsertColumn(1, "Capacity", LVCFMT_LEFT, 60);
    report.InsertItem(0, "Gate A");
    report.SetItemText(0, 1, "12");
    // The second column is never filled for this row, which the dump shows as an empty text.
    report.InsertItem(1, "Gate B");
    report.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(IDC_TREE, &dialog));
    const HTREEITEM levels = tree.InsertItem("Levels");
    const HTREEITEM first = tree.InsertItem("Level 1", levels);
    // Both bits and image are named in the mask; a state outside the mask would be ignored.
    tree.SetItemState(first, TVIS_BOLD | INDEXTOSTATEIMAGEMASK(3), TVIS_BOLD | TVIS_STATEIMAGEMASK);
    tree.InsertItem("Exit");
    // Selecting the child also opens its parent, which is why the dump calls "Levels" expanded.
    tree.SelectItem(first);
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.SubclassDlgItem(IDC_SPIN, &dialog));
    // The range comes before the position, so that 4 is already within 1 to 9 when it is set.
    spin.SetRange32(1, 9);
    spin.SetPos32(4);
    CSliderCtrl slider;
    ASSERT_TRUE(slider.SubclassDlgItem(IDC_WEIGHT, &dialog));
    slider.SetRange(0, 20);
    slider.SetPos(5);

    // Taken once, after all the controls are filled, so that every line below describes the same
    // moment.
    const std::string dump = View().Dump();
    EXPECT_EQ("ComboBox 2001 \"Gate\": drop-down list, sorted, item \"Exit\", item \"Gate\" selected, focus",
              LineOf(dump, "ComboBox 2001"));
    EXPECT_EQ("SysListView32 2004 \"\": column \"Name\", column \"Capacity\", row \"Gate A\" | \"12\", "
              "row \"Gate B\" | \"\" selected focused",
              LineOf(dump, "SysListView32"));
    EXPECT_EQ("SysTreeView32 2005 \"\": item \"Levels\" expanded, "
              "item \"Levels\" > \"Level 1\" selected third check image bold, item \"Exit\"",
              LineOf(dump, "SysTreeView32"));
    EXPECT_EQ("msctls_updown32 2007 \"\": position 4, range 1 to 9", LineOf(dump, "msctls_updown32"));
    EXPECT_EQ("msctls_trackbar32 2008 \"\": position 5, range 0 to 20", LineOf(dump, "msctls_trackbar32"));
    // Nothing was added to this list box, so its line ends after the kind of control.
    EXPECT_EQ("ListBox 2003 \"\": list box", LineOf(dump, "ListBox"));
}

} // namespace
