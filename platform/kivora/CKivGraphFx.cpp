#include "platform/kivora/CKivGraphFx.h"

IMPLEMENT_SMART_DYNCREATE(CKivGraphFx, CDatabaseObject, "Graph", "Graphs", "KivGraphFx")
