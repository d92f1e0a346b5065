/*
 * Keeps the records of extension modules in a singly linked chain that starts at a function-local
 * static. The order of calls matters: AfxInitExtensionModule fills the state, a record built from
 * that state appends itself, and AfxTermExtensionModule deletes the records with the same module
 * handle. Unlinking is left to the destructor, so deleting a record is enough to take it out.
 */
#include "platform/mfc/CDynLinkLibrary.h"

#include <stdexcept>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {

// Libraries join while they load, during static initialisation, so the head must exist before the first one.
CDynLinkLibrary*& Head()
{
    static CDynLinkLibrary* head = nullptr;
    return head;
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (hModule == nullptr) return FALSE;
    state = AFX_EXTENSION_MODULE{TRUE, hModule, hModule};
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state)
{
    if (!state.bInitialized) return;
    CDynLinkLibrary* library = CDynLinkLibrary::First();
    while (library != nullptr) {
        // Read before the delete, which frees the record holding the pointer.
        CDynLinkLibrary* next = library->m_pNextDLL;
        if (library->m_hModule == state.hModule) delete library;
        library = next;
    }
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pNextDLL(nullptr)
{
    if (!state.bInitialized) throw std::invalid_argument("CDynLinkLibrary: the extension module is not initialised");
    CDynLinkLibrary** link = &Head();
    // Walks the links rather than the records, so an empty chain needs no special case.
    while (*link != nullptr)
        link = &(*link)->m_pNextDLL;
    *link = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    for (CDynLinkLibrary** link = &Head(); *link != nullptr; link = &(*link)->m_pNextDLL)
        if (*link == this) {
            *link = m_pNextDLL;
            return;
        }
}

CDynLinkLibrary* CDynLinkLibrary::First()
{
    return Head();
}
