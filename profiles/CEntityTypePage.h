#pragma once
// A page on which the user assembles a set of entity types and says whether an operation applies to exactly those
// or to all entity types but those. A host creates it and reads its members; the entity types move between the
// two lists by drag and drop, or with "<<" and ">>" for the selected ones.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/quendra/CGenericObjectListCtrl.h"

class CEntityTypePage : public CKivUIDataClonesPropertyPage
{
public:
    enum Mode : int
    {
        e_modeNone = -1,
        e_modifyThese = 0,
        e_allExcept = 1,
    };

    CEntityTypePage();

    CGenericObjectListCtrl m_chosenList;
    CGenericObjectListCtrl m_availableList;
    int m_mode;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChoose();
    afx_msg void OnRelease();

private:
    // The selected entity types of one list go to the other, selected there.
    static void MoveSelected(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to);

    DECLARE_DYNCREATE(CEntityTypePage)
    DECLARE_MESSAGE_MAP()
};
