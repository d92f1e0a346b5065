// The window classes the library's controls register, at load and when a control is made, belong to the library's
// own module, so they are removed when the library unloads and come back with its next load.

#include "controls/CDataGridCtrl.h"
#include "controls/CFlowLayoutPanel.h"
#include "controls/CHistogramCtrl.h"
#include "controls/CMSChartCtrl.h"
#include "controls/CTimeCtrl.h"
#include "controls/CTimeCtrlEditCtrl.h"
#include "controls/CTimeCtrlSpinButtonCtrl.h"
#include "framework/KivoraUIModule.h"
#include "platform/win/WinWindowClass.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

void* LibraryModule()
{
    Dl_info library{};
    return dladdr(reinterpret_cast<const void*>(&KivoraUIModule::Instance), &library) != 0 ? library.dli_fbase
                                                                                           : nullptr;
}

struct ControlClass
{
    const char* name;
    void (*make)();
};

template <class Control> void Make()
{
    const Control control;
}

const ControlClass kClasses[] = {{"CTimeCtrl", &Make<CTimeCtrl>},
                                 {"CTimeCtrlEditCtrl", &Make<CTimeCtrlEditCtrl>},
                                 {"CTimeCtrlSpinButtonCtrl", &Make<CTimeCtrlSpinButtonCtrl>},
                                 {"CMSChartCtrl", &Make<CMSChartCtrl>},
                                 {"CHistogramCtrl", &Make<CHistogramCtrl>},
                                 {"CDataGridCtrl", &Make<CDataGridCtrl>},
                                 {"CFlowLayoutPanel", &Make<CFlowLayoutPanel>}};

TEST(ControlWindowClasses, EachIsAnnouncedUnderTheLibrarysModuleAsItLoads)
{
    ASSERT_NE(nullptr, LibraryModule());
    for (const ControlClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        WNDCLASS windowClass{};
        ASSERT_TRUE(GetClassInfo(nullptr, c.name, &windowClass));
        EXPECT_EQ(LibraryModule(), static_cast<void*>(windowClass.hInstance));
    }
}

// As after an unload that took the classes away while the objects' code stays: making a control registers its class
// again, under the library's module, not the host application's.
TEST(ControlWindowClasses, AControlRegistersItsMissingClassUnderTheLibrarysModule)
{
    const auto library = static_cast<HINSTANCE>(LibraryModule());
    for (const ControlClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UnregisterClass(c.name, library));
        WNDCLASS windowClass{};
        ASSERT_FALSE(GetClassInfo(nullptr, c.name, &windowClass));
        c.make();
        ASSERT_TRUE(GetClassInfo(nullptr, c.name, &windowClass));
        EXPECT_EQ(library, windowClass.hInstance);
    }
}

} // namespace
