// DialogView verbs for the text of edits and rich edits.

#include "platform/ui-driver/DialogView.h"

#include "platform/mfc/RichEditRuns.h"
#include "platform/win/WinInput.h"

void DialogView::SelectText(const ControlRef& control, int start, int end)
{
    ClickInto(control);
    PressKey(VK_HOME);
    const auto stepTo = [&](int target, unsigned modifiers) {
        // Each step moves the caret over one whole character; a caret that stops short cannot get there.
        for (int caret = Selection(control).second; caret < target;) {
            PressKey(VK_RIGHT, modifiers);
            const int moved = modifiers == NoModifiers ? Selection(control).first : Selection(control).second;
            if (moved <= caret)
                Fail("cannot select " + std::to_string(start) + " to " + std::to_string(end) + " in " + control.Name() +
                     ": the caret stops at " + std::to_string(caret));
            caret = moved;
        }
    };
    stepTo(start, NoModifiers);
    stepTo(end, WithShift);
    const auto [from, to] = Selection(control);
    if (from != start || to != end)
        Fail("cannot select " + std::to_string(start) + " to " + std::to_string(end) + " in " + control.Name() +
             ": the selection is " + std::to_string(from) + " to " + std::to_string(to));
}

std::vector<RichEditRun> DialogView::Runs(const ControlRef& control) const
{
    return RichEditRuns::Of(Control(control));
}
