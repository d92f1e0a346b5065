/*
 * Feeds editor lists and combo boxes from the system profile database, reached through one shared
 * instance and its profile view. The combo methods work as a set: filling stores each profile's
 * index as item data, and selecting or reading back turns that index into a key again.
 */
#include "platform/simulator/CProfileInfo.h"

#include "platform/mfc/CComboBox.h"
#include "platform/simulator/CProfileDatabase.h"

using Vantel::Simulator::CProfileDatabase;
using Vantel::Simulator::SystemSpeedProfile;

CProfileInfo::CProfileInfo() : m_view(CProfileDatabase::GetSystemDatabase()) {}

CProfileInfo& CProfileInfo::GetInstance()
{
    static CProfileInfo instance;
    return instance;
}

void CProfileInfo::PopulateSpeedProfileArray(std::vector<ProfileKeyData>& records, bool clearFirst,
                                             const CString& location) const
{
    if (clearFirst) records.clear();
    for (const SystemSpeedProfile& profile : m_view.GetDatabasePtr()->GetSpeedProfiles())
        if (location.IsEmpty() || m_view.ValidLocation(profile.name, location))
            records.push_back({profile.terrain, profile.displayName, profile.name});
}

// Each item carries the index of its entity profile.
void CProfileInfo::PopulateEntityProfileComboBox(CComboBox& combo) const
{
    combo.ResetContent();
    const auto profiles = m_view.GetDatabasePtr()->GetEntityProfiles();
    // The index is attached to the position AddString returns, so the link to the profile holds
    // even if the combo box sorts its items.
    for (std::size_t index = 0; index < profiles.size(); ++index)
        combo.SetItemData(combo.AddString(profiles[index].displayName), index);
}

void CProfileInfo::SelectEntityProfileComboBox(CComboBox& combo, const CString& key) const
{
    const auto profiles = m_view.GetDatabasePtr()->GetEntityProfiles();
    // The item data is used directly as an index, so the combo box must have been filled by
    // PopulateEntityProfileComboBox first.
    for (int item = 0; item < combo.GetCount(); ++item)
        if (key == profiles[combo.GetItemData(item)].key) {
            combo.SetCurSel(item);
            return;
        }
    // An index of -1 clears an earlier selection.
    combo.SetCurSel(-1);
}

CString CProfileInfo::EntityProfileComboBoxSelected(const CComboBox& combo) const
{
    const int selected = combo.GetCurSel();
    return selected < 0 ? CString()
                        : CString(m_view.GetDatabasePtr()->GetEntityProfiles()[combo.GetItemData(selected)].key);
}
