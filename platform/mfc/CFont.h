#pragma once
// A font; its metrics follow the text model of the device contexts, whatever fonts the machine has.

#include "platform/mfc/CGdiObject.h"

class CDC;

class CFont : public CGdiObject
{
public:
    static CFont* FromHandle(HFONT handle);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT* font);
    // pointSize in tenths of a point, at the screen's 96 dots per inch; the context is not needed for that.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* font) const;

    DECLARE_DYNAMIC(CFont)
};
