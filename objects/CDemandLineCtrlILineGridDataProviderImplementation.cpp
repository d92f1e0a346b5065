/*
 * Supplies the grid with columns and cells for a list of demand lines and writes edits back into
 * the lines. InitialiseCell stores the line's address in each cell, and write-back and deletion
 * find the line by that address, whatever row the cell is in. Deletion gathers addresses cell by
 * cell and removes the lines from the list in one pass at the end. Final destinations are edited
 * inside the line itself, so OnEditStarting must copy the line beforehand to give the write-back
 * something to compare with.
 */
#include "objects/CDemandLineCtrlILineGridDataProviderImplementation.h"

#include "controls/CGridCellGenericObjectCombo.h"
#include "framework/CKivUIDataFactory.h"
#include "routing/CGridCellFinalDestinations.h"

#include "platform/halvix/CGridCellNumeric.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CImportPendingArrivalProfile.h"
#include "platform/kivora/CImportPendingEntityType.h"
#include "platform/kivora/CImportPendingSupplyType.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CString.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/win/WinComboListMessages.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using Provider = CDemandLineCtrlILineGridDataProviderImplementation::CDemandLineDataProvider;

constexpr int RowHeight = 44;

// The logical id serves directly as the image index, and -1 stands for no image.
int ImageOf(const CGenericObject* object)
{
    return object != nullptr ? object->GetLogicalId() : -1;
}

CString NameOf(const CGenericObject* object)
{
    return object != nullptr ? object->GetDescription() : CString();
}

CString PopulationText(unsigned population)
{
    CString text;
    // Unsigned, so a population above the signed range is not shown negative.
    text.Format("%u", population);
    return text;
}

// Sets selection and text together so that they cannot disagree. A null object gives an empty
// selection and blank text. The write-back also uses this to restore a cell after a refused
// choice.
void ShowObject(CGridCellGenericObjectCombo& cell, CDatabaseObject* object)
{
    cell.SetInitialSelection(object);
    cell.SetText(NameOf(object));
}

} // namespace

Provider::CDemandLineDataProvider() = default;

Provider::~CDemandLineDataProvider() = default;

// The optional column is the last one, so leaving it out of the count keeps the numbers of the
// other two unchanged.
int Provider::GetColumnCount()
{
    return m_showFinalDestinations ? 3 : 2;
}

LPCTSTR Provider::GetColumnTitle(int column)
{
    switch (column) {
    case e_entityObjectColumn:
        return "Entity/Supply Type";
    case e_demandColumn:
        // Any basis but the profile one, the unset value included, makes this a population column.
        // GetColumnCellClass makes the same choice, and the two have to stay in step.
        return m_demandBasis == IDemandData::e_profileBasis ? "Profile" : "Population";
    case e_finalDestinationsColumn:
        return "Final Destinations";
    default:
        return "";
    }
}

CRuntimeClass* Provider::GetColumnCellClass(int column)
{
    switch (column) {
    case e_entityObjectColumn:
        return RUNTIME_CLASS(CGridCellGenericObjectCombo);
    case e_demandColumn:
        return m_demandBasis == IDemandData::e_profileBasis ? RUNTIME_CLASS(CGridCellGenericObjectCombo)
                                                            : RUNTIME_CLASS(CGridCellNumeric);
    case e_finalDestinationsColumn:
        return RUNTIME_CLASS(CGridCellFinalDestinations);
    default:
        return nullptr;
    }
}

