#pragma once
// Small concrete pages on the imported-data page bases, as the exit and entrance editors build theirs: a working
// name that the sheet's transfer writes back (never in group edit), and for the origin a working list of demand
// lines shown by their populations. One sheet holds one page. The fixture registers an imported-data manager for
// the recording factory, for the test to fill.

#include "framework/CDataImportManagerAccessor.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataDestinationsPropertyPage.h"
#include "framework/CKivUIDataOriginsPropertyPage.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"
#include "platform/mfc/CListBox.h"
#include "platform/ui-driver/UiDriver.h"
#include "tests/support/RecordingDataFactory.h"

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

class IDemandData;

namespace KivoraTest::ImportedDataTest {

constexpr const char* Caption = "Imported Data Test";
constexpr UINT NameTemplate = 65600;
constexpr int IDC_DEMAND_LINES = 1002;

template <class Base> class NamePage : public Base
{
public:
    NamePage();

    CString GetObjectDescription() override { return m_name; }
    // Marks the page modified, so the sheet's Apply can be pressed.
    void SetObjectDescription(const CString& description) override;
    // In group edit the name loads as "Multiple" and the plural kind and is never written back.
    int TransObjectData(CGenericObject* object, int direction) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_name;
    bool m_nameChanged = false;
};

class DestinationPage : public NamePage<CKivUIDataDestinationsPropertyPage>
{
public:
    bool NeedToUpdateDestinations() override { return m_updateDestinations; }

    bool m_updateDestinations = true;
};

class OriginPage : public NamePage<CKivUIDataOriginsPropertyPage>
{
public:
    std::vector<boost::shared_ptr<IDemandData>>* GetExistingDemandLines() override { return &m_demandLines; }
    void RemoveExistingDemandLines() override { m_demandLines.clear(); }
    void SetDemandLinesFromProvider() override;

    // Lines by their populations.
    void SetDemandLines(const std::vector<unsigned>& populations);
    std::vector<unsigned> DemandLines() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CListBox m_demandLineList;
    std::vector<boost::shared_ptr<IDemandData>> m_demandLines;
};

class OnePageSheet : public CKivUIDataClonePropertySheet
{
public:
    // withApply gives the sheet an Apply button.
    explicit OnePageSheet(CKivUIDataClonesPropertyPage& page, bool withApply = false);

    // The page edits the objects as one: it loads from the first.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;

private:
    CKivUIDataClonesPropertyPage& m_page;
};

class ImportedDataFixture : public testing::Test
{
protected:
    ImportedDataFixture();
    ~ImportedDataFixture() override;

    VantelDataImport::CDataImportManager& Import();
    void RemoveImport();
    // Opens a sheet of the one page on the object and works it with the handler; the sheet's answer.
    INT_PTR Edit(CKivUIDataClonesPropertyPage& page, CGenericObject& object, UiDriver::DialogHandler handler);

    RecordingDataFactory factory;
    UiDriver ui;

private:
    VantelDataImport::IDataImportDatabaseConnector m_connector;
};

} // namespace KivoraTest::ImportedDataTest
