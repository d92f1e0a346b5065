#pragma once
// A counted pointer to one COM interface. Calls through an empty pointer raise _com_error with E_POINTER, which is
// how a caller learns that a control was never created.

#include "platform/win/_com_error.h"

#include <type_traits>
#include <utility>

template <class Interface> class _com_ptr_t
{
public:
    _com_ptr_t() = default;
    _com_ptr_t(std::nullptr_t) {}
    // Adds a reference to the interface given.
    _com_ptr_t(Interface* pointer) : m_pointer(pointer)
    {
        if (m_pointer != nullptr) m_pointer->AddRef();
    }
    _com_ptr_t(Interface* pointer, bool addRef) : m_pointer(pointer)
    {
        if (m_pointer != nullptr && addRef) m_pointer->AddRef();
    }
    _com_ptr_t(const _com_ptr_t& other) : _com_ptr_t(other.m_pointer) {}
    _com_ptr_t(_com_ptr_t&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    // Queries another interface's object for this one; empty when it has none.
    template <class Other>
    requires(!std::is_same_v<Other, Interface>) explicit _com_ptr_t(const _com_ptr_t<Other>& other)
    {
        if (other) other.GetInterfacePtr()->QueryInterface(Interface::Iid, reinterpret_cast<void**>(&m_pointer));
    }
    ~_com_ptr_t() { Release(); }

    _com_ptr_t& operator=(_com_ptr_t other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }

    // CoCreateInstance for this interface; the pointer holds the object on success.
    HRESULT CreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL)
    {
        Release();
        return CoCreateInstance(clsid, outer, context, Interface::Iid, reinterpret_cast<void**>(&m_pointer));
    }
    // Takes over a reference the caller holds.
    void Attach(Interface* pointer)
    {
        Release();
        m_pointer = pointer;
    }
    Interface* Detach() { return std::exchange(m_pointer, nullptr); }
    void Release()
    {
        if (Interface* pointer = std::exchange(m_pointer, nullptr)) pointer->Release();
    }

    Interface* GetInterfacePtr() const { return m_pointer; }
    operator Interface*() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    Interface* operator->() const
    {
        if (m_pointer == nullptr) _com_issue_error(E_POINTER);
        return m_pointer;
    }
    Interface& operator*() const
    {
        if (m_pointer == nullptr) _com_issue_error(E_POINTER);
        return *m_pointer;
    }
    // For out arguments: drops what it held and hands out its slot.
    Interface** operator&()
    {
        Release();
        return &m_pointer;
    }

private:
    Interface* m_pointer = nullptr;
};

// IChartCtrlPtr and so on, as the type libraries name them.
#define _COM_SMARTPTR_TYPEDEF(Interface, iid) using Interface##Ptr = _com_ptr_t<Interface>
