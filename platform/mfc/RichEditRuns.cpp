/*
 * Passes the query to RichEditControl, keeping its detail header out of callers' includes.
 */
#include "platform/mfc/RichEditRuns.h"

#include "platform/mfc/detail/RichEditControl.h"

std::vector<RichEditRun> RichEditRuns::Of(HWND richEdit)
{
    return Mfc::detail::RichEditControl::Runs(richEdit);
}
