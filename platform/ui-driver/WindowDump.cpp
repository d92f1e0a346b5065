/*
 * Turns a window tree into indented text by walking it depth first. Of checks the handle and
 * starts Append, which writes the window's Line, then the rows its class's hooks supply, then its
 * children one level deeper. Line puts the identity and quoted text first and the collected states
 * last. Nothing is kept between calls, so each dump shows the windows as they are at that moment.
 */
#include "platform/ui-driver/WindowDump.h"

#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/ControlHooks.h"
#include "platform/win/WinScrollBar.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <string>
#include <vector>

std::string WindowDump::TextOf(HWND window)
{
    // The extra character is room for the terminating null GetWindowText writes; the resize then
    // cuts the buffer to the count really copied. "abc" takes a buffer of 4 and ends as 3
    // characters.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Escaping line breaks keeps a multi-line text on one dump line, and escaping the backslash keeps
// a typed \n distinct from a real break.
std::string WindowDump::Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char ch : text) {
        switch (ch) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += ch;
            break;
        }
    }
    return quoted + "\"";
}

std::string WindowDump::Line(HWND window)
{
    char className[64] = {};
    GetClassName(window, className, sizeof className);
    std::string line = className;
    // Only a child window has a control id. The cast to SHORT shows an id stored as 65535 as -1,
    // the usual id of static labels; ids above 32767 therefore print as negative numbers.
    if (GetWindowLong(window, GWL_STYLE) & WS_CHILD)
        line += " " + std::to_string(static_cast<SHORT>(GetDlgCtrlID(window)));
    // FromHandlePermanent finds only windows already attached to a CWnd and creates no temporary
    // object. For others it gives null, which dynamic_cast passes through, so the template part is
    // left out.
    if (const auto* dialog = dynamic_cast<const CDialog*>(CWnd::FromHandlePermanent(window));
        dialog != nullptr && dialog->m_nIDHelp != 0)
        line += " template " + std::to_string(dialog->m_nIDHelp);
    line += " " + Quoted(TextOf(window));

    std::vector<std::string> states;
    // The class's own states are collected first, so they come before scroll bars, disabled,
    // hidden and focus in the line.
    if (const ControlHooks* hooks = ControlHooks::For(window); hooks != nullptr && hooks->describe != nullptr)
        hooks->describe(window, states);
    // Only bars given something to scroll: the standard controls keep none.
    for (const int bar : {SB_HORZ, SB_VERT}) {
        // GetScrollInfo needs the size and the mask filled in beforehand. A bar at 3 in a range of
        // 0 to 20 with page 5 reads "vertical scroll 3 of 0..20 page 5".
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        if (!Headless::ScrollBarPartsOf(window, bar).shown || !GetScrollInfo(window, bar, &info) ||
            info.nMax <= info.nMin)
            continue;
        std::string state = std::string(bar == SB_VERT ? "vertical" : "horizontal") + " scroll " +
                            std::to_string(info.nPos) + " of " + std::to_string(info.nMin) + ".." +
                            std::to_string(info.nMax);
        if (info.nPage > 0) state += " page " + std::to_string(info.nPage);
        states.push_back(state);
    }
    if (!IsWindowEnabled(window)) states.emplace_back("disabled");
    // Reads the window's own style bit, where IsWindowVisible would also look at the parents: a
    // control in a hidden dialog is not itself marked hidden.
    if (!(GetWindowLong(window, GWL_STYLE) & WS_VISIBLE)) states.emplace_back("hidden");
    if (GetFocus() == window) states.emplace_back("focus");
    for (std::size_t i = 0; i < states.size(); ++i)
        line += (i == 0 ? ": " : ", ") + states[i];
    return line;
}

void WindowDump::Append(HWND window, int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += Line(window) + "\n";
    // Either hook pointer may be null, so a class can supply states without rows or rows without
    // states.
    if (const ControlHooks* hooks = ControlHooks::For(window); hooks != nullptr && hooks->rows != nullptr) {
        std::vector<std::string> lines;
        hooks->rows(window, lines);
        for (const std::string& line : lines) {
            out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out += line + "\n";
        }
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        Append(child, depth + 1, out);
}

std::string WindowDump::Of(HWND window)
{
    std::string out;
    // A null or already destroyed handle gives an empty string.
    if (IsWindow(window)) Append(window, 0, out);
    return out;
}

std::string WindowDump::WithoutMnemonics(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the ampersand and takes the next character as it is, so "&&" leaves one "&": "Save
        // && &Exit" becomes "Save & Exit". An ampersand at the very end marks nothing and is
        // dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}
