#pragma once
// The editor definition of one model class, as the host registers it: it makes the class's property sheet, and the
// visual and CAD primitive an object of the class is drawn with.

#include <functional>
#include <memory>
#include <vector>

// The library's object sheet; the platform only hands out pointers to it.
class CKivUIDataClonePropertySheet;
class DXF_SingleGate;
class VISUAL;

class CKivUIDefinition
{
public:
    using SheetFactory = std::function<CKivUIDataClonePropertySheet*()>;

    explicit CKivUIDefinition(SheetFactory createSheet);

    // A new sheet for an object of the class, owned by the caller; null when the host made none.
    CKivUIDataClonePropertySheet* CreatePropertySheet() const;
    // A new visual and a new primitive for the element key; they stay with the definition (and its copies), as the
    // renderer's scene keeps what is drawn. Each call is written down in RenderCallRecord.
    VISUAL* CreateVisual(int elementKey) const;
    DXF_SingleGate* CreatePrimitive(int elementKey) const;
    int GetMatteColourId() const { return m_matteColourId; }

private:
    struct Made;

    SheetFactory m_createSheet;
    int m_matteColourId = 7;
    std::shared_ptr<Made> m_made;
};
