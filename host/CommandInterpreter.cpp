#include "host/CommandInterpreter.h"

#include "host/HostDocument.h"
#include "host/HostError.h"
#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

namespace KivoraHost {

const CommandInterpreter::Command CommandInterpreter::Commands[] = {
    {"classes", "", "the model classes and how many objects each holds", 0, 0, &CommandInterpreter::Classes},
    {"list", "CLASS", "the names of a class's objects (class name, display name or plural)", 1, 1,
     &CommandInterpreter::List},
    {"show", "[CLASS] NAME", "an object's values", 1, 2, &CommandInterpreter::Show},
    {"readonly", "on|off", "make the project read-only, or writable again", 1, 1, &CommandInterpreter::ReadOnly},
    {"save", "FILE", "save the whole project to FILE", 1, 1, &CommandInterpreter::Save},
    {"load", "FILE", "replace the project by the one saved in FILE", 1, 1, &CommandInterpreter::Load},
    {"changes", "", "what was created, removed or changed since the project was loaded", 0, 0,
     &CommandInterpreter::Changes},
    {"help", "", "this list", 0, 0, &CommandInterpreter::Help},
    {"quit", "", "stop reading commands", 0, 0, &CommandInterpreter::Quit},
};

namespace {

// What separates words; a carriage return too, for scripts written with Windows line ends.
constexpr const char* Blanks = " \t\r";

// Words of a line: spaces separate, double quotes group, a backslash takes the next character as it is.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (ch == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && std::strchr(Blanks, ch) != nullptr) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) throw HostError("a quote is not closed");
    if (inWord) words.push_back(word);
    return words;
}

using Row = std::vector<std::string>;

// Every column but the last as wide as its widest entry and two spaces.
void WriteTable(std::ostream& out, const std::vector<Row>& rows, const std::string& indent = "")
{
    std::vector<std::size_t> widths;
    for (const Row& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (widths.size() <= column) widths.push_back(0);
            widths[column] = std::max(widths[column], row[column].size());
        }
    for (const Row& row : rows) {
        out << indent;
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
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

std::string Usage(const char* name, const char* arguments)
{
    return *arguments == '\0' ? std::string(name) : std::string(name) + ' ' + arguments;
}

} // namespace

CommandInterpreter::CommandInterpreter(HostDocument& document, std::ostream& out) : m_document(document), m_out(out) {}

void CommandInterpreter::Execute(const std::string& line)
{
    const auto first = line.find_first_not_of(Blanks);
    if (first == std::string::npos || line[first] == '#') return;
    const Arguments words = SplitWords(line);
    const auto command = std::find_if(std::begin(Commands), std::end(Commands),
                                      [&](const Command& c) { return words.front() == c.name; });
    if (command == std::end(Commands)) throw HostError("unknown command '" + words.front() + "' (see help)");
    const Arguments arguments(words.begin() + 1, words.end());
    if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments)
        throw HostError(std::string(arguments.size() < command->minArguments ? "missing" : "too many") +
                        " arguments: " + Usage(command->name, command->arguments));
    (this->*command->run)(arguments);
}

int CommandInterpreter::RunScript(std::istream& script, const std::string& name, std::ostream& errors)
{
    std::string line;
    for (int number = 1; !m_quit && std::getline(script, line); ++number) {
        const auto first = line.find_first_not_of(Blanks);
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(Blanks);
        m_out << (line[first] == '#' ? "" : "> ") << line.substr(first, last - first + 1) << '\n';
        try {
            Execute(line);
        } catch (const HostError& error) {
            m_out.flush();
            errors << name << ':' << number << ": error: " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}

void CommandInterpreter::RunInteractive(std::istream& input, std::ostream& errors, bool prompt)
{
    std::string line;
    while (!m_quit) {
        if (prompt) m_out << "kivora> " << std::flush;
        if (!std::getline(input, line)) {
            // The shell's prompt then starts on a line of its own.
            if (prompt) m_out << '\n';
            break;
        }
        try {
            Execute(line);
        } catch (const HostError& error) {
            m_out.flush();
            errors << "error: " << error.what() << '\n';
        }
    }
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
        throw HostError("readonly takes on or off, not '" + arguments[0] + "'");
    m_document.SetReadOnly(arguments[0] == "on");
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
    m_out << "loaded " << Counted(ObjectCount(), "object") << " from " << arguments[0] << '\n';
}

void CommandInterpreter::Changes(const Arguments&)
{
    const std::vector<std::string> changes = m_document.DescribeChanges();
    if (changes.empty()) m_out << "no changes since the project was loaded\n";
    for (const std::string& change : changes)
        m_out << change << '\n';
}

void CommandInterpreter::Help(const Arguments&)
{
    std::vector<Row> rows;
    for (const Command& command : Commands)
        rows.push_back({Usage(command.name, command.arguments), command.summary});
    WriteTable(m_out, rows);
    m_out << "Names with spaces go in double quotes: show \"North Exit\". A line starting with # is a comment.\n";
}

void CommandInterpreter::Quit(const Arguments&)
{
    m_quit = true;
}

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
    throw HostError("unknown class '" + name + "' (see classes)");
}

CDatabaseObject& CommandInterpreter::FindObject(const Arguments& arguments) const
{
    const CString name(arguments.back());
    std::vector<const DatabaseClass*> classes;
    if (arguments.size() == 2)
        classes.push_back(&FindClass(arguments[0]));
    else
        for (INT_PTR i = 0; i < m_document.GetProjectDatabase()->GetClassCount(); ++i)
            classes.push_back(m_document.GetProjectDatabase()->GetClassAt(i));
    std::vector<CGenericObject*> found;
    for (const DatabaseClass* databaseClass : classes)
        for (CGenericObject* object : databaseClass->GetObjects())
            if (object->GetDescription() == name) found.push_back(object);
    if (found.empty()) throw HostError("no object is named " + ValueText::Quoted(name));
    if (found.size() > 1)
        throw HostError("several objects are named " + ValueText::Quoted(name) +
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
