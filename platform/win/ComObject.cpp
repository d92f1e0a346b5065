/*
 * Keeps one atomic tally that ComObject's constructor raises and its destructor lowers.
 */
#include "platform/win/ComObject.h"

namespace Headless {

namespace {
std::atomic<long> liveObjects{0};
}

long LiveComObjects()
{
    return liveObjects.load();
}

void detail::CountComObject(int change)
{
    liveObjects += change;
}

} // namespace Headless
