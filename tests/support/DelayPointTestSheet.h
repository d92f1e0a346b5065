#pragma once
// A small object sheet over delay points, built on the library's sheet and page bases the way its editors are: a
// main page whose fields are declared once in a field table, a flow page with a tri-state box that the rate edit
// follows, and a links page that embeds a child dialog and can hold the sheet open on OK. The sheet writes down the
// sheet-level transfers it is asked for.

#include "framework/CCommonComboBox.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"

#include <string>
#include <vector>

class Delay_Point;

namespace KivoraTest {

namespace DelayPointTest {

constexpr const char* Caption = "Delay Point Test";
constexpr UINT MainTemplate = 65400;
constexpr UINT FlowTemplate = 65401;
constexpr UINT LinksTemplate = 65402;
constexpr UINT RoutingTemplate = 65403;

constexpr int IDC_NAME = 1001;
constexpr int IDC_CAPACITY = 1002;
constexpr int IDC_MAX_TIME = 1003;
constexpr int IDC_BOLTZMANN_RATIO = 1004;
constexpr int IDC_DISPERSION_LINEAR = 1005;
constexpr int IDC_DISPERSION_BOLTZMANN = 1006;
constexpr int IDC_DECISION = 1007;
constexpr int IDC_LIMIT_FLOW = 1101;
constexpr int IDC_MAX_FLOW = 1102;
constexpr int IDC_HOLD = 1201;
constexpr int IDC_ROUTE = 1301;

// Capacity is checked against this range when it is saved.
constexpr int MinCapacity = 1;
constexpr int MaxCapacity = 1000;
// The decision combo's items, by the point's decision index.
constexpr const char* Decisions[] = {"First free place", "Random place", "Nearest place"};

} // namespace DelayPointTest

// A page that edits one delay point or several together through its field table.
class DelayPointPage : public CKivUIDataClonesPropertyPage
{
public:
    explicit DelayPointPage(UINT nIDTemplate);

    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CObjectFields<Delay_Point> m_fields;

    DECLARE_DYNAMIC(DelayPointPage)
};

class DelayPointMainPage : public DelayPointPage
{
public:
    DelayPointMainPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CEdit m_nameEdit;
    CCommonNumberEdit m_capacityEdit;
    CCommonNumberEdit m_maxTimeEdit;
    CCommonNumberEdit m_boltzmannRatioEdit;
    CCommonComboBox m_decisionCombo;

    DECLARE_DYNAMIC(DelayPointMainPage)
};

class DelayPointFlowPage : public DelayPointPage
{
public:
    DelayPointFlowPage();

    // The rate applies unless the flow is plainly not limited.
    void RefreshEnableDisableState() override;

protected:
    afx_msg void OnLimitFlowClicked();

private:
    CCommonNumberEdit m_maxFlowEdit;

    DECLARE_DYNAMIC(DelayPointFlowPage)
    DECLARE_MESSAGE_MAP()
};

// Edits no values of its own; its routing part is a child dialog, as the routing editor is in a links page.
class DelayPointLinksPage : public CKivUIDataClonesPropertyPage
{
public:
    DelayPointLinksPage();

    // While "Hold" is ticked.
    int HoldDialog() override;
    // How often the page's controls were read: once each time the page is saved.
    int SavingExchanges() const { return m_savingExchanges; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnHoldClicked();

private:
    CDialog m_routing;
    bool m_hold;
    int m_savingExchanges = 0;

    DECLARE_DYNAMIC(DelayPointLinksPage)
    DECLARE_MESSAGE_MAP()
};

class DelayPointTestSheet : public CKivUIDataClonePropertySheet
{
public:
    enum class LinksTab
    {
        First,
        Last
    };

    // withApply gives the sheet an Apply button.
    explicit DelayPointTestSheet(LinksTab links = LinksTab::Last, bool withApply = false);

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // The links page does not take part in group edit.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override;

    // "TransObjectData(1)", "TransObjectArrayData(0)": every sheet-level transfer so far, with its direction.
    const std::vector<std::string>& Transfers() const { return m_transfers; }

    DelayPointMainPage m_mainPage;
    DelayPointFlowPage m_flowPage;
    DelayPointLinksPage m_linksPage;

private:
    std::vector<std::string> m_transfers;

    DECLARE_DYNAMIC(DelayPointTestSheet)
};

} // namespace KivoraTest
