/*
 * Checks what a loaded module adds to the process, namely runtime classes, dialog templates,
 * window classes and a record in the library chain, and that unloading takes it away again. Some
 * tests load a real shared module with dlopen and look up by name what it registered, while others
 * call the entry point, window class and chain functions directly with made-up handles. These
 * registries belong to the whole process, so each test has to leave them as it found them.
 */
#include "platform/mfc/CDynLinkLibrary.h"

#include "platform/mfc/CObject.h"
#include "platform/win/ModuleEntry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"
#include "resources/ResourceTable.h"
#include "tests/platform/sheets/TestModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An entry point is a plain function without state of its own, so the recorded reasons go to this
// shared list. A test that uses it has to clear it first.
std::vector<DWORD>& Calls()
{
    static std::vector<DWORD> calls;
    return calls;
}

BOOL RecordingEntry(HINSTANCE, DWORD reason, LPVOID)
{
    Calls().push_back(reason);
    return TRUE;
}

// Records the call before refusing, so a test can see that attach was tried and that no detach
// followed.
BOOL RefusingEntry(HINSTANCE, DWORD reason, LPVOID)
{
    Calls().push_back(reason);
    return FALSE;
}

// The number serves only as an identity to compare; no module is loaded at that address.
HMODULE FakeModule(std::uintptr_t address)
{
    return reinterpret_cast<HMODULE>(address);
}

TEST(ModuleEntryTest, TheEntryPointAttachesWithTheModuleAndDetachesWhenItGoes)
{
    Calls().clear();
    {
        // The inner scope ends the entry's life, which is what sends the detach.
        const Headless::ModuleEntry entry(&RecordingEntry);
        EXPECT_NE(nullptr, entry.Instance());
        EXPECT_EQ(std::vector<DWORD>{DLL_PROCESS_ATTACH}, Calls());
    }
    EXPECT_EQ((std::vector<DWORD>{DLL_PROCESS_ATTACH, DLL_PROCESS_DETACH}), Calls());
}

TEST(ModuleEntryTest, AnEntryPointThatRefusesToAttachFailsTheLoadAndIsNotDetached)
{
    Calls().clear();
    // The constructor throws, so the object never exists and its destructor, which would detach,
    // does not run.
    EXPECT_THROW(Headless::ModuleEntry entry(&RefusingEntry), std::runtime_error);
    EXPECT_EQ(std::vector<DWORD>{DLL_PROCESS_ATTACH}, Calls());
}

TEST(ExtensionModuleTest, LoadingTheModuleBringsItsClassesAndResourcesAndUnloadingTakesThemAway)
{
    // Asserted because the checks after loading prove nothing if the class or a library record was
    // there before.
    ASSERT_EQ(nullptr, CRuntimeClass::FromName(TestModule::ClassName));
    ASSERT_EQ(nullptr, CDynLinkLibrary::First());
    // With RTLD_LOCAL the module's symbols do not become visible to the rest of the program, so
    // its functions have to be fetched through dlsym.
    void* module = dlopen(KIVORA_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, module) << dlerror();
    const auto instanceOf = reinterpret_cast<HINSTANCE (*)()>(dlsym(module, TestModule::InstanceFunction));
    ASSERT_NE(nullptr, instanceOf);

    const CDynLinkLibrary* library = CDynLinkLibrary::First();
    ASSERT_NE(nullptr, library);
    EXPECT_EQ(instanceOf(), library->m_hModule);
    EXPECT_EQ(instanceOf(), library->m_hResource);
    // No next record: loading adds exactly one to the chain that was empty before.
    EXPECT_EQ(nullptr, library->m_pNextDLL);
    CRuntimeClass* objectClass = CRuntimeClass::FromName(TestModule::ClassName);
    ASSERT_NE(nullptr, objectClass);
    {
        // The object's code lies in the module, so the scope makes sure that it is destroyed
        // before dlclose.
        const std::unique_ptr<CObject> object(objectClass->CreateObject());
        ASSERT_NE(nullptr, object);
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    }
    EXPECT_NE(nullptr, Resources::FindDialogTemplate(TestModule::DialogTemplate));
    WNDCLASS windowClass{};
    EXPECT_TRUE(GetClassInfo(nullptr, TestModule::WindowClass, &windowClass));
    EXPECT_EQ(instanceOf(), windowClass.hInstance);

    // From here on instanceOf, library and objectClass point into what is gone. The checks below
    // therefore look things up by name or start again from First().
    ASSERT_EQ(0, dlclose(module));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(TestModule::ClassName));
    EXPECT_EQ(nullptr, Resources::FindDialogTemplate(TestModule::DialogTemplate));
    EXPECT_EQ(nullptr, CDynLinkLibrary::First());
    EXPECT_FALSE(GetClassInfo(nullptr, TestModule::WindowClass, &windowClass));

    // Loaded again, it registers its class again.
    module = dlopen(KIVORA_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, module) << dlerror();
    EXPECT_TRUE(GetClassInfo(nullptr, TestModule::WindowClass, &windowClass));
    ASSERT_EQ(0, dlclose(module));
    EXPECT_FALSE(GetClassInfo(nullptr, TestModule::WindowClass, &windowClass));
}

