#pragma once
// What the UI driver throws when the script and the screen disagree: a window nobody expected, a control a person
// could not use, an expectation never met. The message names what was on screen.

#include "platform/mfc/ModalDriver.h"

#include <string>

class UiDriverFailure : public Mfc::ModalDriverFailure
{
public:
    explicit UiDriverFailure(const std::string& message);
};
