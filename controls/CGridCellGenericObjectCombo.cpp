/*
 * Holds one model object per cell and lets the user swap it through a drop-down list. Edit gathers
 * the candidates from the data factory and hands the list the address of m_selectedObject, so the
 * list writes the choice straight into the cell. EndEdit and OnEndEdit then refresh the text and
 * image from that pointer. The cell must therefore outlive any list it has open.
 */
#include "controls/CGridCellGenericObjectCombo.h"

#include "controls/CInPlaceGenericObjectList.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/IClassListable.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"

namespace {

constexpr COLORREF PendingTextColour = RGB(128, 128, 128);

// Whether the pending object was imported meanwhile; without a project to ask, it was not.
bool IsImported(const CImportPendingBase& pending, IClassListable* lister)
{
    const auto* factory = dynamic_cast<CKivUIDataFactory*>(lister);
    const CProjectDatabase* database = factory != nullptr ? factory->GetProjectDatabase() : nullptr;
    return database != nullptr && pending.ObjectExistsInDatabase(*database);
}

} // namespace

IMPLEMENT_DYNCREATE(CGridCellGenericObjectCombo, CGridCellCombo)

CGridCellGenericObjectCombo::CGridCellGenericObjectCombo() = default;

CWnd* CGridCellGenericObjectCombo::GetEditWnd() const
{
    // The combo kinds are values of one small field, not separate flags: CBS_DROPDOWNLIST is 3,
    // which is CBS_SIMPLE (1) plus CBS_DROPDOWN (2). The style is therefore masked and compared as
    // a whole.
    auto* list = dynamic_cast<CInPlaceGenericObjectList*>(CGridCellCombo::GetEditWnd());
    return list != nullptr && (GetStyle() & CBS_KINDMASK) != CBS_DROPDOWNLIST ? list->GetEditControl() : nullptr;
}

BOOL CGridCellGenericObjectCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    if (dynamic_cast<const CImportPendingBase*>(m_selectedObject) == nullptr)
        return CGridCellCombo::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    // The grey is lent to the cell for this one draw. Without the restore, the cell would stay
    // grey after a regular object was picked.
    const COLORREF own = GetTextClr();
    SetTextClr(PendingTextColour);
    const BOOL drawn = CGridCellCombo::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    SetTextClr(own);
    return drawn;
}

BOOL CGridCellGenericObjectCombo::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    CGridCtrl* grid = GetGrid();
    if (grid == nullptr) return FALSE;
    CGenericObjectArray offered{CString(CGenericObjectArray::DefaultName)};
    if (m_dataFactory != nullptr) {
        for (const CSmartTimeClass* smartClass : m_classes) {
            if (const CGenericObjectArray* objects = m_dataFactory->GetObjectsOfClass(smartClass))
                offered.AddArray(*objects);
            offered.Flatten();
        }
        for (const CSmartTimeClass* smartClass : m_pendingClasses) {
            const CGenericObjectArray* objects = m_dataFactory->GetObjectsOfClass(smartClass);
            if (objects == nullptr) continue;
            for (CGenericObject* object : *objects)
                if (const auto* pending = dynamic_cast<const CImportPendingBase*>(object);
                    pending != nullptr && !IsImported(*pending, m_dataFactory))
                    offered.Add(object);
        }
    }
    // The search keeps the object from being listed twice when one of the classes has already
    // offered it.
    if (m_addInitialSelection && m_selectedObject != nullptr && offered.Find(m_selectedObject) < 0)
        offered.Add(m_selectedObject);
    // The list copies the local array and deletes itself when its window goes, so nothing here
    // frees it.
    auto* list = new CInPlaceGenericObjectList(grid, rect, GetStyle(), nID, nRow, nCol, offered, m_selectedObject,
                                               &m_selectedObject, nChar);
    return BeginEditing(list);
}

void CGridCellGenericObjectCombo::EndEdit()
{
    if (auto* list = dynamic_cast<CInPlaceGenericObjectList*>(CGridCellCombo::GetEditWnd())) list->EndEdit();
    ShowSelectedObject();
}

void CGridCellGenericObjectCombo::OnEndEdit()
{
    // The base finishes first, so the text and image left in the cell come from the object and not
    // from the edit.
    CGridCellCombo::OnEndEdit();
    ShowSelectedObject();
}

void CGridCellGenericObjectCombo::ShowSelectedObject()
{
    SetText(m_selectedObject != nullptr ? static_cast<LPCTSTR>(m_selectedObject->GetDescription()) : "");
    SetImage(m_selectedObject != nullptr ? m_selectedObject->GetLogicalId() : -1);
}
