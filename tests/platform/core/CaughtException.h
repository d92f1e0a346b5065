#pragma once
// The platform throws its exceptions by pointer; this runs a call and hands back what it threw, owned, so a test
// can look at the cause and nothing leaks.

#include "platform/mfc/CException.h"

#include <memory>

struct ExceptionDeleter
{
    void operator()(CException* e) const { e->Delete(); }
};

template <typename E> using CaughtPtr = std::unique_ptr<E, ExceptionDeleter>;

// Null when the call returned normally or threw another kind of exception.
template <typename E, typename F> CaughtPtr<E> Caught(F&& call)
{
    try {
        call();
    } catch (CException* e) {
        if (auto* wanted = dynamic_cast<E*>(e)) return CaughtPtr<E>(wanted);
        e->Delete();
    }
    return nullptr;
}
