#pragma once
// A slider of a group-edit page that can show that the edited objects disagree: combined with differing positions it
// hides its thumb and draws a small pointer below the channel at each position an object has (the marks), until the
// user moves the thumb.

#include "framework/CCommonValue.h"
#include "platform/mfc/CSliderCtrl.h"

#include <set>

class CDC;

class CIndeterminateSliderCtrl : public CSliderCtrl
{
public:
    CIndeterminateSliderCtrl();

    void AddMark(int position);
    // The first value sets the thumb; a later differing one makes the slider indeterminate.
    void CombineValue(int position);
    void SetCommonValue(const CCommonValue<int>& value);
    void OnUserChange();
    // Forgets the value, the marks and the user's move, so the next object loads as the first.
    void ResetState();

    bool IsIndeterminate() const { return m_indeterminate; }
    bool WasIndeterminate() const { return m_wasIndeterminate; }

    // Set by every move of the user; the page reads the position back only then.
    bool m_userChanged;

protected:
    afx_msg void HScroll(UINT code, UINT position);
    afx_msg void VScroll(UINT code, UINT position);
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);

private:
    void DrawMarks(CDC& dc) const;

    bool m_indeterminate;
    bool m_wasIndeterminate;
    bool m_valueSet;
    std::set<int> m_marks;

    DECLARE_DYNAMIC(CIndeterminateSliderCtrl)
    DECLARE_MESSAGE_MAP()
};
