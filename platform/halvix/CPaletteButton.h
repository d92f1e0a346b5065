#pragma once
// A button that shows a colour and lets the user pick another. A click opens a palette: the automatic colour on top
// (when offered), the standard colours in rows of a set number of columns, and an "other" button (when offered) that
// opens a dialog for any colour by its red, green and blue parts. The parent hears BN_CLICKED only once a colour
// was picked; closing the palette or the dialog without one tells it nothing.
//
// The standard colours, by the names their cells show, in order: Black, Dark Red, Red, Orange, Yellow, Green, Teal,
// Blue, Indigo, Violet, White, Grey, Light Grey, Pink, Gold, Lime, Cyan, Sky Blue, Navy, Brown.

#include "platform/mfc/CButton.h"
#include "platform/mfc/CString.h"

class CPaletteButton : public CButton
{
public:
    // The palette and the other-colour dialog, as the user meets them.
    static constexpr UINT IDD_PALETTE = 4123;
    static constexpr int IDC_AUTOMATIC = 1000;
    static constexpr int IDC_FIRST_COLOUR = 1001;
    static constexpr int IDC_OTHER = 1030;
    static constexpr UINT IDD_OTHER_COLOUR = 4124;
    static constexpr int IDC_RED = 1001;
    static constexpr int IDC_GREEN = 1002;
    static constexpr int IDC_BLUE = 1003;

    // Starts on the automatic colour, the colour of button text, with neither button offered and 8 columns.
    CPaletteButton();

    // The colour shown: the automatic colour while the automatic choice stands.
    COLORREF GetColour() const;
    // Ends the automatic choice.
    void SetColour(COLORREF colour);
    bool IsAutomatic() const { return m_automatic; }
    // Makes the automatic choice.
    void SetAutomatic();
    void EnableAutomaticButton(LPCTSTR label, COLORREF automaticColour, BOOL enable = TRUE);
    void EnableOtherButton(LPCTSTR label, BOOL enable = TRUE);
    // At least one column.
    void SetColumnsNumber(int columns);

protected:
    afx_msg BOOL OnClicked();
    afx_msg void OnPaint();

private:
    // The choice of a colour: the palette's, then the other-colour dialog's when the user asked for it. False when
    // the user closed either without one.
    bool ChooseColour();
    void Repaint();

    COLORREF m_colour;
    bool m_automatic = true;
    COLORREF m_automaticColour;
    CString m_automaticLabel;
    bool m_automaticOffered = false;
    CString m_otherLabel;
    bool m_otherOffered = false;
    int m_columns = 8;

    DECLARE_DYNAMIC(CPaletteButton)
    DECLARE_MESSAGE_MAP()
};
