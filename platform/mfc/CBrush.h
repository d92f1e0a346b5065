#pragma once
// A brush: how shapes and rectangles are filled.

#include "platform/mfc/CGdiObject.h"

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);

    static CBrush* FromHandle(HBRUSH handle);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF colour);
    int GetLogBrush(LOGBRUSH* brush) const;

    DECLARE_DYNAMIC(CBrush)
};
