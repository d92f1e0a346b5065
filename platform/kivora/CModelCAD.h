#pragma once
// Drawing of the layout imported from a CAD file: a model object that shows where things are but takes no part in
// the network, so it is never a member of a group.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/ObjectPicture.h"

class CModelCAD : public CModelObject
{
    DECLARE_SMART_DYNCREATE(CModelCAD)

public:
    int GetLogicalId() const override { return e_pictureCAD; }
};
