#include "platform/kivora/CKivUIDefinition.h"

#include <stdexcept>
#include <utility>

CKivUIDefinition::CKivUIDefinition(SheetFactory createSheet) : m_createSheet(std::move(createSheet))
{
    if (!m_createSheet) throw std::invalid_argument("CKivUIDefinition: no sheet factory");
}

CKivUIDataClonePropertySheet* CKivUIDefinition::CreatePropertySheet() const
{
    return m_createSheet();
}
