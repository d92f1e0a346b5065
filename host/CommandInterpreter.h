#pragma once
// The host's command language: one command a line, words separated by spaces, a name with spaces in double quotes
// (a backslash takes the next character as it is). Every command is one entry of a table (name, arguments, summary,
// handler), so a command is added by adding its entry and its handler. Bad input raises HostError before anything
// has changed.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

class DatabaseClass;
class CDatabaseObject;

namespace KivoraHost {

class HostDocument;

class CommandInterpreter
{
public:
    CommandInterpreter(HostDocument& document, std::ostream& out);

    // Runs one line; a blank line or a comment (its first character other than a space is '#') does nothing.
    void Execute(const std::string& line);
    // Runs the script line by line, echoing each command after "> " and each comment as it is, until its end or
    // quit. Stops at the first error, writing "NAME:LINE: error: ..." to errors, and answers 1; otherwise 0.
    int RunScript(std::istream& script, const std::string& name, std::ostream& errors);
    // Reads commands until the input ends or quit, after a prompt when asked; an error is written and reading goes on.
    void RunInteractive(std::istream& input, std::ostream& errors, bool prompt);

private:
    using Arguments = std::vector<std::string>;
    struct Command
    {
        const char* name;
        // As help shows them.
        const char* arguments;
        const char* summary;
        std::size_t minArguments;
        std::size_t maxArguments;
        void (CommandInterpreter::*run)(const Arguments&);
    };
    static const Command Commands[];

    void Classes(const Arguments& arguments);
    void List(const Arguments& arguments);
    void Show(const Arguments& arguments);
    void ReadOnly(const Arguments& arguments);
    void Save(const Arguments& arguments);
    void Load(const Arguments& arguments);
    void Changes(const Arguments& arguments);
    void Help(const Arguments& arguments);
    void Quit(const Arguments& arguments);

    // By class name, display name or plural name, ignoring case.
    DatabaseClass& FindClass(const std::string& name) const;
    // NAME, or CLASS NAME when objects of several classes have the name.
    CDatabaseObject& FindObject(const Arguments& arguments) const;
    std::size_t ObjectCount() const;

    HostDocument& m_document;
    std::ostream& m_out;
    bool m_quit = false;
};

} // namespace KivoraHost
