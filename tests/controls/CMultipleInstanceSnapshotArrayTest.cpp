// The snapshot array of objects that live elsewhere: its record found by key, copies and destruction that leave
// the objects alone, and its archive reader.

#include "controls/CMultipleInstanceSnapshotArray.h"

#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KivoraTest::ArchiveBuffer;

TEST(CMultipleInstanceSnapshotArrayTest, ItsRecordMakesAnEmptyArrayByKey)
{
    const CSmartTimeClass* record = CSmartTimeClass::FromKey("MultipleInstanceSnapshotArray");
    // The key lookup must yield the class's own static record, so addresses are compared rather
    // than contents.
    ASSERT_EQ(&CMultipleInstanceSnapshotArray::classCMultipleInstanceSnapshotArray, record);
    EXPECT_EQ(CString("Multiple Instance Snapshot Array"), record->GetDisplayName());
    EXPECT_EQ(CString("Multiple Instance Snapshot Arrays"), record->GetPluralName());
    EXPECT_EQ(CString("CGenericObjectSnapShotArray"), record->GetBaseClassName());
    EXPECT_TRUE(record->IsDerivedFrom(&CGenericObjectSnapShotArray::classCGenericObjectSnapShotArray));
    EXPECT_EQ(1u, record->GetSchema());
    const std::unique_ptr<CGenericBaseClass> created(record->CreateObject());
    // CreateObject answers the common base class; the cast shows that the object really is of this
    // class and not just of the base array it derives from.
    const auto* array = dynamic_cast<const CMultipleInstanceSnapshotArray*>(created.get());
    ASSERT_NE(nullptr, array);
    EXPECT_EQ(CString("UnNamed Generic Object Snapshot Array"), array->GetDescription());
    EXPECT_EQ(0, array->GetSize());
    EXPECT_TRUE(array->DeleteMe());
}

// Objects on the stack: an array that destroyed or cloned them would be caught freeing what it does not own or
// leaking its copies.
TEST(CMultipleInstanceSnapshotArrayTest, CopiesAndDestructionLeaveTheObjectsAlone)
{
    CGenericObject gate("Gate 1");
    CGenericObject queue("Queue 1");
    {
        CMultipleInstanceSnapshotArray array;
        array.Add(&gate);
        array.Add(&queue);
        // The same object a second time: the array keeps duplicates, so the copy has three
        // elements and index 2 is gate again.
        array.Add(&gate);
        // Declared inside the block together with the array, so both destructors have run before
        // gate is read below.
        const std::unique_ptr<CGenericObject> copy(array.Clone());
        ASSERT_EQ(3, copy->IsArray()->GetSize());
        EXPECT_EQ(&gate, copy->IsArray()->ElementAt(2));
    }
    EXPECT_EQ(CString("Gate 1"), gate.GetDescription());
}

TEST(CMultipleInstanceSnapshotArrayTest, RoundTripsThroughItsArchiveReader)
{
    CGenericObject gate("Gate 1");
    CGenericObject queue("Queue 1");
    CMultipleInstanceSnapshotArray stored;
    stored.SetDescription("Page 1");
    stored.Add(&gate);
    stored.Add(&queue);

    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(&stored); });
    CMultipleInstanceSnapshotArray* loaded = nullptr;
    file.Load([&](CVantelArchive& archive) { archive >> loaded; });
    ASSERT_NE(nullptr, loaded);
    EXPECT_TRUE(loaded->IsEqualTo(stored));
    // Equal in content but at another address: reading made new objects instead of finding the
    // stored ones.
    EXPECT_NE(&gate, loaded->ElementAt(0));
    // What was read is the reader's to destroy.
    loaded->RecurseDestroy();
    // The array's destructor leaves its elements alone, so without the RecurseDestroy before it
    // this delete would leak the two objects read.
    delete loaded;

    ArchiveBuffer nothing;
    nothing.Store([](CVantelArchive& archive) { archive.WriteObject(nullptr); });
    // Points at a live array beforehand, so that the null afterwards shows the reader overwriting
    // its target when a null object was stored.
    loaded = &stored;
    nothing.Load([&](CVantelArchive& archive) { archive >> loaded; });
    EXPECT_EQ(nullptr, loaded);
}

TEST(CMultipleInstanceSnapshotArrayTest, TheReaderRefusesAnArrayOfAnotherClass)
{
    // The base class of the expected one: a stored base array is no
    // CMultipleInstanceSnapshotArray, and the read ends in badClass with the pointer still null.
    CGenericObjectSnapShotArray other("Page 1");
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(&other); });
    CMultipleInstanceSnapshotArray* loaded = nullptr;
    EXPECT_EQ(CArchiveException::badClass,
              ArchiveBuffer::ArchiveFailure([&] { file.Load([&](CVantelArchive& archive) { archive >> loaded; }); }));
    EXPECT_EQ(nullptr, loaded);
}

} // namespace
