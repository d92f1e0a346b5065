#pragma once
// The editor of an entity or luggage size profile: one page, which shows the profile's normal distribution or its
// histogram. Only one profile at a time: there is no group edit.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "profiles/CKivUISizeProfilePropertyPage.h"

class CKivUISizeProfilePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    CKivUISizeProfilePropertySheet();

    // A size profile moves into the page (0) or back (1) and answers 1; any other object answers 0 and nothing
    // moves. Loading a profile whose method its permitted methods refuse raises std::runtime_error.
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool DoPageResize(CSize* size, CPoint* position, CDialog* page) override;
    bool CanGroupEdit() override;

    CKivUISizeProfilePropertyPage m_sizeProfilePage;

    DECLARE_DYNCREATE(CKivUISizeProfilePropertySheet)
};
