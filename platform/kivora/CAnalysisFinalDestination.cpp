/*
 * Defines the class records of the final destination family. The base record sits under
 * CAnalysisSpatialObject, and the concrete kinds name the base as their parent.
 */
#include "platform/kivora/CAnalysisFinalDestination.h"

// Display names such as "Exit" and "Group" also occur among the targets, so it is the last string,
// with its family prefix, that differs between families.
IMPLEMENT_SMART_CLASS(CAnalysisFinalDestination, CAnalysisSpatialObject, "Final Destination", "Final Destinations",
                      "AnalysisFinalDestination")
IMPLEMENT_SMART_DYNCREATE(CAnalysisFinalDestinationExit, CAnalysisFinalDestination, "Exit", "Exits",
                          "AnalysisFinalDestinationExit")
IMPLEMENT_SMART_DYNCREATE(CAnalysisFinalDestinationWaitingZone, CAnalysisFinalDestination, "Waiting Zone",
                          "Waiting Zones", "AnalysisFinalDestinationWaitingZone")
IMPLEMENT_SMART_DYNCREATE(CAnalysisFinalDestinationGroup, CAnalysisFinalDestination, "Group", "Groups",
                          "AnalysisFinalDestinationGroup")
IMPLEMENT_SMART_DYNCREATE(CAnalysisFinalDestinationTrainService, CAnalysisFinalDestination,
                          "Service As Final Destination", "Services As Final Destinations",
                          "AnalysisFinalDestinationTrainService")
