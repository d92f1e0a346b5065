#pragma once
// What the speed-profile and passenger-distribution sheets share: one histogram page, whose histogram is copied
// whole from the profile and back, and the keys a chart page needs before the sheet's dialog handling sees them.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "profiles/CKivUIHistogramProfilePage.h"

class HistogramProfileSheet : public CKivUIDataClonePropertySheet
{
public:
    using CKivUIDataClonePropertySheet::CKivUIDataClonePropertySheet;

    // The object must be of the sheet's profile class (std::bad_cast otherwise). Answers 1.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Enter and Escape never close the sheet; Ctrl goes to the page first, for its drag.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The desktop's work area, at most 1000 by 709.
    bool DoPageResize(CSize* size, CPoint* position, CDialog* page) override;

protected:
    virtual CKivUIHistogramProfilePage& HistogramPage() = 0;
    // The profile's histogram; std::bad_cast for an object of another class.
    virtual CKivUIHistogramProfilePage::Histogram& ProfileHistogram(CGenericObject* object) const = 0;

    // The histogram of a profile of the class, whose kind the failure names.
    template <class Profile>
    static CKivUIHistogramProfilePage::Histogram& HistogramOf(CGenericObject* object, const char* kind)
    {
        auto* profile = dynamic_cast<Profile*>(object);
        if (profile == nullptr) ThrowNotProfile(object, kind);
        return profile->m_histogram;
    }

private:
    // std::bad_cast whose text says what was given instead.
    [[noreturn]] static void ThrowNotProfile(const CGenericObject* object, const char* kind);
};
