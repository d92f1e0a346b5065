/*
 * Ties model classes to the property sheets that edit them, by filling the registry that
 * CKivUIPropertyDefinitions::GetInstance returns. Each SetDefinition call pairs a pointer to a
 * class's static record with a CKivUIDefinition around a lambda, and every run of that lambda
 * makes a new sheet. The lambdas capture nothing, so they stay valid after RegisterEditors has
 * returned. The gate classes share one sheet class and so do the size profiles; the other entries
 * have a sheet class each.
 */
#include "host/EditorRegistry.h"

#include "objects/CDelayPointPropertySheet.h"
#include "objects/CDirectionModifierPropertySheet.h"
#include "objects/CDriftZonePropertySheet.h"
#include "objects/CEntrancePropertySheet.h"
#include "objects/CEscalatorPropertySheet.h"
#include "objects/CExitPropertySheet.h"
#include "objects/CFocalDriftPropertySheet.h"
#include "objects/CFocalNodePropertySheet.h"
#include "objects/CKivUIEvacuationPropertySheet.h"
#include "objects/CKivUIGatePropertySheet.h"
#include "objects/CKivUIGroupPropertySheet.h"
#include "objects/CKivUIMultipathZonePropertySheet.h"
#include "objects/CKivUIRouteGuidePropertySheet.h"
#include "objects/CLevelEntrancePropertySheet.h"
#include "objects/CLevelExitPropertySheet.h"
#include "objects/CMesoscopicTransitZonePropertySheet.h"
#include "objects/CPopulatedZonePropertySheet.h"
#include "objects/CQueueGroupPropertySheet.h"
#include "objects/CQueuePropertySheet.h"
#include "objects/CStairObjectPropertySheet.h"
#include "objects/CTimersPropertySheet.h"
#include "objects/CWaitingZonePropertySheet.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CRouteGuide.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/FocalDriftZone.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "profiles/CKivUIPassengerDistributionProfilePropertySheet.h"
#include "profiles/CKivUISizeProfilePropertySheet.h"
#include "profiles/CKivUISpeedProfilePropertySheet.h"
#include "profiles/CSupplyTypePropertySheet.h"
#include "routing/CKivUINamedConditionPropertySheet.h"
#include "routing/CKivUINamedFilterPropertySheet.h"

