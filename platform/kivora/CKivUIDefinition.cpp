/*
 * Makes the sheets, visuals and primitives for one model class. Sheets come straight from the
 * host's factory, while visuals and primitives are logged, stored in one shared list and handed
 * out as raw pointers.
 */
#include "platform/kivora/CKivUIDefinition.h"

#include "platform/welbric/DXF_SingleGate.h"
#include "platform/zantor/RenderCallRecord.h"
#include "platform/zantor/VISUAL.h"

#include <stdexcept>
#include <string>
#include <utility>

struct CKivUIDefinition::Made
{
    // Copies of a definition share this list, so what was made lives until the last copy is
    // destroyed.
    std::vector<std::unique_ptr<VISUAL>> visuals;
};

CKivUIDefinition::CKivUIDefinition(SheetFactory createSheet)
    : m_createSheet(std::move(createSheet)), m_made(std::make_shared<Made>())
{
    if (!m_createSheet) throw std::invalid_argument("CKivUIDefinition: no sheet factory");
}

CKivUIDataClonePropertySheet* CKivUIDefinition::CreatePropertySheet() const
{
    return m_createSheet();
}

VISUAL* CKivUIDefinition::CreateVisual(int elementKey) const
{
    RenderCallRecord::Write("CKivUIDefinition::CreateVisual(" + std::to_string(elementKey) + ")");
    return m_made->visuals.emplace_back(std::make_unique<VISUAL>()).get();
}

DXF_SingleGate* CKivUIDefinition::CreatePrimitive(int elementKey) const
{
    RenderCallRecord::Write("CKivUIDefinition::CreatePrimitive(" + std::to_string(elementKey) + ")");
    auto primitive = std::make_unique<DXF_SingleGate>();
    // Taken before the move, which leaves primitive empty.
    DXF_SingleGate* made = primitive.get();
    m_made->visuals.push_back(std::move(primitive));
    return made;
}
