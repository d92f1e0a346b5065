/*
 * Gives the shared histogram page its speed captions and adds no behaviour of its own.
 */
#include "profiles/CKivUISpeedProfilePage.h"

IMPLEMENT_DYNAMIC(CKivUISpeedProfilePage, CKivUIHistogramProfilePage)

CKivUISpeedProfilePage::CKivUISpeedProfilePage()
    : CKivUIHistogramProfilePage("Entity Speed Distribution", "Speed (m/s)", "Proportion of Entities (%)", false)
{
}
