#pragma once
// The modal editor of every object of one class (and, when asked, of its derived classes): it lists working copies
// of the database objects and edits the selected one in its class's sheet, embedded beside the list. The pages edit
// the copies only; the database objects are left as they are.

#include "framework/CKivUICloneObjectRecord.h"
#include "framework/CKivUIDataFactory.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"
#include "platform/quendra/CGenericObjectListCtrl.h"
#include "platform/quendra/CMultilineCentredStatic.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <utility>
#include <vector>

class CGenericObject;
class CKivUIDataClonePropertySheet;
class CRect;
class CObjectUIVisibilityInterface;
class CSmartTimeClass;
class CStringArray;
class CVornResEntityDataManagerBase;
class ICloneDialogItemRenameObserver;
struct NMHDR;

class CKivUIDataClonesDialog : public CDialog
{
public:
    explicit CKivUIDataClonesDialog(CWnd* pParent = nullptr);
    ~CKivUIDataClonesDialog() override;

    INT_PTR DoModal(
        bool forNewObjects, CKivUIDataFactory* document, CVornResEntityDataManagerBase* providerManager,
        const CSmartTimeClass* smartClass, unsigned int maximumObjects, bool includeDerived,
        CGenericObject* initialObject,
        boost::shared_ptr<CObjectUIVisibilityInterface> visibility = boost::shared_ptr<CObjectUIVisibilityInterface>());

    bool IsCommitted() const { return m_committed; }
    bool DidEdit() const { return m_edited; }
    void SetEdited() { m_edited = true; }
    CGenericObject* GetObject() const { return m_currentObject; }
    CGenericObjectArray GetCurrentListedObjects() const;
    // The class is not used: the names are those of every non-empty list item.
    void GetCurrentNamesForType(const CSmartTimeClass* smartClass, CStringArray& names) const;
    // Null for a copy made in the editor or a pointer the editor does not know.
    CGenericObject* GetObjectOriginal(const CGenericObject* workingCopy) const;
    void SetNewNameForActiveObject(const CString& name);
    void AddRenameObserver(ICloneDialogItemRenameObserver* observer);
    void DetachRenameObserver(ICloneDialogItemRenameObserver* observer);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    // Escape never closes the editor.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnDestroy();
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnApply();
    afx_msg void OnConvertFrom();
    afx_msg void OnConvertTo();
    afx_msg void OnExport();
    afx_msg void OnImport();
    afx_msg void OnTypeSelChange();
    afx_msg void OnListItemChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNew();
    afx_msg void OnCopy();
    afx_msg void OnDelete();
    afx_msg void OnRename();

private:
    using ClassSheet = std::pair<const CSmartTimeClass*, std::unique_ptr<CKivUIDataClonePropertySheet>>;
    // How far the pages' saving exchange goes once a page refuses.
    enum class PageExchange
    {
        UpToTheFirstRefusal,
        Every
    };
    enum class CommitStep
    {
        Untouched,
        Written,
        Refused
    };

    // What the buttons and the context menu offer, by one set of rules.
    struct CommandStates
    {
        bool commit = false;
        bool newObject = false;
        bool deleteObject = false;
        bool copyObject = false;
        bool renameObject = false;
        bool exportObject = false;
        bool importObject = false;
    };

    // Valid when there is no current object, when its original is immutable, or when its pages' data exchange
    // succeeds.
    bool IsCurrentObjectValid();
    // True when no two listed objects of one run-time type share a name (ignoring case); with rename, each repeat
    // takes a generated name and the answer is still false.
    bool CheckDuplicateNames(bool rename);
    CString GenerateName(const CString& base) const;
    // The name-check flags of ObjectNameRules, 0 when the name is fine.
    UINT CheckName(const CGenericObject& object) const;
    void UpdateButtons();
    // A new object: a record without original, the edited flag, and the list when the type combo shows its class.
    void AddObjectToList(CGenericObject* object, bool select);

    // Exactly the current object is selected.
    bool IsCurrentObjectSelected() const;
    CommandStates GetCommandStates() const;
    bool IsConversionEnabled(const CKivUIDataFactory::Conversion& conversion, bool from) const;
    void ShowContextMenu(POINT screen);
    // The Delete command of the button and of the Delete key.
    void DeleteCurrentObject();
    // The created object takes a generated name and joins the list; a name the rules reject is reported instead.
    void AddNamedObject(CGenericObject* object);
    // With the maximum reached, says so and answers true.
    bool RefuseBeyondMaximum();
    CString HintText() const;
    void FitDataProfileWindow();
    void ShowReminder();
    // A database object that answers IsImmutable; the original of a working copy that has one.
    static bool IsProtected(const CGenericObject* original);
    bool IsOriginalImmutable(const CGenericObject* workingCopy) const;
    static bool IsAllTypes(const CGenericObject* typeItem);

