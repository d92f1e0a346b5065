#pragma once
// The editor definition of one model class, as the host registers it: it makes the class's property sheet.

#include <functional>

// The library's object sheet; the platform only hands out pointers to it.
class CKivUIDataClonePropertySheet;

class CKivUIDefinition
{
public:
    using SheetFactory = std::function<CKivUIDataClonePropertySheet*()>;

    explicit CKivUIDefinition(SheetFactory createSheet);

    // A new sheet for an object of the class, owned by the caller; null when the host made none.
    CKivUIDataClonePropertySheet* CreatePropertySheet() const;

private:
    SheetFactory m_createSheet;
};
