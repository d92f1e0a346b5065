// An object read, written or searched for references through its class's field layout gives exactly what its field
// list gives; classes the layout cannot describe (a value held outside the object, a C++ class without a record of its
// own) go on through the field list; and a class whose AddFields differs between objects is caught in checked builds.

#include "platform/pellix/FieldLayout.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/fixed_point.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;

// Runs the callback against a storing archive on a fresh buffer and returns the bytes by value,
// because the buffer ends with the call. Two ways of writing the same object can then be compared
// byte for byte, with neither starting behind the other's output.
std::vector<unsigned char> Written(const std::function<void(CVantelArchive&)>& write)
{
    ArchiveBuffer buffer;
    buffer.Store(write);
    return buffer.GetBytes();
}

// Every part of every compound value is searched, whatever the values say about where references can be.
void AllReferencesIn(const ObjectField& field, std::vector<const ObjectReference*>& found)
{
    // The variant holds a pointer to the value inside the object, so get_if yields a pointer to
    // that pointer, or null when the field is of another kind.
    if (ObjectReference* const* reference = std::get_if<ObjectReference*>(&field.value)) found.push_back(*reference);
    if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&field.value)) {
        // A part may be a compound value itself, so each one goes through the same function again
        // and references at any depth are reached in list order.
        ObjectFieldList parts;
        (*compound)->AddParts(parts);
        for (const ObjectField& part : parts)
            AllReferencesIn(part, found);
    }
}

// The yardstick for the two searches below: it walks the fields itself and opens each compound
// value through AddParts. The results are addresses of references inside the object, so equal
// vectors mean the same references in the same order, not merely references to equal targets. The
// addresses hold only while the object lives and its compound values keep their elements in place.
std::vector<const ObjectReference*> ReferencesThroughTheList(CGenericObject& object)
{
    std::vector<const ObjectReference*> found;
    for (const ObjectField& field : object.GetFields())
        AllReferencesIn(field, found);
    return found;
}

// The field list's own search, which may pass over values that claim to hold no references. It is
// compared with the full walk above to show that nothing was passed over wrongly.
std::vector<const ObjectReference*> ReferencesOfTheList(CGenericObject& object)
{
    std::vector<const ObjectReference*> found;
    object.GetFields().ForEachReference([&](const ObjectReference& reference) { found.push_back(&reference); });
    return found;
}

// The search asked of the object itself. It gathers addresses just as the other two do, so the
// three results can be compared directly.
std::vector<const ObjectReference*> References(CGenericObject& object)
{
    std::vector<const ObjectReference*> found;
    object.ForEachReference([&](const ObjectReference& reference) { found.push_back(&reference); });
    return found;
}

// Puts each object of the sample through three checks: the layout writes the field list's bytes,
// the searches find the same references, and what SmartBase writes can be read back. An object
// without a layout skips only the first.
TEST(FieldLayoutTest, EveryObjectOfTheSampleTransfersAndRefersAsItsFieldList)
{
    CProjectDatabase project;
    KivoraTest::SampleProject::Fill(project);
    for (INT_PTR c = 0; c < project.GetClassCount(); ++c)
        for (CGenericObject* object : project.GetClassAt(c)->GetObjects()) {
            SCOPED_TRACE(object->GetDescription().GetString());
            // Classes that write more than their values (train services) override SmartBase; the layout itself writes
            // what the field list writes.
            if (const FieldLayout* layout = FieldLayout::Of(*object)) {
                EXPECT_EQ(Written([&](CVantelArchive& archive) { layout->Transfer(*object, archive); }),
                          Written([&](CVantelArchive& archive) { object->GetFields().Transfer(archive); }));
            }
            // Values that say they hold no references, or only in some parts, must be right about it.
            EXPECT_EQ(References(*object), ReferencesThroughTheList(*object));
            EXPECT_EQ(ReferencesOfTheList(*object), ReferencesThroughTheList(*object));

            // Both directions go through SmartBase, so a class that overrides it to write
            // something extra also reads that extra part back.
            const std::vector<unsigned char> bytes =
                Written([&](CVantelArchive& archive) { object->SmartBase(archive); });
            // The reader is a new object of the same class, made through the class record and
            // owned here. Any value the load misses keeps its initial state and breaks the
            // comparison if the sample set it to something else.
            std::unique_ptr<CGenericObject> read(object->GetSmartTimeClass()->CreateObject()->AsGenericObject());
            ArchiveBuffer(bytes).Load([&](CVantelArchive& archive) { read->SmartBase(archive); });
            EXPECT_TRUE(read->IsEqualTo(*object));
        }
    // The loop accepts a null layout, so it would pass even if no class had one. This check
    // demands a layout for at least one model class.
    Exit exit;
    EXPECT_NE(nullptr, FieldLayout::Of(exit)) << "objects of the model classes are read through their layout";
}

