// How the data-clones editor hands its working copies to the project: Apply and OK commit them through the
// document, Cancel discards them.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesImportedDataPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/ModalBoundary.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CTrainService.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CException.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageBox.h"

#include <exception>

namespace {

const char* const ProtectedObjectsIntro = "The following objects are protected from modification:\n\n";
const char* const ProtectedObjectsOnApply =
    "\nAll changes in these objects will be disregarded. Would you like\nto restore their properties now?";
const char* const ProtectedObjectsOnOk =
    "\nPress \"Yes\" if you wish disregard the changes and close this \nwindow, or press \"No\" to continue editing";

// Every link list of the train services the records hold, the working copies' and, when asked, the originals': a
// copy's links reach its original when it is committed, so both must follow the objects the commit deletes and
// overwrites.
template <class Visit>
void ForEachServiceLinkList(std::vector<CKivUICloneObjectRecord>& records, bool originals, Visit visit)
{
    for (CKivUICloneObjectRecord& record : records)
        for (CGenericObject* holder : {originals ? record.original : nullptr, record.workingCopy})
            if (auto* service = dynamic_cast<CTrainService*>(holder))
                for (CTrainService::Entry& entry : service->GetEntries())
                    for (CVantelUlvoLinkArray* links : entry.GetLinkLists())
                        visit(*links);
}

} // namespace

