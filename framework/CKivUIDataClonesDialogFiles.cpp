// Export and import of one object as an object file: the selected working copy goes to a file, and a file's object
// joins the list as a new object of the type shown.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/ObjectFile.h"
#include "framework/ObjectNameRules.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/ReplacingFile.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/win/WinCommonDialogs.h"
#include "platform/win/WinMessageBox.h"

#include <algorithm>
#include <memory>

namespace {

CString ObjectFileFilter()
{
    CString filter;
    filter.Format("Exported Files (*%s)|*%s||", ObjectFile::Extension, ObjectFile::Extension);
    return filter;
}

} // namespace

void CKivUIDataClonesDialog::OnExport()
{
    if (!IsCurrentObjectValid()) return;
    if (m_currentObject == nullptr) {
        MessageBox("Please select an item for exporting", "Error", MB_ICONEXCLAMATION);
        return;
    }
    // What the pages show, exchanged by the validity check, is what goes to the file.
    StoreCurrentObject();
    // A save dialog must accept a file that does not exist yet, so the must-exist flag is left out.
    CFileDialog dialog(FALSE, ObjectFile::Extension, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       ObjectFileFilter(), this);
    if (dialog.DoModal() != IDOK) return;
    // The old file stays whole until the new one is complete.
    ReplacingFile file;
    bool written = false;
    if (file.Open(dialog.GetPathName())) {
        try {
            written = ObjectFile::Write(file, *m_currentObject->GetSmartTimeClass(), *m_currentObject);
            if (written) file.Close();
        } catch (CException* exception) {
            exception->Delete();
            written = false;
        }
    }
    if (!written) MessageBox("Unable to export the object to the specified file", "Error", MB_ICONEXCLAMATION);
}

void CKivUIDataClonesDialog::OnImport()
{
    if (!IsCurrentObjectValid() || m_currentType == nullptr) return;
    CFileDialog dialog(TRUE, ObjectFile::Extension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, ObjectFileFilter(),
                       this);
    if (dialog.DoModal() != IDOK) return;
    CFile file;
    if (!file.Open(dialog.GetPathName(), CFile::modeRead)) {
        MessageBox("Unable to import the file", "Error", MB_ICONEXCLAMATION);
        return;
    }
    ObjectFile reader(file);
    if (reader.ReadClass(*m_currentType) != ObjectFileResult::Ok) {
        MessageBox("Unable to import the specified file", "Error", MB_ICONEXCLAMATION);
        return;
    }
    if (RefuseBeyondMaximum()) return;
    std::unique_ptr<CGenericObject> imported(m_document->CreateObject(m_currentType, false, CString(), nullptr));
    if (!imported) {
        AfxMessageBox("Unable to create the object", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (reader.ReadValues(*imported) != ObjectFileResult::Ok) {
        MessageBox("Unable to import the file", "Error", MB_ICONEXCLAMATION);
        return;
    }
    NameImportedObject(*imported);
    AddObjectToList(imported.release(), true);
}

void CKivUIDataClonesDialog::NameImportedObject(CGenericObject& imported)
{
    const CSmartTimeClass* smartClass = imported.GetSmartTimeClass();
    // A file may carry any name: one the rules reject gives way to a name made from the class's.
    if ((CheckName(imported) & (ObjectNameRules::EmptyName | ObjectNameRules::ForbiddenCharacter |
                                ObjectNameRules::RestrictedByClass)) != 0) {
        imported.SetDescription(GenerateName(smartClass->GetDisplayName()));
        return;
    }
    CProjectDatabase& database = *m_document->GetProjectDatabase();
    const CGenericObjectArray* pool = database.GetPool(smartClass);
    if (pool != nullptr && std::ranges::any_of(*pool, [&imported](const CGenericObject* object) {
            return ObjectNameRules::SameName(object->GetDescription(), imported.GetDescription());
        }))
        imported.SetDescription(database.CreateName(smartClass, imported.GetDescription(), nullptr, true));
    // The name the database proposes knows nothing of the copies not yet committed.
    if (CheckName(imported) != 0) imported.SetDescription(GenerateName(imported.GetDescription()));
}
