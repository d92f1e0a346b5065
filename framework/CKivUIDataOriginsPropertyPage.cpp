/*
 * Swaps the page's demand lines for imported ones when the object takes the name of an imported
 * origin. The base class calls OnChangeDescription after storing a name; the old lines are then
 * removed, the host converts the imported ones, and the results are appended to the page's working
 * list and shown. OnInitDialog sends the name of a new object down the same path.
 */
#include "framework/CKivUIDataOriginsPropertyPage.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/ImportedDemandLine.h"
#include "platform/pellix/CGenericObject.h"

#include <boost/make_shared.hpp>

IMPLEMENT_DYNAMIC(CKivUIDataOriginsPropertyPage, CKivUIDataClonesImportedDataPropertyPage)

CKivUIDataOriginsPropertyPage::CKivUIDataOriginsPropertyPage(UINT nIDTemplate)
    : CKivUIDataClonesImportedDataPropertyPage(nIDTemplate)
{
}

CKivUIDataOriginsPropertyPage::~CKivUIDataOriginsPropertyPage() = default;

bool CKivUIDataOriginsPropertyPage::GetNameList(std::vector<CString>& names)
{
    const VantelDataImport::CDataImportManager* manager = GetAppropriateDataImportManager(GetDocument(), true);
    if (manager == nullptr) return false;
    manager->GetAvailableOriginNames(names);
    return true;
}

void CKivUIDataOriginsPropertyPage::OnChangeDescription(const CString& description)
{
    const VantelDataImport::CDataImportManager* manager = GetAppropriateDataImportManager(GetDocument(), true);
    // This runs at every key typed, so a half-typed name that matches no imported origin, or one
    // no longer available, must leave the present lines alone.
    if (manager == nullptr || !manager->IsOriginNamedByImport(description) ||
        !manager->IsOriginAvailableForUse(description))
        return;
    // The host converts for the edited object's class; with none (several objects, or no sheet) there is nothing
    // to convert for, and the lines stay as they are.
    const CGenericObject* object = GetEditObject();
    if (object == nullptr) return;
    // From here on the old lines are given up. An origin without imported lines therefore leaves
    // none, while three old lines and two converted ones leave two.
    RemoveExistingDemandLines();
    std::vector<VantelDataImport::ImportedDemandLine> imported;
    std::vector<CDemandData> demandData;
    if (manager->GetDemandLinesForOrigin(description, imported))
        GetDocument()->ConvertImportedDemandLines(description, object->GetSmartTimeClass(), imported, demandData);
    // Fetched after the removal and the conversion, so the reference is to the list as those calls
    // left it.
    std::vector<boost::shared_ptr<IDemandData>>& lines = *GetExistingDemandLines();
    // Each line is copied into a shared object of its own, because demandData ends with this
    // method while the page's list lives on.
    for (const CDemandData& line : demandData)
        lines.push_back(boost::make_shared<CDemandData>(line));
    SetDemandLinesFromProvider();
}

BOOL CKivUIDataOriginsPropertyPage::OnInitDialog()
{
    CKivUIDataClonesImportedDataPropertyPage::OnInitDialog();
    const VantelDataImport::CDataImportManager* manager = GetAppropriateDataImportManager(GetDocument(), true);
    const CString description = GetObjectDescription();
    // A new object already named after an imported origin brings that origin's lines at once.
    if (manager != nullptr && IsPageForNewStuff() && manager->IsOriginNamedByImport(description)) {
        // Setting the text from code sends no edit notification, so the name has to be taken over
        // by the explicit call that follows. The base OnInitDialog has already attached the combo
        // box and recorded the original name.
        DescriptionCombo().SetWindowText(description);
        TakeDescriptionFromCombo();
    }
    return TRUE;
}
