/*
 * Edits a zone's model parameters in a grid with one row per default, where a ticked value
 * overrides the default. Ticking and typing update the overrides at once and record the
 * parameter's name; a save reads the grid back into a fresh definition and fails if a ticked value
 * is not a number. ApplyUserChanges then passes on only the recorded names. SetModelDefinition may
 * come before the window exists, in which case the grid is filled when the dialog is initialised.
 */
#include "objects/CKivUIMultipathZoneAdvancedPropertyPage.h"

#include "project/IsGridCellNumeric.h"
#include "resources/tables/MultipathZoneEditor.h"

#include "platform/halvix/CGridCellEditableCheck.h"
#include "platform/halvix/GV_DISPINFO.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/MessageMap.h"
#include "platform/utility/ModelParameterNotFoundException.h"
#include "platform/win/WinUserDraw.h"

#include <boost/format.hpp>

#include <array>
#include <optional>

namespace {

using namespace Resources::Control;
using Vantel::Utility::CModelDefinition;

constexpr int NameColumn = 0;
constexpr int ValueColumn = 1;
constexpr UINT NameHeaderFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT ValueHeaderFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr LONG BoldWeight = 700;
constexpr COLORREF NameBackground = RGB(220, 220, 220);
constexpr COLORREF OverrideColour = RGB(255, 0, 0);
constexpr COLORREF DefaultColour = RGB(0, 0, 0);
// Parameters the model sets itself: never offered for overriding.
constexpr std::array<const char*, 2> HiddenNames = {"foe_speed_effect", "use_v_adj_when_friends"};

bool IsHidden(const std::string& name)
{
    for (const char* hidden : HiddenNames)
        if (name == hidden) return true;
    return false;
}

CString ValueText(double value)
{
    // Four decimals for display only: 1.23456 becomes 1.2346. The rounded text is also what
    // ReadModelFromGrid compares with to tell whether a value was edited.
    try {
        return CString((boost::format("%.4lf") % value).str().c_str());
    } catch (const boost::io::format_error&) {
        return "0.0000";
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CKivUIMultipathZoneAdvancedPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIMultipathZoneAdvancedPropertyPage, CKivUIDataClonesPropertyPage)
ON_NOTIFY(CGridCtrl::GVN_ENDLABELEDIT, IDC_MULTIPATH_PARAMETER_GRID,
          &CKivUIMultipathZoneAdvancedPropertyPage::OnGridEndEdit)
END_MESSAGE_MAP()

CKivUIMultipathZoneAdvancedPropertyPage::CKivUIMultipathZoneAdvancedPropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_MULTIPATH_ZONE_ADVANCED)
{
}

CKivUIMultipathZoneAdvancedPropertyPage::~CKivUIMultipathZoneAdvancedPropertyPage() = default;

void CKivUIMultipathZoneAdvancedPropertyPage::SetModelDefinition(const CModelDefinition& overrides,
                                                                 const CModelDefinition& defaults)
{
    m_overrides = overrides;
    m_defaults = defaults;
    m_changedNames.clear();
    if (GetSafeHwnd() == nullptr) return;
    // The grid holds the previous zone's rows: a later save reads the overrides back from it.
    WriteModelToGrid();
    UpdateData(FALSE);
}

// Touches only names changed since the last SetModelDefinition. A changed name that is no longer
// among the overrides is removed from the target; parameters the user left alone keep the target's
// own values.
void CKivUIMultipathZoneAdvancedPropertyPage::ApplyUserChanges(CModelDefinition& overrides) const
{
    for (const std::string& name : m_changedNames) {
        if (const CModelDefinition::Parameter* parameter = m_overrides.FindParameter(name))
            overrides.SetParameter(name, parameter->second);
        else
            overrides.RemoveParameter(name);
    }
}

void CKivUIMultipathZoneAdvancedPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MULTIPATH_PARAMETER_GRID, m_grid);
    // The grid is bound by the line above before it is read. Fail throws, which ends the exchange
    // and makes UpdateData return FALSE.
    if (pDX->m_bSaveAndValidate && !ReadModelFromGrid()) pDX->Fail();
}

