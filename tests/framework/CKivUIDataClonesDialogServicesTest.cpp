// The data-clones editor's commit on train services: their timetable links follow the objects the commit deletes
// and overwrites, so no link is left pointing at a working copy, and the host hears when a service takes or releases
// a name that imported data uses. The links are edited on the working copies as a service's page would.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CDataImportManagerAccessor.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/NameOnlySheet.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::NameOnlySheet;
using KivoraTest::SampleProject;
using KivoraTest::NameOnlyTest::IDC_NAME;
using testing::ElementsAre;

class CKivUIDataClonesDialogServicesTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    CKivUIDataClonesDialogServicesTest() { Register<NameOnlySheet>(CTrainService::GetThisSmartTimeClass()); }
    ~CKivUIDataClonesDialogServicesTest() override
    {
        CDataImportManagerAccessor::GetAccessor().RemoveManager(&factory);
    }

    INT_PTR Open() { return DataClonesEditorTest::Open(CTrainService::GetThisSmartTimeClass()); }
    CTrainService& Service(const char* name) { return *factory.Find<CTrainService>(name); }
    // The listed working copy of that name.
    CTrainService& Copy(const char* name) const
    {
        const CGenericObjectArray listed = editor.GetCurrentListedObjects();
        return *static_cast<CTrainService*>(listed.Find(CString(name)));
    }
    VantelDataImport::CDataImportManager& Import()
    {
        CDataImportManagerAccessor::GetAccessor().AddNewManager(&factory, &connector);
        return *CDataImportManagerAccessor::GetAccessor().GetManager(&factory);
    }
    // Selecting the copy and then another saves it from the pages, so a change made to it counts as an edit.
    static void Touch(DialogView& d, const char* name, const char* then)
    {
        d.SelectItem(IDC_CLONES_LIST, name);
        d.SelectItem(IDC_CLONES_LIST, then);
    }
    VantelDataImport::IDataImportDatabaseConnector connector;
};

TEST_F(CKivUIDataClonesDialogServicesTest, AServiceCreatedAndDeletedInTheEditorLeavesNoLinkToIt)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.Click(IDC_CLONES_NEW);
        CGenericObject* created = editor.GetObject();
        ASSERT_NE(nullptr, created);
        Copy(SampleProject::Northbound).GetEntries().front().m_transferLinks.Add(static_cast<CModelObject*>(created));
        Touch(d, SampleProject::Northbound, SampleProject::Southbound);
        d.SelectItem(IDC_CLONES_LIST, created->GetDescription().GetString());
        d.Click(IDC_CLONES_DELETE);
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // With the link to the deleted service gone the copy equals its original again: nothing to write.
    EXPECT_THAT(Writes(), ElementsAre("QueryDeleteObject(\"Train Service #001\", true, &false)"));
    const CVantelUlvoLinkArray& transfers = Service(SampleProject::Northbound).GetEntries().front().m_transferLinks;
    ASSERT_EQ(1, transfers.GetSize());
    EXPECT_EQ(&Service(SampleProject::Southbound), transfers.GetAt(0).Link());
}

TEST_F(CKivUIDataClonesDialogServicesTest, LinksToAnOverwrittenServicesCopyPointToTheServiceAfterTheCommit)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        // The southbound's record comes first: the northbound's copy is written after it, and must not carry a
        // link to the southbound's working copy into the project.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::Southbound);
        d.SetText(IDC_NAME, "08.06 Southbound");
        Copy(SampleProject::Northbound).GetEntries().front().m_transferLinks.Add(&Copy("08.05 Southbound"));
        Touch(d, SampleProject::Northbound, SampleProject::Southbound);
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    CTrainService& southbound = Service("08.06 Southbound");
    const CVantelUlvoLinkArray& transfers = Service(SampleProject::Northbound).GetEntries().front().m_transferLinks;
    ASSERT_EQ(2, transfers.GetSize());
    for (INT_PTR index = 0; index < transfers.GetSize(); ++index)
        EXPECT_EQ(&southbound, transfers.GetAt(index).Link()) << "link " << index;
}

TEST_F(CKivUIDataClonesDialogServicesTest, TheHostHearsOfImportedServiceNamesReleasedAndTaken)
{
    VantelDataImport::CDataImportManager& import = Import();
    for (const char* name : {SampleProject::Southbound, "08.06 Southbound", "Train Service #001"})
        import.AddTrainService(name);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::Southbound);
        d.SetText(IDC_NAME, "08.06 Southbound");
        d.Click(IDC_CLONES_NEW);
        // Renamed only in letter case: the imported name is still the one taken.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::Northbound);
        d.SetText(IDC_NAME, "07.42 NORTHBOUND");
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    EXPECT_THAT(Writes(), ElementsAre("ImportedNameChanged(\"08.05 Southbound\", \"08.05 Southbound\", false)",
                                      "ImportedNameChanged(\"08.05 Southbound\", \"08.06 Southbound\", true)",
                                      "BeginModifyObject(\"08.05 Southbound\", false, null, true)",
                                      "EndModifyObject(\"08.06 Southbound\")",
                                      "BeginModifyObject(\"07.42 Northbound\", true, null, true)",
                                      "EndModifyObject(\"07.42 NORTHBOUND\")",
                                      "AddObject(\"Train Service #001\", true, null, true, true)",
                                      "ImportedNameChanged(\"Train Service #001\", \"Train Service #001\", true)"));
}

} // namespace
