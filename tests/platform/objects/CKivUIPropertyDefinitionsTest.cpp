// The editor registry as the data-clones editor uses it: the host's definition for exactly the class it was
// registered for, making a new sheet on every request.

#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CKivUIPropertyDefinitionsTest : public testing::Test
{
protected:
    // The registry is a single instance shared by the whole process. Definitions left in it would
    // be seen by later tests, and their functions refer to local counters that no longer exist by
    // then.
    void TearDown() override { m_registry.RemoveAll(); }

    CKivUIPropertyDefinitions& m_registry = *CKivUIPropertyDefinitions::GetInstance();
};

TEST_F(CKivUIPropertyDefinitionsTest, AnswersTheHostsDefinitionForExactlyItsClass)
{
    int exitSheets = 0;
    int replacementSheets = 0;
    EXPECT_EQ(nullptr, m_registry.GetDefinition(&Exit::classExit));

    // The function makes no real sheet and just counts its calls, which is enough to show that
    // nothing is kept between requests.
    m_registry.SetDefinition(&Exit::classExit, CKivUIDefinition([&] {
        ++exitSheets;
        return nullptr;
    }));
    const CKivUIDefinition* definition = m_registry.GetDefinition(&Exit::classExit);
    ASSERT_NE(nullptr, definition);
    definition->CreatePropertySheet();
    definition->CreatePropertySheet();
    EXPECT_EQ(2, exitSheets) << "a new sheet for every request";
    // An exit is a kind of destination node, yet asking for the base class finds nothing: the
    // lookup does not follow inheritance.
    EXPECT_EQ(nullptr, m_registry.GetDefinition(&CDestinationNode::classCDestinationNode));
    EXPECT_EQ(nullptr, m_registry.GetDefinition(&Delay_Point::classDelay_Point));

    m_registry.SetDefinition(&Exit::classExit, CKivUIDefinition([&] {
        ++replacementSheets;
        return nullptr;
    }));
    // Looked up again after the replacement. The new function runs once and the old count stays at
    // 2, so the second definition took the place of the first.
    m_registry.GetDefinition(&Exit::classExit)->CreatePropertySheet();
    EXPECT_EQ(1, replacementSheets);
    EXPECT_EQ(2, exitSheets);

    m_registry.RemoveDefinition(&Exit::classExit);
    EXPECT_EQ(nullptr, m_registry.GetDefinition(&Exit::classExit));
}

TEST_F(CKivUIPropertyDefinitionsTest, RefusesDefinitionsThatCannotMakeASheet)
{
    // An empty function is refused when the definition is built, before any registry is involved.
    // The next line passes a working function, so the null class is what gets refused.
    EXPECT_THROW(CKivUIDefinition(nullptr), std::invalid_argument);
    EXPECT_THROW(m_registry.SetDefinition(nullptr, CKivUIDefinition([] { return nullptr; })), std::invalid_argument);
}

} // namespace
