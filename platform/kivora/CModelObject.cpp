#include "platform/kivora/CModelObject.h"

IMPLEMENT_SMART_CLASS(CModelObject, CDatabaseObject, "Model Object", "Model Objects", "ModelObject")
