#include "host/HostDirectionModifierSheet.h"

#include "platform/kivora/Direction_Modifier.h"
#include "platform/pellix/CGenericObjectArray.h"

namespace KivoraHost {

HostDirectionModifierSheet::HostDirectionModifierSheet() : HostNodeSheet(Pages::LinksAndFinalDestinations)
{
    AddPage(&m_targetRulesPage);
}

int HostDirectionModifierSheet::TransObjectData(CGenericObject* object, int direction)
{
    const int answer = HostNodeSheet::TransObjectData(object, direction);
    auto* modifier = dynamic_cast<Direction_Modifier*>(object);
    if (answer == 0 || modifier == nullptr) return answer;
    if (direction == e_objectIntoPages) m_changeTarget = modifier->m_changeTarget;
    return m_targetRulesPage.TransObjectData(modifier, PageTransferDirection(direction));
}

int HostDirectionModifierSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    const int answer = HostNodeSheet::TransObjectArrayData(objects, direction);
    if (answer == 0) return answer;
    if (direction == e_objectIntoPages) {
        m_changeTarget = CTriBool(CTriBool::e_undefined);
        for (const CGenericObject* element : *objects) {
            const auto* modifier = dynamic_cast<const Direction_Modifier*>(element);
            if (modifier == nullptr) continue;
            if (m_changeTarget == CTriBool::e_undefined)
                m_changeTarget = modifier->m_changeTarget;
            else
                m_changeTarget.Combine(modifier->m_changeTarget);
        }
    }
    return TransPagesArrayData(objects, direction, m_targetRulesPage);
}

} // namespace KivoraHost
