/*
 * Runs the selection dialogs modally over the objects of one class and prints the answer as text
 * lines. The public entry points for trees pick single or multiple selection and hand over to
 * RunObjectTree or RunVisualTree, which share one pattern: build the candidates, run the dialog,
 * then print a cancellation, an empty choice or one line per chosen item.
 */
#include "host/SelectionDialogs.h"

#include "host/LibraryDialogs.h"

#include "controls/CKivUISelectObjectDialog.h"
#include "controls/CSelectObjectTreeDlg.h"
#include "controls/CSelectObjectVisualTreeDlg.h"

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/zantor/VISUAL.h"

#include <ostream>
#include <vector>

namespace KivoraHost {

namespace {

constexpr const char* Cancelled = "cancelled: nothing was chosen\n";

} // namespace

void SelectionDialogs::RunSelectObject(const LibraryDialogObjects& objects, std::ostream& out)
{
    CKivUISelectObjectDialog dialog(&objects.database);
    dialog.SetObjectArray(&objects.objectClass.GetObjects());
    if (dialog.DoModal() != IDOK) {
        out << Cancelled;
        return;
    }
    out << "chosen: " << dialog.GetResult()->GetDescription().GetString() << '\n';
}

void SelectionDialogs::RunSelectOne(const LibraryDialogObjects& objects, std::ostream& out)
{
    RunObjectTree(objects, false, out);
}

void SelectionDialogs::RunSelectMany(const LibraryDialogObjects& objects, std::ostream& out)
{
    RunObjectTree(objects, true, out);
}

void SelectionDialogs::RunSelectElement(const LibraryDialogObjects& objects, std::ostream& out)
{
    RunVisualTree(objects, false, out);
}

void SelectionDialogs::RunSelectElements(const LibraryDialogObjects& objects, std::ostream& out)
{
    RunVisualTree(objects, true, out);
}

void SelectionDialogs::RunObjectTree(const LibraryDialogObjects& objects, bool multiSelect, std::ostream& out)
{
    CSelectObjectTreeDlg dialog(multiSelect ? "Select objects" : "Select an object", &objects.database,
                                &objects.objectClass.GetObjects(), multiSelect);
    if (dialog.DoModal() != IDOK) {
        out << Cancelled;
        return;
    }
    // Confirming with nothing selected is a different answer from cancelling, so it gets its own
    // line; the loop below would print nothing.
    if (dialog.GetSelectedObjectArray().GetSize() == 0) out << "chosen: nothing\n";
    for (const CGenericObject* object : dialog.GetSelectedObjectArray())
        out << "chosen: " << object->GetDescription().GetString() << '\n';
}

void SelectionDialogs::RunVisualTree(const LibraryDialogObjects& objects, bool multiSelect, std::ostream& out)
{
    // The dialog gets the address of this list, so it is filled before the dialog is built and
    // lives until the answer is printed.
    CSelectObjectVisualTreeDlg::ObjectVisuals candidates;
    for (CGenericObject* object : objects.objectClass.GetObjects()) {
        // The static_cast below is valid only for model objects, so other kinds in the class are
        // passed over.
        if (!object->IsSmartKindOf(&CModelObject::classCModelObject)) continue;
        auto* model = static_cast<CModelObject*>(object);
        std::vector<Vantel::Visual::ElementKey> keys;
        model->EnumerateVisualElements(keys);
        for (const Vantel::Visual::ElementKey key : keys)
            candidates.emplace_back(model, key);
        // The object as a whole follows its own elements: one that enumerates three keys adds four
        // candidates, and one without elements can still be chosen.
        candidates.emplace_back(model, Vantel::Visual::e_objectElement);
    }
    CSelectObjectVisualTreeDlg dialog(multiSelect ? "Select elements" : "Select an element", &objects.database,
                                      &candidates, multiSelect);
    if (dialog.DoModal() != IDOK) {
        out << Cancelled;
        return;
    }
    if (dialog.GetSelectedObjectVisualArray().empty()) out << "chosen: nothing\n";
    for (const auto& [object, key] : dialog.GetSelectedObjectVisualArray()) {
        out << "chosen: " << object->GetDescription().GetString() << ", element " << key;
        // The lookup may find no visual for the key; the line then ends after the key number.
        if (const VISUAL* element = object->GetVisualElement(key)) out << " (" << element->GetName() << ')';
        out << '\n';
    }
}

} // namespace KivoraHost