void Provider::InitialiseCell(int line, int column, CGridCellBase* cell)
{
    if (cell == nullptr || m_demandLines == nullptr || line < 0 || line >= static_cast<int>(m_demandLines->size()))
        return;
    const boost::shared_ptr<IDemandData>& demandLine = (*m_demandLines)[static_cast<std::size_t>(line)];
    if (demandLine == nullptr) return;
    // The cell gets a bare address and no share in ownership, so the list must keep the line alive
    // while the cell is in use. The pointer is stored as IDemandData*, the same type LineOf casts
    // back to.
    cell->SetData(reinterpret_cast<LPARAM>(demandLine.get()));
    // The cell's class, chosen earlier by GetColumnCellClass, decides the set-up; the column
    // number only tells the two kinds of object combo apart.
    if (auto* objectCell = dynamic_cast<CGridCellGenericObjectCombo*>(cell)) {
        objectCell->SetDataFactory(m_document);
        objectCell->SetStyle(CBS_DROPDOWNLIST);
        objectCell->SetFont(&m_cellFont);
        if (column == e_entityObjectColumn) {
            objectCell->SetClasses({&Entity_Type::classEntity_Type, &CSupplyType::classCSupplyType});
            objectCell->SetPendingClasses({&CImportPendingEntityType::classCImportPendingEntityType,
                                           &CImportPendingSupplyType::classCImportPendingSupplyType});
            ShowObject(*objectCell, demandLine->GetEntityObject());
        } else {
            objectCell->SetClasses({&CDemandProfile::classCDemandProfile});
            objectCell->SetPendingClasses({&CImportPendingArrivalProfile::classCImportPendingArrivalProfile});
            ShowObject(*objectCell, demandLine->GetDemandProfile());
        }
    } else if (auto* numberCell = dynamic_cast<CGridCellNumeric*>(cell)) {
        numberCell->SetFont(&m_cellFont);
        numberCell->SetText(PopulationText(demandLine->GetInitialPopulation()));
    } else if (auto* destinationsCell = dynamic_cast<CGridCellFinalDestinations*>(cell)) {
        if (CFinalDestinations* destinations = demandLine->GetFinalDestinations()) destinations->GetLinks().Sortage();
        // This cell edits the line directly, so it receives the shared pointer. Owner and document
        // are passed as they are now: a later change on the provider reaches only cells
        // initialised after it.
        destinationsCell->SetDemandLine(demandLine);
        destinationsCell->SetDemandLineOwner(m_demandOwner);
        destinationsCell->SetDataFactory(m_document);
        destinationsCell->SetFont(&m_finalDestinationsFont);
    }
}

// Writes one cell into its line, and only when the value differs, so passing through a cell
// without changing it does not raise the change flag. With the unset basis neither demand branch
// matches, and column 1 writes nothing.
void Provider::UpdateDataFromCell(int column, CGridCellBase* cell, bool* redrawAll)
{
    IDemandData* line = LineOf(cell);
    if (line == nullptr) return;
    auto* objectCell = dynamic_cast<CGridCellGenericObjectCombo*>(cell);
    // An empty selection gives null, which is compared and written like any other choice.
    auto* chosen = objectCell != nullptr ? dynamic_cast<CDatabaseObject*>(objectCell->GetSelectedObject()) : nullptr;
    // A line refuses an object it cannot hold (a placeholder of the import, say): it keeps its own, shown again.
    try {
        if (column == e_entityObjectColumn && objectCell != nullptr) {
            if (chosen != line->GetEntityObject()) {
                line->SetEntityObject(chosen);
                // Set after the setter has returned, so a refused object, which throws, leaves the
                // flag as it was.
                m_listChanged = true;
            }
            *redrawAll = true;
        } else if (column == e_demandColumn && m_demandBasis == IDemandData::e_profileBasis && objectCell != nullptr) {
            if (chosen != line->GetDemandProfile()) {
                line->SetDemandProfile(chosen);
                m_listChanged = true;
            }
            *redrawAll = true;
        } else if (column == e_demandColumn && m_demandBasis == IDemandData::e_populationBasis) {
            auto* numberCell = dynamic_cast<CGridCellNumeric*>(cell);
            if (numberCell == nullptr) return;
            const long typed = numberCell->GetNumber();
            // Negative input is ruled out first, so the cast to unsigned cannot wrap. If the line
            // holds 200, typing 250 stores 250 and raises the flag, while typing -5 stores nothing
            // and the cell is set back to 200 below.
            if (typed >= 0 && static_cast<unsigned long>(typed) <= std::numeric_limits<std::uint32_t>::max()) {
                const auto population = static_cast<unsigned>(typed);
                if (population != line->GetInitialPopulation()) {
                    line->SetInitialPopulation(population);
                    m_listChanged = true;
                }
            }
            numberCell->SetText(PopulationText(line->GetInitialPopulation()));
            *redrawAll = true;
        } else if (column == e_finalDestinationsColumn && line == m_editedLine && m_editedLineBefore != nullptr) {
            // The cell merged its dialog's result into the line itself.
            const CFinalDestinations* now = line->GetFinalDestinations();
            // The comparison is by content against the copy taken when the edit began. Cells of
            // other lines, which a full update also passes through, have no such copy and raise
            // nothing.
            if (now != nullptr && !now->IsEqualTo(*m_editedLineBefore->GetFinalDestinations())) m_listChanged = true;
        }
    } catch (const std::invalid_argument&) {
        ShowObject(*objectCell, column == e_entityObjectColumn ? line->GetEntityObject() : line->GetDemandProfile());
    }
}

