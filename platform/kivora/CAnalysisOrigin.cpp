/*
 * Defines the class records of the origin family, with the concrete kinds parented on
 * CAnalysisOrigin.
 */
#include "platform/kivora/CAnalysisOrigin.h"

// The base takes the macro without DYNCREATE, in step with its declaration and its protected
// constructors; each kind below has a public default constructor.
IMPLEMENT_SMART_CLASS(CAnalysisOrigin, CAnalysisSpatialObject, "Origin", "Origins", "AnalysisOrigin")
IMPLEMENT_SMART_DYNCREATE(CAnalysisOriginEntrance, CAnalysisOrigin, "Entrance", "Entrances", "AnalysisOriginEntrance")
IMPLEMENT_SMART_DYNCREATE(CAnalysisOriginPopulatedZone, CAnalysisOrigin, "Populated Zone", "Populated Zones",
                          "AnalysisOriginPopulatedZone")
IMPLEMENT_SMART_DYNCREATE(CAnalysisOriginEvacZone, CAnalysisOrigin, "Evacuation Zone", "Evacuation Zones",
                          "AnalysisOriginEvacZone")
IMPLEMENT_SMART_DYNCREATE(CAnalysisOriginGroup, CAnalysisOrigin, "Group", "Groups", "AnalysisOriginGroup")
IMPLEMENT_SMART_DYNCREATE(CAnalysisOriginTrainService, CAnalysisOrigin, "Service As Origin", "Services As Origins",
                          "AnalysisOriginTrainService")
