#pragma once
// The Win32 base types, handles, geometry records and constants the library is written against, with the widths and
// values Windows gives them (LONG and DWORD stay 32-bit here although long is 64-bit on Linux).

#include <cstdint>

using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using INT = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
// As on Windows these are long long, a type of their own beside int64_t (which is long here).
using LONGLONG = long long;
using ULONGLONG = unsigned long long;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPVOID = void*;
using LPCVOID = const void*;

// Text is UTF-8 bytes: the library is a multi-byte build.
using CHAR = char;
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPINT = int*;
#define _T(text) text
#define TEXT(text) text

// Handles are opaque: distinct pointer types to incomplete structs, so one kind cannot be passed as another.
#define KIVORA_DECLARE_HANDLE(name)                                                                                    \
    struct name##__;                                                                                                   \
    using name = name##__*
KIVORA_DECLARE_HANDLE(HWND);
KIVORA_DECLARE_HANDLE(HINSTANCE);
KIVORA_DECLARE_HANDLE(HMENU);
KIVORA_DECLARE_HANDLE(HICON);
KIVORA_DECLARE_HANDLE(HBITMAP);
KIVORA_DECLARE_HANDLE(HBRUSH);
KIVORA_DECLARE_HANDLE(HPEN);
KIVORA_DECLARE_HANDLE(HFONT);
KIVORA_DECLARE_HANDLE(HDC);
KIVORA_DECLARE_HANDLE(HRGN);
KIVORA_DECLARE_HANDLE(HPALETTE);
KIVORA_DECLARE_HANDLE(HRSRC);
KIVORA_DECLARE_HANDLE(HMONITOR);
#undef KIVORA_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HCURSOR = HICON;
using HGDIOBJ = void*;
using HGLOBAL = void*;
using HANDLE = void*;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct POINT
{
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE
{
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// 0x00BBGGRR
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF rgb)
{
    return static_cast<BYTE>(rgb & 0xFF);
}
constexpr BYTE GetGValue(COLORREF rgb)
{
    return static_cast<BYTE>((rgb >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF rgb)
{
    return static_cast<BYTE>((rgb >> 16) & 0xFF);
}

// Word packing works on the low 32 bits of any integer, pointer-sized message parameters included.
constexpr WORD LOWORD(std::uintmax_t value)
{
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(std::uintmax_t value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(std::uintmax_t value)
{
    return static_cast<BYTE>(value & 0xFF);
}
constexpr BYTE HIBYTE(std::uintmax_t value)
{
    return static_cast<BYTE>((value >> 8) & 0xFF);
}
constexpr LONG MAKELONG(std::uintmax_t low, std::uintmax_t high)
{
    return static_cast<LONG>(static_cast<DWORD>(LOWORD(low)) | (static_cast<DWORD>(LOWORD(high)) << 16));
}
constexpr WORD MAKEWORD(std::uintmax_t low, std::uintmax_t high)
{
    return static_cast<WORD>(LOBYTE(low) | (LOBYTE(high) << 8));
}
// The packed 32-bit value is zero-extended, never sign-extended, into the wider parameter.
constexpr WPARAM MAKEWPARAM(std::uintmax_t low, std::uintmax_t high)
{
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LPARAM MAKELPARAM(std::uintmax_t low, std::uintmax_t high)
{
    return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LRESULT MAKELRESULT(std::uintmax_t low, std::uintmax_t high)
{
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(low, high)));
}

// Result codes: negative values are failures.
using HRESULT = LONG;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// Dialog and message-box results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Message-box buttons, icons, default button and modality.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_USERICON = 0x00000080;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFBUTTON4 = 0x00000300;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_HELP = 0x00004000;
constexpr UINT MB_NOFOCUS = 0x00008000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_DEFAULT_DESKTOP_ONLY = 0x00020000;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr UINT MB_RIGHT = 0x00080000;
constexpr UINT MB_RTLREADING = 0x00100000;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_MODEMASK = 0x00003000;
constexpr UINT MB_MISCMASK = 0x0000C000;

// Button check states.
constexpr int BST_UNCHECKED = 0x0000;
constexpr int BST_CHECKED = 0x0001;
constexpr int BST_INDETERMINATE = 0x0002;
constexpr int BST_PUSHED = 0x0004;
constexpr int BST_FOCUS = 0x0008;

// number * numerator / denominator with a 64-bit intermediate, rounded half away from zero; -1 when the
// denominator is zero or the result does not fit in an int.
int MulDiv(int number, int numerator, int denominator);

// Dialog base units: the average character width (low word) and height (high word) in pixels of the dialog font.
// The default is 8 x 16, the usual pair for the default dialog font; a test or host may choose another.
constexpr int DefaultDialogBaseUnitX = 8;
constexpr int DefaultDialogBaseUnitY = 16;
LONG GetDialogBaseUnits();
void SetDialogBaseUnits(int x, int y);
