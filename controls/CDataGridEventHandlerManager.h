#pragma once
// A data grid's events as keyed signals: pages connect to m_cellEditEndEvent and the others under their keys, and
// the sink that RegisterForEvents registers with the grid fires them.

#include "controls/EventSinkRegistration.h"
#include "controls/KeyedSignal.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/hosted/IDataGridEventHandler.h"
#include "platform/win/ComObject.h"
#include "platform/win/_com_ptr_t.h"

#include <functional>

class CDataGridEventHandlerManager
{
public:
    using Getter = std::function<_com_ptr_t<IDataGridCtrl>()>;

    class DataGridEventHandler;

    explicit CDataGridEventHandlerManager(Getter getter);
    virtual ~CDataGridEventHandlerManager();
    CDataGridEventHandlerManager(const CDataGridEventHandlerManager&) = delete;
    CDataGridEventHandlerManager& operator=(const CDataGridEventHandlerManager&) = delete;

    // Once the grid exists; with a sink registered already, nothing (the getter is not called). _com_error when
    // the grid refuses the sink.
    void RegisterForEvents();

    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column)> m_cellEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column, VARIANT_BOOL* cancel)> m_cellCancelEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column)> m_cellEditEndEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel)>
        m_cellValidatingEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed, VARIANT_BOOL* handled)>
        m_cellParsingEvent;
    KeyedSignal<void(IDataGridCtrl* grid, IDataGridViewCellPaintingEventArgs* arguments)> m_cellPaintingEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column)> m_cellMouseClickEvent;
    KeyedSignal<void(IDataGridCtrl* grid, LONG row, LONG column)> m_cellMouseDoubleClickEvent;
    KeyedSignal<void(IDataGridCtrl* grid)> m_selectionChangedEvent;
    KeyedSignal<void(IDataGridCtrl* grid, IScrollEventArgs* arguments)> m_scrollEvent;
    KeyedSignal<void(IDataGridCtrl* grid)> m_columnAddedEvent;

protected:
    // The windows call it before their grid goes, since the getter reaches into them.
    void UnregisterFromEvents() noexcept;

private:
    Getter m_getter;
    EventSinkRegistration<DataGridEventHandler> m_sink;
};

// The sink: each event fires the signal of the same name. The flag behind a cancel or handled argument is cleared
// before the handlers run, so a handler sets it only to say yes.
class CDataGridEventHandlerManager::DataGridEventHandler final : public Headless::ComObject<IDataGridEventHandler>
{
public:
    explicit DataGridEventHandler(CDataGridEventHandlerManager* manager) : m_manager(manager) {}

    // The grid may hold the sink beyond the manager's life; from then on its events go nowhere.
    void Detach() { m_manager = nullptr; }

    HRESULT OnCellEvent(IDataGridCtrl* grid, LONG row, LONG column) override;
    HRESULT OnCellCancelEvent(IDataGridCtrl* grid, LONG row, LONG column, VARIANT_BOOL* cancel) override;
    HRESULT OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column) override;
    HRESULT OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel) override;
    HRESULT OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                          VARIANT_BOOL* handled) override;
    HRESULT OnCellPainting(IDataGridCtrl* grid, IDataGridViewCellPaintingEventArgs* arguments) override;
    HRESULT OnCellMouseDoubleClick(IDataGridCtrl* grid, LONG row, LONG column) override;
    HRESULT OnCellMouseClick(IDataGridCtrl* grid, LONG row, LONG column) override;
    HRESULT OnSelectionChanged(IDataGridCtrl* grid) override;
    HRESULT OnScroll(IDataGridCtrl* grid, IScrollEventArgs* arguments) override;
    HRESULT OnColumnAdded(IDataGridCtrl* grid) override;

private:
    template <class Signal, class... Arguments>
    HRESULT Fire(Signal CDataGridEventHandlerManager::*signal, Arguments... arguments);

    CDataGridEventHandlerManager* m_manager;
};
