#pragma once
// An edit for a number: the user can type only what makes a number of the allowed kind (sign, decimal separator,
// at most so many decimals, feet and inch marks where imperial lengths are typed), and the program sets and reads the
// value as a number. Used in place over another control (its parent is no dialog), it also tells the parent when
// editing ends, with the registered close message.

#include "platform/mfc/CEdit.h"

#include <string>

class CNumberEdit : public CEdit
{
public:
    // decimals: how many may follow the separator; -1 for no limit.
    explicit CNumberEdit(bool bAllowNegative = true, bool bFloatingPoint = false, int nDecimals = -1,
                         bool bImperialUnitChars = false);

    // The close message's name: wParam carries the edit's control id in the low word and, in the high word, 1 when
    // the typed value is to be kept (Enter, or the focus moved away) and 0 when it is to be dropped (Escape).
    static LPCTSTR GetEditCloseMessageString();

    void AcceptFloatingPoint(bool bAccept = true);
    void AcceptIntegers();
    void AllowNegative(bool bAllow = true);
    void SetDecimalPlaces(int nDecimals);
    void DecimalSeparatorPoint();
    void DecimalSeparatorComma();
    // The foot and inch marks and the space between, for lengths typed as 5' 3".
    void AllowImperialUnitChars(bool bAllow = true);

    // Floating values show the set number of decimals, or as few as give the value back exactly.
    void SetValue(int nValue);
    void SetValue(unsigned long nValue);
    void SetValue(float fValue);
    void SetValue(double dValue);
    // An empty edit, which shows that objects differ.
    void Clear();

    // The number the text starts with; 0 for a text that does not start with one. Integers read up to the
    // separator and are held to their type's range.
    int GetAsInteger() const;
    unsigned long GetAsUnsignedInteger() const;
    double GetAsFloatingPoint() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();

private:
    // What the text would be after typing the character over the selection; false when that makes no number.
    bool Accepts(char character) const;
    bool IsInPlace() const;
    void SendClose(bool keep);
    // The text with the separator as a point.
    std::string NumberText() const;

    bool m_allowNegative;
    bool m_floatingPoint;
    int m_decimals;
    bool m_imperialUnitChars;
    char m_separator = '.';

    DECLARE_DYNAMIC(CNumberEdit)
    DECLARE_MESSAGE_MAP()
};
