#pragma once
// What the UI driver throws when the script and the screen disagree: a window nobody expected, a control a person
// could not use, an expectation never met. The message names what was on screen.

#include <stdexcept>
#include <string>

class UiDriverFailure : public std::runtime_error
{
public:
    explicit UiDriverFailure(const std::string& message);
};
