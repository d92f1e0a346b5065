#pragma once
// A demand line of an origin as the editors see it: how many entities it releases. Lists of demand lines are vectors
// of shared pointers to it, owned by the sheets.

class IDemandData
{
public:
    virtual ~IDemandData() = default;

    virtual unsigned GetInitialPopulation() const = 0;
    virtual void SetInitialPopulation(unsigned population) = 0;
};
