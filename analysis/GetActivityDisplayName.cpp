#include "analysis/GetActivityDisplayName.h"

#include <iterator>

std::string GetActivityDisplayName(unsigned char activityCode)
{
    static const char* const Activities[] = {"[none]",  "On Stairs", "On Escalator", "Walking",
                                             "Waiting", "Queuing",   "Delayed"};
    const unsigned activity = activityCode & 0x3Fu;
    std::string name = activity < std::size(Activities) ? Activities[activity] : Activities[0];
    // Both direction bits together name no direction.
    switch (activityCode & 0xC0u) {
    case 0x40u:
        name += " Up";
        break;
    case 0x80u:
        name += " Down";
        break;
    default:
        break;
    }
    return name;
}
