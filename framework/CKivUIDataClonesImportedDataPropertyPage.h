#pragma once
// Base of the main pages of objects that may take their name from imported data: the name is typed in the
// description combo box or picked from the names the import offers there.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/halvix/CCustomDisableComboBox.h"
#include "platform/mfc/CString.h"

#include <vector>

namespace VantelDataImport {
class CDataImportManager;
} // namespace VantelDataImport

class CKivUIDataClonesImportedDataPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    explicit CKivUIDataClonesImportedDataPropertyPage(UINT nIDTemplate);
    ~CKivUIDataClonesImportedDataPropertyPage() override;

    // The names the imported data offers; false when there is none.
    virtual bool GetNameList(std::vector<CString>& names) = 0;
    // The page's working name. Pages keep it as a value that their transfer writes back, so that the combo box's
    // handlers, which set it at every key, leave the object alone until OK.
    virtual CString GetObjectDescription() = 0;
    virtual void SetObjectDescription(const CString& description) = 0;
    // The user typed or picked a name.
    virtual void OnChangeDescription(const CString& description);
    // Whether the combo box offers the imported names; not while several objects are edited.
    virtual bool IsUsingNameList();

    // The manager registered for the document; null without one and, when data is required, while it has no data
    // to import.
    static VantelDataImport::CDataImportManager* GetAppropriateDataImportManager(CKivUIDataFactory* document,
                                                                                 bool requireData);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelchangeDescription();
    afx_msg void OnEditchangeDescription();

    // What typing does: the combo box's text becomes the name.
    void TakeDescriptionFromCombo();
    // The combo box's text while the page has a window, the page's stored name before.
    CString DescriptionShown(const CString& stored);
    CCustomDisableComboBox& DescriptionCombo() { return m_descriptionCombo; }
    // The name the object had when the page was opened, or the one the host was last told of.
    const CString& GetOriginalDescription() const { return m_originalDescription; }
    void SetOriginalDescription(const CString& description) { m_originalDescription = description; }

private:
    void SetDescription(const CString& description);

    CCustomDisableComboBox m_descriptionCombo;
    CString m_originalDescription;

    DECLARE_DYNAMIC(CKivUIDataClonesImportedDataPropertyPage)
    DECLARE_MESSAGE_MAP()
};
