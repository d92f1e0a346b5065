#pragma once
// The library's time and time-range control: a time edit with a pair of spin buttons beside it, placed in a dialog
// template as a custom control of class "CTimeCtrl" or made with Create.

#include "controls/CTimeCtrlEditCtrl.h"
#include "controls/CTimeCtrlSpinButtonCtrl.h"
#include "platform/mfc/CWnd.h"

#include <boost/any.hpp>

#include <cstddef>
#include <string>

class CTimeCtrl : public CWnd
{
public:
    enum SpinAlignment
    {
        NotAligned = 0,
        AlignedLeft = 1,
        AlignedRight = 2
    };
    static constexpr UINT EditId = 1;
    static constexpr UINT SpinId = 2;

    CTimeCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Alignment and HorizontalSpin take effect here.
    void RecreateSpinCtrl();

    ATL::CTime GetTime(std::size_t index) const;
    void SetTime(std::size_t index, ATL::CTime time);
    void SetTimeRange(std::size_t index, ATL::CTime min, ATL::CTime max);
    // The edit's whole line, literal characters included.
    std::string GetWindowText() const;
    using CWnd::GetWindowText;

    SpinAlignment GetAlignment() const;
    void PutAlignment(SpinAlignment alignment);
    // Held for the owner; the keys and the spin buttons follow the edit's own property.
    // A named property as stored ("Format", "ArrowKeysEnabled", ...); empty for a name the class lacks.
    boost::any GetProperty(const std::string& name) const;
    bool GetArrowKeysEnabled() const;
    void PutArrowKeysEnabled(bool enabled);
    bool GetHorizontalSpin() const;
    void PutHorizontalSpin(bool horizontal);
    const std::string& GetFormat() const;
    void PutFormat(const std::string& format);

    CTimeCtrlEditCtrl& GetEditCtrl();
    CTimeCtrlSpinButtonCtrl& GetSpinCtrl();

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnKillFocus(NMHDR* pNMHDR, LRESULT* pResult);

private:
    void CreateChildren();

    SpinAlignment m_alignment = AlignedRight;
    bool m_arrowKeysEnabled = true;
    bool m_horizontalSpin = false;
    CTimeCtrlSpinButtonCtrl m_spin;
    CTimeCtrlEditCtrl m_edit;
    // Create builds the children from WM_CREATE; only a window subclassed from a template builds them beforehand.
    bool m_creating = false;

    DECLARE_DYNAMIC(CTimeCtrl)
    DECLARE_MESSAGE_MAP()
};
