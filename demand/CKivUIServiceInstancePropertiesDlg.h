#pragma once
// The modal dialog of the passengers of one side of a train-service stop (those who alight, or those who stay on
// board): the passenger type and the arrival time over one line per population group, whose sizes the user edits.
// The caller's groups are copied in and the edited ones read back after OK.

#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/PopulationGroup.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CStatic.h"

#include <cstdint>
#include <vector>

class CKivUIDataFactory;
class CModelObject;

class CKivUIServiceInstancePropertiesDlg : public CDialog
{
public:
    // An arrival time from here on is no time of day.
    static constexpr std::uint32_t SecondsPerDay = 24 * 3600;

    // The arrival time in seconds of the day.
    explicit CKivUIServiceInstancePropertiesDlg(const CString& passengerType = CString(),
                                                std::uint32_t arrivalTime = 0);

    void SetDocument(CKivUIDataFactory* document) { m_document = document; }
    CKivUIDataFactory* GetDocument() const { return m_document; }
    void SetDemandOwner(CModelObject* owner) { m_demandOwner = owner; }
    CModelObject* GetDemandOwner() const { return m_demandOwner; }
    void ShowFinalDestinations(bool show) { m_showFinalDestinations = show; }
    bool ShowFinalDestinations() const { return m_showFinalDestinations; }
    // Copies the groups in; one line per group is built when the dialog opens.
    void SetPopulation(const std::vector<PopulationGroup>& population);
    // After OK the edited groups, otherwise those given.
    const std::vector<PopulationGroup>& GetPopulation() const { return m_population; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void FillGrid();
    // The groups with the sizes the lines show; a size that is no count fails the exchange.
    std::vector<PopulationGroup> PopulationFromGrid(CDataExchange* pDX);

    std::uint32_t m_arrivalTime;
    CGridCtrl m_grid;
    CKivUIDataFactory* m_document = nullptr;
    CModelObject* m_demandOwner = nullptr;
    std::vector<PopulationGroup> m_population;
    bool m_showFinalDestinations = true;
    CFont m_boldFont;
    CStatic m_passengerTypeLabel;
    CString m_passengerType;
    CStatic m_arrivalLabel;

    DECLARE_DYNCREATE(CKivUIServiceInstancePropertiesDlg)
};
