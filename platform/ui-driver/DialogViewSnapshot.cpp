/*
 * Saves a picture of the dialog or of the whole screen as a PNG file, settling first and failing
 * if it cannot be written; only the dialog's picture requires an open dialog.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WindowPicture.h"

void DialogView::Snapshot(const std::string& path) const
{
    RequireOpen("take a snapshot");
    Settle();
    if (!Headless::SavePng(Headless::PictureOf(m_dialog), path)) Fail("cannot save a snapshot as " + path);
}

void DialogView::SnapshotScreen(const std::string& path)
{
    Settle();
    if (!Headless::SavePng(Headless::PictureOfScreen(), path))
        throw UiDriverFailure("cannot save a snapshot of the screen as " + path);
}
