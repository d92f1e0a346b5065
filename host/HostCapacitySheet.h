#pragma once
// The host's sheet over delay points and waiting zones that shows the capacity section alone, as the delay-point and
// waiting-zone pages will carry it: the capacity as a count or a density, and the capacity calculator.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CCapacityBySocialDistUI.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>

class CDatabaseAccessibleSpaceManager;

namespace KivoraHost {

class HostCapacityPage : public CKivUIDataClonesPropertyPage, public CCapacityBySocialDistUI
{
public:
    static constexpr UINT TemplateId = 69400;

    HostCapacityPage();

    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCalculateClicked();
    afx_msg void OnCountClicked();
    afx_msg void OnCapacityChanged();
    afx_msg void OnDensityClicked();
    afx_msg void OnDensityChanged();

private:
    // The project's accessible spaces, through the sheet's document; null without one.
    boost::shared_ptr<CDatabaseAccessibleSpaceManager> Manager() const;

    DECLARE_DYNAMIC(HostCapacityPage)
    DECLARE_MESSAGE_MAP()
};

class HostCapacitySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit HostCapacitySheet(const char* caption = "Capacity");

    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    HostCapacityPage m_capacityPage;

    DECLARE_DYNAMIC(HostCapacitySheet)
};

// The object's capacity member: delay points and waiting zones have one; null for other objects.
std::int32_t* CapacityOf(CGenericObject* object);

} // namespace KivoraHost
