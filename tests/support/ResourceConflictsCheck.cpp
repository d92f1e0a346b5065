// Built into every test program: before any test runs, the resource tables of the program and of the libraries it
// loads must give no id twice within a kind. A clash between two tests' templates then stops the program at once,
// naming both tables, instead of showing up later as a dialog built from the wrong template.

#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResourceConflictsCheck : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const std::vector<std::string> conflicts = Resources::ResourceConflicts();
        std::string listed;
        for (const std::string& conflict : conflicts)
            listed += "\n  " + conflict;
        // Not fatal: a fatal failure here would skip every test, and a skipped test counts as passed.
        if (!conflicts.empty()) ADD_FAILURE() << "resource ids registered twice:" << listed;
    }
};

[[maybe_unused]] ::testing::Environment* const kCheck = ::testing::AddGlobalTestEnvironment(new ResourceConflictsCheck);

} // namespace
