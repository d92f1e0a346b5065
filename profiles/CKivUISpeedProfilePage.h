#pragma once
// The histogram page with the speed profile's titles; its bins stay those of the speed range.

#include "profiles/CKivUIHistogramProfilePage.h"

class CKivUISpeedProfilePage : public CKivUIHistogramProfilePage
{
public:
    CKivUISpeedProfilePage();

    DECLARE_DYNAMIC(CKivUISpeedProfilePage)
};
