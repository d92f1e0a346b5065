/*
 * Reads command lines from a script or an interactive stream, finds each one's first word in a
 * table and runs the matching method on the project document or on the window now open. A command
 * that opens a dialog blocks while it is modal; the user object is given a callback that reads and
 * runs further lines from the same input, so commands nest. What is open decides which commands
 * are accepted, and that is worked out anew for each line. Failures become HostError: a script
 * stops at the first one, an interactive session prints it and goes on.
 */
#include "host/CommandInterpreter.h"

#include "controls/CTreeCtrlObjectVisibilityContext.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesDialog.h"
#include "framework/ModalBoundary.h"
#include "framework/ObjectProtection.h"
#include "host/ControlNames.h"
#include "host/DialogPrinter.h"
#include "host/HostConversion.h"
#include "host/HostDocument.h"
#include "host/HostError.h"
#include "host/HostGeometryRequests.h"
#include "host/LibraryDialogs.h"
#include "host/ObjectRenaming.h"
#include "host/ProjectChanges.h"
#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinScrollBar.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>

namespace KivoraHost {

// The single source for dispatch, checks and help: Execute finds the row by its name, CheckPlace
// tests the bit mask of places, and Help prints the rows in this order. The two numbers bound the
// argument count without the command word, both inclusive; size_t(-1) leaves it unbounded. For
// drag, 4 is tree, one item, "to" and control, and 34 allows 31 items. The names of the message
// box rows are more than labels, since Answer passes the running row's name on as the button to
// press.
const CommandInterpreter::Command CommandInterpreter::Commands[] = {
    {"classes", "", "the model classes and how many objects each holds", 0, 0, InProject | InDialog,
     &CommandInterpreter::Classes},
    {"list", "CLASS", "the names of a class's objects (class name, display name or plural)", 1, 1, InProject | InDialog,
     &CommandInterpreter::List},
    {"show", "[CLASS] NAME", "an object's values", 1, 2, InProject | InDialog, &CommandInterpreter::Show},
    {"edit", "CLASS NAME [NAME...]", "open the class's sheet on the object, or on several together", 2,
     static_cast<std::size_t>(-1), InProject, &CommandInterpreter::Edit},
    {"clones", "CLASS [MAX]",
     "open the editor of all the class's objects (and of its derived classes), holding at most MAX of them if told", 1,
     2, InProject, &CommandInterpreter::Clones},
    {"open", "[DIALOG [CLASS]]",
     "open one of the library's own dialogs by name (some on a class's objects), or list them", 0, 2, InProject,
     &CommandInterpreter::Open},
    {"name", "[CLASS] NAME", "rename an object through the rename dialog", 1, 2, InProject,
     &CommandInterpreter::NameObject},
    {"replace", "CLASS [NAME...]", "replace a text in the names of the class's objects, the named ones selected", 1, 32,
     InProject, &CommandInterpreter::ReplaceInNames},
    {"readonly", "on|off", "make the project read-only, or writable again", 1, 1, InProject,
     &CommandInterpreter::ReadOnly},
    {"save", "FILE", "save the whole project to FILE", 1, 1, InProject, &CommandInterpreter::Save},
    {"load", "FILE", "replace the project by the one saved in FILE", 1, 1, InProject, &CommandInterpreter::Load},
    {"changes", "", "what was created, removed or changed since the project was loaded", 0, 0, InProject | InDialog,
     &CommandInterpreter::Changes},
    {"click", "CONTROL", "click a button, box or field of the dialog", 1, 1, InDialog, &CommandInterpreter::Click},
    {"type", "CONTROL TEXT", "replace the text of a field", 2, 2, InDialog, &CommandInterpreter::Type},
    {"check", "CONTROL [on|off|mixed]", "click a box until it shows the state (on unless told)", 1, 2, InDialog,
     &CommandInterpreter::Check},
    {"select", "CONTROL ITEM", "pick an item of a combo box or list, by its text or its number from 0", 2, 2, InDialog,
     &CommandInterpreter::Select},
    {"rename", "CONTROL ITEM NAME", "rename an item of a list in place, by its text or its number from 0", 3, 3,
     InDialog, &CommandInterpreter::Rename},
    {"rightclick", "CONTROL [ITEM]", "open the context menu of a control, or of an item of a list", 1, 2, InDialog,
     &CommandInterpreter::RightClick},
    {"expand", "TREE ITEM [ITEM...]", "open a tree item, named by the texts from its root item down", 2, 32, InDialog,
     &CommandInterpreter::ExpandTreeItem},
    {"collapse", "TREE ITEM [ITEM...]", "close a tree item", 2, 32, InDialog, &CommandInterpreter::CollapseTreeItem},
    {"pick", "TREE ITEM [ITEM...]", "click a tree item, selecting it alone", 2, 32, InDialog,
     &CommandInterpreter::PickTreeItem},
    {"dblclick", "TREE ITEM [ITEM...]", "double-click a tree item", 2, 32, InDialog,
     &CommandInterpreter::DoubleClickTreeItem},
    {"ctrlclick", "TREE ITEM [ITEM...]", "Control+click a tree item: add it to the selection or take it out", 2, 32,
     InDialog, &CommandInterpreter::ToggleTreeItem},
    {"tick", "TREE ITEM [ITEM...]", "click a tree item's check box", 2, 32, InDialog,
     &CommandInterpreter::TickTreeItem},
    {"drag", "TREE ITEM [ITEM...] to CONTROL", "drag what the tree has selected, grabbed at the item, onto a control",
     4, 34, InDialog, &CommandInterpreter::DragTreeItem},
    {"scroll", "CONTROL vertical|horizontal up|down|pageup|pagedown|POSITION",
     "click a scroll bar's arrow or track, or drag its thumb to a position", 3, 3, InDialog,
     &CommandInterpreter::Scroll},
    {"choose", "ENTRY", "pick an entry of the popup menu shown", 1, 1, InMenu, &CommandInterpreter::Choose},
    {"file", "PATH", "answer the file dialog shown with a path", 1, 1, InFileDialog, &CommandInterpreter::File},
    {"tab", "TAB", "select a tab of the sheet, by its text or its number from 0", 1, 1, InDialog,
     &CommandInterpreter::Tab},
    {"key", "KEY", "press a key: enter, escape, tab, space, up, home, f1, a, ... with shift+ or ctrl+", 1, 1, InDialog,
     &CommandInterpreter::Key},
    {"ok", "", "press OK, or answer a message box", 0, 0, InDialog | InMessageBox, &CommandInterpreter::Ok},
    {"cancel", "", "press Cancel, or answer a message box, a popup menu or a file dialog", 0, 0,
     InDialog | InMessageBox | InMenu | InFileDialog, &CommandInterpreter::Cancel},
    {"apply", "", "press Apply", 0, 0, InDialog, &CommandInterpreter::Apply},
    {"wait", "MS", "let the milliseconds pass, timers firing as they fall due", 1, 1, InDialog,
     &CommandInterpreter::Wait},
    {"dump", "", "print the whole dialog, hidden controls too", 0, 0, InDialog, &CommandInterpreter::Dump},
    {"snapshot", "[--screen] FILE.png",
     "save a picture of the dialog and what it has open over it, or of the whole screen", 1, 2,
     InDialog | InMessageBox | InMenu, &CommandInterpreter::Snapshot},
    {"yes", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"no", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"retry", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"abort", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"ignore", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"try", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"continue", "", "answer a message box", 0, 0, InMessageBox, &CommandInterpreter::Answer},
    {"help", "", "this list", 0, 0, InProject | InDialog | InMessageBox, &CommandInterpreter::Help},
    {"quit", "", "stop reading commands", 0, 0, InProject, &CommandInterpreter::Quit},
    {"spin", "CONTROL up|down [N]", "click a spin's arrow N times (once unless told); a field names its spin", 2, 3,
     InDialog, &CommandInterpreter::Spin},
    {"hold", "CONTROL up|down MS", "hold a spin's arrow down for the milliseconds: its steps grow as it repeats", 3, 3,
     InDialog, &CommandInterpreter::Hold},
    {"bar", "GRAPH BAR VALUE", "drag a bar of a bar graph, by its number from 0, to the value", 3, 3, InDialog,
     &CommandInterpreter::DragBar},
    {"paint", "GRAPH BAR VALUE BAR VALUE", "press on a bar graph at one bar's value and drag to another's", 5, 5,
     InDialog, &CommandInterpreter::PaintBars},
    {"barvalue", "GRAPH BAR TEXT", "double-click a bar's value on a bar graph, type the text and press Enter", 3, 3,
     InDialog, &CommandInterpreter::EditBarValue},
    {"dragchart", "CHART X Y TOX TOY",
     "press on a chart at a value, drag to another and let go (ctrlhold first for fine steps)", 5, 5, InDialog,
     &CommandInterpreter::DragChart},
    {"dblclickchart", "CHART X Y", "double-click a chart at a value", 3, 3, InDialog,
     &CommandInterpreter::DoubleClickChart},
    {"ctrlhold", "on|off", "hold the Ctrl key down, or let it go", 1, 1, InDialog, &CommandInterpreter::HoldControl},
    {"cell", "GRID ROW COLUMN TEXT", "type the text into a grid's cell (rows and columns from 0) and press Enter", 4, 4,
     InDialog, &CommandInterpreter::EditCell},
    {"celltick", "GRID ROW COLUMN", "click the check box of a grid's cell (rows and columns from 0)", 3, 3, InDialog,
     &CommandInterpreter::TickCell},
    {"slide", "SLIDER POSITION", "drag a slider's thumb to the position", 2, 2, InDialog, &CommandInterpreter::Slide},
    {"multipath", "simple|advanced",
     "let multipath zones weigh time against distance, or override navigation parameters", 1, 1, InProject,
     &CommandInterpreter::Multipath},
    {"controls", "", "the controls the dialog shows: id, kind, the name commands know it by, text and state", 0, 0,
     InDialog, &CommandInterpreter::Controls},
    {"get", "CONTROL", "a control's text and state", 1, 1, InDialog, &CommandInterpreter::Get},
    {"protect", "[CLASS] NAME immutable|readonly|generated|off",
     "mark an object system-immutable, read-only or auto-generated, or clear its marks", 2, 3, InProject,
     &CommandInterpreter::Protect},
    {"conversions", "on|off", "offer the editors a test conversion that copies an object, or none", 1, 1, InProject,
     &CommandInterpreter::Conversions},
};

namespace {

// What separates words; a carriage return too, for scripts written with Windows line ends.
constexpr const char* Blanks = " \t\r";

// Has to accept the same characters as Blanks: Execute and ReadLine trim with that string while
// SplitWords splits with this test, and a character known to only one of them would be trimmed but
// not split, or the reverse.
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r';
}

bool IsControl(char ch)
{
    // Where char is signed, a byte from 0x80 up is negative and would count as below 0x20, so text
    // outside ASCII would be refused. The cast keeps such bytes at 128 to 255, and they pass.
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 || byte == 0x7F) && !IsBlank(ch);
}

