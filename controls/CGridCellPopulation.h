#pragma once
// A grid cell of the passengers of one side of a train-service stop: it shows how many there are, and an edit opens
// the service-instance population dialog on a copy of its groups, which it takes back only after OK.

#include "platform/halvix/CGridCell.h"
#include "platform/kivora/PopulationGroup.h"

#include <vector>

class CKivUIDataFactory;
class CModelObject;
class CServiceProfileEvent;

class CGridCellPopulation : public CGridCell
{
public:
    CGridCellPopulation();
    CGridCellPopulation(const CGridCellPopulation& other);
    CGridCellPopulation& operator=(const CGridCellPopulation& other);

    // The text becomes the total of the groups' sizes.
    void SetPopulation(const std::vector<PopulationGroup>& population);
    std::vector<PopulationGroup> GetPopulation() const { return m_population; }
    void SetDemandOwner(CModelObject* owner) { m_demandOwner = owner; }
    CModelObject* GetDemandOwner() const { return m_demandOwner; }
    void SetDataFactory(CKivUIDataFactory* factory) { m_dataFactory = factory; }
    CKivUIDataFactory* GetDataFactory() const { return m_dataFactory; }
    void SetPassengerType(const CString& passengerType) { m_passengerType = passengerType; }
    const CString& GetPassengerType() const { return m_passengerType; }
    void EnableFinalDestinationEditing(bool enable) { m_finalDestinationEditing = enable; }
    bool CanEditFinalDestination() const { return m_finalDestinationEditing; }
    // The stop whose passengers the cell shows, for the arrival time the dialog shows. A cell without one opens no
    // dialog; the data word stays the provider's to find its record by.
    void SetServiceEvent(const CServiceProfileEvent* event) { m_serviceEvent = event; }
    const CServiceProfileEvent* GetServiceEvent() const { return m_serviceEvent; }

    // Runs the dialog; no in-place editor opens, so the answer is TRUE whatever the user did.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;

private:
    std::vector<PopulationGroup> m_population;
    CModelObject* m_demandOwner = nullptr;
    CKivUIDataFactory* m_dataFactory = nullptr;
    bool m_finalDestinationEditing = true;
    CString m_passengerType;
    const CServiceProfileEvent* m_serviceEvent = nullptr;

    DECLARE_DYNCREATE(CGridCellPopulation)
};
