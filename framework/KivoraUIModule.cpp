// The library's entry point: it makes the library an extension module of its host as it loads, so the host's
// resource and run-time class lookups reach the library's own, and takes it out again as it unloads.

#include "framework/KivoraUIModule.h"

#include "framework/KivoraUIMessages.h"

#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/CDynLinkLibrary.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/win/ModuleEntry.h"

#include <initializer_list>

namespace KivoraUIMessages {

UINT g_deleteRequest = 0;
UINT g_dragArrayAvailable = 0;
UINT g_dropComplete = 0;

} // namespace KivoraUIMessages

namespace {

AFX_EXTENSION_MODULE g_kivoraUIModule{};

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        if (!AfxInitExtensionModule(g_kivoraUIModule, instance)) return FALSE;
        AfxInitRichEdit2();
        KivoraUIMessages::g_deleteRequest = GenericObjectMessages::DeleteRequest();
        KivoraUIMessages::g_dragArrayAvailable = GenericObjectMessages::DragArrayAvailable();
        KivoraUIMessages::g_dropComplete = GenericObjectMessages::DropComplete();
        // The chain owns the record from here on; terminating the module deletes it.
        new CDynLinkLibrary(g_kivoraUIModule);
        // Dialog templates may name the time control's classes before any of its objects exists.
        for (const char* className : {"CTimeCtrl", "CTimeCtrlEditCtrl", "CTimeCtrlSpinButtonCtrl"})
            Vantel::Application::AttachAfxRegistration("KivoraUI", className);
        break;
    case DLL_PROCESS_DETACH:
        AfxTermExtensionModule(g_kivoraUIModule);
        break;
    default:
        break;
    }
    return TRUE;
}

const Headless::ModuleEntry kEntry(&DllMain);

} // namespace

HINSTANCE KivoraUIModule::Instance()
{
    return g_kivoraUIModule.hModule;
}
