#pragma once
// How the capacity section runs its calculator: started with the section's values, run modally, then read after OK.
// The capacity calculator dialog is the one the editors use.

#include "platform/win/WinTypes.h"

class ICapacityCalculator
{
public:
    virtual ~ICapacityCalculator() = default;

    // IDOK after a choice, IDCANCEL otherwise.
    virtual INT_PTR DoModal() = 0;
    // In the display unit (metres, or feet in the imperial system).
    virtual double GetSDValue() const = 0;
    virtual double GetSelectedCapacity() const = 0;
    // Percent.
    virtual double GetCapacityFactor() const = 0;
    virtual ULONG GetOccupancyRating() const = 0;
    // True when one of the social-distance estimates was chosen.
    virtual bool IsUsingSocialDistance() const = 0;
};
