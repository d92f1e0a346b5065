/*
 * Decides whether a tree lists an object, hiding just conditional time analyses, and reports
 * through the hint which kind of analysis it met.
 */
#include "controls/CTreeCtrlObjectVisibilityContext.h"

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"

CTreeCtrlObjectVisibilityContext::CTreeCtrlObjectVisibilityContext(CProjectDatabase* database, bool showConditional)
    : m_database(database), m_showConditional(showConditional)
{
}

bool CTreeCtrlObjectVisibilityContext::IsObjectVisibleInUIElement(const CGenericObject* object, int& contextHint) const
{
    contextHint = c_contextHint_UndefinedContext;
    // Without an object or a database there is nothing to judge by, so the object shows and the
    // hint stays undefined.
    if (object == nullptr || m_database == nullptr) return true;
    const auto* analysis = dynamic_cast<const CKivTimeAnalysis*>(object);
    if (analysis == nullptr) return true;
    const bool conditional = m_database->IsAnalysisConditional(analysis);
    // Set before the verdict, so a caller gets the hint for a hidden analysis too.
    contextHint = conditional ? c_contextHint_ConditionalAnalysis : c_contextHint_ReportingAnalysis;
    return !conditional || m_showConditional || !m_database->AreConditionalAnalysesHidden();
}
