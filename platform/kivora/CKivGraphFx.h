#pragma once
// A graph definition of the project's analyses. So far the editors need only its class and its name.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/ObjectPicture.h"

class CKivGraphFx : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CKivGraphFx)

public:
    int GetLogicalId() const override { return e_pictureGraph; }
};
