#pragma once
// Base of every object property page: it carries the document, the group-edit and for-new-objects flags and the
// result-entity data manager the sheet hands out, the transfer the sheet drives, the hook that can hold the sheet
// open on OK, and the page's side of the graph control's data transport.

#include "framework/CDataTransportInterfaceHandler.h"
#include "platform/quendra/CQuendraPropertyPage.h"

class CGenericObject;
class CGenericObjectArray;
class CKivUIDataClonePropertySheet;
class CKivUIDataFactory;
class CRect;
class CVornResEntityDataManagerBase;

class CKivUIDataClonesPropertyPage : public CQuendraPropertyPage, public CDataTransportInterfaceHandler
{
public:
    explicit CKivUIDataClonesPropertyPage(UINT nIDTemplate);
    CKivUIDataClonesPropertyPage();
    ~CKivUIDataClonesPropertyPage() override;

    // Nonzero keeps the sheet open when OK is pressed while this page is active.
    virtual int HoldDialog();
    virtual bool GroupEdit();
    virtual bool GroupEdit() const;
    virtual void SetGroupEdit(bool groupEdit);
    // Pages that need the document early override it and pass it on to their controls.
    virtual void SetDocument(CKivUIDataFactory* document);
    virtual void ResizeToSheet(const CRect& rect);
    // True disables every control of the page, false enables them; nothing while the page has no window.
    virtual void HandleEnablePageContent(bool disable);
    virtual void OnPropertyPageEnable();
    virtual void OnPropertyPageDisable();
    // Direction e_objectIntoPages (0) copies the object into the controls, e_pagesIntoObject (1) the controls into
    // the object. Nothing by default.
    virtual int TransObjectData(CGenericObject* object, int direction);
    // Re-evaluates which controls are enabled; each activation of the page runs it first.
    virtual void RefreshEnableDisableState();

    CKivUIDataFactory* GetDocument() { return m_document; }
    const CKivUIDataFactory* GetDocument() const { return m_document; }
    void SetPageIsForNewStuff(bool forNewStuff) { m_forNewStuff = forNewStuff; }
    bool IsPageForNewStuff() const { return m_forNewStuff; }
    void SetDataProviderManager(CVornResEntityDataManagerBase* manager) { m_providerManager = manager; }
    CVornResEntityDataManagerBase* GetProviderManager() const { return m_providerManager; }

    // The object sheet the page's window sits in; null while the page has no window or sits elsewhere.
    CKivUIDataClonePropertySheet* GetSheet() const;
    // The sheet's single edited object; null outside an object sheet and while the sheet edits several objects.
    CGenericObject* GetEditObject() const;
    // The objects the sheet edits together, only while this page is in group edit; null otherwise.
    CGenericObjectArray* GetEditArray() const;
    // The page must be inside an object sheet (StandardException otherwise).
    bool IsEditingObject() const;
    // The single edited object is a protected database object; false during group edit.
    bool IsEditObjectImmutable() const;

    void AcceptExternalData(CDataGraphBase* data) override;
    bool DataFilenameRequested(CString& filename, std::int64_t* first, std::int64_t* second,
                               std::int64_t* third) override;
    bool DataFilenameChanged(const CString& filename) override;
    void GetRelinkFilename(CString& filename) override;
    void UpdateLinkStatus(int status) override;

protected:
    BOOL OnSetActive() override;
    // Lets go unasked while the sheet makes its page windows.
    BOOL OnKillActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The work of OnPropertyPageEnable and OnPropertyPageDisable, for pages that must not dispatch to overrides.
    void EnableDisablePage(bool enable);

private:
    bool m_groupEdit;
    CKivUIDataFactory* m_document;
    bool m_forNewStuff;
    CVornResEntityDataManagerBase* m_providerManager;

    DECLARE_DYNCREATE(CKivUIDataClonesPropertyPage)
    DECLARE_MESSAGE_MAP()
};