void Provider::UpdateCellFromData(int, CGridCellBase*) {}

void Provider::OnCellDeleted(int column, CGridCellBase* cell)
{
    // One column is enough to note each deleted line once. Only the address is kept here, because
    // erasing at once would shift the indices of the lines behind it.
    if (column != e_entityObjectColumn) return;
    if (const IDemandData* line = LineOf(cell)) m_deletedLines.insert(line);
}

void Provider::OnLinesDeleted()
{
    // The erase reports how many lines it removed, so the flag is raised only if one really left
    // the list.
    if (m_demandLines != nullptr && !m_deletedLines.empty() &&
        std::erase_if(*m_demandLines, [this](const boost::shared_ptr<IDemandData>& line) {
            return m_deletedLines.count(line.get()) != 0;
        }) > 0)
        m_listChanged = true;
    // The snapshot goes with its line. A line created later could get the same address and would
    // then be compared with the wrong copy.
    if (m_deletedLines.count(m_editedLine) != 0) {
        m_editedLine = nullptr;
        m_editedLineBefore.reset();
    }
    // Emptied even when there was no list, so that a stale address cannot match a line created
    // later.
    m_deletedLines.clear();
}

int Provider::GetColumnWidth(int)
{
    return 0;
}

int Provider::GetRowHeight()
{
    return CDPIAwareness::ScaleY(RowHeight);
}

bool Provider::IsCellEnabled(int, int)
{
    return true;
}

bool Provider::IsCellEditable(int, int)
{
    return true;
}

bool Provider::GetCellBackgroundColour(int, int, CGridCellBase*, COLORREF*)
{
    return false;
}

int Provider::GetCellImage(int line, int column, CGridCellBase* cell)
{
    const IDemandData* demandLine = LineOf(cell);
    // The line stored in the cell takes precedence, since sorting may have moved the row. The
    // index serves only a cell that carries no line.
    if (demandLine == nullptr && m_demandLines != nullptr && line >= 0 &&
        line < static_cast<int>(m_demandLines->size()))
        demandLine = (*m_demandLines)[static_cast<std::size_t>(line)].get();
    if (demandLine == nullptr) return -1;
    if (column == e_entityObjectColumn) return ImageOf(demandLine->GetEntityObject());
    // A line without a profile yields -1 through ImageOf, so its demand cell shows no image.
    if (column == e_demandColumn) return ImageOf(demandLine->GetDemandProfile());
    return -1;
}

// The line and its copy are set together or cleared together. Cloning needs a CDemandData, so a
// null cell or a line of another class leaves both empty, and the write-back then has nothing to
// compare. The provider owns the clone and frees the previous one here.
void Provider::OnEditStarting(const CGridCellBase* cell)
{
    const IDemandData* line = LineOf(cell);
    const auto* copyable = dynamic_cast<const CDemandData*>(line);
    m_editedLine = copyable != nullptr ? line : nullptr;
    m_editedLineBefore.reset(copyable != nullptr ? copyable->Clone() : nullptr);
}

IDemandData* Provider::LineOf(const CGridCellBase* cell) const
{
    if (cell == nullptr) return nullptr;
    return reinterpret_cast<IDemandData*>(cell->GetData());
}
