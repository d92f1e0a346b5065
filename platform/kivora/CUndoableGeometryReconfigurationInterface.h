#pragma once
// The host's undo interface for geometry changes. Object sheets receive it from the host and only pass it on.

class CUndoableGeometryReconfigurationInterface
{
public:
    virtual ~CUndoableGeometryReconfigurationInterface() = default;
};