TEST(ExtensionModuleTest, ControlClassesTheFrameworkRegistersForTheModuleGoWithItAndComeBackWithTheNextLoad)
{
    using ControlRegistration = BOOL (*)();
    WNDCLASS windowClass{};
    // The second round shows that unloading left no trace that would keep the next load from
    // registering the same names.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        void* module = dlopen(KIVORA_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, module) << dlerror();
        const auto instanceOf = reinterpret_cast<HINSTANCE (*)()>(dlsym(module, TestModule::InstanceFunction));
        const auto registerControl =
            reinterpret_cast<ControlRegistration>(dlsym(module, TestModule::RegisterControlFunction));
        ASSERT_NE(nullptr, instanceOf);
        ASSERT_NE(nullptr, registerControl);
        ASSERT_TRUE(GetClassInfo(nullptr, TestModule::AnnouncedControlClass, &windowClass)) << "announced at load";
        EXPECT_EQ(instanceOf(), windowClass.hInstance);
        // Unlike the announced class, this one is not there after loading; it appears when
        // registerControl is called.
        EXPECT_FALSE(GetClassInfo(nullptr, TestModule::ControlClass, &windowClass));
        ASSERT_TRUE(registerControl());
        ASSERT_TRUE(GetClassInfo(nullptr, TestModule::ControlClass, &windowClass));
        EXPECT_EQ(instanceOf(), windowClass.hInstance);
        // Registering a class that already exists counts as success, so callers need not check
        // first.
        EXPECT_TRUE(registerControl()) << "there already";

        ASSERT_EQ(0, dlclose(module));
        EXPECT_FALSE(GetClassInfo(nullptr, TestModule::AnnouncedControlClass, &windowClass));
        EXPECT_FALSE(GetClassInfo(nullptr, TestModule::ControlClass, &windowClass));
    }
}

TEST(WindowClassTest, AClassIsUnregisteredOnlyByItsModuleAndOnlyOnceItsWindowsAreGone)
{
    const HINSTANCE own = FakeModule(0x30000);
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = &DefWindowProc;
    windowClass.hInstance = own;
    windowClass.lpszClassName = "UnregisterTest";
    ASSERT_NE(0, RegisterClass(&windowClass));
    const HWND window = CreateWindowEx(0, "UnregisterTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, own, nullptr);
    ASSERT_NE(nullptr, window);

    // The steps build on each other: a refused call has to leave the class in place for the next
    // one.
    EXPECT_FALSE(UnregisterClass("UnregisterTest", FakeModule(0x40000))) << "another module's class";
    EXPECT_FALSE(UnregisterClass("UnregisterTest", own)) << "a window of the class still exists";
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClass("unregistertest", own)) << "names compare ignoring case";
    EXPECT_FALSE(UnregisterClass("UnregisterTest", own)) << "already gone";
    EXPECT_FALSE(GetClassInfo(nullptr, "UnregisterTest", &windowClass));
    // Uses the structure filled at the start again, so it counts on the failed lookup just above
    // having left it unchanged.
    EXPECT_NE(0, RegisterClass(&windowClass)) << "the name is free again";
    EXPECT_TRUE(UnregisterClass("UnregisterTest", own));
}

TEST(ExtensionModuleTest, ModulesJoinTheChainInOrderAndEachTerminationTakesOnlyItsOwnRecords)
{
    // A null module handle is refused, and a library record cannot be built from a module that was
    // not initialised.
    AFX_EXTENSION_MODULE none{};
    EXPECT_FALSE(AfxInitExtensionModule(none, nullptr));
    EXPECT_THROW(CDynLinkLibrary{none}, std::invalid_argument);

    AFX_EXTENSION_MODULE first{};
    AFX_EXTENSION_MODULE second{};
    ASSERT_TRUE(AfxInitExtensionModule(first, FakeModule(0x10000)));
    ASSERT_TRUE(AfxInitExtensionModule(second, FakeModule(0x20000)));
    // Not kept or deleted here: constructing a record puts it in the chain, and
    // AfxTermExtensionModule removes it.
    new CDynLinkLibrary(first);
    new CDynLinkLibrary(second);
    ASSERT_NE(nullptr, CDynLinkLibrary::First());
    EXPECT_EQ(first.hModule, CDynLinkLibrary::First()->m_hModule);
    ASSERT_NE(nullptr, CDynLinkLibrary::First()->m_pNextDLL);
    EXPECT_EQ(second.hModule, CDynLinkLibrary::First()->m_pNextDLL->m_hModule);

    // Takes out the head of the chain, so the second record has to move up and remain the only
    // one.
    AfxTermExtensionModule(first);
    ASSERT_NE(nullptr, CDynLinkLibrary::First());
    EXPECT_EQ(second.hModule, CDynLinkLibrary::First()->m_hModule);
    EXPECT_EQ(nullptr, CDynLinkLibrary::First()->m_pNextDLL);
    // Leaves the chain empty, which the loading test above requires when it starts.
    AfxTermExtensionModule(second);
    EXPECT_EQ(nullptr, CDynLinkLibrary::First());
}

} // namespace
