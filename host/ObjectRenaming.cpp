/*
 * Turns what the user enters in the two naming dialogs into new names, tests them against the
 * rules and only then changes the project. Both public methods gather pairs of an object and its
 * proposed name, pass them to Check, and call Write when no flag comes back. They differ on
 * refusal: a single rename asks again, while a text replacement gives up as a whole. Outcomes
 * other than a thrown HostError are told to the output stream.
 */
#include "host/ObjectRenaming.h"

#include "controls/CKivUIRenameDialog.h"
#include "controls/CKivUIReplaceNameDialog.h"
#include "framework/ObjectNameRules.h"
#include "host/HostDocument.h"
#include "host/HostError.h"
#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace KivoraHost {

namespace {

constexpr const char* NamingContext = "as a new name";

// Compared with the scope number the dialog leaves in m_scope, so these values have to stay in
// step with it.
enum Scope
{
    SelectedObjects = 0,
    SelectedSearchResults = 1,
    AllObjects = 2
};

// The object as it would be under its new name, for the checks that look at the whole object.
std::unique_ptr<CGenericObject> Candidate(const CDatabaseObject& object, const CString& name)
{
    // The checks read the new name from a clone, so the project's own object keeps its old name
    // until Write.
    std::unique_ptr<CGenericObject> candidate(object.Clone());
    candidate->SetDescription(name);
    return candidate;
}

} // namespace

// Both are kept as references and must outlive this object.
ObjectRenaming::ObjectRenaming(HostDocument& document, std::ostream& out) : m_document(document), m_out(out) {}

void ObjectRenaming::Rename(CDatabaseObject& object)
{
    // Kept outside the loop so that, after a refusal, the dialog opens again with the text just
    // refused rather than the current name.
    CString name = object.GetDescription();
    for (;;) {
        CKivUIRenameDialog dialog;
        dialog.m_name = name;
        if (dialog.DoModal() != IDOK) {
            m_out << "cancelled: nothing was changed\n";
            return;
        }
        name = dialog.m_name;
        // An unchanged name returns before Check and Write, so no modification is begun for it,
        // even on a protected object.
        if (name == object.GetDescription()) {
            m_out << "OK: nothing changed\n";
            return;
        }
        const std::vector<Renamed> renamed{{&object, name}};
        std::size_t refused = 0;
        const UINT flags = Check(renamed, &refused);
        if (flags == 0) {
            Write(renamed);
            m_out << "OK: renamed to " << ValueText::Quoted(name) << '\n';
            return;
        }
        // The temporary clone lives until this call returns; then the loop opens a new dialog.
        m_document.ReportInvalidName(Candidate(object, name).get(), flags, NamingContext, nullptr);
    }
}

void ObjectRenaming::ReplaceInNames(const DatabaseClass& databaseClass, const std::vector<CDatabaseObject*>& selected)
{
    CKivUIReplaceNameDialog dialog;
    if (dialog.DoModal() != IDOK) {
        m_out << "cancelled: nothing was changed\n";
        return;
    }
    std::vector<CDatabaseObject*> scope;
    // For any other scope the list stays empty, and the run ends below with the message that no
    // name holds the text.
    if (dialog.m_scope == SelectedObjects) scope = selected;
    if (dialog.m_scope == AllObjects)
        for (CGenericObject* object : databaseClass.GetObjects())
            scope.push_back(static_cast<CDatabaseObject*>(object));
    std::vector<Renamed> renamed;
    for (CDatabaseObject* object : scope) {
        CString name = object->GetDescription();
        // Replace edits a copy of the name and returns how many places it changed; objects with
        // none are left out. With "Pump" replaced by "Valve", "Pump 1" is listed as "Valve 1" and
        // "Tank" is skipped.
        if (name.Replace(dialog.m_replaceText, dialog.m_replacementText) > 0) renamed.push_back({object, name});
    }
    if (renamed.empty()) {
        m_out << "OK: no name holds " << ValueText::Quoted(dialog.m_replaceText) << ": nothing changed\n";
        return;
    }
    std::size_t refused = 0;
    if (const UINT flags = Check(renamed, &refused); flags != 0) {
        // Check has set the index, since it returned flags; only this first refused name is
        // reported.
        const Renamed& entry = renamed[refused];
        m_document.ReportInvalidName(Candidate(*entry.object, entry.name).get(), flags, NamingContext, nullptr);
        m_out << "refused: " << ValueText::Quoted(entry.name) << " cannot be used; nothing was changed\n";
        return;
    }
    Write(renamed);
    m_out << "OK: " << renamed.size() << (renamed.size() == 1 ? " name" : " names") << " replaced\n";
}

UINT ObjectRenaming::Check(const std::vector<Renamed>& renamed, std::size_t* refused) const
{
    // The names the class's objects will carry once all the new names are written.
    const auto nameAfter = [&](const CGenericObject* object) {
        // An object that is itself being renamed counts under its new name. If A becomes B while B
        // becomes C, A's new name is compared with C, so the pair passes; if both become D, the
        // first entry is refused as a duplicate.
        const auto found =
            std::ranges::find_if(renamed, [object](const Renamed& entry) { return entry.object == object; });
        return found != renamed.end() ? found->name : object->GetDescription();
    };
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        const Renamed& entry = renamed[i];
        UINT flags = 0;
        // An empty name gets this flag alone; the character and duplicate tests are skipped.
        if (entry.name.IsEmpty()) {
            flags = ObjectNameRules::EmptyName;
        } else {
            flags = ObjectNameRules::CharacterFlags(*Candidate(*entry.object, entry.name));
            // Uniqueness is tested over the whole pool of the object's class, not just the renamed
            // objects. Without a pool, only the character rules apply.
            if (const CGenericObjectArray* pool =
                    m_document.GetProjectDatabase()->GetPool(entry.object->GetSmartTimeClass()))
                if (std::ranges::any_of(*pool, [&](const CGenericObject* other) {
                        return other != entry.object && ObjectNameRules::SameName(nameAfter(other), entry.name);
                    }))
                    flags |= ObjectNameRules::DuplicateName;
        }
        if (flags != 0) {
            *refused = i;
            return flags;
        }
    }
    return 0;
}

void ObjectRenaming::Write(const std::vector<Renamed>& renamed)
{
    // All entries are tested before the first is touched, so a protected object late in the list
    // cannot leave the earlier ones renamed.
    for (const Renamed& entry : renamed)
        if (entry.object->IsImmutable() || m_document.IsReadOnly())
            throw HostError(ValueText::Quoted(entry.object->GetDescription()) + " is protected: nothing was written");
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        // The second argument is false for the first object and true for the later ones, which
        // makes them one step. Each new name must be set between its own Begin and End calls.
        m_document.BeginModifyObject(renamed[i].object, i != 0, nullptr, true);
        renamed[i].object->SetDescription(renamed[i].name);
        m_document.EndModifyObject(renamed[i].object);
    }
}

} // namespace KivoraHost
