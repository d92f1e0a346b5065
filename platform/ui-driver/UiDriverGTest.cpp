// Linked into test programs: a UI script that was not played to its end fails the test that ran it.

#include "platform/ui-driver/UiDriver.h"

#include <gtest/gtest.h>

namespace {

void ReportAsTestFailure(const std::string& message)
{
    ADD_FAILURE() << message;
}

const UiDriver::UnplayedReporter kReplaced = UiDriver::SetUnplayedReporter(&ReportAsTestFailure);

} // namespace