// A value behind a pointer sits elsewhere in every object.
class CLayoutTestHeapValue : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CLayoutTestHeapValue)

public:
    // The field list is given the address of the allocated integer, not of this pointer. That
    // address has no fixed distance from the start of the object, so an offset taken from one
    // object would miss the value in another.
    std::unique_ptr<std::int32_t> m_count = std::make_unique<std::int32_t>(0);
    double m_share = 0;

protected:
    void AddFields(ObjectFieldList& fields) override
    {
        // The base class adds its fields first, so the inherited values stand before the ones
        // added here.
        CGenericObject::AddFields(fields);
        fields.Add(classCLayoutTestHeapValue, {{"Count", m_count.get()}, {"Share", &m_share}});
    }
};
IMPLEMENT_SMART_DYNCREATE(CLayoutTestHeapValue, CGenericObject, "Heap Value", "Heap Values", "LayoutTestHeapValue")

// A C++ class that shares its base's record has another size and other offsets.
class CLayoutTestUnrecorded : public CLayoutTestHeapValue
{
public:
    std::int32_t m_extra = 0;

protected:
    void AddFields(ObjectFieldList& fields) override
    {
        CLayoutTestHeapValue::AddFields(fields);
        // The field is filed under the base's record, the only one this class has. Anything kept
        // per record would therefore have to serve objects with and without m_extra.
        fields.Add(classCLayoutTestHeapValue, {{"Extra", &m_extra}});
    }
};

// A class whose list depends on a value: the layout of one object does not fit another.
class CLayoutTestConditional : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CLayoutTestConditional)

public:
    // The switch is not in the field list itself, so it is neither written nor read with the other
    // values; it only decides how long the list is.
    bool m_withShare = false;
    double m_share = 0;

protected:
    void AddFields(ObjectFieldList& fields) override
    {
        CGenericObject::AddFields(fields);
        if (m_withShare) fields.Add(classCLayoutTestConditional, {{"Share", &m_share}});
    }
};
IMPLEMENT_SMART_DYNCREATE(CLayoutTestConditional, CGenericObject, "Conditional", "Conditionals",
                          "LayoutTestConditional")

TEST(FieldLayoutTest, ClassesWithoutAUsableLayoutTransferThroughTheirFieldList)
{
    CLayoutTestHeapValue heap;
    CLayoutTestUnrecorded unrecorded;
    // Base class pointers let both kinds of object run through the same checks, each reaching its
    // own AddFields by virtual call.
    CGenericObject* const objects[] = {&heap, &unrecorded};
    *heap.m_count = 7;
    heap.m_share = 0.25;
    *unrecorded.m_count = 9;
    unrecorded.m_extra = 11;
    for (CGenericObject* object : objects) {
        // Null is the agreed answer for a class the layout cannot describe, not an error, and
        // SmartBase must then write exactly what the field list writes.
        EXPECT_EQ(nullptr, FieldLayout::Of(*object));
        const std::vector<unsigned char> bytes = Written([&](CVantelArchive& archive) { object->SmartBase(archive); });
        EXPECT_EQ(bytes, Written([&](CVantelArchive& archive) { object->GetFields().Transfer(archive); }));
    }
    // The reader is declared by its C++ type, because the record it shares is that of the base
    // class, which has no m_extra.
    CLayoutTestUnrecorded read;
    ArchiveBuffer(Written([&](CVantelArchive& archive) {
        unrecorded.SmartBase(archive);
    })).Load([&](CVantelArchive& archive) { read.SmartBase(archive); });
    // 9 lies behind the inherited pointer and 11 in the derived class, so both kinds of value have
    // made the round trip.
    EXPECT_EQ(9, *read.m_count);
    EXPECT_EQ(11, read.m_extra);
}

