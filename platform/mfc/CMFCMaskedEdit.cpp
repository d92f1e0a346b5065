/*
 * Holds the text of an edit to the shape of a template while it is typed, deleted or set. The
 * control itself stores the whole line, literals and blanks included; the key handlers read it,
 * work out a new line of the same length and hand it to Show. Text set from outside is first
 * turned into a whole line by LineFor, and text read from outside may be cut down to the input
 * positions. The class reads its own text through WholeText, which goes to DefWindowProc and so
 * gets past that cut.
 */
#include "platform/mfc/CMFCMaskedEdit.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CMFCMaskedEdit, CEdit)

BEGIN_MESSAGE_MAP(CMFCMaskedEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_SETTEXT, &CMFCMaskedEdit::OnSetText)
ON_MESSAGE(WM_GETTEXT, &CMFCMaskedEdit::OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, &CMFCMaskedEdit::OnGetTextLength)
END_MESSAGE_MAP()

namespace {

// Marks an input position in the template, whatever character is shown there as the blank.
constexpr char InputMark = '_';
constexpr const char* MaskCharacters = "Dd+CcAa*";

} // namespace

CMFCMaskedEdit::CMFCMaskedEdit() = default;

void CMFCMaskedEdit::EnableMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate,
                                LPCTSTR lpszValid)
{
    const std::string mask = lpszMask != nullptr ? lpszMask : "";
    const std::string inputTemplate = lpszInputTemplate != nullptr ? lpszInputTemplate : "";
    // Both checks come before the first assignment, so a rejected mask leaves the earlier one in
    // force.
    if (mask.size() != inputTemplate.size())
        throw std::invalid_argument("CMFCMaskedEdit::EnableMask: mask \"" + mask + "\" and template \"" +
                                    inputTemplate + "\" differ in length");
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (inputTemplate[i] == InputMark && std::strchr(MaskCharacters, mask[i]) == nullptr)
            throw std::invalid_argument("CMFCMaskedEdit::EnableMask: no mask character at input position " +
                                        std::to_string(i) + " of mask \"" + mask + "\"");
    m_mask = mask;
    m_template = inputTemplate;
    m_blank = chMaskInputTemplate;
    SetValidChars(lpszValid);
    // The text in the control is not touched here. While its length differs from the template's,
    // Line answers with the empty line instead.
    m_enabled = true;
}

void CMFCMaskedEdit::DisableMask()
{
    m_enabled = false;
}

void CMFCMaskedEdit::SetValidChars(LPCTSTR lpszValid)
{
    m_valid = lpszValid != nullptr ? lpszValid : "";
}

void CMFCMaskedEdit::SetGetMaskedCharsOnly(BOOL bGetMaskedCharsOnly)
{
    m_maskedCharsOnly = bGetMaskedCharsOnly != FALSE;
}

BOOL CMFCMaskedEdit::IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const
{
    // The cast keeps a negative value from reaching isdigit and isalpha, and the test against 0x80
    // limits letters and digits to ASCII.
    const auto c = static_cast<unsigned char>(chChar);
    const bool digit = c < 0x80 && std::isdigit(c);
    const bool letter = c < 0x80 && std::isalpha(c);
    switch (chMaskChar) {
    case 'D':
        return digit;
    case 'd':
        return digit || c == ' ';
    case '+':
        return c == '+' || c == '-' || c == ' ';
    case 'C':
        return letter;
    case 'c':
        return letter || c == ' ';
    case 'A':
        return letter || digit;
    case 'a':
        return letter || digit || c == ' ';
    case '*':
        return c >= 0x20 && c != 0x7F;
    default:
        return FALSE;
    }
}

std::pair<std::size_t, std::size_t> CMFCMaskedEdit::Selection() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

bool CMFCMaskedEdit::IsInput(std::size_t position) const
{
    return position < m_template.size() && m_template[position] == InputMark;
}

// The position must be an input position, as m_mask is indexed without a check. The blank passes
// even when the valid characters lack it, so a line that is only partly filled can be set again.
bool CMFCMaskedEdit::Accepts(char character, std::size_t position) const
{
    if (character == m_blank) return true;
    if (!m_valid.empty() && m_valid.find(character) == std::string::npos) return false;
    return IsMaskedChar(character, m_mask[position]) != FALSE;
}

