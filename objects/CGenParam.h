#pragma once
// One row of the "Dispersion" page while a delay-point or waiting-zone sheet is open: a dispersal point named "N1",
// "N2" ... in the object's order, with its weighting in percent; its position is carried through unchanged. The
// weighting is kept as the object stores it, so a row the user did not edit is saved exactly as loaded.

#include "platform/pellix/CGenericObject.h"
#include "platform/zantor/VECTOR3.h"

class CGenParam : public CGenericObject
{
public:
    CGenParam(const CString& name, double weight, const VECTOR3& point);

    // "Name" (a text) and "Weight" (0 to 100), so the list's second column shows and edits the weighting.
    void GetParameters(std::vector<CGoParameter>& parameters) override;

    double m_weight;
    VECTOR3 m_point;
};
