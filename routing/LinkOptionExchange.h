#pragma once
// The link option of a node as a radio group ("Do not change target", "Revert to final destination" or "Use final
// destination", "Specify links"), exchanged in a page's data exchange.

class CDataExchange;
class CLinkRoutingProperties;

// The group starts at firstControl; buttons 0, 1 and 2 are the options 0, 1 and 2, no button is -1. Saving with no
// option while one is required shows "Please specify a routing behaviour under the Link Properties for this "
// followed by objectKind and ".", and fails the exchange.
void DDX_LinkOption(CDataExchange* pDX, int firstControl, CLinkRoutingProperties& properties, bool required,
                    const char* objectKind);
