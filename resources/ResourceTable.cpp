/*
 * Keeps a process-wide list of resource tables and answers id lookups by scanning it in order of
 * registration. A ResourceRegistrar adds its table together with the module that holds it, and
 * removes both when it is destroyed. The public lookups choose a kind through a member pointer and
 * share one scan, from which they take either the entry or its table. If two tables give the same
 * id, the first registered wins; for the application title the last one does.
 */
#include "resources/ResourceTable.h"

#include <algorithm>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace Resources {

namespace {

// Registrars run during static initialisation of every library that holds a table, so the list must exist first.
std::vector<const ResourceTable*>& Tables()
{
    static std::vector<const ResourceTable*> tables;
    return tables;
}

std::map<const ResourceTable*, HINSTANCE>& Modules()
{
    static std::map<const ResourceTable*, HINSTANCE> modules;
    return modules;
}

// dladdr finds the loaded image that contains the table's address, and the image's load base
// serves as the module handle.
HINSTANCE ModuleHolding(const ResourceTable& table)
{
    Dl_info info{};
    if (dladdr(&table, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

template <typename Entry, typename Member> std::pair<const Entry*, const ResourceTable*> Find(Member member, UINT id)
{
    for (const ResourceTable* table : Tables())
        for (const Entry& entry : table->*member)
            if (entry.id == id) return {&entry, table};
    return {nullptr, nullptr};
}

template <typename Member> void AddConflicts(std::vector<std::string>& out, const char* kind, Member member)
{
    std::map<UINT, const char*> owners;
    for (const ResourceTable* table : Tables())
        for (const auto& entry : table->*member) {
            // emplace keeps the first owner, so an id in tables A, B and C is reported as "A and
            // B" and "A and C". An id repeated inside one table names that table twice.
            const auto [at, fresh] = owners.emplace(entry.id, table->name);
            if (!fresh)
                out.push_back(std::string(kind) + " " + std::to_string(entry.id) + " in " + at->second + " and " +
                              table->name);
        }
}

} // namespace

int Bitmap::ImageCount() const
{
    // A strip 64 pixels wide with 16-pixel images holds 4; the test also keeps a width of 0 out of
    // the division.
    return imageWidth > 0 ? width / imageWidth : 1;
}

std::span<const COLORREF> Bitmap::Pixels() const
{
    if (!pixels.empty()) return pixels;
    if (!generate) return {};
    // Every dialog that shows object pictures loads the same strips; they are generated once.
    struct Generated
    {
        COLORREF (*generate)(int x, int y);
        int width;
        int height;
        std::vector<COLORREF> pixels;
    };
    static std::mutex guard;
    static std::map<const Bitmap*, Generated> generated;
    // Held while generating too, so a second caller waits and then finds the finished pixels.
    const std::lock_guard lock(guard);
    Generated& entry = generated[this];
    // The key is only an address, which another bitmap may occupy later, so the content is checked
    // as well. A new entry has a null generator and therefore fails the first comparison.
    if (entry.generate != generate || entry.width != width || entry.height != height || entry.pixels.empty()) {
        entry = {generate, width, height, {}};
        entry.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        // Rows form the outer loop, so pixel (x, y) lands at y * width + x: with width 32, (5, 2)
        // is at 69.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                entry.pixels.push_back(generate(x, y));
    }
    return entry.pixels;
}

ResourceRegistrar::ResourceRegistrar(const ResourceTable& table) : m_table(table)
{
    // Both containers are first used no later than here, so they are complete before this
    // registrar is and outlive it at exit, when its destructor still needs them.
    Tables().push_back(&table);
    Modules()[&table] = ModuleHolding(table);
}

ResourceRegistrar::~ResourceRegistrar()
{
    auto& tables = Tables();
    tables.erase(std::remove(tables.begin(), tables.end(), &m_table), tables.end());
    Modules().erase(&m_table);
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    return Find<DialogTemplate>(&ResourceTable::dialogs, id).first;
}

const DialogControl* FindControl(const DialogTemplate& dialog, int controlId)
{
    for (const DialogControl& control : dialog.controls)
        if (control.id == controlId) return &control;
    return nullptr;
}

const char* FindString(UINT id)
{
    const StringEntry* entry = Find<StringEntry>(&ResourceTable::strings, id).first;
    return entry ? entry->text : nullptr;
}

const Bitmap* FindBitmap(UINT id)
{
    return Find<Bitmap>(&ResourceTable::bitmaps, id).first;
}

HINSTANCE FindModule(ResourceKind kind, UINT id)
{
    const ResourceTable* table = nullptr;
    switch (kind) {
    case ResourceKind::Dialog:
        table = Find<DialogTemplate>(&ResourceTable::dialogs, id).second;
        break;
    case ResourceKind::String:
        table = Find<StringEntry>(&ResourceTable::strings, id).second;
        break;
    case ResourceKind::Bitmap:
        table = Find<Bitmap>(&ResourceTable::bitmaps, id).second;
        break;
    }
    return table != nullptr ? Modules()[table] : nullptr;
}

const char* ApplicationTitle()
{
    const auto& tables = Tables();
    // Runs from the newest table to the oldest and passes over those whose title is null.
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        if ((*table)->applicationTitle) return (*table)->applicationTitle;
    return "";
}

std::vector<std::string> ResourceConflicts()
{
    std::vector<std::string> out;
    AddConflicts(out, "dialog", &ResourceTable::dialogs);
    AddConflicts(out, "string", &ResourceTable::strings);
    AddConflicts(out, "bitmap", &ResourceTable::bitmaps);
    return out;
}

} // namespace Resources
