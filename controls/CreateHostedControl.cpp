/*
 * Creates a COM object while the controls' manifest context is active, runs it and hands back the
 * requested interface with one reference for the caller.
 */
#include "controls/CreateHostedControl.h"

#include "platform/hosted/HostedClassIds.h"
#include "platform/utility/CActivationContextManager.h"

IUnknown* CreateHostedControl(REFCLSID clsid, REFIID iid)
{
    Vantel::Utility::CActivationContext* context =
        Vantel::Utility::CActivationContextManager::GetContext(HostedControlsManifest);
    if (context == nullptr) return nullptr;
    context->Activate();
    void* control = nullptr;
    IUnknown* created = nullptr;
    if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&created)))) {
        if (SUCCEEDED(OleRun(created))) created->QueryInterface(iid, &control);
        created->Release();
    }
    context->Deactivate();
    // The pointer is really of the type iid names; the template in the header casts it back.
    return static_cast<IUnknown*>(control);
}
