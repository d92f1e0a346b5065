#pragma once
// Where no exception may pass: a modal loop, a message handler, a destructor. Every editor runs the work it does at
// such a place through this one rule: a failure becomes an "Error" box with its text, and the caller is told.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <exception>
#include <functional>

namespace ModalBoundary {

// The text of the failure being handled (call only inside a catch block): what a CException says (deleting it),
// or what() of a standard exception.
CString CurrentFailureText();

// Runs work; when it throws, shows the failure's text in an "Error" box owned by owner and answers false. A driver's
// failure (Mfc::ModalDriverFailure) is the user's, not the program's, and passes on.
bool Run(HWND owner, const std::function<void()>& work);

} // namespace ModalBoundary
