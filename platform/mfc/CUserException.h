#pragma once
// The exception a failed dialog data exchange throws once the user has been told what is wrong: whoever ran the
// exchange catches it and keeps the dialog open.

#include "platform/mfc/CException.h"

class CUserException : public CSimpleException
{
public:
    using CSimpleException::CSimpleException;

    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowUserException();
