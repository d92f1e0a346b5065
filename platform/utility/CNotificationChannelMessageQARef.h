#pragma once
// The message a check writes into: a value and an action code its caller chooses, and the lines of text the check
// adds, one per problem found.

#include <cstdint>
#include <string>
#include <utility>

namespace Vantel::Utility::Notification {

class CNotificationChannelMessageQARef
{
public:
    CNotificationChannelMessageQARef(std::int64_t value, std::string text, int action)
        : m_value(value), m_text(std::move(text)), m_action(action)
    {
    }

    std::int64_t GetValue() const { return m_value; }
    int GetAction() const { return m_action; }
    const std::string& GetText() const { return m_text; }
    // Appends a line to the text.
    void AddLine(const std::string& line)
    {
        if (!m_text.empty()) m_text += '\n';
        m_text += line;
    }

private:
    std::int64_t m_value;
    std::string m_text;
    int m_action;
};

} // namespace Vantel::Utility::Notification
