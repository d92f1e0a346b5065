#pragma once
// The names by which a script names a dialog's controls, and the list of the controls a person sees under those
// names. A control is named by its id, its text, or the label before it; a check box without text by the label
// beside it; a label the dialog shows twice ("Males:") by its group box too ("Gender Ratio/Males:"); an up-down
// control by its buddy's name.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class ControlRef;
class DialogView;

namespace KivoraHost {

class ControlNames
{
public:
    // What a control is used for.
    enum class Purpose
    {
        Any,
        // A label beside a check box without text names the box.
        CheckBox,
        // A field with an up-down control beside it names the up-down control.
        Spin,
    };
    struct Listed
    {
        int id;
        std::string kind;
        std::string name;
        // Its text and state, as the dialog's print shows them.
        std::string state;
    };

    // The control named; a name no control answers to is passed on as a text, so the driver's failure says so.
    static ControlRef Find(const DialogView& dialog, const std::string& name, Purpose purpose = Purpose::Any);
    // The visible controls a script can act on, in the order the dialog prints them; labels and group boxes are
    // part of the names, not listed.
    static std::vector<Listed> Of(HWND dialog);
    // The name the list gives the control: empty when only its id names it.
    static std::string NameOf(const DialogView& dialog, HWND control);
    // "edit", "check box", "spin", ...
    static std::string KindOf(HWND control);
};

} // namespace KivoraHost
