#include "resources/ResourceTable.h"

#include <algorithm>
#include <map>

namespace Resources {

namespace {

// Registrars run during static initialisation of every library that holds a table, so the list must exist first.
std::vector<const ResourceTable*>& Tables()
{
    static std::vector<const ResourceTable*> tables;
    return tables;
}

template <typename Entry, typename Member> const Entry* Find(Member member, UINT id)
{
    for (const ResourceTable* table : Tables())
        for (const Entry& entry : table->*member)
            if (entry.id == id) return &entry;
    return nullptr;
}

template <typename Member> void AddConflicts(std::vector<std::string>& out, const char* kind, Member member)
{
    std::map<UINT, const char*> owners;
    for (const ResourceTable* table : Tables())
        for (const auto& entry : table->*member) {
            const auto [at, fresh] = owners.emplace(entry.id, table->name);
            if (!fresh)
                out.push_back(std::string(kind) + " " + std::to_string(entry.id) + " in " + at->second + " and " +
                              table->name);
        }
}

} // namespace

int Bitmap::ImageCount() const
{
    return imageWidth > 0 ? width / imageWidth : 1;
}

std::vector<COLORREF> Bitmap::Pixels() const
{
    if (!pixels.empty()) return {pixels.begin(), pixels.end()};
    std::vector<COLORREF> out;
    if (!generate) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(generate(x, y));
    return out;
}

ResourceRegistrar::ResourceRegistrar(const ResourceTable& table) : m_table(table)
{
    Tables().push_back(&table);
}

ResourceRegistrar::~ResourceRegistrar()
{
    auto& tables = Tables();
    tables.erase(std::remove(tables.begin(), tables.end(), &m_table), tables.end());
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    return Find<DialogTemplate>(&ResourceTable::dialogs, id);
}

const DialogControl* FindControl(const DialogTemplate& dialog, int controlId)
{
    for (const DialogControl& control : dialog.controls)
        if (control.id == controlId) return &control;
    return nullptr;
}

const char* FindString(UINT id)
{
    const StringEntry* entry = Find<StringEntry>(&ResourceTable::strings, id);
    return entry ? entry->text : nullptr;
}

const Bitmap* FindBitmap(UINT id)
{
    return Find<Bitmap>(&ResourceTable::bitmaps, id);
}

const char* ApplicationTitle()
{
    const auto& tables = Tables();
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
