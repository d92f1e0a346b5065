/*
 * Answers whether a speed profile exists and suits an entity profile by asking a database held by
 * reference, which must outlive the view.
 */
#include "platform/simulator/CVornProfileView.h"

#include "platform/simulator/CProfileDatabase.h"

CVornProfileView::CVornProfileView(const Vantel::Simulator::CProfileDatabase& database) : m_database(database) {}

bool CVornProfileView::ValidLocation(const SpeedProfileIdentifier& identifier, const CString& location) const
{
    const Vantel::Simulator::SystemSpeedProfile* profile = m_database.FindSpeedProfile(identifier);
    return profile != nullptr && m_database.IsValidFor(*profile, location);
}
