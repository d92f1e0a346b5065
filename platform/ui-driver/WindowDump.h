#pragma once
// A window and everything in it as text, one line per window, children indented under their parent: class, control
// id (or dialog template), text, then its state: the class's own (see ControlHooks) and disabled, hidden, focus.
// A grid's rows follow its line, one level in. Failing UI scripts show it, and the host prints each dialog with it.
//
//   #32770 template 65100 "Number"
//     Static -1 "&Value:"
//     Edit 1001 "150": focus
//     MFCGridCtrl 1002 "": 2 rows, 2 columns, 1 fixed row
//       row 0 fixed: "Name" | "Count"
//       row 1: "Gate" selected focus | "12" read-only

#include "platform/win/WinTypes.h"

#include <string>

class WindowDump
{
public:
    static std::string Of(HWND window);
    // The window's own line, without indentation or line end.
    static std::string Line(HWND window);
    // Text in double quotes, with quotes, backslashes and line breaks escaped.
    static std::string Quoted(const std::string& text);
    // The window's text, as GetWindowText reads it.
    static std::string TextOf(HWND window);
    // A label as shown: "&&" shows as "&"; a single "&" only marks the mnemonic.
    static std::string WithoutMnemonics(const std::string& text);

private:
    static void Append(HWND window, int depth, std::string& out);
};
