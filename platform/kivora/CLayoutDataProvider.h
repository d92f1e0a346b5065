#pragma once
// The host's provider of image layouts for saved map images and snapshots; the data factory hands it out by shared
// pointer, and a host without one hands out an empty pointer.

class CLayoutDataProvider
{
public:
    virtual ~CLayoutDataProvider() = default;
};
