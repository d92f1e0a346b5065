/*
 * Carries a grid's events from its COM callbacks to the keyed signals that pages connect to.
 * RegisterForEvents hands the grid one sink, whose callbacks each name a signal and pass their
 * arguments through the shared Fire template. The sink reaches the signals through a pointer back
 * to the manager, so it must be withdrawn before the manager goes. The grid is never stored here
 * but fetched through the getter when it is needed.
 */
#include "controls/CDataGridEventHandlerManager.h"

#include <utility>

CDataGridEventHandlerManager::CDataGridEventHandlerManager(Getter getter) : m_getter(std::move(getter)) {}

CDataGridEventHandlerManager::~CDataGridEventHandlerManager()
{
    // For a CDataGridCtrl this is the second call, made after its grid pointer is gone; its own
    // destructor has already withdrawn the sink.
    UnregisterFromEvents();
}

void CDataGridEventHandlerManager::RegisterForEvents()
{
    // A second sink would fire each signal twice for one event.
    if (m_sink.IsRegistered()) return;
    // With no grid yet, nothing is registered and nothing is reported; a later call can still
    // succeed.
    if (const _com_ptr_t<IDataGridCtrl> grid = m_getter()) m_sink.Register(grid, this);
}

void CDataGridEventHandlerManager::UnregisterFromEvents() noexcept
{
    m_sink.Unregister(m_getter);
}

// The signal is given as a pointer to member, so it is looked up in the manager only after the
// null test. OnCellEditEnd for row 2, column 3 thus fires m_cellEditEndEvent with 2 and 3, or does
// nothing once the sink is detached. The grid gets S_OK either way.
template <class Signal, class... Arguments>
HRESULT CDataGridEventHandlerManager::DataGridEventHandler::Fire(Signal CDataGridEventHandlerManager::*signal,
                                                                 Arguments... arguments)
{
    if (m_manager != nullptr) (m_manager->*signal).Fire(arguments...);
    return S_OK;
}

namespace {

void Clear(VARIANT_BOOL* flag)
{
    // A null flag is tolerated here but still passed on to the handlers as null.
    if (flag != nullptr) *flag = VARIANT_FALSE;
}

} // namespace

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellEvent(IDataGridCtrl* grid, LONG row, LONG column)
{
    return Fire(&CDataGridEventHandlerManager::m_cellEvent, grid, row, column);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellCancelEvent(IDataGridCtrl* grid, LONG row,
                                                                              LONG column, VARIANT_BOOL* cancel)
{
    // Clearing comes before Fire and does not depend on the manager, so a detached sink still
    // answers that nothing is cancelled.
    Clear(cancel);
    return Fire(&CDataGridEventHandlerManager::m_cellCancelEvent, grid, row, column, cancel);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column)
{
    return Fire(&CDataGridEventHandlerManager::m_cellEditEndEvent, grid, row, column);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column,
                                                                             BSTR text, VARIANT_BOOL* cancel)
{
    Clear(cancel);
    // The text belongs to the caller, as usual for a COM input string; a handler that wants to
    // keep it has to copy it.
    return Fire(&CDataGridEventHandlerManager::m_cellValidatingEvent, grid, row, column, text, cancel);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column,
                                                                          BSTR text, BSTR* parsed,
                                                                          VARIANT_BOOL* handled)
{
    Clear(handled);
    // Only handled is reset; parsed reaches the handlers just as the grid passed it.
    return Fire(&CDataGridEventHandlerManager::m_cellParsingEvent, grid, row, column, text, parsed, handled);
}

HRESULT
CDataGridEventHandlerManager::DataGridEventHandler::OnCellPainting(IDataGridCtrl* grid,
                                                                   IDataGridViewCellPaintingEventArgs* arguments)
{
    return Fire(&CDataGridEventHandlerManager::m_cellPaintingEvent, grid, arguments);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellMouseDoubleClick(IDataGridCtrl* grid, LONG row,
                                                                                   LONG column)
{
    return Fire(&CDataGridEventHandlerManager::m_cellMouseDoubleClickEvent, grid, row, column);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnCellMouseClick(IDataGridCtrl* grid, LONG row, LONG column)
{
    return Fire(&CDataGridEventHandlerManager::m_cellMouseClickEvent, grid, row, column);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnSelectionChanged(IDataGridCtrl* grid)
{
    return Fire(&CDataGridEventHandlerManager::m_selectionChangedEvent, grid);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnScroll(IDataGridCtrl* grid, IScrollEventArgs* arguments)
{
    // The arguments object is passed on without taking a reference, so a handler that keeps it
    // beyond the event must add its own.
    return Fire(&CDataGridEventHandlerManager::m_scrollEvent, grid, arguments);
}

HRESULT CDataGridEventHandlerManager::DataGridEventHandler::OnColumnAdded(IDataGridCtrl* grid)
{
    return Fire(&CDataGridEventHandlerManager::m_columnAddedEvent, grid);
}
