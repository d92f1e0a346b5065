// The population item's class record exists while the code that holds the class is loaded, and goes when it is
// unloaded. The library itself is never really unloaded within a process, so the class is built into a module of
// its own here.

#include "platform/pellix/CSmartTimeClass.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(PopulationItemRecordTest, TheRecordComesWithTheModuleAndGoesWithIt)
{
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_EQ(nullptr, CSmartTimeClass::FromClassName("CPopZonePopulationItem"));
        void* module = dlopen(KIVORA_POPULATION_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, module) << dlerror();
        const CSmartTimeClass* record = CSmartTimeClass::FromClassName("CPopZonePopulationItem");
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(record, CSmartTimeClass::FromKey("PopulatedZoneinitialpop"));
        ASSERT_EQ(0, dlclose(module));
        EXPECT_EQ(nullptr, CSmartTimeClass::FromClassName("CPopZonePopulationItem"));
        EXPECT_EQ(nullptr, CSmartTimeClass::FromKey("PopulatedZoneinitialpop"));
    }
}

} // namespace