void CKivUIDataClonesDialog::OnApply()
{
    UpdateData(TRUE);
    if (AskAboutProtectedObjects(false) && CommitWorkingCopies()) {
        BuildWorkingCopies();
        OnTypeSelChange();
        // The same position again, now holding the committed object's fresh copy, when it still exists.
        if (m_lastSelectedIndex >= 0 && m_lastSelectedIndex < m_list.GetItemCount()) {
            m_list.SetItemState(m_lastSelectedIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_list.EnsureVisible(m_lastSelectedIndex, FALSE);
        }
        UpdateData(FALSE);
    }
    UpdateButtons();
}

void CKivUIDataClonesDialog::OnOK()
{
    // OK is disabled then; Enter still reaches here, and must not write into a read-only model.
    if (m_document->IsReadOnly()) return OnCancel();
    UpdateData(TRUE);
    if (!AskAboutProtectedObjects(true) || !CommitWorkingCopies()) return;
    DiscardWorkingCopies();
    EndDialog(IDOK);
}

void CKivUIDataClonesDialog::OnCancel()
{
    if (m_list.GetEditControl() != nullptr) m_list.EditLabel(-1);
    UpdateButtons();
    DiscardWorkingCopies();
    EndDialog(IDCANCEL);
}

bool CKivUIDataClonesDialog::AskAboutProtectedObjects(bool closing)
{
    if (m_currentObject != nullptr) {
        if (!IsCurrentObjectValid()) return false;
        StoreCurrentObject();
    }
    CString names;
    for (const CKivUICloneObjectRecord& record : m_records)
        if (record.modified && IsProtected(record.original)) names += record.original->GetDescription() + "\n";
    if (names.IsEmpty()) return true;
    const CString text = ProtectedObjectsIntro + names + (closing ? ProtectedObjectsOnOk : ProtectedObjectsOnApply);
    return AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDNO;
}

bool CKivUIDataClonesDialog::CommitWorkingCopies()
{
    if (!CheckDuplicateNames(false)) {
        MessageBox("There are duplicate names in the object list. Please rename or delete duplicate objects before "
                   "proceeding.",
                   "Error", MB_ICONEXCLAMATION);
        return false;
    }
    // From the copies before anything is written, so that no copy carries a link to a deleted object into the
    // project and a copy that differs from its original only by such a link is not written at all. The project's
    // own objects are left to the host, which clears links to what it removes.
    for (const CKivUICloneObjectRecord& record : m_records) {
        if (!record.deleted || IsProtected(record.original)) continue;
        DropLinksTo(record.workingCopy, false);
        DropLinksTo(record.original, false);
    }
    bool continueStep = false;
    std::size_t index = 0;
    // What the host said when it failed, for the message.
    CString cause;
    try {
        for (; index < m_records.size(); ++index) {
            const CommitStep step = CommitRecord(m_records[index], continueStep);
            if (step == CommitStep::Refused) break;
            if (step == CommitStep::Written) continueStep = true;
        }
    } catch (...) {
        cause = ModalBoundary::CurrentFailureText();
    }
    if (index == m_records.size()) {
        m_committed = true;
        CommitHeldWrites();
        return true;
    }
    // The host refused or failed part-way: what it took stays taken (one step by the continue-step flags, so the
    // host can undo it), and every change not yet written stays in the editor to be committed again.
    m_committed = m_committed || continueStep;
    const CGenericObject* failed =
        m_records[index].workingCopy != nullptr ? m_records[index].workingCopy : m_records[index].original;
    CString failure;
    failure.Format("Unable to write \"%s\" to the project. The changes not yet written are kept in the editor.",
                   failed != nullptr ? failed->GetDescription().GetString() : "");
    if (!cause.IsEmpty()) failure += "\n\nThe project answered: " + cause;
    KeepUnwrittenRecords();
    MessageBox(failure, "Error", MB_ICONEXCLAMATION);
    return false;
}

void CKivUIDataClonesDialog::CommitHeldWrites()
{
    // What the sheets held for other project objects follows once every copy is in.
    std::vector<const CGenericObject*> kept;
    for (const CKivUICloneObjectRecord& record : m_records)
        if (!record.deleted && record.workingCopy != nullptr) kept.push_back(record.workingCopy);
    try {
        for (ClassSheet& entry : m_sheets)
            entry.second->CommitHeldWrites(kept);
    } catch (...) {
        MessageBox("The objects were written to the project, but not every change to the objects they link "
                   "with.\n\nThe project answered: " +
                       ModalBoundary::CurrentFailureText(),
                   "Error", MB_ICONEXCLAMATION);
    }
}

CKivUIDataClonesDialog::CommitStep CKivUIDataClonesDialog::CommitRecord(CKivUICloneObjectRecord& record,
                                                                        bool continueStep)
{
    if (record.deleted) {
        if (record.original == nullptr) {
            // Made in the editor: no project object should link to it, but none may go on doing so.
            DropLinksTo(record.workingCopy, true);
            delete record.workingCopy;
            record.workingCopy = nullptr;
            return CommitStep::Untouched;
        }
        if (IsProtected(record.original)) {
            CString message;
            message.Format("Element \"%s\" is protected from deletion. Operation cancelled.",
                           record.original->GetDescription().GetString());
            MessageBox(message, "Error", MB_ICONEXCLAMATION);
            return CommitStep::Untouched;
        }
        m_document->RemoveObject(static_cast<CDatabaseObject*>(record.original), continueStep, nullptr, true);
        record.original = nullptr;
        delete record.workingCopy;
        record.workingCopy = nullptr;
        return CommitStep::Written;
    }
    if (record.original == nullptr) {
        CGenericObject* added = record.workingCopy;
        // Links to it stay right: the host takes this very object.
        if (!m_document->AddObject(added, continueStep, nullptr, true, true)) return CommitStep::Refused;
        // The host owns it now; it is the record's original should the rest of the commit fail.
        record.workingCopy = nullptr;
        record.original = added;
        AnnounceImportedName(*added);
        return CommitStep::Written;
    }
    if (!record.modified || IsProtected(record.original) || record.original->IsEqualTo(*record.workingCopy))
        return CommitStep::Untouched;
    auto* original = static_cast<CDatabaseObject*>(record.original);
    AnnounceImportedRename(*original, *record.workingCopy);
    m_document->BeginModifyObject(original, continueStep, nullptr, true);
    original->Copy(*record.workingCopy);
    RepointLinks(*record.workingCopy, *original);
    m_document->EndModifyObject(original);
    record.modified = false;
    return CommitStep::Written;
}

void CKivUIDataClonesDialog::KeepUnwrittenRecords()
{
    std::vector<CKivUICloneObjectRecord> kept;
    for (CKivUICloneObjectRecord& record : m_records) {
        if (record.workingCopy == nullptr && (record.deleted || record.original == nullptr)) continue;
        if (record.workingCopy == nullptr) {
            // Added by this commit: from now on it is edited as a copy like every other project object.
            record.workingCopy = MakeWorkingCopy(*record.original);
            if (record.workingCopy == nullptr) continue;
            record.existing = true;
        }
        kept.push_back(record);
    }
    m_records = std::move(kept);
    m_currentObject = nullptr;
    ListType();
}

void CKivUIDataClonesDialog::DropLinksTo(const CGenericObject* deleted, bool fromOriginals)
{
    if (deleted == nullptr) return;
    ForEachServiceLinkList(m_records, fromOriginals, [deleted](CVantelUlvoLinkArray& links) {
        for (INT_PTR index = links.FindLinkTo(deleted); index >= 0; index = links.FindLinkTo(deleted))
            links.Remove(index);
    });
}

void CKivUIDataClonesDialog::RepointLinks(const CGenericObject& copy, CGenericObject& original)
{
    auto* target = dynamic_cast<CModelObject*>(&original);
    if (target == nullptr) return;
    ForEachServiceLinkList(m_records, true, [&copy, target](CVantelUlvoLinkArray& links) {
        for (CVantelUlvoLink& link : links)
            if (link.Link() == &copy) link.SetLink(target);
    });
}

void CKivUIDataClonesDialog::AnnounceImportedName(CGenericObject& added)
{
    auto* service = dynamic_cast<CTrainService*>(&added);
    const VantelDataImport::CDataImportManager* imported =
        CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(m_document, true);
    if (service == nullptr || imported == nullptr) return;
    if (imported->IsTrainServiceNamedByImport(service->GetDescription()))
        m_document->ImportedNameChanged(service->GetAsFinalDestination(), service->GetDescription(), true);
}

void CKivUIDataClonesDialog::AnnounceImportedRename(CGenericObject& original, const CGenericObject& copy)
{
    auto* service = dynamic_cast<CTrainService*>(&original);
    const CString oldName = original.GetDescription();
    const CString newName = copy.GetDescription();
    if (service == nullptr || oldName.CompareNoCase(newName) == 0) return;
    const VantelDataImport::CDataImportManager* imported =
        CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(m_document, true);
    if (imported == nullptr) return;
    if (imported->IsTrainServiceNamedByImport(oldName))
        m_document->ImportedNameChanged(service->GetAsFinalDestination(), oldName, false);
    if (imported->IsTrainServiceNamedByImport(newName))
        m_document->ImportedNameChanged(service->GetAsFinalDestination(), newName, true);
}

void CKivUIDataClonesDialog::DiscardWorkingCopies()
{
    for (ClassSheet& entry : m_sheets)
        entry.second->DiscardHeldWrites();
    m_list.DeleteAllItems();
    DeleteWorkingCopies();
}
