#include "controls/RegisterHostWindowClass.h"

#include "platform/mfc/CException.h"
#include "platform/quendra/ApplicationRegistration.h"

// The framework's control classes have the styles, cursor and background a hosted-control window needs.
void RegisterHostWindowClass(LPCTSTR className)
{
    if (!Vantel::Application::RegisterCtrl(className)) AfxThrowResourceException();
}
