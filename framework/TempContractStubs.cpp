/*
 * Gives six members of the dialog empty bodies: a call returns at once, leaving its arguments and
 * the dialog unchanged.
 */
#include "framework/CKivUIDataClonesDialog.h"
void CKivUIDataClonesDialog::DropLinksTo(const CGenericObject*) {}
void CKivUIDataClonesDialog::RepointLinks(const CGenericObject&, CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedName(CGenericObject&) {}
void CKivUIDataClonesDialog::AnnounceImportedRename(const CGenericObject&, const CGenericObject&) {}
void CKivUIDataClonesDialog::OnConvertFrom() {}
void CKivUIDataClonesDialog::OnConvertTo() {}
