#include "framework/CKivUIDataClonesDialog.h"
bool CKivUIDataClonesDialog::IsCurrentObjectValid() { return true; }
bool CKivUIDataClonesDialog::CheckDuplicateNames(bool) { return true; }
void CKivUIDataClonesDialog::UpdateButtons() {}
void CKivUIDataClonesDialog::DropLinksTo(const CGenericObject*) {}
void CKivUIDataClonesDialog::RepointLinks(const CGenericObject&, CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedName(CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedRename(const CGenericObject&, const CGenericObject&) {}
CString CKivUIDataClonesDialog::GenerateName(const CString& base) const { return base + " #001"; }
UINT CKivUIDataClonesDialog::CheckName(const CGenericObject&) const { return 0; }
void CKivUIDataClonesDialog::AddObjectToList(CGenericObject* object, bool select)
{
    CKivUICloneObjectRecord record;
    record.workingCopy = object;
    m_records.push_back(record);
    m_list.AddObject(object, select);
}
