#pragma once
// An edit whose line has a fixed shape: input positions that take only what their mask character allows, and
// literal characters that never change. The rules are in CMFCMaskedEdit.md beside this file.

#include "platform/mfc/CEdit.h"

#include <string>
#include <utility>

class CMFCMaskedEdit : public CEdit
{
public:
    CMFCMaskedEdit();

    // std::invalid_argument when mask and template differ in length or an input position has no mask character.
    void EnableMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate = '_',
                    LPCTSTR lpszValid = nullptr);
    void DisableMask();
    void SetValidChars(LPCTSTR lpszValid = nullptr);
    void SetGetMaskedCharsOnly(BOOL bGetMaskedCharsOnly = TRUE);

protected:
    // Whether the mask character lets the character in.
    virtual BOOL IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const;

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);

private:
    std::pair<std::size_t, std::size_t> Selection() const;
    bool IsInput(std::size_t position) const;
    bool Accepts(char character, std::size_t position) const;
    // The line as shown, or the empty line when the text does not have the template's shape.
    std::string Line() const;
    std::string EmptyLine() const;
    std::string WholeText() const;
    // Shows the line with the caret at the position; one change for the parent.
    void Show(const std::string& line, std::size_t caret);
    // The line with the input positions of [start, end) blank.
    std::string Cleared(std::string line, std::size_t start, std::size_t end) const;
    // The whole line for a text given to SetWindowText; false when it does not fit the shape.
    bool LineFor(const std::string& text, std::string& line) const;

    bool m_enabled = false;
    std::string m_mask;
    std::string m_template;
    char m_blank = '_';
    std::string m_valid;
    bool m_maskedCharsOnly = true;

    DECLARE_DYNAMIC(CMFCMaskedEdit)
    DECLARE_MESSAGE_MAP()
};
