#pragma once
// The IUnknown part of the stand-in COM objects: an interlocked count that starts at 1 for the creator and frees the
// object at 0, and QueryInterface over the interfaces the object names. Live objects are counted process-wide, so a
// test can see that everything made was freed again.

#include "platform/win/WinCom.h"

#include <atomic>

namespace Headless {

// Objects made through ComObject that are not freed yet.
long LiveComObjects();

namespace detail {
void CountComObject(int change);
}

template <class First, class... Others> class ComObject : public First, public Others...
{
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || iid == First::Iid)
            *object = static_cast<First*>(this);
        else
            (void)((iid == Others::Iid ? (*object = static_cast<Others*>(this), true) : false) || ... || false);
        if (*object == nullptr) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() { detail::CountComObject(+1); }
    virtual ~ComObject() { detail::CountComObject(-1); }

private:
    std::atomic<ULONG> m_references{1};
};

} // namespace Headless
