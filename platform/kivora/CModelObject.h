#pragma once
// A database object that is part of the model's layout (nodes, zones, paths), as opposed to profiles, types and
// analyses.

#include "platform/kivora/CDatabaseObject.h"

class CModelObject : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CModelObject)

protected:
    CModelObject() = default;
};
