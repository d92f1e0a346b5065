/*
 * Writes a named filter with awkward filter text to an archive, reads it back as a new object and
 * compares the text, the filter method and the advanced switch. Each text gets a filter and a
 * buffer of its own, so no case can lean on what an earlier one left behind. The method and the
 * switch are set before the text.
 */
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace {

using KivoraTest::ArchiveBuffer;

TEST(NamedFilter, FilterStringSurvivesAFileByteForByte)
{
    // Quotes, brackets, padding, a tab, line ends and bytes above 0x7f are the filter's own, never tidied.
    const char* const strings[] = {
        "",
        ("( [ Target = Type:\"North Exit\" ] Or [ Target = Type:\"Taxi Rank Exit\" ] ) And Not ( [ EntityType = "
         "\"Commuter\" ] )"),
        "  [ EntityType = \"Say \"\"hi\"\" ]\" ]  ",
        "[ Origin = \"Z\xfcrich [East]\" ]\t\r\n[ x < 1e308 ]",
    };
    for (const char* text : strings) {
        SCOPED_TRACE(text);
        CKivNamedFilter filter;
        filter.GetFilter().SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
        filter.GetFilter().SetUseAdvancedFilter(true);
        filter.GetFilter().SetFilterString(CString(text), nullptr, true);

        ArchiveBuffer file;
        file.Store([&](CVantelArchive& archive) { archive.WriteObject(&filter); });
        std::unique_ptr<CGenericObject> loaded;
        file.Load(
            [&](CVantelArchive& archive) { loaded.reset(archive.ReadObject(&CKivNamedFilter::classCKivNamedFilter)); });
        ASSERT_NE(nullptr, loaded);
        const CKivFilterBase& read = static_cast<CKivNamedFilter&>(*loaded).GetFilter();
        // Built from pointer and length, so a stored length that is too short or too long shows up
        // as a difference, even when the characters before it agree.
        EXPECT_EQ(std::string(text), std::string(read.GetFilterString().GetString(),
                                                 static_cast<std::size_t>(read.GetFilterString().GetLength())));
        EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, read.GetFilterMethod());
        EXPECT_TRUE(read.IsUsingAdvancedFilter());
    }
}

} // namespace
