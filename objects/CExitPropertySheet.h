#pragma once
// The exit editor: the exit's name, its exit profile, and the availability, condition and target parameters every
// destination has, for one exit or several edited together.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataDestinationsPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/Exit.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"

// The "Parameters" page: the name, typed or picked from the imported destinations, and the exit profile.
class Exit_Dialog : public CKivUIDataDestinationsPropertyPage
{
public:
    Exit_Dialog();

    using CKivUIDataDestinationsPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(Exit* exit, UIObjectTransferDirection direction);
    // Elements that are not exits are skipped; a group never writes the name.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // The name combo's text while it has a window, the stored name otherwise.
    CString GetObjectDescription() override;
    void SetObjectDescription(const CString& description) override;
    void RefreshEnableDisableState() override;
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnClickUseProfile();

private:
    void ShowLoaded();
    void EnableProfileCombo();

    CIndeterminateCheckbox m_useProfileBox;
    CCommonGenericObjectComboBoxEx m_profileCombo;
    CString m_name;
    CObjectFields<Exit> m_fields;

    DECLARE_MESSAGE_MAP()
};

class CExitPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CExitPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CExitPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CExitPropertySheet();

    // The exit page, the condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();

    // Members in construction order; the tabs follow AddPages.
    Exit_Dialog m_exitPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;

    DECLARE_DYNCREATE(CExitPropertySheet)
};
