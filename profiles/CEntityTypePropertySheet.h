#pragma once
// The entity-type editor: the appearance page and the profile page. The sheet moves every value between the entity
// type and the pages itself, through its field table; neither page has a transfer of its own.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CObjectFields.h"
#include "profiles/CEntityTypeAdvancedPage.h"
#include "profiles/Entity_Type_Dialog.h"

class Entity_Type;

class CEntityTypePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CEntityTypePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CEntityTypePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CEntityTypePropertySheet();

    // The object must be an entity type (StandardException otherwise). Direction e_objectIntoPages loads the pages,
    // e_pagesIntoObject writes them back; both answer 1.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Proposes 522 by 564 for a page.
    bool DoPageResize(CSize* size, CPoint* position, CDialog* page) override;

    Entity_Type_Dialog m_appearancePage;
    CEntityTypeAdvancedPage m_profilePage;

private:
    void AddPages();
    // Each value of the entity type, with where it goes in a page and back, in the pages' order.
    void DeclareFields();

    CObjectFields<Entity_Type> m_fields;

    DECLARE_DYNCREATE(CEntityTypePropertySheet)
};
