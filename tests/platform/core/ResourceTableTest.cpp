/*
 * Registers a small table with one dialog, two strings and a generated image strip, then finds its
 * entries again by id through the lookup functions and CString. The registrar at file scope keeps
 * the table known while the tests run. A second registrar with a narrower scope brings in a
 * clashing id, which shows that the conflict report and the application title follow the tables
 * registered at the moment.
 */
#include "resources/ResourceTable.h"

#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources;

// Ids far above the library's own, so the test table never clashes with a real one.
constexpr UINT TestDialog = 65001;
constexpr int TestButton = 65001; // the same number as the dialog: a different kind
constexpr UINT TestCaption = 65010;
constexpr UINT TestFormat = 65011;
constexpr UINT TestStrip = 65020;

constexpr DialogControl kControls[] = {
    {-1, "Static", "Name:", 0x50000000, 0, {7, 9, 30, 8}},
    {65002, "Edit", "", 0x50810080, 0x200, {40, 7, 100, 14}},
    {TestButton, "Button", "Out", 0x50010009, 0, {7, 30, 50, 10}},
};
constexpr DialogTemplate kDialogs[] = {
    {TestDialog, "Gate", 0x80C80000, 0, {0, 0, 150, 50}, {8, "MS Shell Dlg"}, kControls},
};
constexpr StringEntry kStrings[] = {
    {TestCaption, "Gate Properties"},
    {TestFormat, "Record %d of %d"},
};

COLORREF Stripes(int x, int)
{
    // Within each 16-pixel image the left half is white and the right half blue.
    return x % 16 < 8 ? RGB(255, 255, 255) : RGB(0, 0, 255);
}

constexpr Bitmap kBitmaps[] = {{TestStrip, 48, 16, 16, RGB(255, 255, 255), {}, Stripes}};

const ResourceTable kTable{"platform test", kDialogs, kStrings, kBitmaps, nullptr};
// Must follow kTable: objects in one source file are initialised in order of declaration, so the
// table is complete when it is registered.
const ResourceRegistrar kRegistrar(kTable);

TEST(ResourceTableTest, TemplatesAndControlsByTheirOwnIds)
{
    const DialogTemplate* dialog = FindDialogTemplate(TestDialog);
    ASSERT_NE(nullptr, dialog);
    EXPECT_STREQ("Gate", dialog->caption);
    EXPECT_EQ(150, dialog->rect.cx);
    EXPECT_STREQ("MS Shell Dlg", dialog->font.face);
    const DialogControl* button = FindControl(*dialog, TestButton);
    ASSERT_NE(nullptr, button);
    EXPECT_STREQ("Out", button->text);
    EXPECT_EQ(nullptr, FindControl(*dialog, 1));
    // The id exists, but as a string; a lookup finds just its own kind.
    EXPECT_EQ(nullptr, FindDialogTemplate(TestCaption));
}

TEST(ResourceTableTest, StringTableFeedsCString)
{
    CString caption("unchanged");
    EXPECT_TRUE(caption.LoadString(TestCaption));
    EXPECT_STREQ("Gate Properties", caption);
    // A failed load answers false and keeps the text the string had.
    EXPECT_FALSE(caption.LoadString(65999));
    EXPECT_STREQ("Gate Properties", caption);
    CString record;
    // Given an id instead of a text, Format takes its format from the string table.
    record.Format(TestFormat, 3, 7);
    EXPECT_STREQ("Record 3 of 7", record);
}

TEST(ResourceTableTest, ImageStripFromAGenerator)
{
    const Bitmap* strip = FindBitmap(TestStrip);
    ASSERT_NE(nullptr, strip);
    // 48 pixels of width divided by 16 for each image.
    EXPECT_EQ(3, strip->ImageCount());
    const auto pixels = strip->Pixels();
    ASSERT_EQ(48u * 16u, pixels.size());
    EXPECT_EQ(strip->maskColour, pixels[0]);
    // Pixels are stored row by row, so index 728 is row 15, column 8: the first blue column in the
    // last row.
    EXPECT_EQ(RGB(0, 0, 255), pixels[15 * 48 + 8]);
}

TEST(ResourceTableTest, RegisteredTablesAgreeAndDuplicatesAreReported)
{
    EXPECT_EQ(std::vector<std::string>{}, ResourceConflicts());
    EXPECT_STREQ("KivoraUI", ApplicationTitle());
    {
        static constexpr StringEntry clash[] = {{TestCaption, "Other"}};
        const ResourceTable duplicate{"duplicate", {}, clash, {}, "Host"};
        const ResourceRegistrar registrar(duplicate);
        EXPECT_EQ(std::vector<std::string>{"string 65010 in platform test and duplicate"}, ResourceConflicts());
        EXPECT_STREQ("Host", ApplicationTitle());
    }
    // The inner registrar's destructor has taken its table out again, and the title with it.
    EXPECT_EQ(std::vector<std::string>{}, ResourceConflicts());
    EXPECT_STREQ("KivoraUI", ApplicationTitle());
}

} // namespace
