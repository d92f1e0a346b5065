#pragma once
// What the target rules page asks of the sheet it sits in: whether the direction modifiers it edits change the
// entities' next target, indeterminate while they differ.

#include "framework/CTriBool.h"

class ChangeTargetSource
{
public:
    virtual ~ChangeTargetSource() = default;
    virtual CTriBool GetChangeTarget() const = 0;
};
