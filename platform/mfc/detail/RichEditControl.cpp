/*
 * Keeps a rich text as one string of bytes plus, for each byte, the number of a format in a table,
 * and answers the window messages that edit, format, select and read it. Procedure passes messages
 * to Handle, where typing, deleting and EM_REPLACESEL all end in Replace, while SetText starts the
 * content afresh. Both then call NotifyChange and NotifySelection, in that order. The parent may
 * destroy the window while it is being notified, so the state is looked up again between the two.
 * Painting turns bytes of like format into runs and leaves the drawing to RichEditPaint.
 */
#include "platform/mfc/detail/RichEditControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/mfc/detail/EditControl.h"
#include "platform/mfc/detail/RichEditPaint.h"
#include "platform/mfc/detail/Utf8Steps.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace Mfc::detail {

namespace {

// For these effects the CFM_ mask bit and the CFE_ effect bit have the same value, which lets the
// code below use one set of bits for both. Automatic colour is not among them and is handled
// together with the colour.
constexpr DWORD EffectBits = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;
constexpr DWORD FormatBits = EffectBits | CFM_CHARSET | CFM_FACE | CFM_COLOR | CFM_SIZE;
constexpr LONG TwipsPerInch = 1440;
constexpr LONG TwipsPerPoint = 20;
constexpr int PointsPerInch = 72;
constexpr LONG PixelsPerInch = 96;

// The formats a range holds of its own (mask), or, for the default, all of them.
struct RangeFormat
{
    DWORD mask = 0;
    DWORD effects = 0; // CFE_ bits, CFE_AUTOCOLOR included
    LONG height = 0;
    COLORREF colour = 0;
    BYTE charSet = 0;
    std::string face;

    bool operator==(const RangeFormat&) const = default;

    // Takes over only the members the caller's mask names and adds them to this format's own. With
    // bold set and a format whose mask and effects are both italic, the result is bold and italic;
    // the same mask with no effects would clear italic and leave bold alone. A member that was
    // never given keeps its initial value, so equal sets of own formats compare equal.
    void Apply(const CHARFORMAT& format)
    {
        const DWORD given = format.dwMask & FormatBits;
        mask |= given;
        effects = (effects & ~(given & EffectBits)) | (format.dwEffects & given & EffectBits);
        if (given & CFM_COLOR) {
            // Colour and automatic colour travel together: giving a plain colour switches the
            // automatic one off, and the reverse keeps the colour but marks it as not in use.
            effects = (effects & ~CFE_AUTOCOLOR) | (format.dwEffects & CFE_AUTOCOLOR);
            colour = format.crTextColor;
        }
        if (given & CFM_SIZE) height = format.yHeight;
        if (given & CFM_CHARSET) charSet = format.bCharSet;
        // The face name may fill its array without a terminator, so its length is bounded by the
        // array.
        if (given & CFM_FACE) face.assign(format.szFaceName, strnlen(format.szFaceName, LF_FACESIZE));
    }

    // This range's own formats over the default.
    RangeFormat Over(const RangeFormat& base) const
    {
        RangeFormat shown = base;
        const DWORD own = mask & EffectBits;
        shown.effects = (base.effects & ~own) | (effects & own);
        if (mask & CFM_COLOR) {
            shown.effects = (shown.effects & ~CFE_AUTOCOLOR) | (effects & CFE_AUTOCOLOR);
            shown.colour = colour;
        }
        if (mask & CFM_SIZE) shown.height = height;
        if (mask & CFM_CHARSET) shown.charSet = charSet;
        if (mask & CFM_FACE) shown.face = face;
        return shown;
    }

    // The members two formats agree on, as CFM_ bits.
    DWORD Agreement(const RangeFormat& other) const
    {
        // Effects are compared bit by bit: bold against bold and italic differ in italic alone, so
        // CFM_ITALIC goes and CFM_BOLD stays.
        DWORD agreed = FormatBits & ~(EffectBits & (effects ^ other.effects));
        if (colour != other.colour || ((effects ^ other.effects) & CFE_AUTOCOLOR)) agreed &= ~CFM_COLOR;
        if (height != other.height) agreed &= ~CFM_SIZE;
        if (charSet != other.charSet) agreed &= ~CFM_CHARSET;
        if (face != other.face) agreed &= ~CFM_FACE;
        return agreed;
    }

