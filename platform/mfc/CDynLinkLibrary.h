#pragma once
// An extension module's place in its host. A library that extends the host's class library initialises itself as an
// extension module as it loads and adds a CDynLinkLibrary record to the host's chain of libraries; it terminates
// the module as it unloads, which takes its records out of the chain again. The library's resource tables and
// run-time class records are found by the host's lookups from the moment the library is loaded until it is unloaded
// (they register and unregister themselves as static objects); the chain tells which extension modules are in.

#include "platform/mfc/CCmdTarget.h"

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// FALSE, and the module stays uninitialised, for a null module handle.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Deletes the module's records in the chain.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

class CDynLinkLibrary : public CCmdTarget
{
public:
    // Joins the end of the chain, which owns it from then on: AfxTermExtensionModule deletes it. std::invalid_argument
    // for a module that was not initialised.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    // The first record of the chain, in the order the modules joined; null when there is none.
    static CDynLinkLibrary* First();

    HMODULE m_hModule;
    HMODULE m_hResource;
    CDynLinkLibrary* m_pNextDLL;

    DECLARE_DYNAMIC(CDynLinkLibrary)
};
