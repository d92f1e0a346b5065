#pragma once
// The "Route Choice Options" page: how much entities weigh distance and how closely they conform, on two sliders.
// Hosts create it by its run-time class and read the values themselves; it writes to no model object.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CSliderCtrl.h"

class CKivUIAutoMPZonePropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIAutoMPZonePropertyPage();
    ~CKivUIAutoMPZonePropertyPage() override;

    unsigned GetImportanceOfDistance() const { return m_importanceOfDistance; }
    void SetImportanceOfDistance(unsigned importance) { m_importanceOfDistance = importance; }
    unsigned GetLevelOfConformity() const { return m_levelOfConformity; }
    void SetLevelOfConformity(unsigned conformity) { m_levelOfConformity = conformity; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CSliderCtrl m_distanceSlider;
    CSliderCtrl m_conformitySlider;
    unsigned m_importanceOfDistance = 50;
    unsigned m_levelOfConformity = 50;

    DECLARE_DYNCREATE(CKivUIAutoMPZonePropertyPage)
    DECLARE_MESSAGE_MAP()
};
