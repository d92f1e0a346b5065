#pragma once
// Snaps pixel rectangles to whole dialog units, so placed controls line up with template-built ones.

#include "platform/win/WinTypes.h"

namespace PixDLUConversion {

class CConverter
{
public:
    // -1 takes the unit from the system's dialog base units.
    explicit CConverter(int horizontalBaseUnit = -1, int verticalBaseUnit = -1);
    virtual ~CConverter();

    void SnapToDialogUnits(RECT& rect) const;

private:
    int m_horizontalBaseUnit;
    int m_verticalBaseUnit;
};

} // namespace PixDLUConversion
