/*
 * Exchanges a link mode with a radio group and, on saving, stops when a required choice is
 * missing.
 */
#include "routing/LinkOptionExchange.h"

#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CString.h"

void DDX_LinkOption(CDataExchange* pDX, int firstControl, CLinkRoutingProperties& properties, bool required,
                    const char* objectKind)
{
    int index = properties.LinkPropertyMode;
    DDX_Radio(pDX, firstControl, index);
    if (pDX->m_bSaveAndValidate == FALSE) return;
    const bool known = index >= CLinkRoutingProperties::e_noChange && index <= CLinkRoutingProperties::e_specifyLinks;
    // An index outside the known options is stored as -1, even when the exchange fails afterwards.
    properties.LinkPropertyMode = known ? index : -1;
    if (properties.LinkPropertyMode != -1 || !required) return;
    AfxMessageBox("Please specify a routing behaviour under the Link Properties for this " + CString(objectKind) + ".",
                  MB_OK | MB_ICONEXCLAMATION);
    // Fail throws in MFC, so the message has to come first.
    pDX->Fail();
}
