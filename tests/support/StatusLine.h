#pragma once
// The status lines of the script editors are buttons used as coloured text: what one says and the colour it is drawn
// in, as a person reads it.

#include "platform/ui-driver/DialogView.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WindowPicture.h"

#include <algorithm>
#include <string>
#include <utility>

namespace KivoraTest {

// The text and the colour of its first drawn text; COLORREF(-1) when it drew none. Only the status line is pictured,
// so a long script beside it costs nothing.
inline std::pair<std::string, COLORREF> StatusLine(const DialogView& d, int id)
{
    const HWND status = d.Control(id);
    Headless::PictureOf(status);
    const Headless::DrawingRecord& record = Headless::RecordOf(status);
    const auto text = std::find_if(record.begin(), record.end(),
                                   [](const Headless::DrawOp& op) { return op.kind == Headless::DrawOpKind::Text; });
    return {d.Text(id), text != record.end() ? text->textColour : COLORREF(-1)};
}

} // namespace KivoraTest
