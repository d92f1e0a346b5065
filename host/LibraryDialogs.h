#pragma once
// The library's dialogs a host opens on their own, not on an object: each by a name, with what it shows, and the
// run that opens it modally and writes what it collected.

#include <iosfwd>
#include <string>

class CKivUIDataFactory;
class CProjectDatabase;
class DatabaseClass;

namespace KivoraHost {

// What a dialog over the project's objects is opened on: the class named after the dialog's name.
struct LibraryDialogObjects
{
    CProjectDatabase& database;
    DatabaseClass& objectClass;
};

struct LibraryDialog
{
    const char* name;
    const char* summary;
    // Runs the dialog modally; a dialog it opens reads the host's next commands.
    void (*run)(std::ostream& out);
    // Instead of run, for a dialog opened on a class's objects.
    void (*runOnObjects)(const LibraryDialogObjects& objects, std::ostream& out) = nullptr;
    // Instead of run, for a page that reads the project through the document its sheet hands it.
    void (*runOnDocument)(CKivUIDataFactory& document, std::ostream& out) = nullptr;
};

class LibraryDialogs
{
public:
    static const LibraryDialog* begin();
    static const LibraryDialog* end();
    // By name, ignoring case; nullptr when there is none.
    static const LibraryDialog* Find(const std::string& name);
};

} // namespace KivoraHost
