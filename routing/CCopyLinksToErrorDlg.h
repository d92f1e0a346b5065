#pragma once
// The question asked while links are copied to other nodes, when a link's entity types are not all provided by the
// node it is copied to: copy it exactly, without those types, or not at all; or, when none of its types is
// provided, the notice that it cannot be copied.

#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/quendra/CGenericObjectListCtrl.h"

#include <cstdint>

class CGenericObject;
class CGenericObjectArray;

class CCopyLinksToErrorDlg : public CDialog
{
public:
    enum CopyMode : std::int32_t
    {
        e_copyExactly = 0,
        e_copyWithoutUnavailable = 1,
        e_dontCopy = 2,
    };

    CCopyLinksToErrorDlg(bool noneAvailable, CGenericObject* receiver, CGenericObject* linkTarget,
                         CGenericObjectArray* unavailableTypes, CWnd* pParent);

    std::int32_t GetCopyMode() const { return m_copyMode; }
    bool IsApplyToAll() const { return m_applyToAll != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnCopyExactly();
    afx_msg void OnCopyWithoutUnavailable();
    afx_msg void OnDontCopy();

private:
    std::int32_t m_noneAvailable;
    CGenericObject* m_receiver;
    CGenericObject* m_linkTarget;
    CGenericObjectArray* m_unavailableTypes;
    std::int32_t m_copyMode = e_copyExactly;
    CStatic m_message;
    CStatic m_receiverName;
    CStatic m_targetName;
    CButton m_applyToAllCheck;
    std::int32_t m_applyToAll = 0;
    CButton m_exactlyRadio;
    CButton m_withoutUnavailableRadio;
    CButton m_dontCopyRadio;
    std::int32_t m_radio = 0;
    CGenericObjectListCtrl m_typeList;
    CStatic m_prompt;

    DECLARE_MESSAGE_MAP()
};
