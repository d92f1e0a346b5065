/*
 * Registers a destination node type that adds no fields of its own.
 */
#include "platform/kivora/Focal_Node.h"

IMPLEMENT_SMART_DYNCREATE(Focal_Node, CDestinationNode, "Focal Node", "Focal Nodes", "FocalNode")
