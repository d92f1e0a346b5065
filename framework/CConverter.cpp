#include "framework/CConverter.h"

namespace PixDLUConversion {

CConverter::CConverter(int horizontalBaseUnit, int verticalBaseUnit)
    : m_horizontalBaseUnit(horizontalBaseUnit), m_verticalBaseUnit(verticalBaseUnit)
{
    const LONG system = GetDialogBaseUnits();
    if (m_horizontalBaseUnit == -1) m_horizontalBaseUnit = LOWORD(system);
    if (m_verticalBaseUnit == -1) m_verticalBaseUnit = HIWORD(system);
}

CConverter::~CConverter() = default;

void CConverter::SnapToDialogUnits(RECT& rect) const
{
    // A dialog unit is a quarter of the horizontal and an eighth of the vertical base unit.
    const auto snapX = [this](LONG x) { return MulDiv(MulDiv(x, 4, m_horizontalBaseUnit), m_horizontalBaseUnit, 4); };
    const auto snapY = [this](LONG y) { return MulDiv(MulDiv(y, 8, m_verticalBaseUnit), m_verticalBaseUnit, 8); };
    rect.left = snapX(rect.left);
    rect.right = snapX(rect.right);
    rect.top = snapY(rect.top);
    rect.bottom = snapY(rect.bottom);
}

} // namespace PixDLUConversion
