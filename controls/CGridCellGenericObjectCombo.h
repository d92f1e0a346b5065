#pragma once
// A grid cell of one model object, shown by its name and type picture. An edit drops down the objects of the cell's
// classes (and the not yet imported objects of its pending classes, drawn grey) in a CInPlaceGenericObjectList,
// from which the user picks the cell's object.

#include "platform/halvix/CGridCellCombo.h"

#include <vector>

class CGenericObject;
class CSmartTimeClass;
class IClassListable;

class CGridCellGenericObjectCombo : public CGridCellCombo
{
public:
    CGridCellGenericObjectCombo();

    void SetDataFactory(IClassListable* factory) { m_dataFactory = factory; }
    void SetClasses(const std::vector<const CSmartTimeClass*>& classes) { m_classes = classes; }
    void SetPendingClasses(const std::vector<const CSmartTimeClass*>& classes) { m_pendingClasses = classes; }
    void SetInitialSelection(CGenericObject* object) { m_selectedObject = object; }
    CGenericObject* GetSelectedObject() const { return m_selectedObject; }
    // The selected object is offered even when none of the classes lists it.
    void AddInitialSelectionInList(bool add) { m_addInitialSelection = add; }

    // The list's edit while an editable list is open; null otherwise.
    CWnd* GetEditWnd() const override;
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;
    // However the edit ended, the cell shows the object it now holds.
    void OnEndEdit() override;

private:
    void ShowSelectedObject();

    IClassListable* m_dataFactory = nullptr;
    std::vector<const CSmartTimeClass*> m_classes;
    CGenericObject* m_selectedObject = nullptr;
    std::vector<const CSmartTimeClass*> m_pendingClasses;
    bool m_addInitialSelection = false;

    DECLARE_DYNCREATE(CGridCellGenericObjectCombo)
};