// A command is plain text: a control character in it would reach a dialog as a key, or hide in what is printed.
void RefuseControlCharacters(const std::string& line)
{
    // Only the first offender is reported. Its column counts bytes from 1, so a control character
    // at index 4 is said to be at column 5. Tabs and carriage returns are blanks and do not count.
    const auto found = std::find_if(line.begin(), line.end(), IsControl);
    if (found == line.end()) return;
    throw HostError("the line holds the control character " + ValueText::InMessage(std::string(1, *found)) +
                    " at column " + std::to_string(found - line.begin() + 1) + "; commands are plain text");
}

// Words of a line: spaces separate, double quotes group, a backslash takes the next character as it is.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from whether the word is empty, so that a pair of quotes with nothing between
    // them still makes an argument: type Name "" gives three words, the last one empty, which is
    // how a field is cleared.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // Works inside quotes too, so \" puts a quote into a quoted word. A path written with
        // backslashes needs each of them doubled, because C:\a is read as C:a. A backslash that
        // ends the line has nothing to take and stays as an ordinary character.
        if (ch == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (ch == '"') {
            // A quote switches grouping on or off anywhere in a word and does not end it: a"b c"d
            // is the one word ab cd.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && IsBlank(ch)) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    // Checked before the last word is stored, so a forgotten quote is an error and does not
    // quietly swallow the rest of the line into one argument.
    if (quoted) throw HostError("a quote is not closed");
    if (inWord) words.push_back(word);
    return words;
}

using Row = std::vector<std::string>;

// Every column but the last as wide as its widest entry and two spaces.
void WriteTable(std::ostream& out, const std::vector<Row>& rows, const std::string& indent = "")
{
    // Two passes: the first finds each column's widest entry in bytes, the second pads to it. Rows
    // may differ in length, so the widths grow as columns are met; going from column 0 up, one
    // push at a time is enough.
    std::vector<std::size_t> widths;
    for (const Row& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (widths.size() <= column) widths.push_back(0);
            widths[column] = std::max(widths[column], row[column].size());
        }
    for (const Row& row : rows) {
        out << indent;
        // What counts as the last column is decided per row, and it gets no padding, so lines
        // carry no trailing blanks. The subtraction cannot wrap below zero because the width is
        // the maximum over these same entries: with a width of 5, a four-letter entry is followed
        // by 5 + 2 - 4 = 3 spaces.
        for (std::size_t column = 0; column < row.size(); ++column)
            out << (column + 1 < row.size() ? row[column] + std::string(widths[column] + 2 - row[column].size(), ' ')
                                            : row[column]);
        out << '\n';
    }
}

std::string Counted(std::size_t count, const char* noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

std::string Text(const CString& text)
{
    // Built from the length and not from a terminating null, so a null character inside the text
    // does not cut it short.
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

std::string Usage(const char* name, const char* arguments)
{
    return *arguments == '\0' ? std::string(name) : std::string(name) + ' ' + arguments;
}

bool IsNumber(const std::string& word)
{
    // Nine digits at most keeps the value at 999999999 or less, which fits a 32-bit int, so
    // callers can use std::stoi after this test without it throwing. Signs are not accepted, and
    // an empty word is no number.
    return !word.empty() && word.size() <= 9 &&
           std::all_of(word.begin(), word.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// The whole word as a finite number; what names it in the error ("a bar's value").
template <class Number> Number NumberOf(const std::string& word, const char* what)
{
    Number value = 0;
    // from_chars does not depend on the locale and takes neither leading blanks nor a plus sign.
    // It stops at the first character that does not fit, so the end is compared as well: 1.5x
    // parses as 1.5 but leaves the x and is refused. It also reads inf and nan, which the isfinite
    // test turns away.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw HostError(std::string(what) + " is a number, not " + ValueText::InMessage(word));
    return value;
}

float BarValue(const std::string& word)
{
    return NumberOf<float>(word, "a bar's value");
}

double ChartValue(const std::string& word)
{
    return NumberOf<double>(word, "a chart's value");
}

int BarNumber(const std::string& word)
{
    if (!IsNumber(word)) throw HostError("bars are numbered from 0, not " + ValueText::InMessage(word));
    return std::stoi(word);
}

int CellNumber(const std::string& word)
{
    if (!IsNumber(word))
        throw HostError("a grid's rows and columns are numbered from 0, not " + ValueText::InMessage(word));
    return std::stoi(word);
}

// An item or a tab by its number from 0, or by its text.
template <class Ref> Ref Named(const std::string& word)
{
    // Digits always win: 3 means the fourth item even if some item's text is 3. A run of ten or
    // more digits is no longer a number here and is looked up as text.
    return IsNumber(word) ? Ref(std::stoi(word)) : Ref(word);
}

struct KeyName
{
    const char* name;
    int virtualKey;
};

// Matched exactly and in lower case. A name of several letters that is missing here ends in the
// unknown key error, since ParseKey's fallback takes single characters only.
constexpr KeyName KeyNames[] = {
    {"enter", VK_RETURN},  {"escape", VK_ESCAPE}, {"tab", VK_TAB},     {"space", VK_SPACE}, {"backspace", VK_BACK},
    {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},   {"end", VK_END},     {"pageup", VK_PRIOR},
    {"pagedown", VK_NEXT}, {"left", VK_LEFT},     {"right", VK_RIGHT}, {"up", VK_UP},       {"down", VK_DOWN},
    {"f1", VK_F1},         {"f2", VK_F2},         {"f3", VK_F3},       {"f4", VK_F4},       {"f5", VK_F5},
    {"f10", VK_F10},
};

// "shift+tab", "ctrl+a", "enter": the key and its modifiers.
std::pair<int, unsigned> ParseKey(const std::string& text)
{
    unsigned modifiers = NoModifiers;
    std::string key = text;
    // Strips modifiers from the front until none is left, so their order is free and a repeated
    // one changes nothing. For ctrl+shift+a the loop removes ctrl+, then shift+, and leaves a,
    // which gives the key 'A' with both modifiers. After shift+ alone the key is empty and is
    // refused below.
    for (;;) {
        if (key.rfind("shift+", 0) == 0) {
            modifiers |= WithShift;
            key.erase(0, 6);
        } else if (key.rfind("ctrl+", 0) == 0) {
            modifiers |= WithControl;
            key.erase(0, 5);
        } else {
            break;
        }
    }
    // On Windows the virtual key codes of letters and digits equal their upper-case ASCII codes,
    // so the table needs no rows for them and a becomes 'A'. That sets no shift modifier; only the
    // written prefix does.
    for (const KeyName& known : KeyNames)
        if (key == known.name) return {known.virtualKey, modifiers};
    // Letters and digits are their own keys, as on the keyboard.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return {std::toupper(static_cast<unsigned char>(key[0])), modifiers};
    throw HostError("unknown key " + ValueText::InMessage(text) + " (see help)");
}

// The driver's refusal as the host's error: its first line says what failed; the dialog it prints after it is the
// one printed already.
HostError Refusal(const UiDriverFailure& failure)
{
    // When the message has no line break, find returns npos and substr keeps the whole text.
    const std::string message = failure.what();
    return HostError(message.substr(0, message.find('\n')));
}

} // namespace

// The callback is what makes commands nest: while a command is blocked in a modal dialog, the user
// object can call NextCommand to read and run another line. The lambda holds this object's
// address, so the interpreter has to stay where it was built.
CommandInterpreter::CommandInterpreter(HostDocument& document, std::ostream& out)
    : m_document(document), m_out(out), m_user(out, [this] { NextCommand(); })
{
}

CommandInterpreter::~CommandInterpreter() = default;

void CommandInterpreter::Execute(const std::string& line)
{
    const auto first = line.find_first_not_of(Blanks);
    // Blank lines and comments leave before the control character check, so a comment may hold
    // anything.
    if (first == std::string::npos || line[first] == '#') return;
    RefuseControlCharacters(line);
    const Arguments words = SplitWords(line);
    if (words.empty()) return;
    // The comparison is exact, so commands are lower case only.
    const auto command = std::find_if(std::begin(Commands), std::end(Commands),
                                      [&](const Command& c) { return words.front() == c.name; });
    if (command == std::end(Commands))
        throw HostError("unknown command " + ValueText::InMessage(words.front()) + " (see help)");
    // Tested before the argument count, so that a command used in the wrong place is told so, and
    // not first sent to correct arguments that would not help.
    CheckPlace(*command);
    const Arguments arguments(words.begin() + 1, words.end());
    if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments)
        throw HostError(std::string(arguments.size() < command->minArguments ? "missing" : "too many") +
                        " arguments: " + Usage(command->name, command->arguments));
    // Commands nest: while edit waits in its sheet, ok runs through this same method and becomes
    // the running command. The outer one is kept on the stack and put back afterwards, because
    // Answer reads the name of whichever command is running now.
    const Command* outer = std::exchange(m_running, &*command);
    // Restored also when the command fails, or when a dialog it opened was taken down by a failure.
    struct Restore
    {
        // A reference to the member itself, so the destructor writes the outer command back into
        // m_running and not into a copy.
        const Command*& running;
        const Command* outer;
        ~Restore() { running = outer; }
    } restore{m_running, outer};
    try {
        (this->*command->run)(arguments);
    } catch (const Mfc::ModalDriverFailure&) {
        // Passed on as it is, with its own type, so that code further out can still recognise it.
        // Every other exception, a HostError included, goes through the handler below and comes
        // out as a new HostError made from its text.
        throw;
    } catch (...) {
        // Whatever else a command's work throws is one error line as well, never an abort.
        throw HostError(ModalBoundary::CurrentFailureText().GetString());
    }
}

// Runs a script until it ends, quits or fails, and returns 0, or 1 after the first HostError. The
// streams are kept by address, because commands run from inside a dialog read from and report to
// them too; they must live as long as the run. Other exceptions leave this method.
int CommandInterpreter::RunScript(std::istream& script, const std::string& name, std::ostream& errors)
{
    m_input = &script;
    m_errors = &errors;
    m_script = true;
    m_prompt = false;
    m_lineNumber = 0;
    std::string line;
    try {
        // The quit flag is tested first, so the line after quit is neither read nor echoed.
        while (!m_quit && ReadLine(line))
            Step(line);
    } catch (const HostError& error) {
        // Flushing first keeps the order right when both streams end up on one terminal: the
        // output of earlier steps comes before the error. The line number is that of the last line
        // read, also when it was read by NextCommand inside a dialog, so a failure that surfaces
        // when edit finishes is reported at the line that closed the sheet.
        m_out.flush();
        errors << name << ':' << m_lineNumber << ": error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// Differs from a script in that Step prints each HostError and the loop goes on, so there is no
// result to return. The loop ends at quit or at the end of the input.
void CommandInterpreter::RunInteractive(std::istream& input, std::ostream& errors, bool prompt)
{
    m_input = &input;
    m_errors = &errors;
    m_script = false;
    m_prompt = prompt;
    m_lineNumber = 0;
    std::string line;
    while (!m_quit && ReadLine(line))
        Step(line);
}

// Fetches the next line to run, false at the end of the input. Only a script goes round the loop
// more than once, to skip blank lines and comments; an interactive line is returned whatever it
// holds, and Execute ignores the empty ones.
bool CommandInterpreter::ReadLine(std::string& line)
{
    for (;;) {
        // The prompt shows what the next command will act on; a message box, a popup menu and a
        // file dialog share the answer prompt. It has no line end, so it must be flushed to be
        // seen before the read blocks.
        if (m_prompt)
            m_out << (CurrentPlace() == InProject  ? "kivora> "
                      : CurrentPlace() == InDialog ? "dialog> "
                                                   : "answer> ")
                  << std::flush;
        if (!std::getline(*m_input, line)) {
            // The shell's prompt then starts on a line of its own.
            if (m_prompt) m_out << '\n';
            return false;
        }
        // Counted before blank lines and comments are skipped, so the number in an error message
        // matches the line in the script file.
        ++m_lineNumber;
        if (!m_script) return true;
        const auto first = line.find_first_not_of(Blanks);
        if (first == std::string::npos) continue;
        // The carriage return is one of the blanks, so scripts with Windows line ends echo without
        // it. Only the echo is trimmed; the caller gets the line as it was read.
        const auto last = line.find_last_not_of(Blanks);
        const std::string echoed = line.substr(first, last - first + 1);
        // Shown as the message would quote it, so a control byte never reaches the terminal raw.
        m_out << (line[first] == '#' ? "" : "> ")
              << (std::any_of(echoed.begin(), echoed.end(), IsControl) ? ValueText::InMessage(echoed, '"') : echoed)
              << '\n';
        // A comment is echoed without the "> " and then passed over, so an open dialog that asks
        // for its next command gets a real one.
        if (line[first] != '#') return true;
    }
}

void CommandInterpreter::Step(const std::string& line)
{
    // In a script the error has to travel out, through any dialog that is open, up to RunScript.
    // In an interactive session it is printed here, inside the nested call, so a mistyped command
    // leaves the dialog open for another try.
    if (m_script) {
        Execute(line);
        return;
    }
    try {
        Execute(line);
    } catch (const HostError& error) {
        m_out.flush();
        *m_errors << "error: " << error.what() << '\n';
    }
}

// Runs exactly one line each time the user object asks for input while something is open. At the
// end of the input it throws, since returning would leave the dialog waiting for a command that
// cannot come. A null input, before either run method was called, is treated the same way.
void CommandInterpreter::NextCommand()
{
    std::string line;
    if (m_input == nullptr || !ReadLine(line))
        throw HostError(std::string(m_script ? "the script ended" : "the input ended") + " with " +
                        (CurrentPlace() == InMessageBox   ? "a message box"
                         : CurrentPlace() == InMenu       ? "a popup menu"
                         : CurrentPlace() == InFileDialog ? "a file dialog"
                                                          : "a dialog") +
                        " open: it was cancelled");
    Step(line);
}

// The order goes from the innermost window outwards: a message box, menu or file dialog can stand
// over a dialog, and testing the dialog first would hide what is really waiting. Nothing is
// stored, so the answer cannot lag behind what is open.
CommandInterpreter::Place CommandInterpreter::CurrentPlace() const
{
    return m_user.GetBox() != nullptr          ? InMessageBox
           : m_user.GetMenu() != nullptr       ? InMenu
           : m_user.GetFileDialog() != nullptr ? InFileDialog
           : m_user.GetDialog() != nullptr     ? InDialog
                                               : InProject;
}

void CommandInterpreter::CheckPlace(const Command& command) const
{
    const Place place = CurrentPlace();
    // The places are bits, so a row may allow several. From here on the command is refused, and
    // the rest only chooses the most helpful message.
    if (command.places & place) return;
    const std::string name = std::string("'") + command.name + "'";
    if (place == InMessageBox)
        throw HostError(name + " cannot be used while a message box waits for its answer (see above)");
    if (place == InMenu) throw HostError(name + " cannot be used while a popup menu waits for a choice (see above)");
    if (place == InFileDialog)
        throw HostError(name + " cannot be used while a file dialog waits for its answer (see above)");
    // Takes the commands that belong to the project alone, such as save. One that answers a box,
    // menu or file dialog goes on to the messages below: yes in a plain dialog is told that no
    // message box is shown.
    if (place == InDialog && !(command.places & (InMessageBox | InMenu | InFileDialog)))
        throw HostError(name + " cannot be used while a dialog is open: finish it with ok or cancel");
    // Asked before the other places because a command can have several: ok outside any dialog fits
    // both a dialog and a message box, and is told that it needs a dialog.
    if (command.places & InDialog) throw HostError(name + " needs an open dialog (see edit)");
    if (command.places & InMenu) throw HostError(name + " answers a popup menu, and none is shown");
    if (command.places & InFileDialog) throw HostError(name + " answers a file dialog, and none is shown");
    throw HostError(name + " answers a message box, and none is shown");
}

void CommandInterpreter::Classes(const Arguments&)
{
    const CProjectDatabase& database = *m_document.GetProjectDatabase();
    std::vector<Row> rows;
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        const DatabaseClass& databaseClass = *database.GetClassAt(i);
        const CSmartTimeClass& smartClass = *databaseClass.GetSmartTimeClass();
        rows.push_back({Text(smartClass.GetClassName()), Text(smartClass.GetDisplayName()),
                        Counted(static_cast<std::size_t>(databaseClass.GetObjects().GetSize()), "object")});
    }
    WriteTable(m_out, rows);
}

void CommandInterpreter::List(const Arguments& arguments)
{
    const DatabaseClass& databaseClass = FindClass(arguments[0]);
    // An empty class gets a line of its own, as printing nothing could be taken for a command that
    // did not run.
    if (databaseClass.GetObjects().GetSize() == 0)
        m_out << "no " << Text(databaseClass.GetSmartTimeClass()->GetPluralName()) << '\n';
    for (const CGenericObject* object : databaseClass.GetObjects())
        m_out << Text(object->GetDescription()) << '\n';
}

void CommandInterpreter::Show(const Arguments& arguments)
{
    CDatabaseObject& object = FindObject(arguments);
    m_out << Text(object.GetSmartTimeClass()->GetDisplayName()) << ' ' << ValueText::Quoted(object.GetDescription())
          << '\n';
    std::vector<Row> rows;
    for (const ObjectField& field : object.GetFields())
        rows.push_back({field.name, ValueText::Of(field.value, *m_document.GetProjectDatabase())});
    WriteTable(m_out, rows, "  ");
}

void CommandInterpreter::ReadOnly(const Arguments& arguments)
{
    if (arguments[0] != "on" && arguments[0] != "off")
        throw HostError("readonly takes on or off, not " + ValueText::InMessage(arguments[0]));
    m_document.SetReadOnly(arguments[0] == "on");
    // Reports the state the document has after the call and not the word that was given.
    m_out << (m_document.IsReadOnly() ? "the project is read-only" : "the project is writable") << '\n';
}

void CommandInterpreter::Save(const Arguments& arguments)
{
    m_document.Save(arguments[0]);
    m_out << "saved " << Counted(ObjectCount(), "object") << " to " << arguments[0] << '\n';
}

void CommandInterpreter::Load(const Arguments& arguments)
{
    m_document.Load(arguments[0]);
    // Counted after the load, so the number is that of the project now held.
    m_out << "loaded " << Counted(ObjectCount(), "object") << " from " << arguments[0] << '\n';
}

void CommandInterpreter::Changes(const Arguments&)
{
    // Without an argument the changes are measured from the load; Edit and Clones pass a
    // remembered state to measure from the moment their editor opened.
    const std::vector<std::string> changes = m_document.DescribeChanges();
    if (changes.empty()) m_out << "no changes since the project was loaded\n";
    for (const std::string& change : changes)
        m_out << change << '\n';
}

// Works in stages: find the objects, make and check the sheet, show it on copies, collect the
// copies that differ, and only then write. Every refusal comes before this method's first write,
// so an error never leaves some of the originals overwritten and others not. While DoModal runs,
// further commands are executed from inside it.
void CommandInterpreter::Edit(const Arguments& arguments)
{
    const DatabaseClass& databaseClass = FindClass(arguments[0]);
    const CSmartTimeClass& smartClass = *databaseClass.GetSmartTimeClass();
    const CKivUIDefinition* definition = CKivUIPropertyDefinitions::GetInstance()->GetDefinition(&smartClass);
    if (definition == nullptr) throw HostError("there is no editor for " + Text(smartClass.GetPluralName()));
    std::vector<CDatabaseObject*> originals;
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name) {
        // The class goes in with each name, so an equal name in another class is no ambiguity.
        CDatabaseObject& object = FindObject({arguments[0], *name});
        // Compared by address. An object listed twice would get two copies, and the second one
        // written would undo the edits made in the first.
        if (std::find(originals.begin(), originals.end(), &object) != originals.end())
            throw HostError(ValueText::Quoted(object.GetDescription()) + " is named twice");
        originals.push_back(&object);
    }
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    if (sheet == nullptr) throw HostError("the editor for " + Text(smartClass.GetPluralName()) + " made no sheet");
    if (originals.size() > 1 && !sheet->CanGroupEdit())
        throw HostError("the editor for " + Text(smartClass.GetPluralName()) + " edits one object at a time");

    // The sheet works on copies; only an accepted OK overwrites the project's objects, as one step.
    std::vector<std::unique_ptr<CGenericObject>> copies;
    // Holds plain pointers to the objects owned by copies. It is declared after them and so
    // destroyed before them, and both have to outlast DoModal and the comparison below.
    CGenericObjectArray edited;
    for (const CDatabaseObject* original : originals) {
        copies.emplace_back(original->Clone());
        // Protection is carried over in a step of its own, so that the copy shown in the sheet
        // bears the same marks as the project's object.
        CopyObjectProtection(*original, *copies.back());
        edited.Add(copies.back().get());
    }
    // The host gives the caption: the object's name, as lists and messages show it.
    sheet->SetTitle(originals.size() == 1 ? originals.front()->GetDescription()
                                          : CString("Multiple ") + smartClass.GetPluralName());
    // Taken before the sheet opens, so that whatever the sheet writes into the project by itself
    // is part of the count reported at the end.
    const std::unique_ptr<ProjectChanges> opened = m_document.Remember();
    HostGeometryRequests geometry;
    const INT_PTR result = copies.size() == 1 ? sheet->DoModal(&m_document, &geometry, copies.front().get())
                                              : sheet->DoModal(&m_document, &geometry, edited);
    // Any result but IDOK drops the copies when the method returns, and the originals have not
    // been touched by it.
    if (result != IDOK) {
        m_out << "cancelled: nothing was changed\n";
        return;
    }
    for (const CString& name : geometry.GetRequests())
        m_out << "geometry to reconfigure: " << ValueText::Quoted(name) << '\n';
    // A sheet's OK may write other objects itself (links copied to other nodes): they count as written too.
    const auto written = [this, &opened] { return m_document.DescribeChanges(*opened).size(); };
    // Only what changed is written, and nothing at all when a changed object may not be overwritten.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        // An unchanged copy is passed over before the protection test, so a group may include a
        // protected object as long as its values stay as they were.
        if (copies[i]->IsEqualTo(*originals[i])) continue;
        if (originals[i]->IsImmutable() || m_document.IsReadOnly())
            throw HostError(ValueText::Quoted(originals[i]->GetDescription()) + " is protected: nothing was written");
        changed.push_back(i);
    }
    if (changed.empty()) {
        // Can report written objects although no copy differs, because the count also covers what
        // the sheet's OK wrote directly.
        m_out << "OK: " << (written() == 0 ? "nothing changed" : Counted(written(), "object") + " written") << '\n';
        return;
    }
    for (const std::size_t i : changed) {
        // The second argument is false for the first changed object and true for the later ones:
        // with changed objects 0 and 2 it is false, then true. The comparison must therefore be
        // with changed.front() and not with index 0, which may be missing from the list.
        m_document.BeginModifyObject(originals[i], i != changed.front(), nullptr, true);
        // Overwrites the values inside the existing object and does not replace the object, so
        // pointers to it elsewhere in the project stay valid. It has to stand between the begin
        // and end calls that announce the change to the document.
        originals[i]->Copy(*copies[i]);
        m_document.EndModifyObject(originals[i]);
    }
    m_out << "OK: " << Counted(written(), "object") << " written\n";
}

void CommandInterpreter::Clones(const Arguments& arguments)
{
    const CSmartTimeClass& smartClass = *FindClass(arguments[0]).GetSmartTimeClass();
    if (CKivUIPropertyDefinitions::GetInstance()->GetDefinition(&smartClass) == nullptr)
        throw HostError("there is no editor for " + Text(smartClass.GetPluralName()));
    // The digit test comes first because std::stoi throws on other text. A maximum of 0 is refused
    // since 0 is the value passed on below when none was given.
    if (arguments.size() > 1 && (!IsNumber(arguments[1]) || std::stoi(arguments[1]) == 0))
        throw HostError("the most objects the editor holds is a whole number above 0, not " +
                        ValueText::InMessage(arguments[1]));
    const unsigned maximum = arguments.size() > 1 ? static_cast<unsigned>(std::stoul(arguments[1])) : 0;
    CKivUIDataClonesDialog editor;
    // Set for as long as the editor is open and null otherwise; ReportApply uses that to tell this
    // editor's Apply from the Apply of other dialogs. Each reported Apply replaces it with the
    // state of that moment.
    m_sinceWritten = m_document.Remember();
    // Clears the remembered state on every way out, including an exception from DoModal. If it
    // were left behind, a later Apply in some other sheet would be reported as if it came from
    // this editor.
    struct Forget
    {
        std::unique_ptr<ProjectChanges>& since;
        ~Forget() { since.reset(); }
    } forget{m_sinceWritten};
    const INT_PTR result =
        editor.DoModal(false, &m_document, m_document.GetAttributeProvider(), &smartClass, maximum, true, nullptr,
                       boost::make_shared<CTreeCtrlObjectVisibilityContext>(m_document.GetProjectDatabase(), false));
    // Counts from the last reported Apply and not from the opening: if an Apply wrote three
    // objects and OK then one other, the Apply line says 3 and this one says 1.
    if (result == IDOK)
        // Nothing is measured after the editor closes, so the project need not be remembered again.
        m_out << "OK: " << WrittenText(m_document.DescribeChanges(*m_sinceWritten).size()) << '\n';
    else
        // Apply writes at once, so a Cancel after an Apply leaves what the Apply wrote.
        m_out << (editor.IsCommitted() ? "cancelled: the edits since the last Apply were dropped\n"
                                       : "cancelled: nothing was changed\n");
}

// Counts first and remembers second; the other way round the new state would be compared with
// itself and the answer would be nothing. Needs m_sinceWritten to be set, as it is dereferenced
// without a test.
std::string CommandInterpreter::WrittenSinceLast()
{
    const std::size_t changed = m_document.DescribeChanges(*m_sinceWritten).size();
    m_sinceWritten = m_document.Remember();
    return WrittenText(changed);
}

std::string CommandInterpreter::WrittenText(std::size_t changed)
{
    return changed == 0 ? "nothing changed" : Counted(changed, "object") + " written";
}

void CommandInterpreter::Open(const Arguments& arguments)
{
    if (arguments.empty()) {
        std::vector<Row> rows;
        for (const LibraryDialog& dialog : LibraryDialogs())
            rows.push_back({dialog.name, dialog.summary});
        WriteTable(m_out, rows);
        return;
    }
    const LibraryDialog* dialog = LibraryDialogs::Find(arguments[0]);
    if (dialog == nullptr) throw HostError("unknown dialog " + ValueText::InMessage(arguments[0]) + " (see open)");
    // A library dialog runs in one of three ways, tried in this order: on a class's objects, on
    // the document, or on nothing but the output. Only the first takes a class, and there it is
    // required; the others refuse one so that it is not silently ignored.
    if (dialog->runOnObjects == nullptr) {
        if (arguments.size() > 1) throw HostError(std::string("the ") + dialog->name + " dialog takes no class");
        if (dialog->runOnDocument != nullptr)
            dialog->runOnDocument(m_document, m_out);
        else
            dialog->run(m_out);
        return;
    }
    if (arguments.size() < 2)
        throw HostError(std::string("the ") + dialog->name + " dialog needs a class (see classes)");
    dialog->runOnObjects({*m_document.GetProjectDatabase(), FindClass(arguments[1])}, m_out);
}

void CommandInterpreter::NameObject(const Arguments& arguments)
{
    ObjectRenaming(m_document, m_out).Rename(FindObject(arguments));
}

void CommandInterpreter::ReplaceInNames(const Arguments& arguments)
{
    // With no names after the class the selection stays empty and is passed on that way. Each name
    // is looked up within the class, and a repeated one is refused before the dialog opens.
    const DatabaseClass& databaseClass = FindClass(arguments[0]);
    std::vector<CDatabaseObject*> selected;
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name) {
        CDatabaseObject& object = FindObject({arguments[0], *name});
        if (std::ranges::find(selected, &object) != selected.end())
            throw HostError(ValueText::Quoted(object.GetDescription()) + " is named twice");
        selected.push_back(&object);
    }
    ObjectRenaming(m_document, m_out).ReplaceInNames(databaseClass, selected);
}

// The way nearly all dialog commands reach the dialog: it makes a view of the one now open, runs
// the action and turns a driver failure into a HostError. Acted is called only when the action
// succeeded, and also when the action closed the dialog, so it is addressed to the user object and
// not to the view. CheckPlace has made sure beforehand that a dialog is open.
template <class Action> void CommandInterpreter::OnDialog(Action action)
{
    DialogView dialog(m_user.GetDialog());
    try {
        action(dialog);
    } catch (const UiDriverFailure& failure) {
        throw Refusal(failure);
    }
    m_user.Acted();
}

ControlRef CommandInterpreter::ControlNamed(const DialogView& dialog, const std::string& name)
{
    return ControlNames::Find(dialog, name);
}

void CommandInterpreter::Click(const Arguments& arguments)
{
    bool apply = false;
    OnDialog([&](DialogView& dialog) {
        const ControlRef control = ControlNamed(dialog, arguments[0]);
        // Read before the click, because the click may close the dialog and take the control with
        // it. Mnemonic marks are removed first, so that a button with the caption &Apply is
        // recognised too.
        apply = WindowDump::WithoutMnemonics(dialog.Text(control)) == "Apply";
        dialog.Click(control);
    });
    // Left until OnDialog has returned, so the report follows the step's own output, and a failed
    // click reports nothing.
    if (apply) ReportApply();
}

void CommandInterpreter::Type(const Arguments& arguments)
{
    std::string shown;
    OnDialog([&](DialogView& dialog) {
        const ControlRef control = ControlNamed(dialog, arguments[0]);
        dialog.SetText(control, arguments[1]);
        // Entering the text may close the dialog or remove the field. There is then nothing to
        // read back, and the wanted text stands in for it, so the command ends without a remark.
        shown = dialog.IsOpen() && dialog.Has(control) ? dialog.Text(control) : arguments[1];
    });
    if (shown == arguments[1]) return;
    // A field that takes only some characters (a number field) drops the others as they are typed.
    std::string refused;
    // Walks the typed text and matches it in order against what the field shows; a character that
    // does not match counts as refused and is listed once. For 1a2b typed and 12 shown, 1 and 2
    // are kept and the refused ones are ab.
    std::size_t kept = 0;
    for (const char ch : arguments[1])
        if (kept < shown.size() && shown[kept] == ch)
            ++kept;
        else if (refused.find(ch) == std::string::npos)
            refused += ch;
    // The refusal is named only when the walk used up all of the shown text. If the field turned
    // 12 into 12.0, two of four characters were matched, so the field rewrote the text and did not
    // just drop characters, and only the two texts are printed.
    m_out << "the field shows " << ValueText::InMessage(shown, '"') << " for "
          << ValueText::InMessage(arguments[1], '"')
          << (kept == shown.size() && !refused.empty() ? ": it refused " + ValueText::InMessage(refused, '"') : "")
          << '\n';
}

void CommandInterpreter::Check(const Arguments& arguments)
{
    static constexpr std::pair<const char*, int> States[] = {
        {"on", BST_CHECKED}, {"off", BST_UNCHECKED}, {"mixed", BST_INDETERMINATE}};
    const std::string wanted = arguments.size() > 1 ? arguments[1] : "on";
    // The word is checked before the dialog is touched, so a misspelt state clicks nothing.
    const auto state =
        std::find_if(std::begin(States), std::end(States), [&](const auto& known) { return wanted == known.first; });
    if (state == std::end(States)) throw HostError("check takes on, off or mixed, not " + ValueText::InMessage(wanted));
    OnDialog([&](DialogView& dialog) {
        dialog.SetCheck(ControlNames::Find(dialog, arguments[0], ControlNames::Purpose::CheckBox), state->second);
    });
}

void CommandInterpreter::Select(const Arguments& arguments)
{
    const ItemRef item = Named<ItemRef>(arguments[1]);
    OnDialog([&](DialogView& dialog) { dialog.SelectItem(ControlNamed(dialog, arguments[0]), item); });
}

void CommandInterpreter::Rename(const Arguments& arguments)
{
    const ItemRef item = Named<ItemRef>(arguments[1]);
    OnDialog([&](DialogView& dialog) { dialog.EditItemLabel(ControlNamed(dialog, arguments[0]), item, arguments[2]); });
}

void CommandInterpreter::RightClick(const Arguments& arguments)
{
    OnDialog([&](DialogView& dialog) {
        const ControlRef control = ControlNamed(dialog, arguments[0]);
        if (arguments.size() == 1) return dialog.RightClick(control);
        dialog.RightClickItem(control, Named<ItemRef>(arguments[1]));
    });
}

// Skips the tree's own name in front and stops before end. For drag T A B to C the caller passes
// 3, the index of "to", and the path is A, B.
TreePath CommandInterpreter::TreePathOf(const Arguments& arguments, std::size_t end)
{
    return TreePath(arguments.begin() + 1, arguments.begin() + static_cast<std::ptrdiff_t>(end));
}

// Shared by the commands whose words are a tree and a path; they differ only in the DialogView
// method given here. The path is built outside the action, as it does not depend on the dialog.
void CommandInterpreter::OnTreeItem(const Arguments& arguments,
                                    void (DialogView::*verb)(const ControlRef&, const TreePath&))
{
    const TreePath path = TreePathOf(arguments, arguments.size());
    OnDialog([&](DialogView& dialog) { (dialog.*verb)(ControlNamed(dialog, arguments[0]), path); });
}

void CommandInterpreter::ExpandTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::ExpandTreeItem);
}

