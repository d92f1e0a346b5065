#pragma once
// What the "Additional Parameters" pages of delay points, waiting zones and evacuation zones share: the facing of
// the waiting entities in world coordinates, a field table the page adds its own rows to, the single and group
// transfers over it, and the enable rules applied on opening, after each load and when the page is enabled again.
// A page maps the box's click (IDC_APPLY_FACING) to OnBnClickedCheckApplyFacingDirection in its message map.

#include "framework/CFacingDirectionPageUI.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "objects/FacingInWorld.h"

// Object: a model object with GetFacingDirection.
template <class Object> class FacingAdditionalPage : public CKivUIDataClonesPropertyPage, public CFacingDirectionPageUI
{
public:
    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes what the user changed; null answers 0.
    int TransObjectData(Object* object, UIObjectTransferDirection direction)
    {
        const int answer = m_fields.TransTypedObjectData(object, direction);
        if (answer != 0 && direction == e_objectToControls) ShowLoaded();
        return answer;
    }
    // Elements of another class are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
    {
        const int answer = m_fields.TransObjectsOfClass(objects, direction);
        if (answer != 0 && direction == e_objectToControls) {
            SetGroupEdit(true);
            ShowLoaded();
        }
        return answer;
    }

    // The page base's enable step, then the sections' enable rules: the data-clones editor enables every control.
    void OnPropertyPageEnable() override
    {
        CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
        EnableSections();
    }

protected:
    explicit FacingAdditionalPage(UINT templateId) : CKivUIDataClonesPropertyPage(templateId)
    {
        FacingInWorld::DeclareFields(*this, m_fields);
    }

    BOOL OnInitDialog() override
    {
        CKivUIDataClonesPropertyPage::OnInitDialog();
        EnableSections();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
        m_fields.DoDataExchange(pDX);
        CFacingDirectionPageUI::DoDataExchange(pDX);
    }
    // The enable rules of the page's further sections, after the facing section's.
    virtual void EnableOwnSections() {}

    afx_msg void OnBnClickedCheckApplyFacingDirection() { OnApplyFacingClicked(); }

    CObjectFields<Object> m_fields;

private:
    void ShowLoaded()
    {
        // In the data-clones editor the page exists before each object is loaded.
        if (GetSafeHwnd() == nullptr) return;
        UpdateData(FALSE);
        EnableSections();
    }
    void EnableSections()
    {
        // A protected object keeps every control as the sheet disabled it.
        if (IsEditObjectImmutable()) return;
        CFacingDirectionPageUI::EnableControls();
        EnableOwnSections();
    }
};
