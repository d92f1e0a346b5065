#pragma once
// The application framework's property page, the base of every object editor's page.

#include "platform/mfc/CPropertyPage.h"

class CQuendraPropertyPage : public CPropertyPage
{
public:
    explicit CQuendraPropertyPage(UINT nIDTemplate);
    // For dynamic creation.
    CQuendraPropertyPage();

    DECLARE_DYNAMIC(CQuendraPropertyPage)
};
