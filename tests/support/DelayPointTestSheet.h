#pragma once
// A small object sheet over delay points, built on the library's sheet and page bases the way its editors are: a
// main page whose plain fields are declared once in a table, a flow page with a tri-state box that the rate edit
// follows, and a links page that embeds a child dialog and can hold the sheet open on OK. The sheet writes down the
// sheet-level transfers it is asked for.

#include "framework/CCommonValue.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"

#include <deque>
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
constexpr int IDC_LIMIT_FLOW = 1101;
constexpr int IDC_MAX_FLOW = 1102;
constexpr int IDC_HOLD = 1201;
constexpr int IDC_ROUTE = 1301;

// Capacity is checked against this range when it is saved.
constexpr int MinCapacity = 1;
constexpr int MaxCapacity = 1000;

} // namespace DelayPointTest

// Number fields of delay points shown in edits: loaded as the value the points share (empty when they differ) and
// written back only where the user changed the edit.
class DelayPointNumberFields
{
public:
    struct Field
    {
        int control;
        double (*get)(const Delay_Point&);
        void (*set)(Delay_Point&, double);
        // Whole numbers are exchanged as integers; both are checked against the range on saving.
        bool whole;
        double minimum;
        double maximum;
    };

    explicit DelayPointNumberFields(std::vector<Field> fields);

    void Load(const std::vector<Delay_Point*>& points);
    void Save(const std::vector<Delay_Point*>& points) const;
    // Subclasses the edits; then, loading, shows each value and, saving, reads and checks the edits the user changed.
    void Exchange(CDataExchange* pDX);

private:
    struct Row
    {
        Field field;
        CEdit edit;
        CCommonValue<double> value;
        bool changed = false;
    };

    std::deque<Row> m_rows;
};

// A page that edits one delay point or several together through one transfer.
class DelayPointPage : public CKivUIDataClonesPropertyPage
{
public:
    explicit DelayPointPage(UINT nIDTemplate);

    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    virtual void Transfer(const std::vector<Delay_Point*>& points, bool intoControls) = 0;

    DECLARE_DYNAMIC(DelayPointPage)
};

class DelayPointMainPage : public DelayPointPage
{
public:
    DelayPointMainPage();

    void RefreshEnableDisableState() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Transfer(const std::vector<Delay_Point*>& points, bool intoControls) override;

private:
    CEdit m_nameEdit;
    CString m_name;
    bool m_nameChanged;
    DelayPointNumberFields m_fields;

    DECLARE_DYNAMIC(DelayPointMainPage)
};

class DelayPointFlowPage : public DelayPointPage
{
public:
    DelayPointFlowPage();

    // The rate applies only while the flow is limited.
    void RefreshEnableDisableState() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Transfer(const std::vector<Delay_Point*>& points, bool intoControls) override;

    afx_msg void OnLimitFlowClicked();

private:
    CButton m_limitFlowCheck;
    CTriBool m_limitFlow;
    DelayPointNumberFields m_fields;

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

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnHoldClicked();

private:
    CDialog m_routing;
    bool m_hold;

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
