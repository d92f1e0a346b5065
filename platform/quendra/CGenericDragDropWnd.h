#pragma once
// The part of a window that objects can be dropped on: whether it takes drops at all, and the classes of the objects
// it takes. Windows mix it in beside their window class; the drag-and-drop layer asks it before it delivers a drop.

#include <utility>
#include <vector>

class CGenericObjectArray;
class CSmartTimeClass;

class CGenericDragDropWnd
{
public:
    // How an object's class must match a drop class.
    enum DropClassRole
    {
        e_dropClassAndDerived = 0,
        e_dropClassOnly = 1,
    };

    CGenericDragDropWnd();
    virtual ~CGenericDragDropWnd();

    void SetAllowDrop(bool allow);
    bool QueryAllowDrop() const;
    // Until a class is added, objects of every class are taken.
    void AddDropClass(const CSmartTimeClass* objectClass, int role = e_dropClassAndDerived);
    // Drops are allowed and every object matches a drop class.
    bool AcceptsDrop(const CGenericObjectArray& objects) const;

private:
    bool m_allowDrop = false;
    std::vector<std::pair<const CSmartTimeClass*, int>> m_dropClasses;
};