TEST(FieldLayoutTest, ChecksThatEveryObjectNamesTheValuesOfItsClass)
{
#ifdef NDEBUG
    GTEST_SKIP() << "checked only in builds with assertions";
#else
    // The object without the extra value comes first and must get a layout. The exception below
    // can then come only from the second object, whose list is one field longer.
    CLayoutTestConditional plain;
    ASSERT_NE(nullptr, FieldLayout::Of(plain));
    CLayoutTestConditional withShare;
    withShare.m_withShare = true;
    EXPECT_THROW(FieldLayout::Of(withShare), std::logic_error);
#endif
}

// A value of every kind a load takes straight from the archive's buffer, and a text too long for that.
class CLayoutTestEveryKind : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CLayoutTestEveryKind)

public:
    bool m_flag = false;
    std::int8_t m_tiny = 0;
    std::int16_t m_small = 0;
    std::int32_t m_count = 0;
    std::uint32_t m_mask = 0;
    float m_ratio = 0;
    double m_share = 0;
    Vantel::Utility::FixedPoint2 m_percent;
    Vantel::Utility::FixedPoint3 m_size;
    CString m_label;
    CString m_note;
    // The reference is built with the class of objects it may name; CGenericObject is the widest
    // choice here.
    ObjectReference m_target{classCGenericObject};

protected:
    void AddFields(ObjectFieldList& fields) override
    {
        CGenericObject::AddFields(fields);
        // All the values are members of the object itself, so the class can have a layout, which
        // the tests below insist on before relying on it.
        fields.Add(classCLayoutTestEveryKind, {{"Flag", &m_flag},
                                               {"Tiny", &m_tiny},
                                               {"Small", &m_small},
                                               {"Count", &m_count},
                                               {"Mask", &m_mask},
                                               {"Ratio", &m_ratio},
                                               {"Share", &m_share},
                                               {"Percent", &m_percent},
                                               {"Size", &m_size},
                                               {"Label", &m_label},
                                               {"Note", &m_note},
                                               {"Target", &m_target}});
    }
};
IMPLEMENT_SMART_DYNCREATE(CLayoutTestEveryKind, CGenericObject, "Every Kind", "Every Kinds", "LayoutTestEveryKind")

constexpr int SmallestBuffer = 128;

// The object's values after a number of filler bytes, so that they lie elsewhere against the reading buffer's edge.
std::vector<BYTE> EveryKindAfter(CLayoutTestEveryKind& object, int filler)
{
    // The inner block ends both archives before the bytes are taken. Close comes first in any
    // case, since the archive may still hold its last bytes in its own buffer until then.
    MemoryFile file;
    {
        CArchive archive(&file, CArchive::store);
        // ReadEveryKindAfter passes the same arguments, so both sides agree on the form of the
        // data.
        CVantelArchive vantel(archive, "", true, true, false, 1, 0);
        for (int i = 0; i < filler; ++i)
            vantel << static_cast<BYTE>(0xA5);
        object.SmartBase(vantel);
        archive.Close();
    }
    return file.Bytes();
}

