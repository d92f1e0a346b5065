/*
 * Shows a passenger count in a grid cell and edits the groups behind it in a modal dialog.
 * SetPopulation is where both the initial groups and an accepted dialog result arrive, which keeps
 * the displayed total in step with the stored groups.
 */
#include "controls/CGridCellPopulation.h"

#include "demand/CKivUIServiceInstancePropertiesDlg.h"
#include "framework/CKivUIDataFactory.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/CServiceProfileEvent.h"
#include "platform/win/WinPaint.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

IMPLEMENT_DYNCREATE(CGridCellPopulation, CGridCell)

CGridCellPopulation::CGridCellPopulation() = default;

CGridCellPopulation::CGridCellPopulation(const CGridCellPopulation& other) : CGridCell(other)
{
    *this = other;
}

// The groups are copied, while the owner, factory and event are plain pointers that both cells
// then share; the cell deletes none of them.
CGridCellPopulation& CGridCellPopulation::operator=(const CGridCellPopulation& other)
{
    if (this == &other) return *this;
    CGridCell::operator=(other);
    m_population = other.m_population;
    m_demandOwner = other.m_demandOwner;
    m_dataFactory = other.m_dataFactory;
    m_finalDestinationEditing = other.m_finalDestinationEditing;
    m_passengerType = other.m_passengerType;
    m_serviceEvent = other.m_serviceEvent;
    return *this;
}

void CGridCellPopulation::SetPopulation(const std::vector<PopulationGroup>& population)
{
    if (&population != &m_population) m_population = population;
    // Summed in 64 bits so that many large groups do not wrap. Groups of 120 and 35 show 155, and
    // an empty population shows 0.
    std::uint64_t total = 0;
    for (const PopulationGroup& group : m_population)
        total += group.m_size;
    SetText(std::to_string(total).c_str());
}

BOOL CGridCellPopulation::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    if (m_serviceEvent == nullptr) return TRUE;
    const std::int64_t start = m_dataFactory != nullptr ? m_dataFactory->GetStartSeconds() : 0;
    // The event's time is an offset from the factory's start: 3600 with a start of 25200 gives
    // 28800. The clamp guards the unsigned conversion, where -60 would otherwise wrap to a huge
    // time instead of becoming 0.
    const std::int64_t arrival = static_cast<std::int64_t>(m_serviceEvent->GetTime()) + start;
    const auto seconds =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(arrival, 0, std::numeric_limits<std::uint32_t>::max()));
    CKivUIServiceInstancePropertiesDlg dialog(m_passengerType, seconds);
    dialog.SetDocument(m_dataFactory);
    dialog.SetDemandOwner(m_demandOwner);
    dialog.SetPopulation(std::vector<PopulationGroup>(m_population));
    dialog.ShowFinalDestinations(m_finalDestinationEditing);
    if (dialog.DoModal() != IDOK) return TRUE;
    SetPopulation(dialog.GetPopulation());
    if (CGridCtrl* grid = GetGrid(); grid != nullptr && grid->GetSafeHwnd() != nullptr)
        grid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}