void CommandInterpreter::CollapseTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::CollapseTreeItem);
}

void CommandInterpreter::PickTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::SelectTreeItem);
}

void CommandInterpreter::DoubleClickTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::DoubleClickTreeItem);
}

void CommandInterpreter::ToggleTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::ToggleTreeItem);
}

void CommandInterpreter::TickTreeItem(const Arguments& arguments)
{
    OnTreeItem(arguments, &DialogView::ClickTreeCheckBox);
}

void CommandInterpreter::DragTreeItem(const Arguments& arguments)
{
    // The table demands at least four words, so this is 2 or more and the path has at least one
    // item. Only the word before last is taken as the separator, so a tree item may itself be
    // called to: drag T to to C has the path "to".
    const std::size_t to = arguments.size() - 2;
    if (arguments[to] != "to")
        throw HostError("drag ends with to CONTROL: " + Usage("drag", "TREE ITEM [ITEM...] to CONTROL"));
    const TreePath path = TreePathOf(arguments, to);
    OnDialog([&](DialogView& dialog) {
        dialog.DragTreeItem(ControlNamed(dialog, arguments[0]), path, ControlNamed(dialog, arguments.back()));
    });
}

void CommandInterpreter::Scroll(const Arguments& arguments)
{
    const std::string& barName = arguments[1];
    if (barName != "vertical" && barName != "horizontal")
        throw HostError("scroll takes vertical or horizontal, not '" + barName + "'");
    const int bar = barName == "vertical" ? SB_VERT : SB_HORZ;
    static constexpr std::pair<const char*, DialogView::ScrollPart> Parts[] = {
        {"up", DialogView::ScrollPart::LineUp},
        {"down", DialogView::ScrollPart::LineDown},
        {"pageup", DialogView::ScrollPart::PageUp},
        {"pagedown", DialogView::ScrollPart::PageDown}};
    const std::string& wanted = arguments[2];
    const auto part =
        std::find_if(std::begin(Parts), std::end(Parts), [&](const auto& known) { return wanted == known.first; });
    // IsNumber takes no sign, so a leading minus is set aside for the test. A lone minus leaves an
    // empty word and is refused, and nine digits with a sign still fit the std::stoi below.
    const bool negative = !wanted.empty() && wanted.front() == '-';
    if (part == std::end(Parts) && !IsNumber(negative ? wanted.substr(1) : wanted))
        throw HostError("scroll takes up, down, pageup, pagedown or a position, not '" + wanted + "'");
    OnDialog([&](DialogView& dialog) {
        const ControlRef control = ControlNamed(dialog, arguments[0]);
        if (part != std::end(Parts))
            dialog.Scroll(control, bar, part->second);
        else
            dialog.DragScrollThumb(control, bar, std::stoi(wanted));
    });
}