namespace KivoraHost {

// A class is entered once here, so the calls can stand in any order. A second entry for the same
// class would take the place of the first. To offer another editor, include the headers of the
// model class and of its sheet and add one call.
void RegisterEditors()
{
    // Dereferenced at once, so GetInstance has to return a registry whenever this runs.
    CKivUIPropertyDefinitions& editors = *CKivUIPropertyDefinitions::GetInstance();
    // The key is a pointer to the class's record, not its name. Since the record is a static
    // member, the pointer stays good for the whole run of the program. The lambda names the base
    // pointer as its return type, so every factory has the same signature whatever sheet it makes.
    editors.SetDefinition(&Entity_Type::classEntity_Type, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        // The raw pointer goes to whoever runs the lambda. Nothing here keeps or deletes the
        // sheet, and this holds for the other entries too.
        return new CEntityTypePropertySheet;
    }));
    editors.SetDefinition(&Delay_Point::classDelay_Point, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CDelayPointPropertySheet;
    }));
    editors.SetDefinition(&Entrance::classEntrance, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CEntrancePropertySheet;
    }));
    // This call alone makes the pairing, not a naming rule: the class and its sheet need not have
    // matching names, as here and with CEventTimer below.
    editors.SetDefinition(
        &CNewEscalatorObject::classCNewEscalatorObject,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CEscalatorPropertySheet; }));
    // Direction modifiers get CDirectionModifierPropertySheet here; HostDirectionModifierSheet is
    // not part of this registry.
    editors.SetDefinition(
        &Direction_Modifier::classDirection_Modifier,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CDirectionModifierPropertySheet; }));
    editors.SetDefinition(&CNewStairObject::classCNewStairObject,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                              // Kept as the concrete type, because GetParametersPage is called on
                              // the stair sheet itself before the pointer is returned as the base.
                              // The other factories have nothing to set up and return the new
                              // sheet directly.
                              auto* sheet = new CStairObjectPropertySheet;
                              // The host edits working copies of the project's stairs, never a stair being created.
                              sheet->GetParametersPage().SetCreateNotEdit(false);
                              return sheet;
                          }));
    // Exit has no include of its own name above; the class comes in through one of the other
    // headers, so take care when trimming them. The same goes for CKivSingleGate.
    editors.SetDefinition(&Exit::classExit,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CExitPropertySheet; }));
    editors.SetDefinition(&CSpeedProfile::classCSpeedProfile, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CKivUISpeedProfilePropertySheet;
    }));
    editors.SetDefinition(&CPassengerDistributionProfile::classCPassengerDistributionProfile,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                              return new CKivUIPassengerDistributionProfilePropertySheet;
                          }));
    editors.SetDefinition(&CSupplyType::classCSupplyType, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CSupplyTypePropertySheet;
    }));
    // Editing a side opens its gate.
    for (const CSmartTimeClass* gateClass : {&CKivGate::classCKivGate, &CKivSingleGate::classCKivSingleGate})
        editors.SetDefinition(
            gateClass, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUIGatePropertySheet; }));
    // A single queue and a queue group are separate model classes, each with its own sheet, so the
    // two entries cannot be folded into a loop as the gates are.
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
    editors.SetDefinition(
        &CKivMesoscopicTransitZone::classCKivMesoscopicTransitZone,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CMesoscopicTransitZonePropertySheet; }));
    // Not covered by the entry for Entrance: the level classes have their own records and sheets,
    // as LevelExit has beside Exit.
    editors.SetDefinition(&LevelEntrance::classLevelEntrance, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CLevelEntrancePropertySheet;
    }));
    // Both size profile classes are edited by the same sheet class. The loop still wraps the
    // lambda anew for each, so either class has a definition of its own and can later be given
    // another sheet without touching the other.
    for (const CSmartTimeClass* sizeProfileClass :
         {&CSizeProfileEntity::classCSizeProfileEntity, &CSizeProfileLuggage::classCSizeProfileLuggage})
        editors.SetDefinition(sizeProfileClass, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                                  return new CKivUISizeProfilePropertySheet;
                              }));
    editors.SetDefinition(&LevelExit::classLevelExit, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CLevelExitPropertySheet;
    }));
    editors.SetDefinition(&CWaitingZone::classCWaitingZone, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CWaitingZonePropertySheet;
    }));
    // The compiler cannot catch a wrong pairing, since any record fits the first argument and any
    // sheet converts to the base pointer. Take care with similar names such as Drift_Zone and
    // FocalDriftZone, which have different sheets; a mix-up would show only once the sheet is
    // used.
    editors.SetDefinition(&Drift_Zone::classDrift_Zone, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CDriftZonePropertySheet;
    }));
    editors.SetDefinition(&FocalDriftZone::classFocalDriftZone, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CFocalDriftPropertySheet;
    }));
    editors.SetDefinition(&Focal_Node::classFocal_Node, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CFocalNodePropertySheet;
    }));
    editors.SetDefinition(&CMultipathZone::classCMultipathZone, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CKivUIMultipathZonePropertySheet;
    }));
    editors.SetDefinition(&CEventTimer::classCEventTimer,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CTimersPropertySheet; }));
    editors.SetDefinition(
        &CKivNamedCondition::classCKivNamedCondition,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUINamedConditionPropertySheet; }));
    editors.SetDefinition(
        &CKivNamedFilter::classCKivNamedFilter,
        CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* { return new CKivUINamedFilterPropertySheet; }));
    editors.SetDefinition(&CRouteGuide::classCRouteGuide, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CKivUIRouteGuidePropertySheet;
    }));
    // The group class and its sheet live in two different nested namespaces, Kivora and KivoraUI,
    // so both names are written out in full, while the names in the other entries are found
    // without a qualifier.
    editors.SetDefinition(&Vantel::UI::Kivora::CGroup::classCGroup,
                          CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
                              return new Vantel::UI::KivoraUI::CKivUIGroupPropertySheet;
                          }));
}

} // namespace KivoraHost
