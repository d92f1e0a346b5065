#include "platform/kivora/CFinalDestinationLink.h"

IMPLEMENT_SMART_CLASS(CFinalDestinationLink, CGenericObject, "Final Destination Link", "Final Destination Links",
                      "FinalDestinationLink")
