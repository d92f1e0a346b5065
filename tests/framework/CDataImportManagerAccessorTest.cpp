/*
 * Checks that the accessor keeps at most one import manager per document: a second add for the
 * same document is refused and leaves the first manager in place, and removing works once.
 */
#include "framework/CDataImportManagerAccessor.h"

#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"

#include <gtest/gtest.h>

namespace {

class CKivUIDataFactory* Document(int n)
{
    // Made-up, distinct addresses, 0x2000 for n = 2; they serve as keys and must not be
    // dereferenced.
    return reinterpret_cast<CKivUIDataFactory*>(static_cast<std::intptr_t>(0x1000 * n));
}

TEST(CDataImportManagerAccessorTest, OneManagerPerDocument)
{
    CDataImportManagerAccessor accessor;
    VantelDataImport::IDataImportDatabaseConnector first, second;

    EXPECT_TRUE(accessor.AddNewManager(Document(1), &first));
    auto* kept = accessor.GetManager(Document(1));
    ASSERT_NE(nullptr, kept);
    EXPECT_FALSE(accessor.AddNewManager(Document(1), &second));
    EXPECT_EQ(kept, accessor.GetManager(Document(1)));
    EXPECT_EQ(&first, kept->GetConnector()) << "the first manager stays";

    EXPECT_EQ(nullptr, accessor.GetManager(Document(2)));
    EXPECT_FALSE(accessor.RemoveManager(Document(2)));
    EXPECT_TRUE(accessor.RemoveManager(Document(1)));
    EXPECT_EQ(nullptr, accessor.GetManager(Document(1)));
    EXPECT_FALSE(accessor.RemoveManager(Document(1)));
}

TEST(CDataImportManagerAccessorTest, TheProcessWideAccessorIsOne)
{
    VantelDataImport::IDataImportDatabaseConnector connector;
    auto& accessor = CDataImportManagerAccessor::GetAccessor();
    ASSERT_TRUE(accessor.AddNewManager(Document(7), &connector));
    EXPECT_NE(nullptr, CDataImportManagerAccessor::GetAccessor().GetManager(Document(7)));
    // The shared accessor outlives this test, so the entry is removed before the local connector
    // it was given goes out of scope.
    EXPECT_TRUE(accessor.RemoveManager(Document(7)));
}

} // namespace
