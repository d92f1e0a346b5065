#pragma once
// Prompts from the string table with their %1 and %2 filled in.

#include "platform/mfc/CString.h"

// Every %1 (and %2) of string-table entry nIDS replaced; an id with no entry gives an empty string.
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
