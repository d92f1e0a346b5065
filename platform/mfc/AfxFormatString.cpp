/*
 * Fills a prompt's placeholders in one scan, which the one-argument form shares by passing null
 * for lpsz2.
 */
#include "platform/mfc/AfxFormatString.h"

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    AfxFormatString2(rString, nIDS, lpsz1, nullptr);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    CString format;
    format.LoadString(nIDS);
    // One pass, so a replacement that itself holds "%2" stays as it is.
    CString result;
    for (int at = 0; at < format.GetLength(); ++at) {
        const TCHAR next = at + 1 < format.GetLength() ? format[at + 1] : '\0';
        // A null lpsz2 leaves "%2" standing as text, while a null lpsz1 removes "%1".
        if (format[at] == '%' && (next == '1' || (next == '2' && lpsz2 != nullptr))) {
            if (LPCTSTR argument = next == '1' ? lpsz1 : lpsz2) result += argument;
            ++at;
        } else {
            result += format[at];
        }
    }
    // Assigned last, so either argument may point into rString's old text.
    rString = result;
}