    // Writes all members, but only those in the agreed mask are meaningful for the whole range.
    // Effects that are not agreed read as clear; the automatic colour bit is passed on regardless.
    void Fill(CHARFORMAT& format, DWORD agreed) const
    {
        format.dwMask = agreed;
        format.dwEffects = effects & (agreed | CFE_AUTOCOLOR);
        format.yHeight = height;
        format.yOffset = 0;
        format.crTextColor = colour;
        format.bCharSet = charSet;
        format.bPitchAndFamily = 0;
        std::memset(format.szFaceName, 0, sizeof format.szFaceName);
        // The array was zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name always
        // ends with a terminator.
        std::memcpy(format.szFaceName, face.data(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    }
};

RangeFormat InitialDefault()
{
    RangeFormat format;
    format.mask = FormatBits;
    format.effects = CFE_AUTOCOLOR;
    // In twips: 160 / 20 = 8 points.
    format.height = 160;
    format.charSet = DEFAULT_CHARSET;
    format.face = "MS Shell Dlg";
    return format;
}

// What one undo step saves and restores. The two containers have equal length at all times, so
// each edit of the text needs the matching edit of the formats. Positions are byte offsets, and
// anchor may lie after caret when the selection was extended backwards.
struct Content
{
    std::string text;                   // paragraphs end with "\r"
    std::vector<std::uint32_t> formats; // per byte of text, its own formats' place in the format table
    std::size_t anchor = 0;             // the selection runs from anchor to caret
    std::size_t caret = 0;
};

// "\r\n" and "\n" end a paragraph as "\r" does.
std::string Paragraphs(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

// The reverse of Paragraphs, for callers that expect Windows line ends: "a\rb" becomes "a\r\nb",
// one byte longer, so lengths measured on the result are no positions in the content.
std::string WithLineEnds(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += c;
        if (c == '\r') out += '\n';
    }
    return out;
}

// A negative position means the end of the text and a larger one is cut to it: with 5 bytes, both
// -1 and 9 give 5.
std::size_t Clamp(LPARAM position, std::size_t size)
{
    return position < 0 ? size : std::min(static_cast<std::size_t>(position), size);
}

} // namespace

// All that one window remembers. The format table stays outside Content, so undo swaps only
// numbers that refer to it.
struct RichEditState : ControlState
{
    Content content;
    RangeFormat defaultFormat = InitialDefault();
    // Set on an empty selection: what the next inserted text takes.
    std::optional<RangeFormat> insertion;
    std::optional<Content> undo;
    // The selection the parent was last told of, or would have been with ENM_SELCHANGE set;
    // NotifySelection compares with it to stay quiet when nothing moved.
    std::size_t reportedStart = 0;
    std::size_t reportedEnd = 0;
    DWORD eventMask = ENM_NONE;
    std::size_t limit = 32767;
    bool modified = false;
    std::vector<LONG> tabStops; // twips
    LONG lineWidth = 0;         // EM_SETTARGETDEVICE's: 0 wraps at the window, 1 never

    // Each distinct set of own formats once, the empty one first: moving text moves small numbers only.
    std::vector<RangeFormat> table{RangeFormat{}};

