/*
 * Keeps a stack of non-owning driver pointers, filled and emptied by the drivers' own constructors
 * and destructors.
 */
#include "platform/mfc/ModalDriver.h"

#include <algorithm>
#include <vector>

namespace Mfc {

namespace {

std::vector<ModalDriver*>& Drivers()
{
    static std::vector<ModalDriver*> drivers;
    return drivers;
}

} // namespace

ModalDriverFailure::ModalDriverFailure(const std::string& message) : std::runtime_error(message) {}

ModalDriverFailure::~ModalDriverFailure() = default;

ModalDriver::ModalDriver()
{
    Drivers().push_back(this);
}

ModalDriver::~ModalDriver()
{
    auto& drivers = Drivers();
    // Removes by value, not from the top, so drivers may be destroyed in any order.
    drivers.erase(std::remove(drivers.begin(), drivers.end(), this), drivers.end());
}

ModalDriver* ModalDriver::Installed()
{
    return Drivers().empty() ? nullptr : Drivers().back();
}

} // namespace Mfc
