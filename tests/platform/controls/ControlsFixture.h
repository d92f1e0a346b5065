#pragma once
// The fixture of the control tests: the controls dialog shown modeless under an installed UI driver, its log
// cleared of what creating it said.

#include "platform/ui-driver/UiDriver.h"
#include "tests/platform/controls/ControlsDialog.h"

#include <gtest/gtest.h>

namespace ControlsTest {

class ControlsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(ControlsTemplate));
        dialog.ClearLog();
    }

    DialogView View() { return DialogView(dialog); }

    UiDriver ui;
    ControlsDialog dialog;
};

} // namespace ControlsTest
