#pragma once
// What the demand-line control's grid shows and writes: the columns of a caller's list of demand lines (entity or
// supply type, profile or population, final destinations), their cells and looks, and every finished cell edit
// written back into its line. The provider also keeps whether the user changed the list.

#include "controls/CLineGrid.h"
#include "platform/kivora/IDemandData.h"
#include "platform/win/WinGdi.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <unordered_set>
#include <vector>

class CDemandData;
class CKivUIDataFactory;
class CModelObject;

class CDemandLineCtrlILineGridDataProviderImplementation
{
public:
    using DemandLines = std::vector<boost::shared_ptr<IDemandData>>;

    class CDemandLineDataProvider : public CLineGrid::ILineGridDataProvider, public CLineGrid::ILineGridUIProvider
    {
    public:
        enum Column
        {
            e_entityObjectColumn = 0,
            e_demandColumn = 1,
            e_finalDestinationsColumn = 2,
        };
        // No demand basis chosen yet: column 1 shows populations and writes none.
        static constexpr IDemandData::DemandBasis NoDemandBasis = static_cast<IDemandData::DemandBasis>(-1);

        CDemandLineDataProvider();
        ~CDemandLineDataProvider() override;

        int GetColumnCount() override;
        LPCTSTR GetColumnTitle(int column) override;
        CRuntimeClass* GetColumnCellClass(int column) override;
        void InitialiseCell(int line, int column, CGridCellBase* cell) override;
        void UpdateDataFromCell(int column, CGridCellBase* cell, bool* redrawAll) override;
        void UpdateCellFromData(int column, CGridCellBase* cell) override;
        // The line of a deleted entity-type cell leaves the list when the deletion ends (OnLinesDeleted), all in
        // one pass.
        void OnCellDeleted(int column, CGridCellBase* cell) override;
        void OnLinesDeleted() override;

        int GetColumnWidth(int column) override;
        int GetRowHeight() override;
        bool IsCellEnabled(int line, int column) override;
        bool IsCellEditable(int line, int column) override;
        bool GetCellBackgroundColour(int line, int column, CGridCellBase* cell, COLORREF* colour) override;
        int GetCellImage(int line, int column, CGridCellBase* cell) override;

        // A cell's edit is starting: what the line holds now, to tell at its write-back whether the edit changed it.
        void OnEditStarting(const CGridCellBase* cell);

        CModelObject* m_demandOwner = nullptr;
        IDemandData::DemandBasis m_demandBasis = NoDemandBasis;
        LOGFONT m_cellFont{};
        LOGFONT m_finalDestinationsFont{};
        CKivUIDataFactory* m_document = nullptr;
        DemandLines* m_demandLines = nullptr;
        bool m_showFinalDestinations = true;
        // Set by New, Delete and any write-back that changed a line; never cleared.
        bool m_listChanged = false;

    private:
        // The line a cell of the list shows; null for a cell of none.
        IDemandData* LineOf(const CGridCellBase* cell) const;

        std::unordered_set<const IDemandData*> m_deletedLines;
        // The line whose cell is being edited, and a copy of it as the edit started.
        const IDemandData* m_editedLine = nullptr;
        std::unique_ptr<CDemandData> m_editedLineBefore;
    };

protected:
    CDemandLineDataProvider m_provider;
};
