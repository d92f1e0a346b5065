// The project's visibility policy: which objects it lets through and what it says they are.

#include "controls/CTreeCtrlObjectVisibilityContext.h"

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"

#include <gtest/gtest.h>

namespace {

// Each case builds a project database, an object and a policy, then asks the policy whether the
// object is visible and which context hint describes it. The same question goes to a copy of the
// policy, which must give the same visibility. The policy reads the project's setting through a
// database pointer that may be null.
constexpr int Undefined = CObjectUIVisibilityInterface::c_contextHint_UndefinedContext;
constexpr int Reporting = CObjectUIVisibilityInterface::c_contextHint_ReportingAnalysis;
constexpr int Conditional = CObjectUIVisibilityInterface::c_contextHint_ConditionalAnalysis;

TEST(CTreeCtrlObjectVisibilityContextTest, ConditionalAnalysesAreHiddenOnlyWhereTheProjectAndTheListingAgree)
{
    enum Kind
    {
        None,
        AnExit,
        ReportingAnalysis,
        ConditionalAnalysis
    };
    struct VisibilityCase
    {
        const char* name;
        Kind kind;
        bool withDatabase;
        bool projectHides;
        bool showConditional;
        bool visible;
        int hint;
    };
    // One case is hidden: a conditional analysis, with a database that hides such analyses and a
    // listing that does not show them. Changing any one of these makes it visible. Without a
    // database even a conditional analysis gets the undefined hint.
    const VisibilityCase cases[] = {
        {"no object", None, true, true, false, true, Undefined},
        {"no database", ConditionalAnalysis, false, true, false, true, Undefined},
        {"not an analysis", AnExit, true, true, false, true, Undefined},
        {"a reporting analysis", ReportingAnalysis, true, true, false, true, Reporting},
        {"a conditional analysis the project hides", ConditionalAnalysis, true, true, false, false, Conditional},
        {"a conditional analysis the listing shows", ConditionalAnalysis, true, true, true, true, Conditional},
        {"a conditional analysis the project shows", ConditionalAnalysis, true, false, false, true, Conditional},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectDatabase database;
        database.SetConditionalAnalysesHidden(c.projectHides);
        Exit exit;
        CKivTimeAnalysis analysis;
        analysis.SetConditional(c.kind == ConditionalAnalysis);
        const CGenericObject* object = c.kind == None     ? nullptr
                                       : c.kind == AnExit ? static_cast<const CGenericObject*>(&exit)
                                                          : &analysis;
        const CTreeCtrlObjectVisibilityContext policy(c.withDatabase ? &database : nullptr, c.showConditional);
        // Starts at a value that no case expects, so an undefined hint must have been written by
        // the call and not left over.
        int hint = 7;
        EXPECT_EQ(c.visible, policy.IsObjectVisibleInUIElement(object, hint));
        EXPECT_EQ(c.hint, hint);
        // A copy is the same policy.
        const CTreeCtrlObjectVisibilityContext copy(policy);
        hint = 7;
        EXPECT_EQ(c.visible, copy.IsObjectVisibleInUIElement(object, hint));
    }
}

} // namespace
