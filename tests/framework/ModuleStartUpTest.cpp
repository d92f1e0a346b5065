#include "framework/CDataImportManagerAccessor.h"

#include "platform/mfc/CDynLinkLibrary.h"
#include "platform/win/WinWindowClass.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The load address of libKivoraUI.so, found from one of its functions.
HMODULE KivoraUIModule()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&CDataImportManagerAccessor::GetAccessor), &info) == 0) return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

TEST(ModuleStartUpTest, TheLoadedLibraryIsAnExtensionModuleOfItsHost)
{
    const HMODULE library = KivoraUIModule();
    ASSERT_NE(nullptr, library);
    int records = 0;
    for (const CDynLinkLibrary* record = CDynLinkLibrary::First(); record; record = record->m_pNextDLL)
        if (record->m_hModule == library) ++records;
    EXPECT_EQ(1, records) << "one record in the host's chain of libraries, made as the library loaded";
}

// Dialog templates may name the time control before any of its objects exists in the process.
TEST(ModuleStartUpTest, TheTimeControlsClassesExistOnceTheLibraryIsLoaded)
{
    for (const char* className : {"CTimeCtrl", "CTimeCtrlEditCtrl", "CTimeCtrlSpinButtonCtrl"}) {
        WNDCLASS windowClass{};
        EXPECT_TRUE(GetClassInfo(nullptr, className, &windowClass)) << className;
    }
}

} // namespace
