#include "framework/CKivUIDataDestinationsPropertyPage.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CDataImportManager.h"

IMPLEMENT_DYNAMIC(CKivUIDataDestinationsPropertyPage, CKivUIDataClonesImportedDataPropertyPage)

CKivUIDataDestinationsPropertyPage::CKivUIDataDestinationsPropertyPage(UINT nIDTemplate)
    : CKivUIDataClonesImportedDataPropertyPage(nIDTemplate)
{
}

CKivUIDataDestinationsPropertyPage::~CKivUIDataDestinationsPropertyPage() = default;

bool CKivUIDataDestinationsPropertyPage::GetNameList(std::vector<CString>& names)
{
    const VantelDataImport::CDataImportManager* manager = GetAppropriateDataImportManager(GetDocument(), true);
    if (manager == nullptr) return false;
    manager->GetAvailableDestinationNames(names);
    return true;
}

bool CKivUIDataDestinationsPropertyPage::NeedToUpdateDestinations()
{
    return true;
}

void CKivUIDataDestinationsPropertyPage::OnOK()
{
    CKivUIDataClonesImportedDataPropertyPage::OnOK();
    const VantelDataImport::CDataImportManager* manager = GetAppropriateDataImportManager(GetDocument(), true);
    CGenericObject* destination = GetEditObject();
    if (manager == nullptr || destination == nullptr || !NeedToUpdateDestinations()) return;
    const CString released = GetOriginalDescription();
    const CString taken = GetObjectDescription();
    if (taken.CompareNoCase(released) == 0) return;
    // Released before taken, so a host that counts the users of a name never sees it used twice.
    if (manager->IsDestinationNamedByImport(released)) GetDocument()->ImportedNameChanged(destination, released, false);
    if (manager->IsDestinationNamedByImport(taken)) GetDocument()->ImportedNameChanged(destination, taken, true);
    // After Apply the host knows the new name; a later OK must not release the old one again.
    SetOriginalDescription(taken);
}
