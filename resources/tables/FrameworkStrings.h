#pragma once
// The class library's own prompts in the string table, under the ids and names the class library gives them (they
// are the library's vocabulary, so they keep their global names).

#include "platform/win/WinTypes.h"

constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 0xF114;
constexpr UINT AFX_IDP_PARSE_UINT = 0xF117;