BOOL CKivUIMultipathZoneAdvancedPropertyPage::OnInitDialog()
{
    const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
    if (result != FALSE) InitialiseGrid();
    return result;
}

void CKivUIMultipathZoneAdvancedPropertyPage::InitialiseGrid()
{
    m_grid.DeleteAllItems();
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(0);
    m_grid.SetEditable(TRUE);
    m_grid.EnableSelection(FALSE);
    m_grid.ResetSelectedRange();
    m_grid.Invalidate();
    m_grid.InsertColumn("Parameter", NameHeaderFormat);
    m_grid.InsertColumn("Value (Override Default)", ValueHeaderFormat);
    WriteModelToGrid();
    m_grid.AutoSizeColumns();
    CRect client;
    m_grid.GetClientRect(&client);
    // The name column has just been sized to its text; the value column takes the width that is
    // left.
    m_grid.SetColumnWidth(ValueColumn, client.Width() - m_grid.GetColumnWidth(NameColumn));
}

void CKivUIMultipathZoneAdvancedPropertyPage::WriteModelToGrid()
{
    // Cuts the grid back to its header row, so rows of an earlier definition do not stay above the
    // new ones.
    m_grid.SetRowCount(m_grid.GetFixedRowCount());
    LOGFONT bold{};
    if (CFont* font = m_grid.GetFont()) font->GetLogFont(&bold);
    bold.lfWeight = BoldWeight;
    for (const CModelDefinition::Parameter& parameter : m_defaults.GetParameters()) {
        if (IsHidden(parameter.first)) continue;
        const int row = m_grid.InsertRow(parameter.first.c_str());
        m_grid.SetItemFont(row, NameColumn, &bold);
        m_grid.SetItemBkColour(row, NameColumn, NameBackground);
        m_grid.SetItemState(row, NameColumn, GVIS_READONLY);
        m_grid.SetCellType(row, ValueColumn, RUNTIME_CLASS(CGridCellEditableCheck));
        // The cast relies on SetCellType having just given this cell that class.
        auto& cell = static_cast<CGridCellEditableCheck&>(*m_grid.GetCell(row, ValueColumn));
        // A handler lets no exception out; the rows come from the defaults and the ticks from the overrides, so a
        // name never goes missing here.
        cell.SetCheckChangedCallback([this](int r, int c, BOOL ticked) {
            try {
                OnOverrideCheck(r, c, ticked);
            } catch (const Vantel::Utility::ModelParameterNotFoundException&) {
                if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c))) check->SetCheck(!ticked);
            }
        });
        const CModelDefinition::Parameter* override = m_overrides.FindParameter(parameter.first);
        cell.SetCheck(override != nullptr ? TRUE : FALSE);
        ShowValue(row, override != nullptr ? override->second : parameter.second, override != nullptr);
    }
}

void CKivUIMultipathZoneAdvancedPropertyPage::ShowValue(int row, double value, bool overridden)
{
    m_grid.SetItemText(row, ValueColumn, ValueText(value));
    m_grid.SetItemFgColour(row, ValueColumn, overridden ? OverrideColour : DefaultColour);
}

std::string CKivUIMultipathZoneAdvancedPropertyPage::NameOfRow(int row) const
{
    return std::string(m_grid.GetItemText(row, NameColumn).GetString());
}

