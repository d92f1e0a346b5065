#pragma once
// The dialogs the dialog tests drive: their templates (ids far above the library's own) and their classes.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace TestDialogs {

constexpr UINT NumberTemplate = 65100;
constexpr UINT DetailsTemplate = 65101;
constexpr UINT ExchangeTemplate = 65110;
constexpr UINT SelectorTemplate = 65111;
constexpr UINT HostTemplate = 65120;
constexpr UINT PanelTemplate = 65121;

// The number dialog.
constexpr int IDC_VALUE = 1001;
constexpr int IDC_NAME = 1002;
constexpr int IDC_LEFT = 1003;
constexpr int IDC_MIDDLE = 1004;
constexpr int IDC_RIGHT = 1005;
constexpr int IDC_VERBOSE = 1006;
constexpr int IDC_ASK = 1007;
constexpr int IDC_DETAILS = 1008;
// The details dialog.
constexpr int IDC_NOTE = 1101;
// The exchange dialog: one edit per number type.
constexpr int IDC_INT = 1201;
constexpr int IDC_UINT = 1202;
constexpr int IDC_LONG = 1203;
constexpr int IDC_FLOAT = 1204;
constexpr int IDC_DOUBLE = 1205;
// The selector dialog: a combo-box-like and a list-box-like control of class "TestSelector".
constexpr int IDC_COMBO = 1301;
constexpr int IDC_LIST = 1302;
// The panel: a child dialog embedded in a host.
constexpr int IDC_PANEL_EDIT = 1401;

// Value 0..100, name of at most 8 characters, a radio group (Left, Middle, a label, Right) and a check box; Ask shows a
// yes/no box, Details opens the details dialog as a nested modal dialog.
class NumberDialog : public CDialog
{
public:
    explicit NumberDialog(CWnd* pParent = nullptr);

    int m_value = 7;
    CString m_name = "Gate";
    int m_side = 1;
    int m_verbose = BST_UNCHECKED;
    // Set before DoModal: OnInitDialog makes Cancel the default button, or starts a timer of that period.
    bool m_cancelIsDefault = false;
    UINT m_tickEvery = 0;

    // What the handlers saw.
    int m_askAnswer = 0;
    INT_PTR m_detailsResult = 0;
    int m_valueChanges = 0;
    int m_ticks = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnValueChanged();
    afx_msg void OnAsk();
    afx_msg void OnDetails();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};

// One edit per number type, each checked against its own range.
class ExchangeDialog : public CDialog
{
public:
    ExchangeDialog();

    int m_int = 0;
    UINT m_uint = 0;
    long m_long = 0;
    float m_float = 0;
    double m_double = 0;
    int m_intMin = INT_MIN, m_intMax = INT_MAX;
    UINT m_uintMin = 0, m_uintMax = UINT_MAX;
    long m_longMin = INT_MIN, m_longMax = INT_MAX;
    float m_floatMin = -FLT_MAX, m_floatMax = FLT_MAX;
    double m_doubleMin = -DBL_MAX, m_doubleMax = DBL_MAX;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// A dialog for controls made at run time; it writes down every notification its controls send, with the sender's
// check state for buttons ("2001 BN_CLICKED checked").
class HostDialog : public CDialog
{
public:
    HostDialog();

    std::vector<std::string> m_log;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Registers the "TestSelector" window class: it keeps a current selection for CB_/LB_ messages and finds no string.
void RegisterSelectorClass();

} // namespace TestDialogs
