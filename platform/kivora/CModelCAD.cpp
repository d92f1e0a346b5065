/*
 * Registers CModelCAD with CModelObject as its base and CAD for all three names.
 */
#include "platform/kivora/CModelCAD.h"

IMPLEMENT_SMART_DYNCREATE(CModelCAD, CModelObject, "CAD", "CAD", "CAD")
