/*
 * Defines the class records of the target family. The base derives its record from
 * CAnalysisSpatialObject, and each concrete kind names CAnalysisTarget as its parent, so the
 * records mirror the inheritance that the header's macro lines declare. A kind therefore needs
 * both its line in the header and its record here.
 */
#include "platform/kivora/CAnalysisTarget.h"

// The display names do not always follow the class names: CAnalysisTargetNode shows as "Focal
// Node" and CAnalysisTargetSingleGate as "Gate Side". They are not unique either, since the train
// service kind reads "Service As Final Destination" just as its counterpart among the final
// destinations does. The last string is the one that repeats the class name, less its leading C.
IMPLEMENT_SMART_CLASS(CAnalysisTarget, CAnalysisSpatialObject, "Target", "Targets", "AnalysisTarget")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetExit, CAnalysisTarget, "Exit", "Exits", "AnalysisTargetExit")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetNode, CAnalysisTarget, "Focal Node", "Focal Nodes", "AnalysisTargetNode")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetLevelExit, CAnalysisTarget, "Level Exit", "Level Exits",
                          "AnalysisTargetLevelExit")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetDelayPoint, CAnalysisTarget, "Delay Point", "Delay Points",
                          "AnalysisTargetDelayPoint")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetWaitingZone, CAnalysisTarget, "Waiting Zone", "Waiting Zones",
                          "AnalysisTargetWaitingZone")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetQueue, CAnalysisTarget, "Queue", "Queues", "AnalysisTargetQueue")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetQueueGroup, CAnalysisTarget, "Queue Group", "Queue Groups",
                          "AnalysisTargetQueueGroup")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetGroup, CAnalysisTarget, "Group", "Groups", "AnalysisTargetGroup")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetStairBOTTOM, CAnalysisTarget, "Stair Bottom", "Stair Bottoms",
                          "AnalysisTargetStairBOTTOM")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetStairTOP, CAnalysisTarget, "Stair Top", "Stair Tops", "AnalysisTargetStairTOP")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetEscalator, CAnalysisTarget, "Escalator", "Escalators",
                          "AnalysisTargetEscalator")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetMTZ, CAnalysisTarget, "Mesoscopic Transit Zone", "Mesoscopic Transit Zones",
                          "AnalysisTargetMTZ")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetSingleGate, CAnalysisTarget, "Gate Side", "Gate Sides",
                          "AnalysisTargetSingleGate")
IMPLEMENT_SMART_DYNCREATE(CAnalysisTargetTrainService, CAnalysisTarget, "Service As Final Destination",
                          "Services As Final Destinations", "AnalysisTargetTrainService")
