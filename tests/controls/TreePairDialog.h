#pragma once
// A modeless dialog with two object trees side by side, as the choosers have them: it answers the trees' delete
// requests as a test tells it and writes every message it hears from them into a log ("delete request 1002 with 2",
// "drag array available 1002", "drop complete 1002").

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/mfc/CDialog.h"

#include <string>
#include <vector>

namespace ControlsTest {

constexpr UINT TreePairTemplate = 67300;
constexpr int IDC_AVAILABLE_TREE = 1001;
constexpr int IDC_CHOSEN_TREE = 1002;

class TreePairDialog : public CDialog
{
public:
    TreePairDialog();

    CGenericObjectTreeCtrlByType m_available;
    CGenericObjectTreeCtrlByType m_chosen;
    // The answer to a delete request from the chosen tree; any other sender is refused.
    LRESULT m_deleteAnswer = 1;
    std::vector<std::string> m_log;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg LRESULT OnDeleteRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

} // namespace ControlsTest
