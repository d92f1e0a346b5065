/*
 * Moves a histogram between a profile object and the sheet's page, and filters keys before the
 * base class gets them. The direction decides which side is overwritten; both ways copy the whole
 * histogram.
 */
#include "profiles/HistogramProfileSheet.h"

#include "platform/mfc/CSize.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "profiles/ProfileSheetPageSize.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace {

// Derives from std::bad_cast so callers can catch it as a failed cast; it owns its text, so what()
// stays valid as long as the exception does.
class NotAProfile : public std::bad_cast
{
public:
    explicit NotAProfile(std::string text) : m_text(std::move(text)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

} // namespace

int HistogramProfileSheet::TransObjectData(CGenericObject* object, int direction)
{
    // Raises for a wrong object before the page is touched, so a failed load leaves the shown
    // histogram and its drag alone.
    CKivUIHistogramProfilePage::Histogram& profile = ProfileHistogram(object);
    CKivUIHistogramProfilePage& page = HistogramPage();
    if (direction == e_pagesIntoObject) {
        page.PrepareExportData();
        profile = page.m_histogram;
        return 1;
    }
    // A drag still in progress belongs to the profile shown until now.
    page.EndDrag();
    page.m_histogram = profile;
    page.UpdateInterface(true);
    return 1;
}

BOOL HistogramProfileSheet::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    const WPARAM key = pMsg->wParam;
    if (message == WM_KEYDOWN && (key == VK_RETURN || key == VK_ESCAPE)) return TRUE;
    // A Ctrl message the page does not consume goes on to the base class like other keys.
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && key == VK_CONTROL &&
        HistogramPage().PreTranslateMessage(pMsg))
        return TRUE;
    return CKivUIDataClonePropertySheet::PreTranslateMessage(pMsg);
}

bool HistogramProfileSheet::DoPageResize(CSize* size, CPoint* position, CDialog* page)
{
    return ProposeProfileSheetPageSize(size, position, page);
}

void HistogramProfileSheet::ThrowNotProfile(const CGenericObject* object, const char* kind)
{
    const std::string given =
        object == nullptr ? std::string("Nothing") : "\"" + std::string(object->GetDescription().GetString()) + "\"";
    throw NotAProfile(given + " is not a " + kind + ".");
}
