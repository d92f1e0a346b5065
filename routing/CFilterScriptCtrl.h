#pragma once
// The rich edit in which users write condition and entity-filter scripts: a fixed-pitch font, every token coloured by
// its class (keywords blue, names purple, truth values and numbers black, quoted strings green, the rest red), and
// keywords, names and truth values respelled as stored. It compiles nothing: its owners check the syntax.

#include "routing/ModelDataProvider.h"

#include "platform/mfc/CRichEditCtrl.h"

class CFilterScriptCtrl : public CRichEditCtrl
{
public:
    CFilterScriptCtrl();

    // Tab stops, the "Courier New" 10 pt default, the correct-text and selection notifications, wrapping at the
    // window's width; once, after the window exists.
    void InitialiseFormat();
    // Respells and colours the whole text. The text changes only in the letter case of keywords, names and truth
    // values, so the selection is kept as it was.
    void ColourScript();
    // The character at the zero-based byte position in bold, underlined and red.
    void MarkErrorPosition(int position);
    // While ColourScript or MarkErrorPosition runs: the control's own rewrites are not the user's.
    bool IsColouring() const { return m_colouring; }
    // For the owners' PreTranslateMessage, with the control's messages: a key pressed redraws it at once, a key
    // released or a character typed updates it, so the colours keep up with the typing.
    void RepaintForKey(const MSG& message);

    // Filled by the owners with the names of their language: analysis metrics or entity attributes.
    ModelDataProvider m_dataProvider;

    COLORREF m_keywordColour = 0xFF0000;
    COLORREF m_nameColour = 0x800080;
    COLORREF m_valueColour = 0x000000;
    COLORREF m_stringColour = 0x008000;
    COLORREF m_otherColour = 0x0000FF;
    COLORREF m_plainColour = 0x000000;

    // Set by every ColourScript, never cleared; the owners read it.
    bool m_scriptChanged = false;

protected:
    afx_msg void OnCorrectText(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // Sets the colouring flag and locks window updates for the control, undoing both however the pass ends.
    class ColouringPass;

    void SetColour(long start, long end, COLORREF colour, DWORD effects);

    bool m_colouring = false;

    DECLARE_DYNAMIC(CFilterScriptCtrl)
    DECLARE_MESSAGE_MAP()
};
