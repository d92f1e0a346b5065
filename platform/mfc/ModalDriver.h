#pragma once
// Who plays the user while a modal window waits for one. When a modal loop has nothing left to deliver, it hands its
// window to the installed driver, which acts as a person would (clicks, types, presses keys) until the window is
// ended. The UI driver of the tests and of the host installs one; with none installed a modal loop ends at once with
// IDCANCEL, so nothing ever waits.

#include "platform/win/WinTypes.h"

#include <stdexcept>
#include <string>

class CWnd;

namespace Mfc {

// What a driver throws when it gives up: the user, not the program, failed, so it passes every boundary that turns
// the program's failures into messages, up to whoever installed the driver.
class ModalDriverFailure : public std::runtime_error
{
public:
    explicit ModalDriverFailure(const std::string& message);
    ~ModalDriverFailure() override;
};

class ModalDriver
{
public:
    // Installs the driver; the newest one installed answers until it is destroyed.
    ModalDriver();
    virtual ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The modal loop of window, built from dialog template templateId (0 when it has none), is idle. FALSE when the
    // driver has nothing to do with it: the loop then ends it with IDCANCEL.
    virtual BOOL Idle(CWnd& window, UINT templateId) = 0;

    // Null when none is installed.
    static ModalDriver* Installed();
};

} // namespace Mfc
