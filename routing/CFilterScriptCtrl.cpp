/*
 * Recolours the whole script of a rich edit when a correction is notified or an owner asks, and
 * marks a single faulty character on request. ColourScript writes the text back without formats,
 * has the tokeniser split it, then respells and colours it token by token. It and
 * MarkErrorPosition both run inside a ColouringPass, which raises the flag that owners test, tries
 * to lock the window and puts the user's selection back. InitialiseFormat is needed once
 * beforehand, as it turns on the notification.
 */
#include "routing/CFilterScriptCtrl.h"

#include "routing/FilterScriptTokeniser.h"

#include "platform/mfc/WinRichEdit.h"
#include "platform/win/WinPaint.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CFilterScriptCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CFilterScriptCtrl, CRichEditCtrl)
ON_NOTIFY_REFLECT(EN_CORRECTTEXT, &CFilterScriptCtrl::OnCorrectText)
END_MESSAGE_MAP()

namespace {

constexpr int TabStopCount = 32;
// A fifth of an inch, as an inch has 1440 twips: 288 a step, so the 32 stops run from 288 to 9216.
constexpr LONG TabStopTwips = 1440 / 5;
constexpr LONG FontHeightTwips = 200;
constexpr BYTE FontCharSet = 238;
constexpr DWORD ScriptNotifications = ENM_CORRECTTEXT | ENM_SELCHANGE;
constexpr COLORREF ErrorColour = 0x0000FF;

} // namespace

// The flag goes up before the first selection change and comes down last, so whatever the control
// notifies in between counts as its own doing. Passes must not nest: the end of the inner one
// would clear the flag while the outer one still runs.
class CFilterScriptCtrl::ColouringPass
{
public:
    explicit ColouringPass(CFilterScriptCtrl& control) : m_control(control)
    {
        m_control.m_colouring = true;
        // Only one window holds the lock: another's is left alone.
        m_locked = m_control.LockWindowUpdate() != FALSE;
        m_control.GetSel(m_selection);
    }
    ~ColouringPass()
    {
        // Put back before the unlock, so the jump from the last coloured token is not painted
        // while the lock is held.
        m_control.SetSel(m_selection);
        if (m_locked) m_control.UnlockWindowUpdate();
        m_control.m_colouring = false;
    }
    ColouringPass(const ColouringPass&) = delete;
    ColouringPass& operator=(const ColouringPass&) = delete;

private:
    CFilterScriptCtrl& m_control;
    CHARRANGE m_selection{};
    bool m_locked = false;
};

CFilterScriptCtrl::CFilterScriptCtrl() = default;

void CFilterScriptCtrl::InitialiseFormat()
{
    PARAFORMAT paragraph{};
    paragraph.dwMask = PFM_TABSTOPS;
    paragraph.cTabCount = TabStopCount;
    for (int stop = 0; stop < TabStopCount; ++stop)
        paragraph.rgxTabs[stop] = TabStopTwips * (stop + 1);
    SetParaFormat(paragraph);

    CHARFORMAT font{};
    // Bold is in the mask but not in the effects, so the default is explicitly not bold.
    font.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_PROTECTED | CFM_BOLD;
    font.dwEffects = CFE_PROTECTED;
    font.yHeight = FontHeightTwips;
    font.bCharSet = FontCharSet;
    std::strncpy(font.szFaceName, "Courier New", LF_FACESIZE - 1);
    SetDefaultCharFormat(font);

    SetEventMask(GetEventMask() | ScriptNotifications);
    SetTargetDevice(nullptr, 0);
}

void CFilterScriptCtrl::ColourScript()
{
    m_scriptChanged = true;
    ColouringPass pass(*this);
    SetSel(0, -1);
    const CString selected = GetSelText();
    const std::string script(selected.GetString(), static_cast<std::size_t>(selected.GetLength()));
    const auto length = static_cast<long>(script.size());
    SetSel(0, length);
    if (!script.empty()) {
        // Written over itself, the text loses every format it had.
        ReplaceSel(script.c_str(), FALSE);
        SetSel(0, length);
    }
    // The base colour for whatever lies between the tokens; effects of 0 leave no bold or
    // underline from an earlier error mark.
    SetColour(0, length, m_plainColour, 0);

    const FilterScriptTokeniser tokeniser(m_dataProvider.GetKeywordSet(), m_dataProvider.GetNameSet());
    for (const FilterScriptToken& token : tokeniser.Tokenise(script)) {
        const auto start = static_cast<long>(token.start);
        const auto end = static_cast<long>(token.end);
        // Respelling keeps every length, so the tokens stay where they were found; text that reads the same is not
        // written again.
        if (script.compare(token.start, token.end - token.start, token.spelling) != 0) {
            SetSel(start, end);
            ReplaceSel(token.spelling.c_str(), FALSE);
        }
        COLORREF colour = m_otherColour;
        switch (token.kind) {
        case FilterScriptTokenKind::Keyword:
            colour = m_keywordColour;
            break;
        case FilterScriptTokenKind::Name:
            colour = m_nameColour;
            break;
        case FilterScriptTokenKind::Value:
            colour = m_valueColour;
            break;
        case FilterScriptTokenKind::String:
            colour = m_stringColour;
            break;
        case FilterScriptTokenKind::Other:
            break;
        }
        SetColour(start, end, colour, 0);
    }
}

void CFilterScriptCtrl::MarkErrorPosition(int position)
{
    ColouringPass pass(*this);
    // Position 6 formats the range 6 to 7, one character; a negative position marks nothing. The
    // next ColourScript wipes the mark.
    if (position >= 0) SetColour(position, position + 1, ErrorColour, CFE_BOLD | CFE_UNDERLINE);
}

void CFilterScriptCtrl::RepaintForKey(const MSG& message)
{
    if (message.message == WM_KEYDOWN) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    } else if (message.message == WM_KEYUP || message.message == WM_CHAR) {
        Invalidate();
        UpdateWindow();
    }
}

// Leaves the range selected, so callers need a ColouringPass around it to get the user's selection
// back. Bold and underline are in the mask, so a call without them switches them off.
void CFilterScriptCtrl::SetColour(long start, long end, COLORREF colour, DWORD effects)
{
    SetSel(start, end);
    CHARFORMAT format{};
    format.dwMask = CFM_COLOR | CFM_BOLD | CFM_UNDERLINE;
    format.dwEffects = effects;
    format.crTextColor = colour;
    SetSelectionCharFormat(format);
}

void CFilterScriptCtrl::OnCorrectText(NMHDR*, LRESULT* pResult)
{
    ColourScript();
    *pResult = 0;
}
