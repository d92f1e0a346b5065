#pragma once
// How the host prints the dialog its user works: when it opens, the controls a person sees (those of hidden pages
// left out); after each step, only the lines that changed or appeared, under the lines of the windows holding them,
// so a step's effect reads at a glance. The colour of a colour button is printed with it.

#include "platform/win/WinTypes.h"

#include <map>
#include <string>

namespace KivoraHost {

class DialogPrinter
{
public:
    // The dialog as a person sees it now; it becomes what later changes are measured against.
    std::string Opened(HWND dialog);
    // What differs from the last print of the same dialog: the changed and new lines with the lines of their
    // parents, the dialog's own line always first.
    std::string Changed(HWND dialog);
    // A window's line as the host prints it.
    static std::string Line(HWND window);

private:
    // The visible windows' lines, in the order printed, by window.
    std::map<HWND, std::string> m_lines;
};

} // namespace KivoraHost
