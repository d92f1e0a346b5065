/*
 * Checks the COM runtime that the hosted controls rest on: GUID and string conversion, creation of
 * classes inside an activation context, reference counts, and HRESULTs turned into exceptions. A
 * HostedControlsInstallation registers the classes, and with them the manifest unless told
 * otherwise, for as long as it lives, and CreateInContext depends on both. The count of live COM
 * objects and the stack of active contexts are shared by the tests, so a test must release what it
 * creates and deactivate what it activates.
 */
#include "platform/hosted/HostedClassIds.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/hosted/IChartCtrl.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/hosted/IFlowLayoutPanel.h"
#include "platform/utility/CActivationContextManager.h"
#include "platform/win/ComObject.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_ptr_t.h"
#include "tests/platform/hosted/HostedTestSupport.h"

#include <gtest/gtest.h>

namespace {

using HostedTest::CreateInContext;
using Vantel::Utility::CActivationContext;
using Vantel::Utility::CActivationContextManager;

_COM_SMARTPTR_TYPEDEF(IChartCtrl, IChartCtrl::Iid);

// The constexpr value and the static_assert make the parser run at compile time. Text is written
// in capitals without braces, and read in either case. Of the bad texts, the second keeps the
// right length of 36 but has its first hyphen moved to the end; the others are empty, a digit
// short, a digit long, or end in a character that is no hex digit.
TEST(GuidText, RegistryFormRoundTripsAndRejectsOtherLayouts)
{
    constexpr GUID chart = GuidFromString("3B4B3C57-AD96-4081-9D00-6425092FA416");
    static_assert(chart.Data1 == 0x3B4B3C57 && chart.Data2 == 0xAD96 && chart.Data4[7] == 0x16);
    EXPECT_EQ("3B4B3C57-AD96-4081-9D00-6425092FA416", GuidToString(chart));
    EXPECT_EQ(chart, GuidFromString("3b4b3c57-ad96-4081-9d00-6425092fa416"));
    for (const char* bad : {"", "3B4B3C57AD96-4081-9D00-6425092FA416-", "3B4B3C57-AD96-4081-9D00-6425092FA41",
                            "3B4B3C57-AD96-4081-9D00-6425092FA4166", "3B4B3C57-AD96-4081-9D00-6425092FA41G"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GuidFromString(bad), std::invalid_argument);
    }
}

// The length counts UTF-16 units: 11 here, where the UTF-8 form takes 17 bytes. The literal with
// the stray byte is split before the b, as b is a hex digit and would otherwise join the escape. A
// null BSTR counts as an empty string.
TEST(BstrText, WideAndUtf8RoundTrip)
{
    const _bstr_t text("Größe ≥ 2 ✓");
    EXPECT_EQ(11u, text.length());
    EXPECT_EQ("Größe ≥ 2 ✓", text.Utf8());
    // Bytes that are no UTF-8 become replacement characters instead of being lost silently.
    EXPECT_EQ("a\xEF\xBF\xBD"
              "b",
              _bstr_t("a\xFF"
                      "b")
                  .Utf8());
    EXPECT_EQ(0u, SysStringLen(nullptr));
}

TEST(ComCreation, FailsCleanlyForAnUnregisteredClassAndBadArguments)
{
    const long live = Headless::LiveComObjects();
    // Starts out non-null so the test can tell that a failed creation clears the output.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(CLSID_ChartCtrl, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
    EXPECT_EQ(nullptr, object);
    EXPECT_EQ(E_POINTER, CoCreateInstance(CLSID_ChartCtrl, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr));
    EXPECT_EQ(nullptr, CreateInContext(CLSID_ChartCtrl, IChartCtrl::Iid));

    const HostedControlsInstallation installed;
    // Registered, but out of the manifest's context the class is not found, as registration-free classes are not.
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(CLSID_ChartCtrl, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
    // The context can be found only while the manifest is installed, so it is fetched after the
    // installation.
    CActivationContext* context = CActivationContextManager::GetContext(HostedControlsManifest);
    ASSERT_NE(nullptr, context);
    context->Activate();
    EXPECT_EQ(REGDB_E_CLASSNOTREG,
              CoCreateInstance(CLSID_ChartCtrl, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object));
    EXPECT_EQ(E_NOINTERFACE, CoCreateInstance(CLSID_ChartCtrl, nullptr, CLSCTX_ALL, IDataGridCtrl::Iid, &object));
    EXPECT_EQ(nullptr, object);
    // Serves as the outer unknown. IID_IUnknown is requested along with it, so the refusal comes
    // from the aggregation and not from the interface asked for.
    IUnknown* outer = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FlowLayoutPanel, nullptr, CLSCTX_ALL, IID_IUnknown,
                                     reinterpret_cast<void**>(&outer)));
    EXPECT_EQ(CLASS_E_NOAGGREGATION, CoCreateInstance(CLSID_ChartCtrl, outer, CLSCTX_ALL, IID_IUnknown, &object));
    // A count of 0 shows that the refused aggregation kept no reference to the outer object.
    EXPECT_EQ(0u, outer->Release());
    EXPECT_TRUE(context->Deactivate());
    EXPECT_EQ(live, Headless::LiveComObjects());
}

