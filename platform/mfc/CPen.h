#pragma once
// A pen: style, width and colour of lines and outlines.

#include "platform/mfc/CGdiObject.h"

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour);

    static CPen* FromHandle(HPEN handle);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF colour);
    int GetLogPen(LOGPEN* pen) const;

    DECLARE_DYNAMIC(CPen)
};
