#include "platform/ui-driver/DialogView.h"

#include "platform/win/WindowPicture.h"

void DialogView::Snapshot(const std::string& path) const
{
    RequireOpen("take a snapshot");
    Settle();
    if (!Headless::SavePng(Headless::PictureOf(m_dialog), path)) Fail("cannot save a snapshot as " + path);
}