// The size is separate from the vector so that a caller can offer just the first part of the file.
// The filler count must match the one used for writing, or the object would be read from the wrong
// place.
void ReadEveryKindAfter(const std::vector<BYTE>& bytes, std::size_t size, int filler, CLayoutTestEveryKind& read)
{
    MemoryFile file(bytes.data(), size);
    CArchive archive(&file, CArchive::load, SmallestBuffer);
    CVantelArchive vantel(archive, "", true, true, false, 1, 0);
    for (int i = 0; i < filler; ++i) {
        // The filler is taken one byte at a time through the same archive, which moves the reading
        // position up to the object's first byte.
        BYTE skipped = 0;
        vantel >> skipped;
    }
    read.SmartBase(vantel);
    char extra = 0;
    // A count of 0 means the file is used up. Bytes left over would show that the load took less
    // than the store wrote.
    EXPECT_EQ(0u, archive.Read(&extra, 1)) << "the object was read to its last byte";
}

// The values are chosen to show mistakes in width and sign: negative numbers in each signed
// integer, and a mask above the largest signed 32-bit number.
CLayoutTestEveryKind EveryKindExample()
{
    CLayoutTestEveryKind object;
    object.SetDescription("Every kind");
    object.m_flag = true;
    object.m_tiny = -7;
    object.m_small = -1234;
    object.m_count = -123456789;
    object.m_mask = 0xDEADBEEF;
    object.m_ratio = 0.375F;
    object.m_share = -2.5e-7;
    object.m_percent = Vantel::Utility::FixedPoint2(12.34);
    object.m_size = Vantel::Utility::FixedPoint3(-0.125);
    object.m_label = "short label";
    // 300 characters exceed the 128-byte reading buffer, so this text cannot lie in it whole
    // whatever the filler, while the short label can.
    object.m_note = CString(std::string(300, 'n').c_str());
    // The reference gets an identity without an object, so no target has to exist when the file is
    // read and the reference must come back still pending.
    object.m_target.SetPending(GUID{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}});
    return object;
}

// Moves the object one byte at a time through a whole buffer length. With the file taken in blocks
// of 128, a four-byte value at offset 20 in the object starts at 126 when the filler is 106: two
// bytes end one block and two begin the next.
TEST(FieldLayoutTest, ValuesReadStraightFromTheBufferAreReadRightAcrossItsEdge)
{
    CLayoutTestEveryKind written = EveryKindExample();
    ASSERT_NE(nullptr, FieldLayout::Of(written));
    // The last round, with 128 bytes of filler, puts the object's start exactly on the edge.
    for (int filler = 0; filler <= SmallestBuffer; ++filler) {
        SCOPED_TRACE("filler " + std::to_string(filler));
        const std::vector<BYTE> bytes = EveryKindAfter(written, filler);
        CLayoutTestEveryKind read;
        ReadEveryKindAfter(bytes, bytes.size(), filler, read);
        EXPECT_TRUE(read.IsEqualTo(written));
        EXPECT_TRUE(read.m_target.IsPending());
        EXPECT_EQ(written.m_target.GetIdentity(), read.m_target.GetIdentity());
    }
}

TEST(FieldLayoutTest, ValuesCutShortByTheEndOfTheFileAreRefused)
{
    CLayoutTestEveryKind written = EveryKindExample();
    for (const int filler : {0, 1, 61}) {
        const std::vector<BYTE> bytes = EveryKindAfter(written, filler);
        // The cut starts at the filler's length, so the filler is always complete and the failure
        // comes from the object. The full length is left out, so each cut lacks at least one byte;
        // with filler 61 the first file holds the filler and nothing else.
        for (std::size_t size = static_cast<std::size_t>(filler); size < bytes.size(); ++size) {
            SCOPED_TRACE("filler " + std::to_string(filler) + ", cut at " + std::to_string(size));
            CLayoutTestEveryKind read;
            // The cause must be the end of the file itself. Another archive error, or a load that
            // succeeds with partly filled values, fails the test.
            EXPECT_EQ(CArchiveException::endOfFile,
                      ArchiveBuffer::ArchiveFailure([&] { ReadEveryKindAfter(bytes, size, filler, read); }));
        }
    }
}

} // namespace
