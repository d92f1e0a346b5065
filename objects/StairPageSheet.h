#pragma once
// What the stair parameters page asks of the sheet it sits in: the stairs sheet implements it. The page keeps the
// sheet's per-direction tabs (1 links from top, 2 links from bottom, 3 up filter, 4 down filter, 5 up target
// parameters, 6 down target parameters) and both routing editors' link option in step while the user works.

class CLinkRoutingProperties;

class StairPageSheet
{
public:
    virtual void UpdateTab(int index, bool enable) = 0;
    virtual void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) = 0;

protected:
    StairPageSheet() = default;
    StairPageSheet(const StairPageSheet&) = default;
    StairPageSheet& operator=(const StairPageSheet&) = default;
    ~StairPageSheet() = default;
};
