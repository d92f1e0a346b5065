/*
 * Turns an exception thrown by work into a message box and a false result. The text is taken while
 * the exception is still being handled, and the box opens only after the handler has ended.
 */
#include "framework/ModalBoundary.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/ModalDriver.h"
#include "platform/win/WinMessageBox.h"

namespace ModalBoundary {

CString CurrentFailureText()
{
    try {
        // Rethrowing lets the exception's type pick the handler; with none in flight, this
        // statement would terminate the program.
        throw;
    } catch (CException* exception) {
        TCHAR text[512] = "";
        exception->GetErrorMessage(text, sizeof text);
        exception->Delete();
        return text;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An unknown failure.";
    }
}

bool Run(HWND owner, const std::function<void()>& work)
{
    CString failure;
    try {
        work();
        return true;
    } catch (const Mfc::ModalDriverFailure&) {
        throw;
    } catch (...) {
        failure = CurrentFailureText();
    }
    ::MessageBox(owner, failure, "Error", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace ModalBoundary
