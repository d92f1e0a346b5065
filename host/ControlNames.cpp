/*
 * Turns the names a script writes into references to a dialog's controls, and windows back into
 * such names. Going in, Find tries an id, then a shown text, then GROUP/TEXT, and complains of a
 * text several controls share only when these have failed. Going out, Of collects the visible
 * windows and asks NameOf, KindOf and StateOf about each. Both directions rest on sibling order
 * and rectangles, so a change to how Find resolves a name needs its mirror in NameOf, or the list
 * would offer names Find can't follow. Nothing is kept between calls.
 */
#include "host/ControlNames.h"

#include "host/DialogPrinter.h"
#include "host/HostError.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace KivoraHost {

namespace {

std::string ClassOf(HWND window)
{
    char name[64] = {};
    ::GetClassName(window, name, static_cast<int>(sizeof name));
    return name;
}

bool IsClass(HWND window, const char* name)
{
    return strcasecmp(ClassOf(window).c_str(), name) == 0;
}

DWORD ButtonType(HWND window)
{
    // Button types are numbers, not flags: BS_GROUPBOX (7) has all the bits of BS_AUTO3STATE (6),
    // so the masked value must be compared whole. It means something only for a window of class
    // Button.
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsGroupBox(HWND window)
{
    return IsClass(window, "Button") && ButtonType(window) == BS_GROUPBOX;
}

bool IsCheckBox(HWND window)
{
    const DWORD type = ButtonType(window);
    return IsClass(window, "Button") &&
           (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE);
}

std::string Shown(HWND window)
{
    // Mnemonic marks are dropped, so a control labelled "&Males:" is compared, and later listed,
    // as "Males:".
    return WindowDump::WithoutMnemonics(WindowDump::TextOf(window));
}

bool IsLabel(HWND window)
{
    // Null is accepted because callers pass a neighbour straight from GetWindow, which is null at
    // either end of the siblings.
    return window != nullptr && IsClass(window, "Static") && !Shown(window).empty();
}

bool IsTextlessCheckBox(HWND window)
{
    return window != nullptr && IsCheckBox(window) && Shown(window).empty();
}

bool Shows(HWND window)
{
    // Reads the window's own style bit. IsWindowVisible would also ask its parents, and so deny
    // every control of a dialog that is itself hidden.
    return (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Inside(HWND window, HWND group)
{
    // A group box is a sibling of what it frames, not its parent, so only the rectangles tell;
    // shared edges count as inside.
    RECT inner{};
    RECT outer{};
    GetWindowRect(window, &inner);
    GetWindowRect(group, &outer);
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The visible group box of the window's parent that holds it, or null.
HWND GroupOf(HWND window)
{
    // With nested boxes the first in sibling order wins, not the tightest.
    for (HWND sibling = GetWindow(GetParent(window), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        if (sibling != window && IsGroupBox(sibling) && Shows(sibling) && Inside(window, sibling)) return sibling;
    return nullptr;
}

// The one control a group box holds besides labels, or null.
HWND SoleControlIn(HWND group)
{
    HWND sole = nullptr;
    for (HWND sibling = GetWindow(GetParent(group), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // Hidden controls and nested group boxes count too, and so does an up-down control: an
        // edit with its spin inside the box makes two, and the box then names neither.
        if (sibling == group || IsClass(sibling, "Static") || !Inside(sibling, group)) continue;
        if (sole != nullptr) return nullptr;
        sole = sibling;
    }
    return sole;
}

// What a label names: the control after it, or the check box without text before it when asked for a check box.
HWND Labelled(HWND label, ControlNames::Purpose purpose)
{
    const HWND previous = GetWindow(label, GW_HWNDPREV);
    if (purpose == ControlNames::Purpose::CheckBox && IsTextlessCheckBox(previous)) return previous;
    return GetWindow(label, GW_HWNDNEXT);
}

// The field an up-down control steps: its buddy, or without one the edit just before it, where it sits.
HWND BuddyOf(HWND spin)
{
    if (const auto buddy = reinterpret_cast<HWND>(SendMessage(spin, UDM_GETBUDDY, 0, 0))) return buddy;
    const HWND previous = GetWindow(spin, GW_HWNDPREV);
    return previous != nullptr && IsClass(previous, "Edit") ? previous : nullptr;
}

// The up-down control that steps the window, or the window.
HWND SpinOf(HWND window)
{
    // The search runs from the spins to the field, since a field doesn't know its spin. Getting
    // the same window back tells the caller that there is none.
    for (HWND sibling = GetWindow(GetParent(window), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        if (IsClass(sibling, UPDOWN_CLASS) && BuddyOf(sibling) == window) return sibling;
    return window;
}

HWND Aimed(HWND control, ControlNames::Purpose purpose)
{
    return purpose == ControlNames::Purpose::Spin ? SpinOf(control) : control;
}

ControlRef RefTo(HWND window)
{
    // Ids are 16 bits wide: the cast turns 65535 into -1, the usual id of a static text.
    return ControlRef(static_cast<SHORT>(::GetDlgCtrlID(window)));
}

// "Gender Ratio/Males:": the window of that text inside the group box of that text.
HWND InGroup(const DialogView& dialog, const std::string& name)
{
    // The last slash splits the name, so a group's text may hold slashes but the control's may
    // not: "A/B/Males" is "Males" in the group "A/B". The group's text must be complete; only the
    // control's may lack its colon or space.
    const auto slash = name.rfind('/');
    if (slash == std::string::npos || !dialog.Has(name.substr(0, slash))) return nullptr;
    const HWND group = dialog.Control(name.substr(0, slash));
    if (!IsGroupBox(group)) return nullptr;
    const std::string text = name.substr(slash + 1);
    for (HWND sibling = GetWindow(GetParent(group), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        const std::string shown = Shown(sibling);
        if (sibling != group && Inside(sibling, group) && (shown == text || shown == text + ":" || shown == text + " "))
            return sibling;
    }
    return nullptr;
}

bool IsNumber(const std::string& word)
{
    // Nine digits at most, 999999999, fit an int, so the stoi in Find can't overflow; a longer
    // word, or one with a sign, is looked up as text.
    return !word.empty() && word.size() <= 9 &&
           std::all_of(word.begin(), word.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// The controls inside embedded dialogs count as the dialog's own.
void CollectVisible(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // A hidden embedded dialog is passed over with everything in it, even children whose own
        // visible bit is set.
        if (!Shows(child)) continue;
        if (IsClass(child, "#32770"))
            CollectVisible(child, out);
        else
            out.push_back(child);
    }
}

// The print's line less its class and id, the items of a list but the selected ones counted rather than shown.
std::string StateOf(HWND window)
{
    const std::string line = DialogPrinter::Line(window);
    const auto quote = line.find('"');
    if (quote == std::string::npos) return "";
    // Its parts are separated by ", " outside quotes.
    std::vector<std::string> parts(1);
    // For example, "", item "A", item "B" selected splits into three parts and comes out as "",
    // item "B" selected, 2 items.
    bool quoted = false;
    for (std::size_t i = quote; i < line.size(); ++i) {
        const char ch = line[i];
        // An escaped character is copied together with its backslash and both are stepped over, so
        // a \" inside a text doesn't end the quotes.
        if (quoted && ch == '\\' && i + 1 < line.size()) {
            parts.back() += line.substr(i++, 2);
            continue;
        }
        if (ch == '"') quoted = !quoted;
        if (!quoted && line.compare(i, 2, ", ") == 0) {
            parts.emplace_back();
            ++i;
            continue;
        }
        parts.back() += ch;
    }
    std::string state;
    int items = 0;
    for (const std::string& part : parts) {
        const bool item = part.rfind("item \"", 0) == 0;
        if (item) ++items;
        // The length is tested first: on a shorter part size() - 9 would wrap around and compare
        // would throw.
        const bool selected = part.size() >= 9 && part.compare(part.size() - 9, 9, " selected") == 0;
        if (item && !selected) continue;
        state += (state.empty() ? "" : ", ") + part;
    }
    // The count includes the selected items already shown. The first part starts with a quote and
    // so is never an item, which keeps state from being empty before the comma.
    return items == 0 ? state : state + ", " + std::to_string(items) + (items == 1 ? " item" : " items");
}

// A text several visible controls show names none of them: the error gives the names that do.
void RefuseAmbiguous(const DialogView& dialog, const std::string& name)
{
    std::vector<HWND> windows;
    CollectVisible(dialog.Window(), windows);
    std::string names;
    int count = 0;
    for (HWND window : windows) {
        const std::string shown = Shown(window);
        if (shown != name && shown != name + ":" && shown != name + " ") continue;
        ++count;
        // A label stands for the control after it, so the names offered are those of controls to
        // act on.
        const HWND named = IsLabel(window) ? GetWindow(window, GW_HWNDNEXT) : window;
        const std::string other = named != nullptr ? ControlNames::NameOf(dialog, named) : "";
        // An empty name, or one that only repeats the ambiguous text, wouldn't help, so the id is
        // given instead. Two "Males:" labels in different group boxes give "A/Males:", "B/Males:".
        names += (names.empty() ? "" : ", ") + (other.empty() || other == shown
                                                    ? std::to_string(static_cast<SHORT>(::GetDlgCtrlID(named)))
                                                    : WindowDump::Quoted(other));
    }
    if (count > 1)
        throw HostError(WindowDump::Quoted(name) + " names " + std::to_string(count) + " controls: say " + names +
                        " (see controls)");
}

} // namespace

ControlRef ControlNames::Find(const DialogView& dialog, const std::string& name, Purpose purpose)
{
    // Digits are taken as an id before any text is tried, so a button showing just "5" can't be
    // named by its text.
    if (IsNumber(name)) return ControlRef(std::stoi(name));
    for (const std::string& text : {name, name + ":", name + " "}) {
        if (!dialog.Has(text)) continue;
        // A label names the control it stands before, as its mnemonic does.
        const HWND found = dialog.Control(text);
        if (IsLabel(found) && Labelled(found, purpose) != nullptr)
            return RefTo(Aimed(Labelled(found, purpose), purpose));
        // Here the field was found by its own text, not through a label.
        if (purpose == Purpose::Spin && SpinOf(found) != found) return RefTo(SpinOf(found));
        // A group box around a single control names it.
        if (IsGroupBox(found) && SoleControlIn(found) != nullptr) return RefTo(SoleControlIn(found));
        return ControlRef(text);
    }
    if (const HWND found = InGroup(dialog, name)) {
        if (IsLabel(found) && Labelled(found, purpose) != nullptr)
            return RefTo(Aimed(Labelled(found, purpose), purpose));
        return RefTo(Aimed(found, purpose));
    }
    // Returns quietly unless at least two visible controls show the text.
    RefuseAmbiguous(dialog, name);
    return ControlRef(name);
}

std::string ControlNames::NameOf(const DialogView& dialog, HWND control)
{
    // The spin and its field share one name; Find tells them apart by Purpose::Spin.
    if (IsClass(control, UPDOWN_CLASS)) {
        const HWND buddy = BuddyOf(control);
        return buddy != nullptr ? NameOf(dialog, buddy) : "";
    }
    const std::string own = Shown(control);
    // Only a button's text is a name; that of an edit or a combo box is its content, which changes
    // as the user works.
    if (IsClass(control, "Button") && !own.empty()) return own;
    HWND label = GetWindow(control, GW_HWNDPREV);
    // The label after a check box without text wins over one before it, as Labelled has it for
    // Purpose::CheckBox.
    if (IsTextlessCheckBox(control) && IsLabel(GetWindow(control, GW_HWNDNEXT)))
        label = GetWindow(control, GW_HWNDNEXT);
    // Without a label, the control can still take the name of a group box that holds nothing else
    // but labels.
    if (!IsLabel(label)) {
        const HWND group = GroupOf(control);
        return group != nullptr && SoleControlIn(group) == control ? Shown(group) : "";
    }
    const std::string text = Shown(label);
    // A label the dialog shows once names the control by itself; one shown twice needs its group box.
    if (dialog.Has(text) && dialog.Control(text) == label) return text;
    const HWND group = GroupOf(label);
    return group != nullptr ? Shown(group) + "/" + text : "";
}

std::string ControlNames::KindOf(HWND control)
{
    if (IsClass(control, "Button")) {
        switch (ButtonType(control)) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return "check box";
        case BS_3STATE:
        case BS_AUTO3STATE:
            return "3-state box";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return "radio button";
        default:
            return "button";
        }
    }
    struct Kind
    {
        const char* className;
        const char* kind;
    };
    // A class not in this table is reported by its own name.
    static constexpr Kind Kinds[] = {
        {"Edit", "edit"},        {"RichEdit20A", "rich edit"}, {"ComboBox", "combo box"},  {WC_COMBOBOXEX, "combo box"},
        {"ListBox", "list box"}, {WC_LISTVIEW, "list view"},   {WC_TREEVIEW, "tree view"}, {WC_TABCONTROL, "tabs"},
        {UPDOWN_CLASS, "spin"},  {TRACKBAR_CLASS, "trackbar"}, {"Static", "text"}};
    for (const Kind& kind : Kinds)
        if (IsClass(control, kind.className)) return kind.kind;
    return ClassOf(control);
}

std::vector<ControlNames::Listed> ControlNames::Of(HWND dialog)
{
    const DialogView view(dialog);
    std::vector<HWND> windows;
    CollectVisible(dialog, windows);
    std::vector<Listed> listed;
    for (HWND window : windows) {
        // IsLabel must come first: it ensures a text that isn't empty, which back() requires.
        const bool label = IsLabel(window) && Shown(window).back() == ':';
        // A static text stays in the list if it has an id of its own and doesn't end in a colon,
        // since it may show a value.
        if (IsGroupBox(window) || label ||
            (IsClass(window, "Static") && static_cast<SHORT>(::GetDlgCtrlID(window)) == -1))
            continue;
        listed.push_back(
            {static_cast<SHORT>(::GetDlgCtrlID(window)), KindOf(window), NameOf(view, window), StateOf(window)});
    }
    return listed;
}

} // namespace KivoraHost