    std::size_t SelectionStart() const { return std::min(content.anchor, content.caret); }
    std::size_t SelectionEnd() const { return std::max(content.anchor, content.caret); }
    const RangeFormat& Own(std::size_t at) const { return table[content.formats[at]]; }
    RangeFormat Shown(std::size_t at) const { return Own(at).Over(defaultFormat); }
    // What text inserted at the selection takes.
    RangeFormat Inserted() const
    {
        // A format chosen at the caret goes first. Otherwise new text continues the format of the
        // byte before the selection, and at the very start of the text it has no formats of its
        // own.
        if (insertion) return *insertion;
        const std::size_t start = SelectionStart();
        return start > 0 ? Own(start - 1) : RangeFormat{};
    }
    // Entries are added but never removed or changed, so a number once handed out keeps its
    // meaning, in the saved undo content too. A push can move the table's storage: hold no
    // reference into it across this call.
    std::uint32_t Intern(const RangeFormat& format)
    {
        const auto found = std::find(table.begin(), table.end(), format);
        if (found != table.end()) return static_cast<std::uint32_t>(found - table.begin());
        table.push_back(format);
        return static_cast<std::uint32_t>(table.size() - 1);
    }
    // Adds a format to the own formats of the bytes from from up to, but not including, to. Each
    // distinct number is worked out once and then looked up. With table entries 0 (empty) and 1
    // (italic), making the bytes 0 0 1 bold adds entries 2 (bold) and 3 (bold italic), and the
    // bytes become 2 2 3.
    void Apply(std::size_t from, std::size_t to, const CHARFORMAT& format)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> changed; // own formats before and after
        for (std::size_t i = from; i < to; ++i) {
            std::uint32_t& own = content.formats[i];
            const auto known =
                std::find_if(changed.begin(), changed.end(), [&](const auto& c) { return c.first == own; });
            if (known != changed.end()) {
                own = known->second;
                continue;
            }
            RangeFormat next = table[own];
            next.Apply(format);
            const std::uint32_t after = Intern(next);
            changed.emplace_back(own, after);
            own = after;
        }
    }
};

void RichEditControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_IBEAM));
}

