/*
 * Registers the abstract source node class with its display names.
 */
#include "platform/kivora/CSourceNode.h"

IMPLEMENT_SMART_CLASS(CSourceNode, CAbstractNode, "Source Node", "Source Nodes", "SourceNode")
