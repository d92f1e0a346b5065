#pragma once
// A point or direction in model space, in metres.

struct VECTOR3
{
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const VECTOR3& a, const VECTOR3& b) = default;
};
