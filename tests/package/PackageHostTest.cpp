// A host's own dialog test against the installed library, with the driver's GoogleTest reporting linked in.

#include "platform/mfc/AfxMessageBox.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinMessageBox.h"

#include <gtest/gtest.h>

TEST(PackageHostTest, ExpectedMessageBoxIsAnswered)
{
    UiDriver user;
    user.ExpectMessageBox("Saved.").Answer(IDOK);
    EXPECT_EQ(IDOK, AfxMessageBox("Saved.", MB_OK));
}