    void BuildWorkingCopies();
    // A copy of the original made by the document, with its protection settings; null when the document makes none.
    CGenericObject* MakeWorkingCopy(const CGenericObject& original);
    // Asked before a commit about changed objects that are protected; false when the commit must not run.
    bool AskAboutProtectedObjects(bool closing);
    // Writes the records in record order; false, with the editor kept as consistent as the host left it, when the
    // commit was refused or failed part-way.
    bool CommitWorkingCopies();
    // The sheets' held writes to other project objects, after every working copy was committed.
    void CommitHeldWrites();
    CommitStep CommitRecord(CKivUICloneObjectRecord& record, bool continueStep);
    // After a part-way failure: drops the records the host took and makes fresh copies of what it added.
    void KeepUnwrittenRecords();
    void DiscardWorkingCopies();
    // The conversion record with the command id, when it offers a dialog for the current object's class.
    const CKivUIDataFactory::Conversion* FindConversion(const std::vector<CKivUIDataFactory::Conversion>& conversions,
                                                        UINT commandId, CRuntimeClass*& dialogClass) const;
    void RunConversion(UINT commandId);
    // A conversion's result that is neither null, nor a working copy, nor a project object.
    bool IsNewObject(const CGenericObject* result) const;
    // An imported object's name passes the name rules and is unique among the project's objects and the listed ones.
    void NameImportedObject(CGenericObject& imported);
    // The train services' links follow the objects the commit deletes and overwrites: links to a deleted object go,
    // links to an overwritten object's copy point to the object.
    void DropLinksTo(const CGenericObject* deleted, bool fromOriginals);
    void RepointLinks(const CGenericObject& copy, CGenericObject& original);
    // Imported data names some train services: the host hears when such a name is taken or released.
    void AnnounceImportedName(CGenericObject& added);
    void AnnounceImportedRename(CGenericObject& original, const CGenericObject& copy);
    void DeleteWorkingCopies();
    void FillTypeCombo();
    void ListType();
    void ShowTypeOfObject(const CSmartTimeClass* smartClass);
    void EmbedSheet(CKivUIDataClonePropertySheet& sheet);
    // Grows the editor, moving its bottom row, until the sheet (in client coordinates) fits beside the list.
    void FitAround(const CRect& sheet);
    CRect ClientRectOf(const CWnd& child) const;
    void MoveBy(CWnd& child, int dx, int dy);
    // OK, Apply and Cancel, which keep to the bottom right corner.
    void MoveCommitButtons(int dx, int dy);
    // The saving data exchange of the sheet's pages that have a window, in order; false when one refused.
    static bool ExchangePages(CKivUIDataClonePropertySheet& sheet, PageExchange pages);
    // The pages' saving exchange (every page, even after a refusal), then StoreCurrentObject; true when there is
    // nothing to save.
    bool SaveCurrentObject();
    // Right after the pages' exchange succeeded: the pages into the working copy, and the record marked modified when
    // the copy no longer equals its original.
    void StoreCurrentObject();
    void LoadCurrentObject();
    bool CurrentIsEditable() const;
    void ShowHint(bool show);
    CKivUIDataClonePropertySheet* SheetOf(const CSmartTimeClass* smartClass) const;
    CKivUICloneObjectRecord* RecordOf(const CGenericObject* workingCopy);
    const CKivUICloneObjectRecord* RecordOf(const CGenericObject* workingCopy) const;

    CButton m_okButton;
    CButton m_applyButton;
    CButton m_cancelButton;
    CStatic m_separator;
    CMultilineCentredStatic m_hint;
    CGenericObjectListCtrl m_list;
    CStatic m_reminder;
    CGenericObjectComboBoxEx m_typeCombo;
    unsigned int m_maximumObjects;
    CKivUIDataFactory* m_document;
    CKivUIDataClonePropertySheet* m_currentSheet;
    const CSmartTimeClass* m_class;
    const CSmartTimeClass* m_currentType;
    bool m_edited;
    bool m_committed;
    CGenericObject* m_initialObject;
    CGenericObject* m_currentObject;
    int m_lastSelectedIndex;
    std::vector<CKivUICloneObjectRecord> m_records;
    bool m_refuseNextSelectionChange;
    // In the database's class order, so working copies are made in an order that does not depend on addresses.
    std::vector<ClassSheet> m_sheets;
    CString m_caption;
    bool m_forNewObjects;
    CVornResEntityDataManagerBase* m_providerManager;
    boost::shared_ptr<CObjectUIVisibilityInterface> m_visibility;
    std::vector<ICloneDialogItemRenameObserver*> m_renameObservers;
    // The type combo's items: one prototype per class, and "All types" when there are several.
    std::vector<std::unique_ptr<CGenericObject>> m_typePrototypes;
    // The name a label edit started with, put back when the new one is refused.
    CString m_nameBeforeEdit;

    DECLARE_MESSAGE_MAP()
};
