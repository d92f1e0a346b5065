#pragma once
// Creating a hosted control's object, and its window: its classes are registration-free, so they are found only inside
// the activation context of the controls' manifest.

#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/WinCom.h"
#include "platform/win/_com_ptr_t.h"

// Created, run and asked for the interface inside the context, which is deactivated again in every case; whatever
// was got half-way is released. nullptr (an empty pointer) on any failure, a missing context included.
IUnknown* CreateHostedControl(REFCLSID clsid, REFIID iid);

template <class Interface> _com_ptr_t<Interface> CreateHostedControl(REFCLSID clsid)
{
    _com_ptr_t<Interface> control;
    control.Attach(static_cast<Interface*>(CreateHostedControl(clsid, Interface::Iid)));
    return control;
}

// The control created, embedded in the host's window and sized to the rectangle; false when it cannot be created or
// the window cannot be made. A size the control refuses (a reversed rectangle) raises _com_error, leaving neither
// window nor control.
template <class Interface>
bool CreateHostedWindow(CQuendraWinFormsCtrlHost& host, _com_ptr_t<Interface>& control, REFCLSID clsid,
                        CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    control = CreateHostedControl<Interface>(clsid);
    if (!control || !host.Create(control, dwStyle, rect, pParentWnd, nID)) return false;
    try {
        ComCheck(control->SetSize(rect.right - rect.left, rect.bottom - rect.top));
    } catch (...) {
        // Nothing half-made stays behind: no window without a size, no control without a window.
        host.DestroyWindow();
        control = nullptr;
        throw;
    }
    return true;
}
