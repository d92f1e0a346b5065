#pragma once
// The host's command language: one command a line, words separated by spaces, a name with spaces in double quotes
// (a backslash takes the next character as it is). Every command is one entry of a table (name, arguments, summary,
// where it may be used, handler), so a command is added by adding its entry and its handler. Bad input raises
// HostError before anything has changed.
//
// edit opens an object sheet; while it is open the host is its user: each command read next acts on the dialog,
// and a message box it shows waits for the command that answers it. The dialog is printed whenever it opens, and
// after each action what changed in it.

#include "host/HostUser.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class ControlRef;
class DatabaseClass;
class CDatabaseObject;
class DialogView;

namespace KivoraHost {

class HostDocument;
class ProjectChanges;

class CommandInterpreter
{
public:
    CommandInterpreter(HostDocument& document, std::ostream& out);
    ~CommandInterpreter();
    CommandInterpreter(const CommandInterpreter&) = delete;
    CommandInterpreter& operator=(const CommandInterpreter&) = delete;

    // Runs one line; a blank line or a comment (its first character other than a space is '#') does nothing. A
    // dialog it opens reads its commands from the script or terminal being run, if any.
    void Execute(const std::string& line);
    // Runs the script line by line, echoing each command after "> " and each comment as it is, until its end or
    // quit. Stops at the first error, writing "NAME:LINE: error: ..." to errors, and answers 1; otherwise 0. A
    // dialog still open when the script ends is an error.
    int RunScript(std::istream& script, const std::string& name, std::ostream& errors);
    // Reads commands until the input ends or quit, after a prompt when asked; an error is written and reading goes
    // on. A dialog still open when the input ends is cancelled.
    void RunInteractive(std::istream& input, std::ostream& errors, bool prompt);

private:
    using Arguments = std::vector<std::string>;
    // Where a command may be used: with no dialog open, in an open dialog, or to answer a message box, a popup menu
    // or a file dialog.
    enum Place : unsigned
    {
        InProject = 1,
        InDialog = 2,
        InMessageBox = 4,
        InMenu = 8,
        InFileDialog = 16,
    };
    struct Command
    {
        const char* name;
        // As help shows them.
        const char* arguments;
        const char* summary;
        std::size_t minArguments;
        std::size_t maxArguments;
        unsigned places;
        void (CommandInterpreter::*run)(const Arguments&);
    };
    static const Command Commands[];

    void Classes(const Arguments& arguments);
    void List(const Arguments& arguments);
    void Show(const Arguments& arguments);
    void Edit(const Arguments& arguments);
    void Clones(const Arguments& arguments);
    void Open(const Arguments& arguments);
    void NameObject(const Arguments& arguments);
    void ReplaceInNames(const Arguments& arguments);
    void ReadOnly(const Arguments& arguments);
    void Save(const Arguments& arguments);
    void Load(const Arguments& arguments);
    void Changes(const Arguments& arguments);
    void Click(const Arguments& arguments);
    void Type(const Arguments& arguments);
    void Check(const Arguments& arguments);
    void Select(const Arguments& arguments);
    void Rename(const Arguments& arguments);
    void RightClick(const Arguments& arguments);
    void ExpandTreeItem(const Arguments& arguments);
    void CollapseTreeItem(const Arguments& arguments);
    void PickTreeItem(const Arguments& arguments);
    void DoubleClickTreeItem(const Arguments& arguments);
    void ToggleTreeItem(const Arguments& arguments);
    void TickTreeItem(const Arguments& arguments);
    void DragTreeItem(const Arguments& arguments);
    void Scroll(const Arguments& arguments);
    void Choose(const Arguments& arguments);
    void File(const Arguments& arguments);
    void Tab(const Arguments& arguments);
    void Key(const Arguments& arguments);
    void Ok(const Arguments& arguments);
    void Cancel(const Arguments& arguments);
    void Apply(const Arguments& arguments);
    void Wait(const Arguments& arguments);
    void Dump(const Arguments& arguments);
    void Snapshot(const Arguments& arguments);
    void Answer(const Arguments& arguments);
    void Help(const Arguments& arguments);
    void Quit(const Arguments& arguments);
    void Spin(const Arguments& arguments);
    void Hold(const Arguments& arguments);
    void DragBar(const Arguments& arguments);
    void PaintBars(const Arguments& arguments);
    void EditBarValue(const Arguments& arguments);
    void EditCell(const Arguments& arguments);
    void TickCell(const Arguments& arguments);
    void Slide(const Arguments& arguments);
    void Multipath(const Arguments& arguments);
    void DragChart(const Arguments& arguments);
    void DoubleClickChart(const Arguments& arguments);
    void HoldControl(const Arguments& arguments);
    void Controls(const Arguments& arguments);
    void Get(const Arguments& arguments);
    void Protect(const Arguments& arguments);
    void Conversions(const Arguments& arguments);

    // By class name, display name or plural name, ignoring case.
    DatabaseClass& FindClass(const std::string& name) const;
    // NAME, or CLASS NAME when objects of several classes have the name.
    CDatabaseObject& FindObject(const Arguments& arguments) const;
    std::size_t ObjectCount() const;
    // "2 objects written" or "nothing changed" since the editor opened or last wrote; what follows is measured from
    // now.
    std::string WrittenSinceLast();
    static std::string WrittenText(std::size_t changed);
    // After an Apply in the data-clones editor, what it wrote.
    void ReportApply();
    // What waits for the user's next command.
    Place CurrentPlace() const;
    // HostError unless the command may be used now.
    void CheckPlace(const Command& command) const;
    // Carries the action out on the open dialog; the driver's refusal becomes a HostError.
    template <class Action> void OnDialog(Action action);
    // A control by its id, its text, or the text of the label before it; a trailing colon or space may be left out.
    static ControlRef ControlNamed(const DialogView& dialog, const std::string& name);
    // The item texts after the tree's name, up to the argument end.
    static std::vector<std::string> TreePathOf(const Arguments& arguments, std::size_t end);
    void OnTreeItem(const Arguments& arguments,
                    void (DialogView::*verb)(const ControlRef&, const std::vector<std::string>&));

    // The next line of the input being run, echoed when it is a script's; false at its end.
    bool ReadLine(std::string& line);
    // Runs the line; in a script an error goes on to stop it, at the terminal it is written and reading goes on.
    void Step(const std::string& line);
    // What an open dialog does when it waits for the user: the next command.
    void NextCommand();

    HostDocument& m_document;
    std::ostream& m_out;
    HostUser m_user;
    // The input being run, if any.
    std::istream* m_input = nullptr;
    std::ostream* m_errors = nullptr;
    bool m_script = false;
    bool m_prompt = false;
    int m_lineNumber = 0;
    // The command being carried out: answers share one handler.
    const Command* m_running = nullptr;
    bool m_quit = false;
    // While the data-clones editor is open: the project as its last Apply (or its opening) left it.
    std::unique_ptr<ProjectChanges> m_sinceWritten;
};

} // namespace KivoraHost
