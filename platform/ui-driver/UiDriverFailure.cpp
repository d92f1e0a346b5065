/*
 * Hands the message unchanged to the base class, so handlers for Mfc::ModalDriverFailure catch it
 * too.
 */
#include "platform/ui-driver/UiDriverFailure.h"

UiDriverFailure::UiDriverFailure(const std::string& message) : Mfc::ModalDriverFailure(message) {}
