// How the standard controls lay out their text when they paint: alignment, ellipses, prefixes, wrapping and password
// characters, read from what each control drew.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WindowPicture.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr UINT TextsTemplate = 65130;
constexpr UINT ShapesTemplate = 65131;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL lets a single-line edit scroll sideways rather than limit the text to its width.
// The multi-line edit leaves it out, as the style would stop it from wrapping.
constexpr DWORD Field = Child | WS_BORDER | ES_AUTOHSCROLL;

// Width 60 dialog units: 120 pixels, 20 characters of the dialog font.
constexpr Resources::DialogControl kTexts[] = {
    {3001, "Static", "Left", Child | SS_LEFT, 0, {7, 7, 60, 8}},
    {3002, "Static", "Middle", Child | SS_CENTER, 0, {7, 17, 60, 8}},
    {3003, "Static", "Right", Child | SS_RIGHT, 0, {7, 27, 60, 8}},
    {3004, "Static", "A label far too long to fit", Child | SS_LEFT | SS_ENDELLIPSIS, 0, {7, 37, 60, 8}},
    {3005, "Static", "C:\\data\\projects\\station.kiv", Child | SS_LEFT | SS_PATHELLIPSIS, 0, {7, 47, 60, 8}},
    {3006, "Static", "A label that wraps onto a second line", Child | SS_LEFT, 0, {7, 57, 60, 16}},
    {3007, "Static", "&Name && size", Child | SS_LEFT, 0, {7, 77, 60, 8}},
    {3008, "Static", "A&B", Child | SS_LEFT | SS_NOPREFIX, 0, {7, 87, 60, 8}},
    {3101, "Edit", "secret", Field | ES_PASSWORD, 0, {80, 7, 60, 14}},
    {3102, "Edit", "R&D", Field, 0, {80, 25, 60, 14}},
    {3103, "Edit", "Text that wraps in a multi-line edit", Child | WS_BORDER | ES_MULTILINE, 0, {80, 43, 60, 30}},
    {3201, "Button", "&Apply", Child | BS_PUSHBUTTON, 0, {80, 80, 60, 14}},
    {IDCANCEL, "Button", "Cancel", Child | BS_PUSHBUTTON, 0, {80, 98, 60, 14}},
};

constexpr int IDC_PICTURE = 3301;
constexpr int IDC_CENTRED_PICTURE = 3302;
constexpr int IDC_ETCHED = 3303;
constexpr int IDC_LINE = 3304;
constexpr int IDC_BLOCK = 3305;

// Each static takes its look from its style alone. The two bitmap statics start empty and get
// their bitmap from the test once the dialog is open.
constexpr Resources::DialogControl kShapes[] = {
    {IDC_PICTURE, "Static", "", Child | SS_BITMAP, 0, {7, 7, 20, 20}},
    {IDC_CENTRED_PICTURE, "Static", "", Child | SS_BITMAP | SS_CENTERIMAGE, 0, {30, 7, 20, 20}},
    {IDC_ETCHED, "Static", "", Child | SS_ETCHEDFRAME, 0, {53, 7, 20, 20}},
    {IDC_LINE, "Static", "", Child | SS_ETCHEDHORZ, 0, {7, 30, 66, 2}},
    {IDC_BLOCK, "Static", "", Child | SS_BLACKRECT, 0, {7, 35, 20, 10}},
    {IDCANCEL, "Button", "Cancel", Child | BS_PUSHBUTTON, 0, {7, 50, 50, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {TextsTemplate,
     "Texts",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 150, 118},
     {8, "MS Shell Dlg"},
     kTexts},
    {ShapesTemplate,
     "Shapes",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 80, 70},
     {8, "MS Shell Dlg"},
     kShapes},
};

const Resources::ResourceTable kTable{"control look tests", kDialogs, {}, {}, nullptr};
// Has to follow kTable, which it is built from; the definitions are initialised from top to
// bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

enum class Place
{
    Left,
    Centre,
    Right,
    // For controls whose text is compared but not its position; the edits use it.
    Anywhere,
};

struct TextCase
{
    const char* name;
    int control;
    // One entry for each text operation the control draws, so a wrapped label has two.
    std::vector<std::string> lines;
    Place place;
};

// The cuts follow from 20 characters a line. "A label far too l" is 17 and the dots make 20;
// "C:\\da", the dots and "\\station.kiv" are 5, 3 and 12. The wrapped label breaks after 18
// characters, because " onto" would bring the line to 23.
const TextCase kCases[] = {
    {"left", 3001, {"Left"}, Place::Left},
    {"centred", 3002, {"Middle"}, Place::Centre},
    {"right", 3003, {"Right"}, Place::Right},
    {"cut at the end", 3004, {"A label far too l..."}, Place::Left},
    {"cut before the file name", 3005, {"C:\\da...\\station.kiv"}, Place::Left},
    {"wrapped", 3006, {"A label that wraps", "onto a second line"}, Place::Left},
    {"mnemonic left out", 3007, {"Name & size"}, Place::Left},
    {"no prefix", 3008, {"A&B"}, Place::Left},
    {"password", 3101, {"******"}, Place::Anywhere},
    {"an edit shows its text as it is", 3102, {"R&D"}, Place::Anywhere},
    {"a multi-line edit wraps", 3103, {"Text that wraps in", "a multi-line edit"}, Place::Anywhere},
    {"a button centres its label", 3201, {"Apply"}, Place::Centre},
};

// Reads the record of the control's last painting, so a picture has to be taken beforehand. The
// pointers refer into that record and should not be kept past another painting.
std::vector<const Headless::DrawOp*> TextsOf(HWND control)
{
    std::vector<const Headless::DrawOp*> texts;
    for (const Headless::DrawOp& op : Headless::RecordOf(control))
        if (op.kind == Headless::DrawOpKind::Text) texts.push_back(&op);
    return texts;
}

