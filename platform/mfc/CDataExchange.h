#pragma once
// Dialog data exchange: DoDataExchange moves each value between a member and its control, into the controls when
// loading and back when saving. The DDV_ checks run when saving; a bad value shows the class library's standard
// prompt, puts the focus on its control and fails the exchange (CUserException), so the dialog stays open.

#include "platform/mfc/CString.h"
#include "resources/tables/FrameworkStrings.h"

#include <optional>
#include <string_view>

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // One exchange over the window, the way UpdateData runs it: FALSE when a DDX_ or DDV_ function failed it (the
    // user has been told).
    static BOOL Run(CWnd* pDlgWnd, BOOL bSaveAndValidate, void (*exchange)(CWnd* pDlgWnd, CDataExchange* pDX));

    // The control to exchange next, remembered for Fail; CNotSupportedException when the dialog has no such control.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit: Fail will also select its text.
    HWND PrepareEditCtrl(int nIDC);
    // When saving, focuses the control prepared last; then throws CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl;
    BOOL m_bEditLastControl;
};

// Numbers are written in the C locale; saving reads one decimal number with optional surrounding blanks and fails
// with "Please enter an integer." (a positive one for the unsigned types) or "Please enter a number." for anything
// else. long has the 32 bits it has on Windows; float and double must be finite.
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value);
void DDX_Text(CDataExchange* pDX, int nIDC, ULONGLONG& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// BST_ state; loading anything but 0, 1 or 2 unchecks.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of a group that runs to the next WS_GROUP control in tab order; the value is the
// index of the checked one among the group's radio buttons, -1 for none (loading -1 clears them all).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// A trackbar's position.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Loading selects the first item that starts with the text (ignoring case), or else sets the edit's text.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Subclasses the dialog's control into rControl the first time; later exchanges leave it alone.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// When saving, a value outside minVal..maxVal (inclusive) shows "Please enter an integer between %1 and %2." or
// "Please enter a number between %1 and %2." and fails. Call each right after the DDX_ of its control.
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal);
void DDV_MinMaxULongLong(CDataExchange* pDX, ULONGLONG value, ULONGLONG minVal, ULONGLONG maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
// When loading, limits what the user can type into the edit (or combo box) exchanged last; when saving, a longer
// text shows "Please enter no more than %1 characters." and fails.
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);

// The number DDX_Text reads into a double: a finite decimal with an optional exponent, blanks around it allowed;
// nothing for any other text.
std::optional<double> AfxParseReal(std::string_view text);