void CommandInterpreter::Choose(const Arguments& arguments)
{
    // Goes to the user object and not through OnDialog, because a popup menu can be waiting
    // without a dialog. File does the same for a file dialog.
    m_user.ChooseEntry(arguments[0]);
}

void CommandInterpreter::File(const Arguments& arguments)
{
    m_user.AnswerFile(arguments[0]);
}

void CommandInterpreter::Tab(const Arguments& arguments)
{
    const TabRef tab = Named<TabRef>(arguments[0]);
    OnDialog([&](DialogView& dialog) { dialog.SelectTab(tab); });
}

void CommandInterpreter::Key(const Arguments& arguments)
{
    // Not a structured binding: not every compiler lets a lambda capture one.
    const auto parsed = ParseKey(arguments[0]);
    OnDialog([&](DialogView& dialog) { dialog.PressKey(parsed.first, parsed.second); });
}

void CommandInterpreter::Ok(const Arguments& arguments)
{
    // A box is dealt with first since it may lie over a dialog. Answer then presses the button
    // named by the running command, which is ok here and cancel in Cancel.
    if (m_user.GetBox() != nullptr) return Answer(arguments);
    OnDialog([](DialogView& dialog) { dialog.Ok(); });
}

void CommandInterpreter::Cancel(const Arguments& arguments)
{
    if (m_user.GetBox() != nullptr) return Answer(arguments);
    // The same order as in CurrentPlace, innermost first, so that cancel closes the menu or file
    // dialog on top and leaves the dialog beneath it alone. An empty optional in place of a path
    // tells the file dialog that it was cancelled.
    if (m_user.GetMenu() != nullptr) return m_user.DismissMenu();
    if (m_user.GetFileDialog() != nullptr) return m_user.AnswerFile(std::nullopt);
    OnDialog([](DialogView& dialog) { dialog.Cancel(); });
}

