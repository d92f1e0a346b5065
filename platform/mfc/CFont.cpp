/*
 * Fills a CGdiObject with a Win32 font: the creation calls end in Attach, which refuses a null
 * handle or a wrapper that already holds one.
 */
#include "platform/mfc/CFont.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CFont>(handle);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCTSTR faceName)
{
    return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                               outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    return Attach(::CreateFontIndirect(font));
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC*)
{
    LOGFONT font{};
    // A negative height asks for character height without internal leading: 120 tenths of a point
    // give -(120 * 96 / 720) = -16 pixels.
    font.lfHeight = -MulDiv(pointSize, 96, 720);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // Copying at most one character less than the array holds leaves the zeroed last one as
    // terminator; longer names are cut.
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    return GetObject(sizeof *font, font);
}
