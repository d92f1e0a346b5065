#pragma once
// A sheet of one page with two object trees, the project's exits and entity types on the left and what was moved on
// the right: what the host's tree commands are tried on. Delete on the right gives the objects back to the left.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"

namespace KivoraTest {

namespace TreePairTest {

constexpr const char* Caption = "Tree Pair";
constexpr UINT TreesTemplate = 67310;
constexpr int IDC_AVAILABLE = 1001;
constexpr int IDC_CHOSEN = 1002;

} // namespace TreePairTest

class TreePairPage : public CKivUIDataClonesPropertyPage
{
public:
    TreePairPage();

    int TransObjectData(CGenericObject* object, int direction) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg LRESULT OnDeleteRequest(WPARAM wParam, LPARAM lParam);

private:
    CGenericObjectTreeCtrlByType m_available;
    CGenericObjectTreeCtrlByType m_chosen;

    DECLARE_MESSAGE_MAP()
};

class TreePairSheet : public CKivUIDataClonePropertySheet
{
public:
    TreePairSheet();

private:
    TreePairPage m_page;
};

} // namespace KivoraTest