void CommandInterpreter::Apply(const Arguments&)
{
    // A sheet's Apply, or an editor's own Apply button.
    OnDialog([](DialogView& dialog) {
        if (dialog.Has("Apply"))
            dialog.Click(ControlRef("Apply"));
        else
            dialog.Apply();
    });
    // Outside OnDialog, so it runs only after an Apply that the driver did not refuse.
    ReportApply();
}

// Shared by apply and by a click on a button with that caption. The order of the tests matters:
// the remembered state must exist before WrittenSinceLast uses it, and there must be a dialog
// before a view of it is made. Nothing is printed when the dialog has closed.
void CommandInterpreter::ReportApply()
{
    // The data-clones editor writes into the project at its Apply.
    if (m_sinceWritten != nullptr && m_user.GetDialog() != nullptr && DialogView(m_user.GetDialog()).IsOpen())
        m_out << "Apply: " << WrittenSinceLast() << '\n';
}

void CommandInterpreter::Wait(const Arguments& arguments)
{
    if (!IsNumber(arguments[0]))
        throw HostError("wait takes whole milliseconds, not " + ValueText::InMessage(arguments[0]));
    // The digits were checked above, so the conversion cannot fail; the longest wait is 999999999
    // milliseconds, about eleven and a half days of the driver's clock.
    OnDialog([&](DialogView&) { Headless::AdvanceClock(std::stoull(arguments[0])); });
}

