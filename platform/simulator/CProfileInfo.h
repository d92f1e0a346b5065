#pragma once
// The profile library: the system speed profiles as records for the editors' lists, and the profile view over the
// simulator's profile database.

#include "platform/mfc/CString.h"
#include "platform/simulator/CVornProfileView.h"

#include <vector>

class CComboBox;

class CProfileInfo
{
public:
    struct ProfileKeyData
    {
        // The terrain the profile was measured on.
        CString terrain;
        CString displayName;
        CString key;
    };

    static CProfileInfo& GetInstance();

    // Appends a record per system speed profile in the library's order, all of them for an empty location and
    // otherwise those valid for that entity profile; clearFirst empties the array first. Every profile of the
    // library is listed, whatever database version it came with.
    void PopulateSpeedProfileArray(std::vector<ProfileKeyData>& records, bool clearFirst,
                                   const CString& location) const;
    const CVornProfileView& GetProfileView() const { return m_view; }

    // The entity profiles by their display names, in the library's order.
    void PopulateEntityProfileComboBox(CComboBox& combo) const;
    // Selects the entity profile with the key; nothing is selected when none has it.
    void SelectEntityProfileComboBox(CComboBox& combo, const CString& key) const;
    // The key of the selected entity profile; empty when nothing is selected.
    CString EntityProfileComboBoxSelected(const CComboBox& combo) const;

private:
    CProfileInfo();

    CVornProfileView m_view;
};
