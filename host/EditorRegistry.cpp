#include "host/EditorRegistry.h"

#include "host/HostDirectionModifierSheet.h"
#include "host/HostNodeSheet.h"
#include "host/HostStairSheet.h"
#include "objects/CEscalatorPropertySheet.h"
#include "objects/CExitPropertySheet.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelExit.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "routing/CKivUINamedConditionPropertySheet.h"

namespace KivoraHost {

const std::vector<const CSmartTimeClass*>& NodeSheetClasses()
{
    static const std::vector<const CSmartTimeClass*> classes = {
        &Delay_Point::classDelay_Point, &Direction_Modifier::classDirection_Modifier,
        &Entrance::classEntrance,       &Focal_Node::classFocal_Node,
        &LevelExit::classLevelExit,     &CModelQueue::classCModelQueue,
        &CQueueGroup::classCQueueGroup, &CNewStairObject::classCNewStairObject,
    };
    return classes;
}

void RegisterEditors()
{
    CKivUIPropertyDefinitions& editors = *CKivUIPropertyDefinitions::GetInstance();
    editors.SetDefinition(&Entity_Type::classEntity_Type, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CEntityTypePropertySheet;
    }));
    editors.SetDefinition(
        &CNewEscalatorObject::classCNewEscalatorObject,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CEscalatorPropertySheet; }));
    editors.SetDefinition(&Exit::classExit,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CExitPropertySheet; }));
    editors.SetDefinition(
        &CKivNamedCondition::classCKivNamedCondition,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUINamedConditionPropertySheet; }));
    for (const CSmartTimeClass* nodeClass : NodeSheetClasses()) {
        HostNodeSheet::Pages pages = HostNodeSheet::Pages::Links;
        if (nodeClass == &CNewStairObject::classCNewStairObject) pages = HostNodeSheet::Pages::PerStairEnd;
        if (nodeClass == &Direction_Modifier::classDirection_Modifier)
            pages = HostNodeSheet::Pages::LinksAndFinalDestinations;
        const bool target = nodeClass->IsDerivedFrom(&CDestinationNode::classCDestinationNode);
        editors.SetDefinition(nodeClass, CKivUIDefinition([pages, target]() -> CKivUIDataClonePropertySheet* {
                                  if (pages == HostNodeSheet::Pages::LinksAndFinalDestinations)
                                      return new HostDirectionModifierSheet;
                                  if (pages == HostNodeSheet::Pages::PerStairEnd) return new HostStairSheet;
                                  return new HostNodeSheet(pages, target);
                              }));
    }
}

} // namespace KivoraHost
