// A shared library that extends the class library the way the library does: its entry point makes it an extension
// module and adds it to the chain, and it brings a run-time class and a dialog template of its own.

#include "tests/platform/sheets/TestModule.h"
#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/CDynLinkLibrary.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/win/ModuleEntry.h"
#include "platform/win/WinWindowClass.h"
#include "resources/ResourceTable.h"

class CTestModuleObject : public CObject
{
    DECLARE_DYNCREATE(CTestModuleObject)
};

IMPLEMENT_DYNCREATE(CTestModuleObject, CObject)

namespace {

AFX_EXTENSION_MODULE g_module{};

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_module, instance)) return FALSE;
        AfxInitRichEdit2();
        new CDynLinkLibrary(g_module);
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = &DefWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = TestModule::WindowClass;
        if (RegisterClass(&windowClass) == 0) return FALSE;
        if (!Vantel::Application::AttachAfxRegistration("TestModule", TestModule::AnnouncedControlClass)) return FALSE;
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_module);
    }
    return TRUE;
}

const Headless::ModuleEntry kEntry(&DllMain);

constexpr Resources::DialogTemplate kDialogs[] = {
    {TestModule::DialogTemplate, "Module Dialog", 0, 0, {0, 0, 100, 50}, {8, "MS Shell Dlg"}, {}},
};

const Resources::ResourceTable kTable{"test module", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

extern "C" HINSTANCE TestModuleInstance()
{
    return kEntry.Instance();
}

extern "C" BOOL TestModuleRegisterControl()
{
    return Vantel::Application::RegisterCtrl(TestModule::ControlClass);
}
