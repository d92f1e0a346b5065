#pragma once
// The application framework's report list of objects: one row per object of its own copy of the caller's list, each
// column showing the text the object gives for it (its name in the first), with its picture. It creates new objects
// of its item type through a factory the caller supplies, keeps a column unique when told, sorts by a column, and
// when the user deletes rows with the Delete key it asks its parent first and tells it afterwards, through two
// messages registered by name. Objects with parameters (CGenericObject::GetParameters) show a number parameter's
// value in the column of its number, and a double click on that cell edits it in place: Enter or leaving the edit
// writes the field and tells the parent (LVN_ENDLABELEDIT), a value that is no number or lies outside the parameter's
// range is refused with the standard message and stays in the edit, Escape drops it.

#include "platform/mfc/CImageList.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <functional>
#include <memory>

class CNumberEdit;

class CSmartTimeClass;

class CGenericObjectReportCtrl : public CListCtrl
{
public:
    // To the parent, wParam the list's control id, lParam the CGenericObjectArray of the selected objects: before
    // the Delete key removes them (a nonzero answer allows it), and after they were removed.
    static constexpr const char* msgStringAllowDeleteSelected = "GORC_ALLOW_DELETE_SELECTED";
    static constexpr const char* msgStringDeleteSelectedComplete = "GORC_DELETE_SELECTED_COMPLETE";

    // Options, all off at first.
    static constexpr UINT e_optionDeleteKey = 0x1;  // the Delete key removes the selected rows, as above
    static constexpr UINT e_optionInsert = 0x2;     // InsertObject creates objects
    static constexpr UINT e_optionKeepSorted = 0x4; // rows stay sorted as SortContents last sorted them

    static constexpr int e_sortAscending = 0;
    static constexpr int e_sortDescending = 1;

    // Makes a new object of the item type, owned by the caller; null when it cannot.
    using ObjectFactory = std::function<CGenericObject*(const CSmartTimeClass& itemType)>;
    // The name a new object takes, given the objects listed; without one it keeps the name it was made with.
    using NamingPolicy = std::function<CString(const CGenericObject& created, const CGenericObjectArray& listed)>;

    // The in-place edit's control id inside the list.
    static constexpr UINT ParameterEditId = 1001;

    CGenericObjectReportCtrl();
    ~CGenericObjectReportCtrl() override;

    // A report with whole rows selected, plus the extended styles given (0 for none).
    void PrepareControl(DWORD extendedStyle);
    // Empties the list; rows show the picture of their object's logical id in the strip bitmapId (none without that
    // bitmap); at most maximum rows (-1: no limit); with dontUseParameter the rows carry no object pointer as item
    // data (the list finds its objects by row).
    BOOL Initialise(UINT bitmapId, int maximum = -1, bool dontUseParameter = false);
    void SetObjectFactory(ObjectFactory factory);
    void SetItemType(const CSmartTimeClass* itemType);
    void SetOption(UINT option, bool on = true);
    void SetSortMode(int mode);
    // A column whose texts no two rows share: InsertObject refuses an object that would repeat one. -1 for none.
    void SetUniqueSubItemsIndex(int column, bool unique);

    // Lists a copy of the objects, in their order; the caller's array is not changed afterwards. select is the row
    // to select, -1 for none.
    void SetData(const CGenericObjectArray& objects, int select = -1, bool dontUseParameter = false);
    // Rows ordered by the column's texts, ignoring case, in the sort mode's direction; equal texts keep their order.
    void SortContents(int column);
    // Makes an object of the item type through the factory, names it by the policy and lists it, selected and in
    // view: at its place by column when the list keeps its rows sorted, else last. The row, or -1 when the option is
    // off, there is no factory or item type, the factory made nothing, the list is full or the object would repeat
    // the unique column (the object is then deleted).
    int InsertObject(int column, bool dontUseParameter, const NamingPolicy& naming = {});
    // The objects listed, in row order, less those removed since.
    const CGenericObjectArray& GetObjectArray() const;
    // Removes the selected rows without asking; FALSE when nothing is selected.
    BOOL RemoveSelectedObject();
    BOOL IsSelectedRemovable() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg BOOL OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // The column's text for the object: a number parameter's value, else the object's own text.
    static CString CellText(CGenericObject& object, int column);
    void OpenParameterEdit(int row, int column);
    // Writes the typed value (keep) or drops it; a refused value keeps the edit open.
    void CloseParameterEdit(bool keep);
    // The parent hears LVN_ENDLABELEDIT for the cell once its field holds the typed value; the rows may be rebuilt
    // in its answer.
    void NotifyValueWritten(int row, int column);
    CGenericObjectArray SelectedObjects() const;
    int ColumnCount() const;
    // Lists every object again, in the array's order.
    void ShowRows();
    int ShowRow(int row, CGenericObject* object);
    bool RepeatsUniqueColumn(CGenericObject& object) const;

    CGenericObjectArray m_objects; // in row order
    CImageList m_images;
    bool m_pictures = false;
    bool m_dontUseParameter = false;
    int m_maximum = -1;
    ObjectFactory m_factory;
    const CSmartTimeClass* m_itemType = nullptr;
    UINT m_options = 0;
    int m_sortMode = e_sortAscending;
    int m_sortColumn = -1; // -1 until SortContents
    int m_uniqueColumn = -1;
    std::unique_ptr<CNumberEdit> m_parameterEdit; // open while a parameter is edited in place
    // A closed edit waits here until the next opens: it may be closing from inside its own key handler.
    std::unique_ptr<CNumberEdit> m_closedEdit;
    int m_editRow = -1;
    int m_editColumn = -1;

    DECLARE_DYNAMIC(CGenericObjectReportCtrl)
    DECLARE_MESSAGE_MAP()
};
