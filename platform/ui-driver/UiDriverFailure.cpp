#include "platform/ui-driver/UiDriverFailure.h"

UiDriverFailure::UiDriverFailure(const std::string& message) : std::runtime_error(message) {}
