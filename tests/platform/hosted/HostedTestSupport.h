#pragma once
// What the hosted-control tests build on: the creation routine the library's host windows run, event sinks that
// write what they hear into a log, and a modeless dialog to put host windows in.

#include "platform/hosted/IChartControlEventHandler.h"
#include "platform/hosted/IDataGridEventHandler.h"
#include "platform/mfc/CDialog.h"
#include "platform/win/ComObject.h"

#include <string>
#include <vector>

namespace HostedTest {

constexpr UINT HostTemplate = 66700;

class HostDialog : public CDialog
{
public:
    HostDialog();
};

// Inside the context of the controls' manifest: create, run and query, releasing what was got half-way; the
// context is deactivated again in every case. nullptr on any failure.
IUnknown* CreateInContext(REFCLSID clsid, REFIID iid);

// "down 120,40", "up ...", "move ...", "double-click ...".
class ChartSink final : public Headless::ComObject<IChartControlEventHandler>
{
public:
    explicit ChartSink(std::vector<std::string>& log) : m_log(log) {}

    HRESULT OnMouseDown(LONG x, LONG y) override { return Log("down", x, y); }
    HRESULT OnMouseUp(LONG x, LONG y) override { return Log("up", x, y); }
    HRESULT OnMouseMove(LONG x, LONG y) override { return Log("move", x, y); }
    HRESULT OnMouseDoubleClick(LONG x, LONG y) override { return Log("double-click", x, y); }
    HRESULT OnUnused() override { return S_OK; }

private:
    HRESULT Log(const char* what, LONG x, LONG y);

    std::vector<std::string>& m_log;
};

// "cell 0,1", "begin edit 0,1", "validating 0,1 \"12\"", "parsing 0,1 \"12\"", "edit end 0,1", "click 0,1",
// "double-click 0,1", "selection", "column added". The answers it gives are set through its members.
class GridSink final : public Headless::ComObject<IDataGridEventHandler>
{
public:
    explicit GridSink(std::vector<std::string>& log) : m_log(log) {}

    bool refuseEdit = false;
    bool refuseValue = false;
    // Non-empty: the parsing handler says it handled the text and gives this instead.
    std::string parsedValue;

    HRESULT OnCellEvent(IDataGridCtrl*, LONG row, LONG column) override;
    HRESULT OnCellCancelEvent(IDataGridCtrl*, LONG row, LONG column, VARIANT_BOOL* cancel) override;
    HRESULT OnCellEditEnd(IDataGridCtrl*, LONG row, LONG column) override;
    HRESULT OnCellValidating(IDataGridCtrl*, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel) override;
    HRESULT OnCellParsing(IDataGridCtrl*, LONG row, LONG column, BSTR text, BSTR* parsed,
                          VARIANT_BOOL* handled) override;
    HRESULT OnCellPainting(IDataGridCtrl*, IDataGridViewCellPaintingEventArgs*) override { return S_OK; }
    HRESULT OnCellMouseDoubleClick(IDataGridCtrl*, LONG row, LONG column) override;
    HRESULT OnCellMouseClick(IDataGridCtrl*, LONG row, LONG column) override;
    HRESULT OnSelectionChanged(IDataGridCtrl*) override;
    HRESULT OnScroll(IDataGridCtrl*, IScrollEventArgs*) override { return S_OK; }
    HRESULT OnColumnAdded(IDataGridCtrl*) override;

private:
    HRESULT Log(const std::string& what, LONG row, LONG column, const std::string& more = {});

    std::vector<std::string>& m_log;
};

} // namespace HostedTest
