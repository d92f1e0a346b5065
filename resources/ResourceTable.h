#pragma once
// The resource tables: dialog templates, string table, bitmaps and image strips, and the application title, each
// addressed by its numeric id within its own kind, so a template and a control may share a number (4181 is both).
//
// A table is one .cpp under resources/tables/ holding constant data and one static ResourceRegistrar; the build picks
// every file there up, so adding a table touches nothing else. The symbolic ids a table defines go in a header beside
// it, in namespaces by kind (Resources::Dialog, Resources::Control, Resources::String, Resources::Bitmap).

#include "platform/win/WinTypes.h"

#include <span>
#include <string>
#include <vector>

namespace Resources {

// A rectangle in dialog units: position of the top-left corner and extent.
struct DialogRect
{
    short x;
    short y;
    short cx;
    short cy;
};

struct DialogControl
{
    int id; // -1 for static text nobody addresses
    const char* className;
    const char* text;
    DWORD style;
    DWORD exStyle;
    DialogRect rect;
};

struct DialogFont
{
    WORD pointSize;
    const char* face;
};

struct DialogTemplate
{
    UINT id;
    const char* caption;
    DWORD style;
    DWORD exStyle;
    DialogRect rect;
    DialogFont font;
    std::span<const DialogControl> controls;
};

struct StringEntry
{
    UINT id;
    const char* text;
};

// Pixels are COLORREF values, row by row from the top. An image strip is a bitmap cut into images of imageWidth
// pixels side by side; maskColour is the colour drawn transparent. Either pixels or generate gives the content.
struct Bitmap
{
    UINT id;
    int width;
    int height;
    int imageWidth; // 0 when the bitmap is a single picture
    COLORREF maskColour;
    std::span<const COLORREF> pixels;
    COLORREF (*generate)(int x, int y);

    int ImageCount() const;
    // Generated pixels are made once and kept for the process; the view stays valid until a bitmap of another
    // size or generator takes this one's address.
    std::span<const COLORREF> Pixels() const;
};

struct ResourceTable
{
    const char* name; // names the table in conflict reports
    std::span<const DialogTemplate> dialogs;
    std::span<const StringEntry> strings;
    std::span<const Bitmap> bitmaps;
    const char* applicationTitle; // null when the table does not set it
};

// Lists a table for the lookups while it lives; tables are static, so a registrar is too. The table belongs to the
// module (shared library or program) its data lies in.
class ResourceRegistrar
{
public:
    explicit ResourceRegistrar(const ResourceTable& table);
    ~ResourceRegistrar();
    ResourceRegistrar(const ResourceRegistrar&) = delete;
    ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

private:
    const ResourceTable& m_table;
};

enum class ResourceKind
{
    Dialog,
    String,
    Bitmap,
};

// Null when no registered table has the id.
const DialogTemplate* FindDialogTemplate(UINT id);
const DialogControl* FindControl(const DialogTemplate& dialog, int controlId);
const char* FindString(UINT id);
const Bitmap* FindBitmap(UINT id);
// The module whose table holds the id, as the resource chain answers it; null when no registered table has it.
HINSTANCE FindModule(ResourceKind kind, UINT id);
// The title message boxes without a caption show: that of the table registered last that sets one, so a host's own
// table (its statics start after the libraries') overrides the library's default. Empty when none sets it.
const char* ApplicationTitle();

// One line per id given twice within a kind, naming both tables; empty when the tables agree.
std::vector<std::string> ResourceConflicts();

} // namespace Resources