TEST(ComCreation, EveryHostedClassIsCreatedInsideTheManifestsContextOnly)
{
    struct ClassCase
    {
        const char* name;
        CLSID clsid;
        IID iid;
    };
    const ClassCase classes[] = {{"chart", CLSID_ChartCtrl, IChartCtrl::Iid},
                                 {"charted data grid", CLSID_ChartedDataGridCtrl, IChartedDataGridCtrl::Iid},
                                 {"data grid", CLSID_DataGridCtrl, IDataGridCtrl::Iid},
                                 {"flow panel", CLSID_FlowLayoutPanel, IFlowLayoutPanel::Iid}};
    const long live = Headless::LiveComObjects();
    for (const ClassCase& c : classes) {
        SCOPED_TRACE(c.name);
        {
            // The end of the block uninstalls the classes; the control is released before that.
            const HostedControlsInstallation installed;
            IUnknown* control = CreateInContext(c.clsid, c.iid);
            ASSERT_NE(nullptr, control);
            EXPECT_EQ(0u, control->Release());
        }
        {
            // The classes without the manifest: the context is missing, so nothing is even tried.
            const HostedControlsInstallation withoutManifest(false);
            EXPECT_EQ(nullptr, CActivationContextManager::GetContext(HostedControlsManifest));
            // The call count is compared as well, since a failed CoCreateInstance would also lead
            // to a null result.
            const int calls = Headless::CoCreateInstanceCalls();
            EXPECT_EQ(nullptr, CreateInContext(c.clsid, c.iid));
            EXPECT_EQ(calls, Headless::CoCreateInstanceCalls());
        }
        // Uninstalled, the class is gone again.
        EXPECT_FALSE(Headless::IsComClassRegistered(c.clsid));
    }
    EXPECT_EQ(live, Headless::LiveComObjects());
}

// Contexts form a stack: with inner on top, outer's Deactivate answers false and leaves the stack
// as it was. Names are matched with case, so "Outer.manifest" finds nothing. The manifests are
// removed at the end because the manager's list is shared, and a second removal answers false.
TEST(ActivationContexts, NestAndRefuseDeactivationOutOfOrder)
{
    CActivationContextManager::AddManifest("outer.manifest");
    CActivationContextManager::AddManifest("inner.manifest");
    CActivationContext* outer = CActivationContextManager::GetContext("outer.manifest");
    CActivationContext* inner = CActivationContextManager::GetContext("inner.manifest");
    ASSERT_NE(nullptr, outer);
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(nullptr, CActivationContextManager::GetContext("Outer.manifest"));
    EXPECT_EQ(nullptr, CActivationContextManager::GetContext(nullptr));
    outer->Activate();
    inner->Activate();
    EXPECT_EQ("inner.manifest", CActivationContext::GetActiveManifestName());
    EXPECT_FALSE(outer->Deactivate());
    EXPECT_TRUE(inner->Deactivate());
    EXPECT_EQ("outer.manifest", CActivationContext::GetActiveManifestName());
    EXPECT_TRUE(outer->Deactivate());
    EXPECT_EQ("", CActivationContext::GetActiveManifestName());
    EXPECT_TRUE(CActivationContextManager::RemoveManifest("outer.manifest"));
    EXPECT_TRUE(CActivationContextManager::RemoveManifest("inner.manifest"));
    EXPECT_FALSE(CActivationContextManager::RemoveManifest("inner.manifest"));
}

