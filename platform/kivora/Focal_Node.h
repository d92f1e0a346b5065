#pragma once
// A point of the network that entities head for on their way, by focal-point navigation or by links.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/ObjectPicture.h"

class Focal_Node : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(Focal_Node)

public:
    int GetLogicalId() const override { return e_pictureFocalNode; }
};
