#pragma once
// The object-selection dialogs as hosts open them on a class's objects: one model object, one or several objects for
// an operation, or visual elements of the objects (a stair's ends); each writes what it answered.

#include <iosfwd>

namespace KivoraHost {

struct LibraryDialogObjects;

class SelectionDialogs
{
public:
    static void RunSelectObject(const LibraryDialogObjects& objects, std::ostream& out);
    static void RunSelectOne(const LibraryDialogObjects& objects, std::ostream& out);
    static void RunSelectMany(const LibraryDialogObjects& objects, std::ostream& out);
    // Every element of each model object of the class, and each object as one piece too.
    static void RunSelectElement(const LibraryDialogObjects& objects, std::ostream& out);
    static void RunSelectElements(const LibraryDialogObjects& objects, std::ostream& out);

private:
    static void RunObjectTree(const LibraryDialogObjects& objects, bool multiSelect, std::ostream& out);
    static void RunVisualTree(const LibraryDialogObjects& objects, bool multiSelect, std::ostream& out);
};

} // namespace KivoraHost
