#pragma once
// The host's undo interface for geometry changes. Object sheets receive it from the host; the transit-zone editor
// asks it to reconfigure a zone's geometry once the zone's values are written.

class CGenericObjectArray;
class CModelObject;

class CUndoableGeometryReconfigurationInterface
{
public:
    virtual ~CUndoableGeometryReconfigurationInterface() = default;

    // What the host does with the object and the flags is its own; the editors pass true, true and null.
    virtual void ReconfigureGeometry(CModelObject* object, bool undoable, bool redraw, CGenericObjectArray* others) = 0;
};
