#include "platform/kivora/CFinalDestinationLink.h"

// Registered under the generic object: the row base in between is no model class.
IMPLEMENT_SMART_CLASS(CFinalDestinationLink, CGenericObject, "Final Destination Link", "Final Destination Links",
                      "FinalDestinationLink")