void CommandInterpreter::Dump(const Arguments&)
{
    // Everything, hidden pages and controls too; the steps after it print what changed since the last step.
    m_out << WindowDump::Of(m_user.GetDialog());
}

void CommandInterpreter::Snapshot(const Arguments& arguments)
{
    const bool screen = arguments.size() == 2;
    if (screen && arguments[0] != "--screen")
        throw HostError("snapshot takes a file name, or --screen and a file name, not " +
                        ValueText::InMessage(arguments[0]));
    const std::string& path = arguments.back();
    // Without a dialog, for instance when a message box stands alone, there is no view to draw, so
    // the screen is saved even if it was not asked for. OnDialog needs a dialog, which is why the
    // driver's failure is translated here separately.
    if (screen || m_user.GetDialog() == nullptr) {
        try {
            DialogView::SnapshotScreen(path);
        } catch (const UiDriverFailure& failure) {
            throw Refusal(failure);
        }
        m_out << "saved a picture of the screen to " << path << '\n';
        return;
    }
    OnDialog([&](DialogView& dialog) { dialog.Snapshot(path); });
    m_out << "saved a picture of the dialog to " << path << '\n';
}

void CommandInterpreter::Answer(const Arguments&)
{
    // One method serves all the answers: Execute has just set m_running to the row that was typed,
    // and its name says which button to press. It therefore works only when called from a command
    // that Execute is running.
    m_user.Press(m_running->name);
}

