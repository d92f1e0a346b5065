#include "platform/quendra/CQuendraPropertyPage.h"

IMPLEMENT_DYNAMIC(CQuendraPropertyPage, CPropertyPage)

CQuendraPropertyPage::CQuendraPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CQuendraPropertyPage::CQuendraPropertyPage() = default;
