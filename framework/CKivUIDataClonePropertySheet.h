#pragma once
// Base of every object property sheet: the door through which a host edits model objects. It hands the document
// and its settings to every page, copies the object (or the objects edited together) into the pages, runs the modal
// loop, and copies the pages back only when the sheet closes through an accepted OK.

#include "framework/IModelRuntimeProvider.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CQuendraPropertySheet.h"

#include <vector>

class CDialog;
class CGenericObject;
class CKivUIDataClonesPropertyPage;
class CKivUIDataFactory;
class CPoint;
class CPropertyPage;
class CSize;
class CUndoableGeometryReconfigurationInterface;
class CVornResEntityDataManagerBase;

class CKivUIDataClonePropertySheet : public CQuendraPropertySheet, public IModelRuntimeProvider
{
public:
    // The standard pages many object sheets have.
    enum PageIndex
    {
        e_main = 0,
        e_additional = 1,
        e_conditions = 2,
        e_entityFilter = 3,
        e_links = 4,
        e_availability = 5,
        e_finalDestinations = 6,
        e_fds = 7,
        e_timeAnalysis = 8,
        e_activeMetrics = 9,
        e_countRemaining = 10,
        e_targetParameters = 11,
    };

    explicit CKivUIDataClonePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIDataClonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIDataClonePropertySheet();
    ~CKivUIDataClonePropertySheet() override;

    // Edits the object; IDOK after the pages were written back into it, IDCANCEL with nothing written. A failure
    // while the pages load ends it with IDCANCEL after an "Error" box with its text; one while they are written back
    // is shown the same way and answers IDCANCEL, the pages before the failing one having written into the object.
    INT_PTR DoModal(CKivUIDataFactory* document, CUndoableGeometryReconfigurationInterface* undo,
                    CGenericObject* object);
    // Edits the objects together. They are added to those the sheet already holds; the single edited object is left
    // as it was.
    INT_PTR DoModal(CKivUIDataFactory* document, CUndoableGeometryReconfigurationInterface* undo,
                    CGenericObjectArray& objects);
    INT_PTR DoModal() override;

    // The sheet's own page for a standard page; null when it has none.
    virtual CPropertyPage* GetPropertyPage(PageIndex index);
    virtual void RefreshEnableDisableState();
    // Direction e_objectIntoPages (0) copies the object into the pages, e_pagesIntoObject (1) the pages into the
    // object. By default every page transfers.
    virtual int TransObjectData(CGenericObject* object, int direction);
    // The same for the objects edited together. Nothing by default.
    virtual int TransObjectArrayData(CGenericObjectArray* objects, int direction);
    // A sheet that sizes and places its pages itself answers true.
    virtual bool DoPageResize(CSize* size, CPoint* position, CDialog* page);
    virtual void ObjectDataChanged(CGenericObject* object);
    virtual bool CanGroupEdit();
    // What a sheet in the data-clones editor writes beyond its working copy, into other project objects, it holds
    // until the editor commits (kept: the working copies written and not deleted), and drops when the editor discards
    // its copies; nothing by default.
    virtual void CommitHeldWrites(const std::vector<const CGenericObject*>& kept);
    virtual void DiscardHeldWrites();

    // While the sheet shows: a window for every page that has none, made without the leaving exchange of the page
    // shown (the pages were just loaded, so what their controls showed before must not be saved over it), and the
    // page shown comes back.
    void MakePageWindows();
    // Shows the page and leaves the one shown without its exchange, as MakePageWindows does.
    void ShowPageWithoutExchange(int index);
    // True while MakePageWindows or ShowPageWithoutExchange switches pages: their pages let go unasked.
    bool IsMakingPageWindows() const { return m_makingPageWindows; }

    // Enables or disables the page's tab; nothing for a page the sheet does not hold.
    void EnablePage(CPropertyPage* page, bool enable);
    void EnablePage(PageIndex index, bool enable);
    // False for a page the sheet does not hold.
    bool IsPageEnabled(CPropertyPage* page);
    bool IsPageEnabled(PageIndex index);
    // A condition page is shown and stored only while its tab is enabled, and stored only once its window was made:
    // a page never shown holds nothing the user gave.
    bool TransfersConditionPage(CPropertyPage* page, int direction);
    // True disables the controls of every object page, false enables them.
    void HandleEnablePageContent(bool disable);
    // Kept, and handed at once to every object page.
    void SetDataProviderManager(CVornResEntityDataManagerBase* manager);
    CVornResEntityDataManagerBase* GetProviderManager() const { return m_providerManager; }
    void SetIsForNewStuff(bool forNewStuff) { m_forNewStuff = forNewStuff; }
    // Set by the data-clones editor: the sheet edits its working copies.
    void SetEditsWorkingCopies(bool editsWorkingCopies) { m_editsWorkingCopies = editsWorkingCopies; }
    bool EditsWorkingCopies() const { return m_editsWorkingCopies; }
    bool IsForNewStuff() const { return m_forNewStuff; }
    void SetDocument(CKivUIDataFactory* document) { m_document = document; }
    CKivUIDataFactory* GetDocument() const { return m_document; }
    CGenericObject* GetDatabaseObject() { return m_object; }
    const CGenericObject* GetDatabaseObject() const { return m_object; }
    CGenericObjectArray& GetDatabaseObjectArray() { return m_objects; }
    CUndoableGeometryReconfigurationInterface* GetUndoableGeometryReconfigurationInterface() const { return m_undo; }
    // The data-clones editor points the sheet at its current working copy.
    void SetCloneDialogEditObject(CGenericObject* object) { m_object = object; }

    // The document's run window; the document must be set.
    std::int32_t GetStartSeconds() const override;
    std::int32_t GetDurationSeconds() const override;
    std::int32_t GetEndSeconds() const override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL OnInitDialog() override;

    // The group edit of a sheet: each page, in the order given, is marked as group editing and hands the objects
    // in the direction its typed transfer counts. Answers 1.
    template <class... Pages> int TransPagesArrayData(CGenericObjectArray* objects, int direction, Pages&... pages)
    {
        const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
        ((pages.SetGroupEdit(true), pages.TransObjectArrayData(objects, pageDirection)), ...);
        return 1;
    }

    afx_msg void OnDestroy();

private:
    void CommonConstruct();
    // The page at the index as an object page: CInvalidArgException outside the pages, StandardException for a page
    // of another kind.
    CKivUIDataClonesPropertyPage& ObjectPage(int index, const char* function) const;
    // The page at the index as an object page, or null for a page of another kind.
    CKivUIDataClonesPropertyPage* ObjectPageOrNull(int index) const;
    const CKivUIDataFactory& Document(const char* function) const;

    CKivUIDataFactory* m_document;
    CGenericObject* m_object;
    CGenericObjectArray m_objects;
    bool m_okAccepted;
    // The write-back of the run that is ending failed.
    bool m_writeBackFailed;
    bool m_makingPageWindows;
    bool m_forNewStuff;
    bool m_editsWorkingCopies;
    CVornResEntityDataManagerBase* m_providerManager;
    CUndoableGeometryReconfigurationInterface* m_undo;

    DECLARE_DYNAMIC(CKivUIDataClonePropertySheet)
    DECLARE_MESSAGE_MAP()
};
