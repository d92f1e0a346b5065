#pragma once
// A modeless dialog that hosts a line grid over its placeholder, as the line-based editors do, and writes every
// edit-start notification it hears into a log ("edit start 1234321 from the grid", with whether an in-place editor
// was open already).

#include "controls/CLineGrid.h"

#include "platform/mfc/CDialog.h"

#include <string>
#include <vector>

namespace ControlsTest {

constexpr UINT LineGridTemplate = 68500;
constexpr int IDC_LINE_GRID_PLACEHOLDER = 1005;

class LineGridDialog : public CDialog
{
public:
    // With notify false the grid has no notify window.
    LineGridDialog(CLineGrid::ILineGridDataProvider& data, CLineGrid::ILineGridUIProvider& look, bool notify = true);

    CLineGrid m_grid;
    std::vector<std::string> m_log;

protected:
    BOOL OnInitDialog() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

} // namespace ControlsTest
