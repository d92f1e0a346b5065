#pragma once
// A tab control whose tabs can be disabled one by one: a disabled tab still shows, greyed, but the user can choose it
// neither by clicking it nor by moving onto it with the arrow keys, which pass over it; the program may still select
// it. The states belong to the object, by tab index, so they can be set before the control has a window.

#include "platform/mfc/CTabCtrl.h"

#include <set>

class CTabCtrlWithDisable : public CTabCtrl
{
public:
    CTabCtrlWithDisable();

    // FALSE for a negative index. The tab strip is not repainted: callers redraw once they have set every tab.
    BOOL EnableTab(int iTab, BOOL bEnable = TRUE);
    BOOL DisableTab(int iTab);
    BOOL IsTabEnabled(int iTab) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    // The nearest enabled tab after iTab in the direction of step (-1 or 1); -1 when there is none.
    int NextEnabledTab(int iTab, int step) const;

    std::set<int> m_disabled;

    DECLARE_DYNAMIC(CTabCtrlWithDisable)
    DECLARE_MESSAGE_MAP()
};
