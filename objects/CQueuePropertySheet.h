#pragma once
// The queue editor: the queue's name and queue settings, its links (entity choice between delay points only), its
// availability and its condition, for one queue or several edited together.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "objects/CQueuePropertiesPageUI.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

class CModelQueue;

// The "Parameters" page: the name and the queue settings.
class CQueueDialog : public CKivUIDataClonesPropertyPage, public CQueuePropertiesPageUI
{
public:
    CQueueDialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(CModelQueue* queue, UIObjectTransferDirection direction);
    // Queues edited together; the name is never written. A null array answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    BOOL OnInitDialog() override;
    // The name, then the queue settings; the page base has nothing to exchange.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // In the data-clones editor the page shows before each queue is loaded.
    void ShowLoaded();

    CString m_name;
};

class CQueuePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CQueuePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CQueuePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CQueuePropertySheet();

    // The queue page, the condition, links and availability pages; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class throws StandardException.
    int TransObjectData(CGenericObject* object, int direction) override;
    // A save over anything but queues throws std::bad_cast before any queue is written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();

    // Members in construction order; the tabs follow AddPages.
    CQueueDialog m_queuePage;
    CLinkingPropertyPage m_linksPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    // What the queues edited together share, for the routing editor; never added to the project.
    std::unique_ptr<CModelQueue> m_templateQueue;

    DECLARE_DYNCREATE(CQueuePropertySheet)
};
