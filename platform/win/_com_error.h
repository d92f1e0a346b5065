#pragma once
// The error a failed COM call is raised as: its HRESULT and a message. It derives from std::exception so that the
// framework's boundaries, which turn std::exception into an "Error" box, catch it too.

#include "platform/win/WinCom.h"

#include <exception>
#include <string>

class _com_error : public std::exception
{
public:
    explicit _com_error(HRESULT hr);

    HRESULT Error() const { return m_hr; }
    // "Invalid pointer", "No such interface supported", ..., or "Unknown error 0x80004005".
    const TCHAR* ErrorMessage() const { return m_message.c_str(); }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    HRESULT m_hr;
    std::string m_message;
};

[[noreturn]] void _com_issue_error(HRESULT hr);
// Raises _com_error for a failed HRESULT; answers a successful one.
HRESULT ComCheck(HRESULT hr);
