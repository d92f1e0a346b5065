#include "framework/CKivUIDataClonesDialog.h"
bool CKivUIDataClonesDialog::IsCurrentObjectValid() { return true; }
bool CKivUIDataClonesDialog::CheckDuplicateNames(bool) { return true; }
void CKivUIDataClonesDialog::UpdateButtons() {}
void CKivUIDataClonesDialog::DropLinksTo(const CGenericObject*) {}
void CKivUIDataClonesDialog::RepointLinks(const CGenericObject&, CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedName(CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedRename(const CGenericObject&, const CGenericObject&) {}
