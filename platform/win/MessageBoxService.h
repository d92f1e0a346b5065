#pragma once
// The one place message boxes and beeps go. The newest installed service sees each box, records it and answers;
// with none installed the fallback service records it and answers the box's default button.

#include "platform/win/WinMessageBox.h"

#include <deque>
#include <string>
#include <vector>

namespace Headless {

struct MessageBoxCall
{
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = 0;  // the MB_ flags as given
    int answer = 0; // what the box answered
};

// The buttons a box of this type shows, left to right, and the one its MB_DEFBUTTON flag picks (the first when the
// flag names a button the box does not have).
std::vector<int> ButtonsOf(UINT type);
int DefaultButtonOf(UINT type);

class MessageBoxService
{
public:
    // Installs the service; it answers until a newer one is installed or it is destroyed.
    MessageBoxService();
    virtual ~MessageBoxService();
    MessageBoxService(const MessageBoxService&) = delete;
    MessageBoxService& operator=(const MessageBoxService&) = delete;

    // Answers for the boxes to come, in order; when they are used up, boxes answer their default button.
    void QueueAnswer(int answer);
    const std::vector<MessageBoxCall>& Boxes() const;
    const std::vector<UINT>& Beeps() const;

    // The service that answers when none is installed.
    static MessageBoxService& Fallback();

protected:
    // The answer to a box: the next queued answer, else the default button. An answer that is not one of the box's
    // buttons throws std::invalid_argument.
    virtual int Answer(const MessageBoxCall& box);

private:
    struct FallbackTag
    {
    };
    explicit MessageBoxService(FallbackTag);

    int Show(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
    void Beep(UINT type);
    friend int ::MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
    friend BOOL(::MessageBeep)(UINT type);

    bool m_installed;
    std::deque<int> m_answers;
    std::vector<MessageBoxCall> m_boxes;
    std::vector<UINT> m_beeps;
};

} // namespace Headless
