/*
 * Turns an activity code into its display name and keeps the code as the "ActivityCode" field. The
 * constructor takes its description from the same lookup.
 */
#include "platform/kivora/CAnalysisActivity.h"

#include <iterator>

IMPLEMENT_SMART_DYNCREATE(CAnalysisActivity, CDatabaseObject, "Activity", "Activities", "AnalysisActivity")

CAnalysisActivity::CAnalysisActivity(std::uint8_t code) : m_code(code)
{
    SetDescription(CString(GetActivityName(code).c_str()));
}

std::string CAnalysisActivity::GetActivityName(std::uint8_t code)
{
    static const char* const Activities[] = {"[none]",  "On Stairs", "On Escalator", "Walking",
                                             "Waiting", "Queuing",   "Delayed"};
    // The low six bits index the table and the top two give the direction: 0x43 is entry 3 with
    // 0x40, so "Walking Up". An index of 7 or more takes entry 0.
    const unsigned activity = code & 0x3Fu;
    std::string name = activity < std::size(Activities) ? Activities[activity] : Activities[0];
    // Both direction bits together name no direction.
    switch (code & 0xC0u) {
    case 0x40u:
        name += " Up";
        break;
    case 0x80u:
        name += " Down";
        break;
    default:
        break;
    }
    return name;
}

void CAnalysisActivity::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCAnalysisActivity, {{"ActivityCode", &m_code}});
}