// Splits the text into stretches that look the same, with the default format filled in and the
// automatic colour replaced by the system's window text colour. A window without state, or an
// empty text, gives no runs.
std::vector<RichEditRun> RichEditControl::Runs(HWND window)
{
    std::vector<RichEditRun> runs;
    const RichEditState* state = StateOf(window);
    if (state == nullptr) return runs;
    const Content& content = state->content;
    for (std::size_t i = 0; i < content.text.size(); ++i) {
        // Equal numbers mean equal looks, and the byte before is always in the last run, so most
        // of a text is appended here without working out its format.
        if (i > 0 && content.formats[i] == content.formats[i - 1]) {
            runs.back().text += content.text[i];
            continue;
        }
        const RangeFormat shown = state->Shown(i);
        RichEditRun run;
        run.start = static_cast<LONG>(i);
        run.text = content.text.substr(i, 1);
        run.colour = (shown.effects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : shown.colour;
        run.effects = shown.effects & EffectBits;
        run.height = shown.height;
        run.charSet = shown.charSet;
        run.face = shown.face;
        // Ranges of different own formats may still look alike.
        if (!runs.empty()) {
            RichEditRun& last = runs.back();
            if (last.colour == run.colour && last.effects == run.effects && last.height == run.height &&
                last.charSet == run.charSet && last.face == run.face) {
                last.text += run.text;
                continue;
            }
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

// EN_UPDATE goes out before EN_CHANGE, each only if the event mask asks for it. The mask is copied
// first because the parent may destroy the window in answer to EN_UPDATE, after which the state
// must not be read.
void RichEditControl::NotifyChange(HWND window, const RichEditState& state)
{
    const DWORD mask = state.eventMask;
    InvalidateRect(window, nullptr, TRUE);
    if (mask & ENM_UPDATE) NotifyParent(window, EN_UPDATE);
    if ((mask & ENM_CHANGE) && IsWindow(window)) NotifyParent(window, EN_CHANGE);
}

// Reports a selection that differs from the last reported one. The new values are stored before
// the parent is told, so a call made from its handler with the same selection ends at the test
// above.
void RichEditControl::NotifySelection(HWND window, RichEditState& state)
{
    const std::size_t start = state.SelectionStart();
    const std::size_t end = state.SelectionEnd();
    if (start == state.reportedStart && end == state.reportedEnd) return;
    state.reportedStart = start;
    state.reportedEnd = end;
    // A format chosen at the caret holds only while the caret stays there. Selecting the same
    // place again returns earlier and keeps it.
    state.insertion.reset();
    InvalidateRect(window, nullptr, FALSE);
    if (!(state.eventMask & ENM_SELCHANGE)) return;
    SELCHANGE change{};
    change.nmhdr = {window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), EN_SELCHANGE};
    change.chrg = {static_cast<LONG>(start), static_cast<LONG>(end)};
    // SEL_MULTICHAR is added from two selected bytes on; an empty selection has its own type.
    change.seltyp = start == end ? SEL_EMPTY : end - start > 1 ? SEL_TEXT | SEL_MULTICHAR : SEL_TEXT;
    SendMessage(GetParent(window), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

// Puts text in the place of the selection, or inserts it when the selection is empty; an empty
// text deletes. The length limit applies to the user's input alone, and an edit that cannot be
// undone also discards the earlier undo step.
void RichEditControl::Replace(HWND window, RichEditState& state, std::string text, bool byUser, bool canUndo)
{
    text = Paragraphs(text);
    // A single-line control keeps only what stands before the first paragraph end; without one,
    // find gives npos and the whole text stays.
    if (!(StyleOf(window) & ES_MULTILINE)) text = text.substr(0, text.find('\r'));
    Content& content = state.content;
    const std::size_t start = state.SelectionStart();
    const std::size_t removed = state.SelectionEnd() - start;
    const std::size_t kept = content.text.size() - removed;
    // The selected bytes are about to go, so they do not count: with a limit of 10, 9 bytes of
    // text and 4 of them selected, 5 are kept and 5 more fit.
    if (byUser && kept + text.size() > state.limit) {
        // Cut before a whole character.
        std::size_t room = state.limit > kept ? state.limit - kept : 0;
        // room is less than the text's length here, so text[room] exists. If two bytes fit of a
        // one-byte letter followed by a two-byte one, text[2] is a continuation byte, room drops
        // to 1, and only the first letter is inserted.
        while (room > 0 && Utf8Steps::IsContinuationByte(text[room]))
            --room;
        text.resize(room);
        NotifyParent(window, EN_MAXTEXT);
        // With nothing left to insert and nothing selected there is no change to report. A
        // selection is still deleted even when none of the new text fits.
        if (!(state.SelectionEnd() > start || !text.empty())) return;
    }
    if (canUndo)
        state.undo = content;
    else
        state.undo.reset();
    // Worked out before the edit, as it depends on the selection and on the byte before it.
    const std::uint32_t inserted = state.Intern(state.Inserted());
    content.text.replace(start, removed, text);
    content.formats.erase(content.formats.begin() + static_cast<std::ptrdiff_t>(start),
                          content.formats.begin() + static_cast<std::ptrdiff_t>(start + removed));
    // One number per inserted byte keeps the formats as long as the text.
    content.formats.insert(content.formats.begin() + static_cast<std::ptrdiff_t>(start), text.size(), inserted);
    content.anchor = content.caret = start + text.size();
    state.insertion.reset();
    state.modified = true;
    NotifyChange(window, state);
    // The parent has just been notified and may have destroyed the window, so state is not used
    // again.
    if (RichEditState* now = StateOf(window)) NotifySelection(window, *now);
}

// Replaces the whole content, null counting as empty. Number 0 is the table's empty format, so the
// new text shows the default throughout. The caret goes to the start, and the text counts as
// unmodified with nothing to undo.
void RichEditControl::SetText(HWND window, RichEditState& state, LPCTSTR text)
{
    std::string paragraphs = Paragraphs(text != nullptr ? text : "");
    if (!(StyleOf(window) & ES_MULTILINE)) paragraphs = paragraphs.substr(0, paragraphs.find('\r'));
    state.content.formats.assign(paragraphs.size(), 0);
    state.content.text = std::move(paragraphs);
    state.content.anchor = state.content.caret = 0;
    state.undo.reset();
    state.insertion.reset();
    state.modified = false;
    NotifyChange(window, state);
    if (RichEditState* now = StateOf(window)) NotifySelection(window, *now);
}

// Edits by the user, which ES_READONLY stops. Backspace on an empty selection first selects the
// character before the caret and then deletes it as a selection, so undoing brings the character
// back selected; at the start of the text nothing happens.
void RichEditControl::TypeCharacter(HWND window, RichEditState& state, unsigned character)
{
    const DWORD style = StyleOf(window);
    if (style & ES_READONLY) return;
    Content& content = state.content;
    if (character == VK_BACK) {
        if (content.anchor == content.caret) content.anchor = Utf8Steps::Previous(content.text, content.caret);
        if (content.anchor != content.caret) Replace(window, state, "", true, true);
        return;
    }
    if ((character == '\r' || character == '\t') && (style & ES_MULTILINE)) {
        Replace(window, state, std::string(1, static_cast<char>(character)), true, true);
        return;
    }
    // Control characters end here, and so do Enter and Tab in a single-line control.
    if (character < 0x20 || character > 0xFF) return;
    Replace(window, state, std::string(1, static_cast<char>(character)), true, true);
}

// Delete works like backspace, but selects the character after the caret. The other keys are left
// to EditControl::MoveCaret, and a key it does not take changes nothing. With Shift held the
// anchor stays behind, which extends the selection.
void RichEditControl::PressKey(HWND window, RichEditState& state, WPARAM key)
{
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    Content& content = state.content;
    if (key == VK_DELETE) {
        if (StyleOf(window) & ES_READONLY) return;
        if (content.anchor == content.caret) content.caret = Utf8Steps::Next(content.text, content.caret);
        if (content.anchor != content.caret) Replace(window, state, "", true, true);
        return;
    }
    std::size_t caret = content.caret;
    if (!EditControl::MoveCaret(content.text, key, caret)) return;
    content.caret = caret;
    if (!extend) content.anchor = caret;
    NotifySelection(window, state);
}

LRESULT CALLBACK RichEditControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) {
        // The control's font is its default format.
        LOGFONT font{};
        RichEditState* state = StateOf(window);
        if (message == WM_SETFONT && state != nullptr && wParam != 0 &&
            GetObject(reinterpret_cast<HGDIOBJ>(wParam), sizeof font, &font) != 0) {
            RangeFormat& base = state->defaultFormat;
            // MulDiv rounds to the nearest whole: a height of -11 pixels gives 11 * 72 / 96 =
            // 8.25, so 8 points or 160 twips. Text without a size of its own follows at once, as
            // the default is applied when the text is shown.
            base.face = font.lfFaceName;
            // Whole points, as the font was asked for.
            base.height = MulDiv(std::abs(font.lfHeight), PointsPerInch, PixelsPerInch) * TwipsPerPoint;
            base.charSet = font.lfCharSet;
            base.effects = (base.effects & ~CFE_BOLD) | (font.lfWeight >= FW_BOLD ? CFE_BOLD : 0);
        }
        return result;
    }
    RichEditState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    return Handle(window, *state, message, wParam, lParam);
}

// Answers the messages that reach a window with state. Where a case notifies the parent and still
// needs the state, it looks it up again; results taken from the state are computed beforehand.
LRESULT RichEditControl::Handle(HWND window, RichEditState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    Content& content = state.content;
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // Sets the content directly rather than through SetText, so the parent hears of no change
        // while the window is being created.
        const std::string text = Paragraphs(create != nullptr && create->lpszName != nullptr ? create->lpszName : "");
        content.text = (StyleOf(window) & ES_MULTILINE) ? text : text.substr(0, text.find('\r'));
        content.formats.assign(content.text.size(), 0);
        return 0;
    }
    case WM_GETDLGCODE:
        return EditControl::DialogCode(StyleOf(window));
    case WM_SETTEXT:
        SetText(window, state, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        // Counts each paragraph end as two bytes, matching what WM_GETTEXT copies.
        return static_cast<LRESULT>(WithLineEnds(content.text).size());
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0) return 0;
        const std::string text = WithLineEnds(content.text);
        // wParam includes the terminator: a size of 3 copies two bytes and the closing zero. The
        // result leaves the zero out.
        const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), copied);
        reinterpret_cast<char*>(lParam)[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_PAINT: {
        // Wrapping at the window's width, or at the target width; a single line never wraps.
        LONG wrapAt = 0;
        if ((StyleOf(window) & ES_MULTILINE) && state.lineWidth != 1) {
            RECT client{};
            GetClientRect(window, &client);
            // A target width is in twips: 1440 becomes 96 pixels.
            wrapAt = state.lineWidth == 0 ? client.right - client.left : state.lineWidth * PixelsPerInch / TwipsPerInch;
        }
        std::vector<LONG> stops;
        for (const LONG stop : state.tabStops)
            stops.push_back(stop * PixelsPerInch / TwipsPerInch);
        RichEditPaint::Paint(window, Runs(window), stops, wrapAt);
        return 0;
    }
    case WM_CHAR:
        TypeCharacter(window, state, static_cast<unsigned>(wParam));
        return 0;
    case WM_KEYDOWN:
        PressKey(window, state, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        if (RichEditState* now = StateOf(window)) {
            // A click puts the caret at the end of the text, wherever it lands. SetFocus can reach
            // the parent, hence the fresh lookup.
            now->content.anchor = now->content.caret = now->content.text.size();
            NotifySelection(window, *now);
        }
        return 0;
    case WM_SETFOCUS:
        NotifyParent(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(window, EN_KILLFOCUS);
        return 0;
    case EM_GETSEL:
    case EM_EXGETSEL: {
        const auto start = static_cast<DWORD>(state.SelectionStart());
        const auto end = static_cast<DWORD>(state.SelectionEnd());
        if (message == EM_EXGETSEL) {
            if (lParam != 0) *reinterpret_cast<CHARRANGE*>(lParam) = {static_cast<LONG>(start), static_cast<LONG>(end)};
            return 0;
        }
        if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = end;
        // The packed result has 16 bits for each position, so larger ones give -1; the full values
        // are in the two pointers.
        return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL:
    case EM_EXSETSEL: {
        LPARAM start = static_cast<LPARAM>(static_cast<INT_PTR>(wParam));
        LPARAM end = lParam;
        if (message == EM_EXSETSEL) {
            if (lParam == 0) return 0;
            start = reinterpret_cast<const CHARRANGE*>(lParam)->cpMin;
            end = reinterpret_cast<const CHARRANGE*>(lParam)->cpMax;
        }
        const std::size_t size = content.text.size();
        content.caret = Clamp(end, size);
        // A negative start leaves an empty selection at the end position, while 0 and -1 select
        // the whole text. The caret has to be set first because the anchor may copy it.
        content.anchor = start < 0 ? content.caret : Clamp(start, size);
        // Read now, as the notification may end the window and its state.
        const auto newEnd = static_cast<LRESULT>(state.SelectionEnd());
        NotifySelection(window, state);
        return message == EM_EXSETSEL ? newEnd : 0;
    }
    case EM_GETSELTEXT: {
        const std::string selected =
            content.text.substr(state.SelectionStart(), state.SelectionEnd() - state.SelectionStart());
        if (lParam != 0) {
            // The message carries no buffer size: the caller must provide room for the whole
            // selection and the terminator.
            std::memcpy(reinterpret_cast<char*>(lParam), selected.c_str(), selected.size() + 1);
        }
        return static_cast<LRESULT>(selected.size());
    }
    // Read-only binds the user only.
    case EM_REPLACESEL:
        Replace(window, state, lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "", false, wParam != 0);
        return 0;
    case EM_SETCHARFORMAT: {
        if (lParam == 0) return FALSE;
        const auto& format = *reinterpret_cast<const CHARFORMAT*>(lParam);
        // SCF_ALL goes before SCF_SELECTION when both are set. With neither, the default changes,
        // which shows wherever a byte has no such format of its own.
        if (wParam & SCF_ALL) {
            state.Apply(0, content.text.size(), format);
        } else if (wParam & SCF_SELECTION) {
            if (state.SelectionStart() == state.SelectionEnd()) {
                RangeFormat next = state.Inserted();
                next.Apply(format);
                // Kept for the next insertion. The Apply that follows has an empty range and
                // changes nothing.
                state.insertion = next;
            }
            state.Apply(state.SelectionStart(), state.SelectionEnd(), format);
        } else {
            state.defaultFormat.Apply(format);
        }
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case EM_GETCHARFORMAT: {
        if (lParam == 0) return 0;
        auto& format = *reinterpret_cast<CHARFORMAT*>(lParam);
        if (!(wParam & SCF_SELECTION)) {
            state.defaultFormat.Fill(format, FormatBits);
            return FormatBits;
        }
        const std::size_t start = state.SelectionStart();
        const std::size_t end = state.SelectionEnd();
        // Without a selection the answer is what typed text would look like.
        const RangeFormat first = start < end ? state.Shown(start) : state.Inserted().Over(state.defaultFormat);
        DWORD agreed = FormatBits;
        // Comparing each byte with the first is enough: a member that differs anywhere in the
        // range differs from the first somewhere and loses its bit.
        for (std::size_t i = start + 1; i < end; ++i)
            agreed &= first.Agreement(state.Shown(i));
        first.Fill(format, agreed);
        return agreed;
    }
    case EM_SETPARAFORMAT: {
        if (lParam == 0) return FALSE;
        const auto& format = *reinterpret_cast<const PARAFORMAT*>(lParam);
        if (format.dwMask & PFM_TABSTOPS) {
            // The count is brought into 0 to MAX_TAB_STOPS before the array is read, which also
            // lets EM_GETPARAFORMAT copy the stops back without a check.
            const int count = std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS);
            state.tabStops.assign(format.rgxTabs, format.rgxTabs + count);
            InvalidateRect(window, nullptr, TRUE);
        }
        return TRUE;
    }
    case EM_GETPARAFORMAT: {
        if (lParam == 0) return 0;
        auto& format = *reinterpret_cast<PARAFORMAT*>(lParam);
        format.dwMask = PFM_TABSTOPS;
        format.cTabCount = static_cast<SHORT>(state.tabStops.size());
        std::fill(std::begin(format.rgxTabs), std::end(format.rgxTabs), 0);
        std::copy(state.tabStops.begin(), state.tabStops.end(), format.rgxTabs);
        return PFM_TABSTOPS;
    }
    case EM_SETEVENTMASK: {
        const DWORD before = state.eventMask;
        state.eventMask = static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(before);
    }
    case EM_GETEVENTMASK:
        return static_cast<LRESULT>(state.eventMask);
    case EM_SETTARGETDEVICE:
        state.lineWidth = static_cast<LONG>(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    // The whole text is always in view: there is nothing to scroll.
    case EM_SCROLLCARET:
        return TRUE;
    case EM_CANUNDO:
        return state.undo.has_value() ? TRUE : FALSE;
    case EM_UNDO: {
        if (!state.undo) return FALSE;
        // Undoing again redoes, as with one undo step on Windows.
        std::swap(*state.undo, content);
        state.modified = true;
        NotifyChange(window, state);
        if (RichEditState* now = StateOf(window)) NotifySelection(window, *now);
        return TRUE;
    }
    case EM_EMPTYUNDOBUFFER:
        state.undo.reset();
        return 0;
    case EM_GETMODIFY:
        return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state.modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT: {
        const auto limit = static_cast<std::size_t>(message == EM_LIMITTEXT ? wParam : static_cast<WPARAM>(lParam));
        // Zero lifts the limit to the largest 32-bit signed value. A text already longer is not
        // cut.
        state.limit = limit != 0 ? limit : std::numeric_limits<std::int32_t>::max();
        return 0;
    }
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state.limit);
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(window);
        // The window style is the only record of read-only; typing and deleting look it up each
        // time.
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