// The count is 1 on creation, 2 after the query for IUnknown and 3 after AddRef, then 2, 1 and 0
// through the releases; the two failed queries add nothing. A query for an unsupported interface
// also has to clear its output, hence the start value of 1.
TEST(ComObjects, QueryInterfaceAndReferenceCountsFollowTheRules)
{
    const HostedControlsInstallation installed;
    const long live = Headless::LiveComObjects();
    auto* chart = static_cast<IChartCtrl*>(CreateInContext(CLSID_ChartCtrl, IChartCtrl::Iid));
    ASSERT_NE(nullptr, chart);
    EXPECT_EQ(live + 1, Headless::LiveComObjects());
    EXPECT_EQ(E_POINTER, chart->QueryInterface(IChartCtrl::Iid, nullptr));
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, chart->QueryInterface(IDataGridCtrl::Iid, &other));
    EXPECT_EQ(nullptr, other);
    IUnknown* identity = nullptr;
    ASSERT_EQ(S_OK, chart->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)));
    EXPECT_EQ(static_cast<IUnknown*>(chart), identity);
    EXPECT_EQ(3u, chart->AddRef());
    EXPECT_EQ(2u, identity->Release());
    EXPECT_EQ(1u, chart->Release());
    EXPECT_EQ(0u, chart->Release());
    EXPECT_EQ(live, Headless::LiveComObjects());
}

// The smart pointer's arrow checks for null and throws before any method is reached.
TEST(ComErrors, ACallThroughAnEmptyInterfaceRaisesComErrorWithInvalidPointer)
{
    const IChartCtrlPtr chart;
    try {
        chart->SetSize(100, 100);
        FAIL() << "no _com_error";
    } catch (const _com_error& error) {
        EXPECT_EQ(E_POINTER, error.Error());
        EXPECT_STREQ("Invalid pointer", error.ErrorMessage());
    }
    // The framework's boundaries catch std::exception; a COM error must reach them as one.
    EXPECT_THROW(ComCheck(E_INVALIDARG), std::exception);
    // S_FALSE is a success code, so ComCheck returns it instead of throwing.
    EXPECT_EQ(S_FALSE, ComCheck(S_FALSE));
}

// The HRESULT travels inside the exception, and the message is the system text for that code.
TEST(ComErrors, AFailingMethodRaisesItsHresultThroughComCheck)
{
    const HostedControlsInstallation installed;
    IChartCtrlPtr chart;
    chart.Attach(static_cast<IChartCtrl*>(CreateInContext(CLSID_ChartCtrl, IChartCtrl::Iid)));
    ASSERT_TRUE(chart);
    try {
        ComCheck(chart->SetPointY("no such series", 0, 1.0));
        FAIL() << "no _com_error";
    } catch (const _com_error& error) {
        EXPECT_EQ(E_INVALIDARG, error.Error());
        EXPECT_STREQ("The parameter is incorrect.", error.ErrorMessage());
    }
}

// The numbers are pinned at compile time, and the log then shows that real calls are recorded
// under them in calling order: SetSize is slot 68 and EnableEventTrackers slot 16, which gives
// "68,16".
TEST(ComSlots, TheCallsMadeBySlotKeepTheirPositions)
{
    static_assert(static_cast<LONG>(ChartCtrlSlot::EnableEventTrackers) == 16);
    static_assert(static_cast<LONG>(ChartCtrlSlot::SetSize) == 68);
    static_assert(static_cast<LONG>(ChartedDataGridCtrlSlot::GetGrid) == 7);
    static_assert(static_cast<LONG>(DataGridCtrlSlot::UnregisterEventHandler) == 181);
    static_assert(static_cast<LONG>(FlowLayoutPanelSlot::SetSize) == 34);
    const HostedControlsInstallation installed;
    IChartCtrlPtr chart;
    chart.Attach(static_cast<IChartCtrl*>(CreateInContext(CLSID_ChartCtrl, IChartCtrl::Iid)));
    ASSERT_TRUE(chart);
    chart->SetSize(300, 200);
    chart->EnableEventTrackers(VARIANT_FALSE);
    _bstr_t slots;
    chart->GetSlotLog(slots.GetAddress());
    EXPECT_EQ("68,16", slots.Utf8());
}

} // namespace
