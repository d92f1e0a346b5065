/*
 * Defines the class record directly instead of through a registration macro, handing it
 * CreateObject as its factory; the caller of that function owns the new object.
 */
#include "platform/kivora/CFinalDestinations.h"

// Not a generic object: the record has no base.
const CSmartTimeClass CFinalDestinations::classCFinalDestinations(nullptr, "CFinalDestinations", "Final Destinations",
                                                                  "Final Destinations", "", false,
                                                                  &CFinalDestinations::CreateObject, 1,
                                                                  "FinalDestinations");

CFinalDestinations::~CFinalDestinations() = default;
