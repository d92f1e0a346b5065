#pragma once
// The multipath zone's "Advanced" page: one grid row per navigation-model parameter defined for the project, whose
// value button makes the row an override of the zone (red) that the user may edit, or returns it to the default
// (black). Values of unticked overrides are kept, so ticking again restores them.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/halvix/CGridCtrl.h"
#include "platform/utility/CModelDefinition.h"

#include <set>
#include <string>

class CKivUIMultipathZoneAdvancedPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIMultipathZoneAdvancedPropertyPage();
    ~CKivUIMultipathZoneAdvancedPropertyPage() override;

    const Vantel::Utility::CModelDefinition& GetModelDefinition() const { return m_overrides; }
    // Copies both sets; with the window made, the grid shows them at once.
    void SetModelDefinition(const Vantel::Utility::CModelDefinition& overrides,
                            const Vantel::Utility::CModelDefinition& defaults);
    // Group edit: into one zone's own set, only the rows the user ticked, unticked or edited since the load.
    void ApplyUserChanges(Vantel::Utility::CModelDefinition& overrides) const;

    // The value cells' check-changed callback. A name missing from the defaults, or (unticking) from the overrides,
    // throws ModelParameterNotFoundException.
    void OnOverrideCheck(int row, int column, BOOL ticked);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);

private:
    void InitialiseGrid();
    void WriteModelToGrid();
    // The overrides rebuilt from the ticked rows, with the overrides that have no row (the hidden names) kept; false,
    // and nothing changed, when a ticked row's text is no number.
    bool ReadModelFromGrid();
    void ShowValue(int row, double value, bool overridden);
    std::string NameOfRow(int row) const;

    CGridCtrl m_grid;
    Vantel::Utility::CModelDefinition m_overrides;
    // Values of overrides the user unticked.
    Vantel::Utility::CModelDefinition m_stash;
    Vantel::Utility::CModelDefinition m_defaults;
    // The names the user ticked, unticked or edited since the last load.
    std::set<std::string> m_changedNames;

    DECLARE_DYNCREATE(CKivUIMultipathZoneAdvancedPropertyPage)
    DECLARE_MESSAGE_MAP()
};