// Keeps an unticked value in the stash so that ticking again brings it back. With default 1.0 and
// override 2.5, unticking shows 1.0 and stashes 2.5; ticking then restores 2.5 and empties the
// stash entry. A parameter never overridden starts from its default.
void CKivUIMultipathZoneAdvancedPropertyPage::OnOverrideCheck(int row, int column, BOOL ticked)
{
    if (column != ValueColumn) return;
    const std::string name = NameOfRow(row);
    if (ticked) {
        double value = m_defaults.GetParameterValue(name);
        if (const CModelDefinition::Parameter* stashed = m_stash.FindParameter(name)) {
            value = stashed->second;
            m_stash.RemoveParameter(name);
        }
        m_overrides.SetParameter(name, value);
        ShowValue(row, value, true);
    } else {
        // Both values are looked up before anything is changed, so if a lookup throws, the
        // callback only has to turn the tick back.
        const double value = m_overrides.GetParameterValue(name);
        const double shown = m_defaults.GetParameterValue(name);
        m_overrides.RemoveParameter(name);
        m_stash.SetParameter(name, value);
        ShowValue(row, shown, false);
    }
    m_changedNames.insert(name);
    m_grid.Invalidate();
}

// Typing a value is enough to override: the box is ticked, the text turns to the override colour
// and an older stashed value is dropped. A result of -1 rejects the edit, and nothing is recorded.
void CKivUIMultipathZoneAdvancedPropertyPage::OnGridEndEdit(NMHDR* header, LRESULT* result)
{
    const GV_ITEM& item = reinterpret_cast<GV_DISPINFO*>(header)->item;
    if (!IsGridCellNumeric(m_grid, item.row, item.col)) {
        *result = -1;
        return;
    }
    *result = 0;
    if (item.col != ValueColumn) return;
    auto* cell = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(item.row, item.col));
    if (cell == nullptr) return;
    const std::string name = NameOfRow(item.row);
    cell->SetCheck(TRUE);
    m_stash.RemoveParameter(name);
    // The parsed value is dereferenced directly, so the numeric check at the top has to come
    // first.
    m_overrides.SetParameter(name, *AfxParseReal(m_grid.GetItemText(item.row, item.col).GetString()));
    m_grid.SetItemFgColour(item.row, item.col, OverrideColour);
    m_changedNames.insert(name);
    m_grid.Invalidate();
}

// Builds the new overrides apart and moves them in only at the end, so a value that does not parse
// leaves the current ones as they were. Unticked rows are left out, which is how an override
// disappears.
bool CKivUIMultipathZoneAdvancedPropertyPage::ReadModelFromGrid()
{
    CModelDefinition read(m_overrides.GetFirstText(), m_overrides.GetSecondText());
    // Names of all rows, ticked or not. The last loop needs them to tell an override the user
    // unticked from one that has no row, such as a hidden parameter.
    std::set<std::string> listed;
    for (int row = m_grid.GetFixedRowCount(); row < m_grid.GetRowCount(); ++row) {
        const std::string name = NameOfRow(row);
        listed.insert(name);
        const auto* cell = dynamic_cast<const CGridCellCheck*>(m_grid.GetCell(row, ValueColumn));
        if (cell == nullptr || !cell->GetCheck()) continue;
        const CString text = m_grid.GetItemText(row, ValueColumn);
        // A value shown as it was loaded keeps its every digit, not the four the grid shows.
        const CModelDefinition::Parameter* current = m_overrides.FindParameter(name);
        std::optional<double> value;
        // Example: an override of 0.123456 is shown as 0.1235. If the text is still 0.1235, the
        // stored 0.123456 is kept; parsing it would lose the last digits.
        if (current != nullptr && text == ValueText(current->second))
            value = current->second;
        else
            value = AfxParseReal(text.GetString());
        if (!value) return false;
        // If a name occurs in two ticked rows, the first one counts.
        if (read.FindParameter(name) == nullptr) read.SetParameter(name, *value);
    }
    // Overrides the grid does not list are not the user's to drop.
    for (const CModelDefinition::Parameter& parameter : m_overrides.GetParameters())
        if (listed.count(parameter.first) == 0) read.SetParameter(parameter.first, parameter.second);
    m_overrides = std::move(read);
    return true;
}