void CommandInterpreter::Help(const Arguments&)
{
    std::vector<Row> rows;
    for (const Command& command : Commands)
        rows.push_back({Usage(command.name, command.arguments), command.summary});
    WriteTable(m_out, rows);
    m_out << "Names with spaces go in double quotes: show \"North Exit\". A line starting with # is a comment.\n"
             "While a dialog is open the commands act on it; a control is named by its id, its text or its label.\n";
}

void CommandInterpreter::Quit(const Arguments&)
{
    // Only sets a flag, which the run loops test before reading again. The table allows quit in
    // the project alone, so no dialog is open at that point.
    m_quit = true;
}

namespace {

// up (1) or down (-1).
int Direction(const std::string& word)
{
    // The sign is what the spin methods take: Spin multiplies it by the number of clicks, so down
    // 3 becomes -3, while Hold passes it on unchanged beside the time.
    if (word != "up" && word != "down") throw HostError("a spin goes up or down, not " + ValueText::InMessage(word));
    return word == "up" ? 1 : -1;
}

} // namespace

void CommandInterpreter::Spin(const Arguments& arguments)
{
    const int direction = Direction(arguments[1]);
    // IsNumber has to be tested first, as std::stoi throws on text without digits. 10000 itself is
    // still accepted.
    if (arguments.size() > 2 && (!IsNumber(arguments[2]) || std::stoi(arguments[2]) > 10000))
        throw HostError("spin takes a number of clicks up to 10000, not " + ValueText::InMessage(arguments[2]));
    const int clicks = arguments.size() > 2 ? std::stoi(arguments[2]) : 1;
    OnDialog([&](DialogView& dialog) {
        dialog.Spin(ControlNames::Find(dialog, arguments[0], ControlNames::Purpose::Spin), direction * clicks);
    });
}

void CommandInterpreter::Hold(const Arguments& arguments)
{
    const int direction = Direction(arguments[1]);
    if (!IsNumber(arguments[2]))
        throw HostError("hold takes whole milliseconds, not " + ValueText::InMessage(arguments[2]));
    OnDialog([&](DialogView& dialog) {
        dialog.HoldSpin(ControlNames::Find(dialog, arguments[0], ControlNames::Purpose::Spin), direction,
                        std::stoull(arguments[2]));
    });
}

void CommandInterpreter::DragBar(const Arguments& arguments)
{
    // Numbers are read before OnDialog here and in the graph, chart and grid commands below, so a
    // bad word is reported without anything having been pressed in the dialog.
    const int bar = BarNumber(arguments[1]);
    const float value = BarValue(arguments[2]);
    OnDialog([&](DialogView& dialog) { dialog.DragBar(ControlNames::Find(dialog, arguments[0]), bar, value); });
}

void CommandInterpreter::PaintBars(const Arguments& arguments)
{
    const int fromBar = BarNumber(arguments[1]);
    const float fromValue = BarValue(arguments[2]);
    const int toBar = BarNumber(arguments[3]);
    const float toValue = BarValue(arguments[4]);
    OnDialog([&](DialogView& dialog) {
        dialog.PaintBars(ControlNames::Find(dialog, arguments[0]), fromBar, fromValue, toBar, toValue);
    });
}

void CommandInterpreter::EditBarValue(const Arguments& arguments)
{
    const int bar = BarNumber(arguments[1]);
    OnDialog([&](DialogView& dialog) {
        // The edit must be open before the next two calls, since they name no control and carry
        // only the text and the key. Enter is what completes the entry.
        dialog.OpenBarValueEdit(ControlNames::Find(dialog, arguments[0]), bar);
        dialog.Type(arguments[2]);
        dialog.PressKey(VK_RETURN);
    });
}

void CommandInterpreter::DragChart(const Arguments& arguments)
{
    const double x = ChartValue(arguments[1]);
    const double y = ChartValue(arguments[2]);
    const double toX = ChartValue(arguments[3]);
    const double toY = ChartValue(arguments[4]);
    OnDialog([&](DialogView& dialog) {
        const ControlRef chart = ControlNames::Find(dialog, arguments[0]);
        // Press, move and release make up one action, so Acted is called once, after the button is
        // up, and no other command can come in the middle of the drag.
        dialog.PressChart(chart, x, y);
        dialog.MoveChart(chart, toX, toY);
        dialog.ReleaseChart(chart);
    });
}