std::string CMFCMaskedEdit::WholeText() const
{
    auto* self = const_cast<CMFCMaskedEdit*>(this);
    // The extra character is room for the terminator, which WM_GETTEXT counts in its size but not
    // in its answer; the resize then drops it.
    std::string text(static_cast<std::size_t>(self->DefWindowProc(WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(self->DefWindowProc(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::string CMFCMaskedEdit::EmptyLine() const
{
    std::string line = m_template;
    std::replace(line.begin(), line.end(), InputMark, m_blank);
    return line;
}

std::string CMFCMaskedEdit::Line() const
{
    std::string line = WholeText();
    return line.size() == m_template.size() ? line : EmptyLine();
}

std::string CMFCMaskedEdit::Cleared(std::string line, std::size_t start, std::size_t end) const
{
    for (std::size_t i = start; i < end && i < line.size(); ++i)
        if (IsInput(i)) line[i] = m_blank;
    return line;
}

void CMFCMaskedEdit::Show(const std::string& line, std::size_t caret)
{
    const std::string now = WholeText();
    if (now != line) {
        std::size_t first = 0;
        std::size_t last = line.size();
        // Equal ends are trimmed so that only the changed stretch is replaced. From "12-__" to
        // "12-3_" first stops at 3 and last at 4, and just "3" is written. An unchanged line skips
        // all this and only moves the caret.
        if (now.size() == line.size()) {
            while (first < line.size() && now[first] == line[first])
                ++first;
            while (last > first && now[last - 1] == line[last - 1])
                --last;
            SetSel(static_cast<int>(first), static_cast<int>(last), TRUE);
        } else {
            SetSel(0, -1, TRUE);
            first = 0;
        }
        ReplaceSel(line.substr(first, last - first).c_str());
    }
    SetSel(static_cast<int>(caret), static_cast<int>(caret));
}

void CMFCMaskedEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_enabled) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (GetStyle() & ES_READONLY) return;
    const auto [from, to] = Selection();
    if (nChar == VK_BACK) {
        std::string line = Line();
        if (from != to) {
            Show(Cleared(line, from, to), from);
            return;
        }
        // Backspace blanks a position instead of removing it, which keeps the length. With
        // template "__-__" and the caret at 3, the literal at 2 is passed over, position 1 is
        // blanked and the caret lands on 1.
        std::size_t at = std::min(from, line.size());
        while (at > 0 && !IsInput(at - 1))
            --at;
        if (at == 0) return;
        line[at - 1] = m_blank;
        Show(line, at - 1);
        return;
    }
    // Other control characters and codes beyond one byte do nothing, so the cast below loses
    // nothing.
    if (nChar < 0x20 || nChar > 0xFF) return;
    const char typed = static_cast<char>(nChar);
    // The selection is blanked in a copy only, so a refused key leaves the shown text and the
    // selection as they were.
    std::string line = Cleared(Line(), from, to);
    std::size_t caret = from;
    // Typing the literal that stands at the caret steps over it. In "12-__" with the caret at 2,
    // "-" moves it to 3, while "3" skips the literal, fills position 3 and leaves the caret at 4.
    if (caret < line.size() && !IsInput(caret) && line[caret] == typed) {
        Show(line, caret + 1);
        return;
    }
    while (caret < line.size() && !IsInput(caret))
        ++caret;
    if (caret >= line.size() || !Accepts(typed, caret)) {
        MessageBeep(MB_OK);
        return;
    }
    line[caret] = typed;
    Show(line, caret + 1);
}

void CMFCMaskedEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The Delete key sends no character, so it is handled here and not in OnChar.
    if (!m_enabled || nChar != VK_DELETE) {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (GetStyle() & ES_READONLY) return;
    const auto [from, to] = Selection();
    std::string line = Line();
    if (from != to) {
        Show(Cleared(line, from, to), from);
        return;
    }
    // Blanks the first input position at or after the caret, which itself stays: with "__-__" and
    // the caret at 2, position 3 is blanked.
    std::size_t at = from;
    while (at < line.size() && !IsInput(at))
        ++at;
    if (at < line.size()) line[at] = m_blank;
    Show(line, from);
}

bool CMFCMaskedEdit::LineFor(const std::string& text, std::string& line) const
{
    if (text.empty()) {
        line = EmptyLine();
        return true;
    }
    line = EmptyLine();
    if (text.size() == m_template.size()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Text of the template's length must repeat each literal exactly.
            if (IsInput(i) ? !Accepts(text[i], i) : text[i] != m_template[i]) return false;
            line[i] = text[i];
        }
        return true;
    }
    // Text of another length is taken as input characters alone and must fill every input
    // position. For "__-__", "1234" becomes "12-34", while "123" and "123456" are refused.
    if (!m_maskedCharsOnly) return false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsInput(i)) continue;
        if (next >= text.size() || !Accepts(text[next], i)) return false;
        line[i] = text[next++];
    }
    return next == text.size();
}

LRESULT CMFCMaskedEdit::OnSetText(WPARAM wParam, LPARAM lParam)
{
    if (!m_enabled) return DefWindowProc(WM_SETTEXT, wParam, lParam);
    std::string line;
    // A text that does not fit leaves the control unchanged.
    if (!LineFor(lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "", line)) return FALSE;
    return DefWindowProc(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(line.c_str()));
}

LRESULT CMFCMaskedEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    if (!m_enabled || !m_maskedCharsOnly) return DefWindowProc(WM_GETTEXT, wParam, lParam);
    // The size includes the terminator, so zero must be ruled out before one is subtracted below.
    if (wParam == 0 || lParam == 0) return 0;
    std::string text = WholeText();
    // Text without the template's length has no input positions to pick out and is returned whole.
    if (text.size() == m_template.size()) {
        std::string masked;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (IsInput(i)) masked += text[i];
        text = masked;
    }
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
    std::memcpy(reinterpret_cast<char*>(lParam), text.data(), copied);
    reinterpret_cast<char*>(lParam)[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

LRESULT CMFCMaskedEdit::OnGetTextLength(WPARAM wParam, LPARAM lParam)
{
    if (!m_enabled || !m_maskedCharsOnly) return DefWindowProc(WM_GETTEXTLENGTH, wParam, lParam);
    const std::string text = WholeText();
    if (text.size() != m_template.size()) return static_cast<LRESULT>(text.size());
    // Must agree with what OnGetText copies, since callers size their buffer by it.
    return static_cast<LRESULT>(std::count(m_template.begin(), m_template.end(), InputMark));
}
