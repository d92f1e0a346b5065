#pragma once
// Window classes of custom controls, announced to the framework so that dialog templates naming them can be built:
// RegisterCtrl when a control is first constructed, AttachAfxRegistration when the module that holds it loads. Both
// register under the handle of the module that calls them, so the classes go when that module unloads and a later
// load can register them again.

#include "platform/win/WinTypes.h"

namespace Vantel::Application {

// Registers the class (arrow cursor, button-face background, the default window procedure, for the control object
// to subclass) unless it exists already. TRUE when the class exists afterwards.
BOOL RegisterCtrl(LPCTSTR className);
// The same for a class of the named module, before any window of it can be made.
BOOL AttachAfxRegistration(LPCTSTR moduleName, LPCTSTR className);

} // namespace Vantel::Application
