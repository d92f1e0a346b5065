#pragma once
// A mistake in what the user asked for, or a file the host refuses: one line the host prints as it is. Whatever
// raised it has changed nothing. Raised inside a dialog, it is the user's failure and ends the dialog on its way out.

#include "platform/mfc/ModalDriver.h"

#include <string>

namespace KivoraHost {

class HostError : public Mfc::ModalDriverFailure
{
public:
    explicit HostError(const std::string& message) : Mfc::ModalDriverFailure(message) {}
};

} // namespace KivoraHost
