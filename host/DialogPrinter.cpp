/*
 * Flattens a dialog's window tree into lines and compares each with the one stored for the same
 * window handle. Collect builds the list, every entry with its depth; Opened prints it whole,
 * while Changed prints the entries whose text differs together with their ancestors. Both refill
 * m_lines from the fresh walk, so each call moves the baseline for the next Changed.
 */
#include "host/DialogPrinter.h"

#include "platform/halvix/CPaletteButton.h"
#include "platform/mfc/CWnd.h"
#include "platform/ui-driver/ControlHooks.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <cstdio>
#include <vector>

namespace KivoraHost {

namespace {

struct Printed
{
    HWND window;
    int depth;
    std::string line;
};

// Reads the window's own style bit. Collect does not go below a hidden window, so its children are
// left out with it.
bool Shows(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The window and its visible children, depth first, as the dump orders them. A grid's rows belong to its entry, so a
// changed cell prints the grid again with its rows.
void Collect(HWND window, int depth, std::vector<Printed>& out)
{
    std::string line = DialogPrinter::Line(window);
    if (const ControlHooks* hooks = ControlHooks::For(window); hooks != nullptr && hooks->rows != nullptr) {
        std::vector<std::string> rows;
        hooks->rows(window, rows);
        for (const std::string& row : rows)
            line += '\n' + std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') + row;
    }
    // Pushed before the children, so a parent has a lower index than its descendants; the backward
    // search in Changed relies on this.
    out.push_back({window, depth, line});
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (Shows(child)) Collect(child, depth + 1, out);
}

std::string Indented(const Printed& printed)
{
    // Indents the first line alone: a grid's rows inside the text got their spaces in Collect.
    return std::string(static_cast<std::size_t>(printed.depth) * 2, ' ') + printed.line + '\n';
}

std::string ColourText(const CPaletteButton& button)
{
    if (button.IsAutomatic()) return "automatic colour";
    const COLORREF colour = button.GetColour();
    // COLORREF keeps red in the lowest byte: 0x000080FF gives #FF8000.
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                  static_cast<unsigned>(GetGValue(colour)), static_cast<unsigned>(GetBValue(colour)));
    return std::string("colour ") + text;
}

} // namespace

std::string DialogPrinter::Line(HWND window)
{
    std::string line = WindowDump::Line(window);
    if (const auto* button = dynamic_cast<const CPaletteButton*>(CWnd::FromHandlePermanent(window)))
        // A line without states ends with its quoted text.
        line += (line.back() == '"' ? ": " : ", ") + ColourText(*button);
    return line;
}

std::string DialogPrinter::Opened(HWND dialog)
{
    std::vector<Printed> printed;
    // A dialog that is already gone leaves the list empty, so nothing is printed and the stored
    // lines are dropped.
    if (IsWindow(dialog)) Collect(dialog, 0, printed);
    m_lines.clear();
    std::string out;
    for (const Printed& each : printed) {
        m_lines[each.window] = each.line;
        out += Indented(each);
    }
    return out;
}

std::string DialogPrinter::Changed(HWND dialog)
{
    std::vector<Printed> printed;
    if (IsWindow(dialog)) Collect(dialog, 0, printed);
    std::vector<bool> shown(printed.size(), false);
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const auto before = m_lines.find(printed[i].window);
        // Entry 0 is the dialog itself and is never skipped.
        if (i != 0 && before != m_lines.end() && before->second == printed[i].line) continue;
        shown[i] = true;
        // The parents' lines say where the change is.
        for (std::size_t j = i, depth = static_cast<std::size_t>(printed[i].depth); j-- > 0 && depth > 0;)
            if (static_cast<std::size_t>(printed[j].depth) < depth) {
                // With depths 0 1 2 1 2 and a change at index 4, this marks indexes 3 and 0 and
                // passes over 1, a sibling of the parent.
                shown[j] = true;
                depth = static_cast<std::size_t>(printed[j].depth);
            }
    }
    // Forgets windows that vanished or were hidden, so they count as new when they show again.
    m_lines.clear();
    std::string out;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        m_lines[printed[i].window] = printed[i].line;
        if (shown[i]) out += Indented(printed[i]);
    }
    return out;
}

} // namespace KivoraHost