void CommandInterpreter::DoubleClickChart(const Arguments& arguments)
{
    const double x = ChartValue(arguments[1]);
    const double y = ChartValue(arguments[2]);
    OnDialog([&](DialogView& dialog) { dialog.DoubleClickChart(ControlNames::Find(dialog, arguments[0]), x, y); });
}

void CommandInterpreter::HoldControl(const Arguments& arguments)
{
    if (arguments[0] != "on" && arguments[0] != "off")
        throw HostError("ctrlhold takes on or off, not " + ValueText::InMessage(arguments[0]));
    // The key stays down after the command returns, so that the commands after it work with Ctrl
    // held, until ctrlhold off releases it.
    OnDialog([&](DialogView& dialog) {
        if (arguments[0] == "on")
            dialog.HoldKey(VK_CONTROL);
        else
            dialog.ReleaseKey(VK_CONTROL);
    });
}

void CommandInterpreter::EditCell(const Arguments& arguments)
{
    const int row = CellNumber(arguments[1]);
    const int column = CellNumber(arguments[2]);
    OnDialog([&](DialogView& dialog) {
        dialog.EditGridCell(ControlNames::Find(dialog, arguments[0]), row, column, arguments[3]);
    });
}

void CommandInterpreter::TickCell(const Arguments& arguments)
{
    const int row = CellNumber(arguments[1]);
    const int column = CellNumber(arguments[2]);
    OnDialog(
        [&](DialogView& dialog) { dialog.ClickGridCheckBox(ControlNames::Find(dialog, arguments[0]), row, column); });
}

void CommandInterpreter::Slide(const Arguments& arguments)
{
    if (!IsNumber(arguments[1]))
        throw HostError("a slider's positions are numbered from 0, not " + ValueText::InMessage(arguments[1]));
    // The check above lets digits only through, so a position is never negative here; whether the
    // slider reaches it is left to the dialog view.
    const int position = std::stoi(arguments[1]);
    OnDialog([&](DialogView& dialog) { dialog.DragSlider(ControlNames::Find(dialog, arguments[0]), position); });
}

void CommandInterpreter::Multipath(const Arguments& arguments)
{
    if (arguments[0] != "simple" && arguments[0] != "advanced")
        throw HostError("multipath takes simple or advanced, not " + ValueText::InMessage(arguments[0]));
    const bool advanced = arguments[0] == "advanced";
    m_document.GetProjectDatabase()->SetAdvancedMultipath(advanced ? 1 : 0);
    m_out << (advanced ? "multipath zones override navigation parameters\n"
                       : "multipath zones weigh time against distance\n");
}

void CommandInterpreter::Controls(const Arguments&)
{
    std::vector<Row> rows;
    // A name with a space is printed in quotes, so that it can be copied into a command and is
    // read back as a single word.
    for (const ControlNames::Listed& control : ControlNames::Of(m_user.GetDialog()))
        rows.push_back({std::to_string(control.id), control.kind,
                        control.name.find(' ') == std::string::npos ? control.name : WindowDump::Quoted(control.name),
                        control.state});
    WriteTable(m_out, rows);
}

void CommandInterpreter::Get(const Arguments& arguments)
{
    // Only reads the control, so it does without OnDialog and does not call Acted. The driver's
    // failure still has to be turned into a HostError here.
    const DialogView dialog(m_user.GetDialog());
    try {
        m_out << DialogPrinter::Line(dialog.Control(ControlNamed(dialog, arguments[0]))) << '\n';
    } catch (const UiDriverFailure& failure) {
        throw Refusal(failure);
    }
}

void CommandInterpreter::Protect(const Arguments& arguments)
{
    struct Mark
    {
        const char* word;
        const char* said;
    };
    static constexpr Mark Marks[] = {{"immutable", "system-immutable"},
                                     {"readonly", "read-only"},
                                     {"generated", "auto-generated"},
                                     {"off", "no longer protected"}};
    const std::string& word = arguments.back();
    const auto mark =
        std::find_if(std::begin(Marks), std::end(Marks), [&](const Mark& known) { return word == known.word; });
    if (mark == std::end(Marks))
        throw HostError("protect takes immutable, readonly, generated or off, not " + ValueText::InMessage(word));
    // The last word is the mark; the one or two words before it are what FindObject expects, a
    // name or a class and a name.
    CDatabaseObject& object = FindObject(Arguments(arguments.begin(), arguments.end() - 1));
    // Each flag is set by its own word, kept by the other words and cleared by off, so marks add
    // up. With immutable on an object that is already read-only, the first call gets true, the
    // second keeps true because the word is not off, and the third leaves the generated flag as it
    // was.
    object.SetSystemImmutable(word == "immutable" || (word != "off" && object.IsSystemImmutable()));
    object.SetReadOnly(word == "readonly" || (word != "off" && object.IsReadOnly()));
    object.SetAutoGenerated(word == "generated" || (word != "off" && object.IsAutoGenerated()));
    m_out << Text(object.GetSmartTimeClass()->GetDisplayName()) << ' ' << ValueText::Quoted(object.GetDescription())
          << " is " << mark->said << '\n';
}

void CommandInterpreter::Conversions(const Arguments& arguments)
{
    if (arguments[0] != "on" && arguments[0] != "off")
        throw HostError("conversions takes on or off, not " + ValueText::InMessage(arguments[0]));
    if (arguments[0] == "off") {
        m_document.SetConversions({}, {});
        m_out << "the editors offer no conversions\n";
        return;
    }
    m_document.SetConversions({}, {HostConversion::Record()});
    m_out << "the data-clones editor offers " << WindowDump::Quoted(HostConversion::MenuText) << '\n';
}

// Ignores case and accepts any of the three names; the first class in the database's order wins.
// It throws when none matches, so callers can use the reference without a test. The method is
// const, yet the class it returns can be modified.
DatabaseClass& CommandInterpreter::FindClass(const std::string& name) const
{
    const CProjectDatabase& database = *m_document.GetProjectDatabase();
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        DatabaseClass& databaseClass = *database.GetClassAt(i);
        const CSmartTimeClass& smartClass = *databaseClass.GetSmartTimeClass();
        for (const CString* known :
             {&smartClass.GetClassName(), &smartClass.GetDisplayName(), &smartClass.GetPluralName()})
            if (known->CompareNoCase(name.c_str()) == 0) return databaseClass;
    }
    throw HostError("unknown class " + ValueText::InMessage(name) + " (see classes)");
}

CDatabaseObject& CommandInterpreter::FindObject(const Arguments& arguments) const
{
    const CString name(arguments.back());
    std::vector<const DatabaseClass*> classes;
    // With two arguments the search is limited to the named class; with one it goes through every
    // class of the project.
    if (arguments.size() == 2)
        classes.push_back(&FindClass(arguments[0]));
    else
        for (INT_PTR i = 0; i < m_document.GetProjectDatabase()->GetClassCount(); ++i)
            classes.push_back(m_document.GetProjectDatabase()->GetClassAt(i));
    // Collects all matches and does not stop at the first, because an ambiguous name must be
    // refused and not settled by the order of the classes. Object names are compared with regard
    // to case, unlike class names.
    std::vector<CGenericObject*> found;
    for (const DatabaseClass* databaseClass : classes)
        for (CGenericObject* object : databaseClass->GetObjects())
            if (object->GetDescription() == name) found.push_back(object);
    if (found.empty()) throw HostError("no object is named " + ValueText::InMessage(arguments.back(), '"'));
    // The advice to add a class is given only when none was named. Two objects of the same name
    // within one class remain ambiguous, and the advice would not help there.
    if (found.size() > 1)
        throw HostError("several objects are named " + ValueText::InMessage(arguments.back(), '"') +
                        (arguments.size() == 1 ? ": say which class (show CLASS NAME)" : ""));
    // The project holds database objects only.
    return static_cast<CDatabaseObject&>(*found.front());
}

std::size_t CommandInterpreter::ObjectCount() const
{
    const CProjectDatabase& database = *m_document.GetProjectDatabase();
    std::size_t count = 0;
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i)
        count += static_cast<std::size_t>(database.GetClassAt(i)->GetObjects().GetSize());
    return count;
}

} // namespace KivoraHost
