// The framework's application object, its scaling and its window-class announcements, and the simulator library's
// permissions: the services the editors ask before they show anything.

#include "platform/quendra/ApplicationRegistration.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/simulator/CApplicationPermissions.h"

#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindowClass.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace TestWidgets;

// Application objects nest: the newest one is found, and its destruction brings back the one
// before it. The ids tell them apart: 179 while the inner one lives, 103 afterwards.
TEST(CQuendraApp, IsFoundWhileItLivesAndTheOuterOneAgainAfterAnInnerOneGoes)
{
    EXPECT_EQ(nullptr, GetQuendraApp());
    {
        CQuendraApp host(103);
        ASSERT_EQ(&host, GetQuendraApp());
        {
            CQuendraApp inner;
            inner.SetApplicationId(179);
            EXPECT_EQ(179, GetQuendraApp()->GetApplicationId());
        }
        EXPECT_EQ(103, GetQuendraApp()->GetApplicationId());
    }
    EXPECT_EQ(nullptr, GetQuendraApp());
}

TEST(CQuendraApp, HandsHelpDocumentsToTheHostsViewer)
{
    CQuendraApp app;
    // No viewer is set yet, so this call must simply pass. The single entry expected at the end
    // also shows that the request is not kept and replayed once a viewer arrives.
    app.OpenHelpDocument("Entity Behaviour Modification Options DRIFT ZONE.rtf");
    std::vector<std::string> opened;
    app.SetHelpViewer([&](const CString& name) { opened.emplace_back(name); });
    app.OpenHelpDocument("Entity Behaviour Modification Options DRIFT ZONE.rtf");
    EXPECT_EQ(std::vector<std::string>{"Entity Behaviour Modification Options DRIFT ZONE.rtf"}, opened);
}

TEST(CDPIAwareness, KeepsLayoutSizesOnTheHeadlessScreen)
{
    // 96 dots per inch is Windows' 100% scale, so scaling changes nothing: 1004 * 96 / 96 = 1004.
    EXPECT_EQ(96, CDPIAwareness::GetXDpi());
    EXPECT_EQ(96, CDPIAwareness::GetYDpi());
    EXPECT_EQ(1004, CDPIAwareness::ScaleX(1004));
    EXPECT_EQ(710, CDPIAwareness::ScaleY(710));
}

TEST(ApplicationRegistration, AnnouncedControlClassesCanBeBuiltFromTemplates)
{
    UiDriver ui;
    // This has to run before the announcements below: the template names a control class that
    // nobody has registered yet, and DoModal throws instead of showing a dialog without its
    // control.
    CDialog before(CustomControlTemplate);
    EXPECT_THROW(before.DoModal(), std::invalid_argument);

    // An empty first argument is refused; the next call differs only in that argument and
    // succeeds.
    EXPECT_FALSE(Vantel::Application::AttachAfxRegistration("", CustomControlClass));
    EXPECT_TRUE(Vantel::Application::AttachAfxRegistration("KivoraUI", CustomControlClass));
    EXPECT_TRUE(Vantel::Application::RegisterCtrl(CustomControlClass));
    WNDCLASS registered{};
    // A null instance is enough to find the class, and the styles read back are those the
    // announcement gave it.
    ASSERT_TRUE(GetClassInfo(nullptr, CustomControlClass, &registered));
    EXPECT_EQ(static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS), registered.style);

    // The same template that threw above now opens, and its custom control is a real, visible
    // window.
    ui.OnDialog(CustomControlTemplate, [](DialogView& d) {
        EXPECT_TRUE(d.IsVisible(IDC_CUSTOM));
        d.Ok();
    });
    CDialog dialog(CustomControlTemplate);
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// Permissions are static and outlive the test, so whatever is withheld here is allowed again
// before the end. A refusal belongs to one pair of application and type: withholding EXIT from 103
// touches neither EXIT for 179 nor GATE for 103.
TEST(CApplicationPermissions, WithheldTypesAreRefusedToThatApplicationOnly)
{
    EXPECT_TRUE(CApplicationPermissions::ApplicationAllowsObjectType(103, "EXIT"));
    CApplicationPermissions::SetObjectTypeAllowed(103, "EXIT", false);
    EXPECT_FALSE(CApplicationPermissions::ApplicationAllowsObjectType(103, "EXIT"));
    EXPECT_TRUE(CApplicationPermissions::ApplicationAllowsObjectType(179, "EXIT"));
    EXPECT_TRUE(CApplicationPermissions::ApplicationAllowsObjectType(103, "GATE"));
    CApplicationPermissions::SetObjectTypeAllowed(103, "EXIT", true);
    EXPECT_TRUE(CApplicationPermissions::ApplicationAllowsObjectType(103, "EXIT"));
    // A fresh refusal for another application, so that the check below can only pass if
    // AllowEveryObjectType lifts it.
    CApplicationPermissions::SetObjectTypeAllowed(104, "GATE", false);
    CApplicationPermissions::AllowEveryObjectType();
    EXPECT_TRUE(CApplicationPermissions::ApplicationAllowsObjectType(104, "GATE"));
}

} // namespace