TEST(ControlLookTest, ControlsLayOutTheirTextAsTheirStylesSay)
{
    UiDriver ui;
    ui.OnDialog(TextsTemplate, [](DialogView& d) {
        // Taken for its side effect: the dialog's controls paint and leave their records.
        Headless::PictureOf(d.Window());
        for (const TextCase& c : kCases) {
            SCOPED_TRACE(c.name);
            const HWND control = d.Control(c.control);
            const std::vector<const Headless::DrawOp*> texts = TextsOf(control);
            EXPECT_EQ(c.lines.size(), texts.size());
            // The count has been reported as a failure above. Going on would index past the
            // shorter list, or call front() on an empty one, so the loop moves to the next
            // control.
            if (texts.size() != c.lines.size()) continue;
            RECT client{};
            GetClientRect(control, &client);
            for (std::size_t i = 0; i < texts.size(); ++i)
                EXPECT_EQ(c.lines[i], texts[i]->text);
            const Headless::DrawOp& first = *texts.front();
            // Works because the dialog font gives each character the same 6 pixels. "Right" is 30
            // wide, so in a client area of 120 it has to start at 90.
            const LONG width = static_cast<LONG>(first.text.size()) * 6; // the dialog font's advance
            const LONG left = first.points.front().x;
            if (c.place == Place::Left) {
                EXPECT_EQ(0, left);
            } else if (c.place == Place::Right) {
                EXPECT_EQ(client.right - width, left);
            } else if (c.place == Place::Centre) {
                // Compares the space left over with twice the left margin: "Middle" is 36 wide and
                // starts at 42, and 120 - 36 - 84 is 0. An odd remainder cannot be halved evenly,
                // hence the one pixel allowed.
                EXPECT_LE(std::abs(client.right - width - 2 * left), 1);
            }
        }
        d.Cancel();
    });
    CDialog dialog(TextsTemplate);
    dialog.DoModal();
}

// The first operation of the kind the control drew; null when it drew none.
const Headless::DrawOp* FirstOf(HWND control, Headless::DrawOpKind kind)
{
    // Later operations of the same kind are ignored, and the pointer refers into the control's
    // record.
    for (const Headless::DrawOp& op : Headless::RecordOf(control))
        if (op.kind == kind) return &op;
    return nullptr;
}

TEST(ControlLookTest, PictureAndShapeStaticsDrawWhatTheirStylesSay)
{
    // The pixels are left unset, since only the 8 by 6 size is compared. The statics draw from
    // this handle, so it is deleted only after the dialog has closed.
    const HBITMAP bitmap = CreateBitmap(8, 6, 1, 32, nullptr);
    UiDriver ui;
    ui.OnDialog(ShapesTemplate, [&](DialogView& d) {
        for (const int id : {IDC_PICTURE, IDC_CENTRED_PICTURE}) {
            CStatic picture;
            picture.Attach(d.Control(id));
            picture.SetBitmap(bitmap);
            // Gives the window back before the wrapper goes out of scope; a CWnd that still holds
            // a window destroys it in its destructor.
            picture.Detach();
        }
        // Comes after SetBitmap, so that the records include the bitmaps.
        Headless::PictureOf(d.Window());
        RECT client{};
        // The centred case works out its rectangle from this size. Across, 20 dialog units are 40
        // pixels, so the bitmap runs from (40 - 8) / 2 = 16 to (40 + 8) / 2 = 24.
        GetClientRect(d.Control(IDC_CENTRED_PICTURE), &client);
        const struct
        {
            const char* name;
            int control;
            Headless::DrawOpKind kind;
            RECT rect;
        } cases[] = {
            {"a bitmap at the top left", IDC_PICTURE, Headless::DrawOpKind::Blt, {0, 0, 8, 6}},
            {"a bitmap in the middle",
             IDC_CENTRED_PICTURE,
             Headless::DrawOpKind::Blt,
             {(client.right - 8) / 2, (client.bottom - 6) / 2, (client.right + 8) / 2, (client.bottom + 6) / 2}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const Headless::DrawOp* op = FirstOf(d.Control(c.control), c.kind);
            // FirstOf returns null when nothing of the kind was drawn, so this has to stop the
            // handler before op is read.
            ASSERT_NE(nullptr, op);
            EXPECT_EQ(c.rect.left, op->rect.left);
            EXPECT_EQ(c.rect.top, op->rect.top);
            EXPECT_EQ(c.rect.right, op->rect.right);
            EXPECT_EQ(c.rect.bottom, op->rect.bottom);
        }
        const Headless::DrawOp* frame = FirstOf(d.Control(IDC_ETCHED), Headless::DrawOpKind::Edge);
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(EDGE_ETCHED, frame->type);
        // BF_RECT asks for the four sides, where the line static below draws only its top edge.
        EXPECT_EQ(BF_RECT, frame->state);
        const Headless::DrawOp* line = FirstOf(d.Control(IDC_LINE), Headless::DrawOpKind::Edge);
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(BF_TOP, line->state) << "a horizontal line along the top";
        const Headless::DrawOp* block = FirstOf(d.Control(IDC_BLOCK), Headless::DrawOpKind::Fill);
        ASSERT_NE(nullptr, block);
        // The block's brush is a system colour, so the test asks for the current value instead of
        // assuming black.
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), block->brush.lbColor);
        d.Cancel();
    });
    CDialog dialog(ShapesTemplate);
    dialog.DoModal();
    DeleteObject(bitmap);
}

} // namespace
