// A host application as it would use the installed library: it makes an entity type in a project of its own, opens
// the type's sheet with the headless user changing the male share, and checks what OK wrote. Exit code 0 on success.

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "resources/tables/EntityTypeEditor.h"

#include <iostream>
#include <memory>
#include <vector>

namespace {

// The least document a host gives the library: its project, nothing that creates or removes objects.
class HostDocument : public CKivUIDataFactory
{
public:
    CProjectDatabase* GetProjectDatabase() const override { return &m_project; }
    void UpdateObject(CGenericObject*, bool, LPCTSTR) override {}
    CGenericObject* CreateObject(const CSmartTimeClass*, bool, const CString&, LPVOID) override { return nullptr; }
    bool AddObject(CGenericObject*, bool, LPCTSTR, bool, bool) override { return false; }
    void RemoveObject(CDatabaseObject*, bool, LPCTSTR, bool) override {}
    void BeginModifyObject(CDatabaseObject*, bool, LPCTSTR, bool) override {}
    void EndModifyObject(CDatabaseObject*) override {}
    void GetReferencingObjects(CDatabaseObject*, CGenericObjectArray&) override {}
    UINT QueryDeleteObject(CGenericObject*, bool, bool*) override { return 2; }
    CVornResEntityDataManagerBase* GetAttributeProvider() override { return nullptr; }
    void ConvertImportedDemandLines(const CString&, const CSmartTimeClass*,
                                    const std::vector<VantelDataImport::ImportedDemandLine>&,
                                    std::vector<CDemandData>&) override
    {
    }
    void ImportedNameChanged(CGenericObject*, const CString&, bool) override {}
    bool IsAdvancedFilterMethodHidden() const override { return false; }
    bool CanCreateObjectOfType(const CSmartTimeClass*) const override { return false; }
    bool CanCopyObjectOfType(const CSmartTimeClass*) const override { return false; }
    bool ReportInvalidName(CGenericObject*, UINT, LPCTSTR, CWnd*) override { return true; }
    bool IsReadOnly() const override { return false; }
    std::vector<Conversion> GetConversionsFrom() const override { return {}; }
    std::vector<Conversion> GetConversionsTo() const override { return {}; }
    // Each call replaces the array kept from the call before, so a pointer returned earlier is
    // dangling once this runs again. The caller must not delete what it gets, because m_listed
    // owns it.
    CGenericObjectArray* GetObjectsOfClass(const CSmartTimeClass* smartClass) override
    {
        m_listed.reset(m_project.CreateArray(smartClass));
        return m_listed.get();
    }

private:
    // Mutable because GetProjectDatabase is const yet hands out a pointer through which the
    // project can be changed.
    mutable CProjectDatabase m_project;
    // Declared after m_project, so it is destroyed first, while the database that created the
    // array still exists.
    std::unique_ptr<CGenericObjectArray> m_listed;
};

} // namespace

int main()
{
    HostDocument document;
    auto* commuter = new Entity_Type;
    commuter->SetDescription("Commuter");
    // The shares start at 50 / 50, so the 62.5 / 37.5 checked at the end can come only from the
    // sheet. A sheet that wrote nothing would fail the check.
    commuter->SetGenderRatio(Vantel::Utility::FixedPoint2(50), Vantel::Utility::FixedPoint2(50));
    document.GetProjectDatabase()->AddObject(commuter);

    UiDriver user;
    // The script has to be registered before DoModal, which does not return until the sheet is
    // closed. The lambda runs inside that call, and its title is the one given to the sheet's
    // constructor below.
    user.OnDialog("Entity Type", [](DialogView& sheet) {
        sheet.SetText(Resources::Control::IDC_RATIO_MALES, "62.5");
        // Tab takes the focus off the male field before OK is pressed, as it would be with a real
        // user.
        sheet.PressKey(VK_TAB);
        sheet.Ok();
    });
    CEntityTypePropertySheet sheet("Entity Type");
    const INT_PTR answer = sheet.DoModal(&document, nullptr, commuter);

    Vantel::Utility::FixedPoint2 male, female;
    commuter->GetGenderRatio(male, female);
    // The script types the male share alone. The female share must follow from it as 100 - 62.5 =
    // 37.5, so both are checked along with the answer.
    if (answer != IDOK || male != Vantel::Utility::FixedPoint2(62.5) || female != Vantel::Utility::FixedPoint2(37.5)) {
        std::cerr << "package-host: the sheet answered " << answer << " and wrote " << male.to_string(2) << " / "
                  << female.to_string(2) << '\n';
        return 1;
    }
    std::cout << "package-host: OK wrote 62.50 / 37.50\n";
    return 0;
}
