#pragma once
// Rich-edit 2.0 controls ("RichEdit20A") for the dialogs that have them.

#include "platform/win/WinTypes.h"

// TRUE when rich-edit 2.0 controls can be made.
BOOL AfxInitRichEdit2();
