#include "host/EditorRegistry.h"

#include "host/HostDirectionModifierSheet.h"
#include "host/HostGateSheet.h"
#include "host/HostNodeSheet.h"
#include "host/HostStairSheet.h"
#include "objects/CDelayPointPropertySheet.h"
#include "objects/CEntrancePropertySheet.h"
#include "objects/CEscalatorPropertySheet.h"
#include "objects/CExitPropertySheet.h"
#include "objects/CKivUIEvacuationPropertySheet.h"
#include "objects/CLevelEntrancePropertySheet.h"
#include "objects/CLevelExitPropertySheet.h"
#include "objects/CPopulatedZonePropertySheet.h"
#include "objects/CQueueGroupPropertySheet.h"
#include "objects/CQueuePropertySheet.h"
#include "objects/CTimersPropertySheet.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "profiles/CKivUIPassengerDistributionProfilePropertySheet.h"
#include "profiles/CKivUISizeProfilePropertySheet.h"
#include "profiles/CKivUISpeedProfilePropertySheet.h"
#include "routing/CKivUINamedConditionPropertySheet.h"
#include "routing/CKivUINamedFilterPropertySheet.h"

namespace KivoraHost {

const std::vector<const CSmartTimeClass*>& NodeSheetClasses()
{
    static const std::vector<const CSmartTimeClass*> classes = {
        &Direction_Modifier::classDirection_Modifier,
        &Focal_Node::classFocal_Node,
        &CNewStairObject::classCNewStairObject,
    };
    return classes;
}

void RegisterEditors()
{
    CKivUIPropertyDefinitions& editors = *CKivUIPropertyDefinitions::GetInstance();
    editors.SetDefinition(&Entity_Type::classEntity_Type, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CEntityTypePropertySheet;
    }));
    editors.SetDefinition(&Delay_Point::classDelay_Point, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CDelayPointPropertySheet;
    }));
    editors.SetDefinition(&Entrance::classEntrance, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CEntrancePropertySheet;
    }));
    editors.SetDefinition(
        &CNewEscalatorObject::classCNewEscalatorObject,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CEscalatorPropertySheet; }));
    editors.SetDefinition(&Exit::classExit,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CExitPropertySheet; }));
    editors.SetDefinition(&CSpeedProfile::classCSpeedProfile, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CKivUISpeedProfilePropertySheet;
    }));
    editors.SetDefinition(&CPassengerDistributionProfile::classCPassengerDistributionProfile,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                              return new CKivUIPassengerDistributionProfilePropertySheet;
                          }));
    editors.SetDefinition(&CKivGate::classCKivGate,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new HostGateSheet; }));
    editors.SetDefinition(&CModelQueue::classCModelQueue,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CQueuePropertySheet; }));
    editors.SetDefinition(&CQueueGroup::classCQueueGroup, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CQueueGroupPropertySheet;
    }));
    editors.SetDefinition(
        &CModelPopulatedZone::classCModelPopulatedZone,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CPopulatedZonePropertySheet; }));
    editors.SetDefinition(
        &CEvacuationObject::classCEvacuationObject,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUIEvacuationPropertySheet; }));
    editors.SetDefinition(&LevelEntrance::classLevelEntrance, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CLevelEntrancePropertySheet;
    }));
    for (const CSmartTimeClass* sizeProfileClass :
         {&CSizeProfileEntity::classCSizeProfileEntity, &CSizeProfileLuggage::classCSizeProfileLuggage})
        editors.SetDefinition(sizeProfileClass, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                                  return new CKivUISizeProfilePropertySheet;
                              }));
    editors.SetDefinition(&LevelExit::classLevelExit, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CLevelExitPropertySheet;
    }));
    editors.SetDefinition(&CEventTimer::classCEventTimer,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CTimersPropertySheet; }));
    editors.SetDefinition(
        &CKivNamedCondition::classCKivNamedCondition,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUINamedConditionPropertySheet; }));
    editors.SetDefinition(
        &CKivNamedFilter::classCKivNamedFilter,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUINamedFilterPropertySheet; }));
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
