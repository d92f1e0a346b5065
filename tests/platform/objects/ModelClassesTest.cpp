// Every model class the object database registers copies, compares and serialises all of its values: the table of
// classes is the registry itself, and the values come from each class's own field list, so a class or value added
// later is covered without touching this file.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"
#include "tests/support/ArchiveBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;

// Keeps the registered classes that can be created and derive from the database object. The list
// is built anew on each call and holds pointers to the class records, so it owns nothing.
std::vector<const CSmartTimeClass*> RegisteredModelClasses()
{
    std::vector<const CSmartTimeClass*> classes;
    for (const CSmartTimeClass* smartClass : CSmartTimeClass::GetAllClasses())
        if (smartClass->CanCreateObject() && smartClass->IsDerivedFrom(&CDatabaseObject::classCDatabaseObject))
            classes.push_back(smartClass);
    return classes;
}

// Makes an object for the caller to own. For a class that cannot be created it takes the first
// registered descendant; the recursion ends there, because that list holds only classes that can.
std::unique_ptr<CDatabaseObject> Create(const CSmartTimeClass* smartClass)
{
    // A reference may name a base class; any registered class derived from it will do.
    if (!smartClass->CanCreateObject())
        for (const CSmartTimeClass* derived : RegisteredModelClasses())
            if (derived->IsDerivedFrom(smartClass)) return Create(derived);
    // The cast gives null for an object of another kind as well as for no object at all, and both
    // end in the exception, so callers never receive an empty pointer.
    auto* object = dynamic_cast<CDatabaseObject*>(smartClass->CreateObject());
    if (object == nullptr) throw std::logic_error("not a database object class");
    return std::unique_ptr<CDatabaseObject>(object);
}

// Declared ahead because the two need each other: Perturbation calls this for the parts of a
// compound value, and this visits a field with Perturbation.
void Perturb(const ObjectField& field);

// A value certainly different from the one held.
struct Perturbation
{
    // One element more, whose every value differs from a new element's.
    void operator()(CompoundValue* value) const
    {
        // The element is added before the parts are listed: an empty value would have none to
        // change, and growing could move those already listed.
        value->AppendElement();
        ObjectFieldList parts;
        value->AddParts(parts);
        for (const ObjectField& part : parts)
            Perturb(part);
    }
    void operator()(bool* value) const { *value = !*value; }
    void operator()(CString* value) const { *value += "+"; }
    template <class F, class S, class R> void operator()(geometrix::fixed_point<F, S, R>* value) const { ++*value; }
    template <class T> void operator()(Vantel::Math::Histogram1D<T>* value) const
    {
        // An empty histogram has no first bin to raise, so it is replaced by a newly built one;
        // otherwise the content of bin 0 goes up by one.
        if (value->GetCounts().empty())
            *value = Vantel::Math::Histogram1D<T>(1, T(0), T(1));
        else
            value->SetBinContent(0, value->GetBinContent(0) + T(1));
    }
    // Another target of the class the reference takes, alive for the whole program.
    void operator()(ObjectReference* value) const
    {
        // The vector may move its pointers as it grows, but the objects stay where they are, so
        // references set earlier remain valid. Each call adds a new target, so changing the same
        // reference twice gives two different targets.
        static std::vector<std::unique_ptr<CDatabaseObject>> targets;
        targets.push_back(Create(&value->GetTargetClass()));
        value->Set(targets.back().get(), targets.back()->GetGUID());
    }
    template <class T> void operator()(T* value) const
    {
        // A floating value moves by 1.5, so 2 becomes 3.5. Where that has no effect, as with 1e300
        // in a double, or the result is not finite, 0.25 is taken instead. An integer at its
        // maximum steps down rather than overflowing: 127 in eight bits becomes 126.
        if constexpr (std::is_floating_point_v<T>) {
            const T next = *value + T(1.5);
            *value = std::isfinite(next) && next != *value ? next : T(0.25);
        } else {
            *value = *value == std::numeric_limits<T>::max() ? *value - 1 : *value + 1;
        }
    }
};

// Picks the overload by the type the field holds. The specific ones win over the general template,
// which is left with the plain numbers.
void Perturb(const ObjectField& field)
{
    std::visit(Perturbation{}, field.value);
}

// The parameter is the class record under test. Each test runs once per class, on an object of its
// own made in SetUp.
class ModelClassTest : public testing::TestWithParam<const CSmartTimeClass*>
{
protected:
    // An object whose every value differs from a new object's, so a value that a copy or a file drops shows.
    void SetUp() override
    {
        m_object = Create(GetParam());
        for (const ObjectField& field : m_object->GetFields())
            Perturb(field);
    }

    std::unique_ptr<CDatabaseObject> m_object;
};

TEST_P(ModelClassTest, RegistersValuesOfEveryLevelOfItsClass)
{
    const ObjectFieldList fields = m_object->GetFields();
    // The test stops here for an empty list, because the next line reads the first field.
    ASSERT_GT(fields.GetSize(), 0u);
    EXPECT_EQ(&CGenericObject::classCGenericObject, fields[0].owner) << "the name comes first";
    // An owner must be the class itself or one of its bases. A field filed under an unrelated
    // class's record would fail here.
    for (const ObjectField& field : fields)
        EXPECT_TRUE(GetParam()->IsDerivedFrom(field.owner)) << field.name;
    EXPECT_FALSE(m_object->IsEqualTo(*Create(GetParam()))) << "every value was changed from a new object's";
}

TEST_P(ModelClassTest, CloneIsEqualToOriginalButIsAnotherObject)
{
    const std::unique_ptr<CGenericObject> clone(m_object->Clone());
    // The exact class is required before going on, since the cast to a database object further
    // down relies on it.
    ASSERT_TRUE(clone->IsSmartClass(GetParam()));
    EXPECT_TRUE(clone->IsEqualTo(*m_object));
    EXPECT_TRUE(m_object->IsEqualTo(*clone));
    EXPECT_NE(m_object->GetGUID(), static_cast<CDatabaseObject&>(*clone).GetGUID());
}

TEST_P(ModelClassTest, ObjectReadBackByClassIsEqual)
{
    ArchiveBuffer file;
    // WriteObject and ReadObject are used as a pair: the reader is given no object to fill but
    // makes one and hands over its ownership.
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(m_object.get()); });
    std::unique_ptr<CGenericObject> loaded;
    file.Load([&](CVantelArchive& archive) { loaded.reset(archive.ReadObject(GetParam())); });
    ASSERT_NE(nullptr, loaded);
    EXPECT_TRUE(loaded->IsSmartClass(GetParam()));
    EXPECT_TRUE(loaded->IsEqualTo(*m_object));
}

TEST_P(ModelClassTest, ValuesReadIntoNewObjectAreEqual)
{
    // The shape of an object file: the values alone, read into an object the reader created.
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { m_object->SmartBase(archive); });
    const std::unique_ptr<CDatabaseObject> loaded = Create(GetParam());
    file.Load([&](CVantelArchive& archive) { loaded->SmartBase(archive); });
    EXPECT_TRUE(loaded->IsEqualTo(*m_object));
}

TEST_P(ModelClassTest, EveryTruncationOfItsFileIsRefused)
{
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(m_object.get()); });
    const std::vector<unsigned char>& bytes = file.GetBytes();
    // Runs from an empty file to one that lacks only its last byte.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ArchiveBuffer truncated(
            std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(length)));
        std::unique_ptr<CGenericObject> loaded;
        // Any failure other than -1 will do, as the cause may depend on where the cut falls. When
        // ReadObject throws, the reset is never reached and the pointer stays empty.
        EXPECT_NE(-1, ArchiveBuffer::ArchiveFailure([&] {
            truncated.Load([&](CVantelArchive& archive) { loaded.reset(archive.ReadObject(GetParam())); });
        })) << "cut after "
            << length << " of " << bytes.size() << " bytes";
    }
}

TEST_P(ModelClassTest, ChangingAnyValueBreaksEqualityAndCopyRestoresIt)
{
    const std::unique_ptr<CGenericObject> copy(m_object->Clone());
    // The list is taken once and used for the whole loop. It points into the copy, so Copy has to
    // assign the values in place rather than move them elsewhere.
    const ObjectFieldList fields = copy->GetFields();
    for (const ObjectField& field : fields) {
        SCOPED_TRACE(field.name);
        Perturb(field);
        EXPECT_FALSE(copy->IsEqualTo(*m_object));
        EXPECT_FALSE(m_object->IsEqualTo(*copy));
        // Restoring after each change means the objects differ in one field at a time, so a
        // comparison that ignores a field is caught at that field's name.
        copy->Copy(*m_object);
        EXPECT_TRUE(copy->IsEqualTo(*m_object));
    }
}

TEST_P(ModelClassTest, CopyKeepsIdentityAndProtection)
{
    m_object->SetReadOnly(true);
    m_object->SetSystemImmutable(true);
    const std::unique_ptr<CDatabaseObject> target = Create(GetParam());
    // Taken by value before the copy, so that a changed identity would show afterwards.
    const GUID identity = target->GetGUID();
    target->Copy(*m_object);
    EXPECT_TRUE(target->IsEqualTo(*m_object));
    EXPECT_EQ(identity, target->GetGUID());
    EXPECT_FALSE(target->IsReadOnly());
    EXPECT_FALSE(target->IsSystemImmutable());
}

TEST_P(ModelClassTest, ObjectOfAnotherClassIsNeverEqual)
{
    for (const CSmartTimeClass* other : RegisteredModelClasses()) {
        if (other == GetParam()) continue;
        SCOPED_TRACE(other->GetClassName().GetString());
        const std::unique_ptr<CDatabaseObject> object = Create(other);
        // The names are made equal so that a difference in name cannot be what tells the two
        // objects apart.
        object->SetDescription(m_object->GetDescription());
        EXPECT_FALSE(object->IsEqualTo(*m_object));
    }
}

TEST(ModelClassCopy, FromAnotherClassTakesOnlyTheValuesOfSharedClasses)
{
    Delay_Point source;
    source.SetDescription("Ticket Barriers");
    source.LimitFlowRate(true);
    source.SetMaxFlowPerMinute(90.0);
    source.m_capacity = 12;
    Exit target;
    // Set before the copy on a member the source class does not share, so that its survival can be
    // seen.
    target.m_useExitProfile = true;

    target.Copy(source);

    EXPECT_EQ(CString("Ticket Barriers"), target.GetDescription());
    EXPECT_TRUE(target.IsFlowRateLimited());
    EXPECT_EQ(90.0, target.GetMaxFlowPerMinute());
    EXPECT_TRUE(target.m_useExitProfile) << "a value of the target's own class stays";
}

// GoogleTest evaluates this list while it is being initialised, after main has started, so class
// records registered during static initialisation are already there.
INSTANTIATE_TEST_SUITE_P(Registered, ModelClassTest, testing::ValuesIn(RegisteredModelClasses()),
                         [](const testing::TestParamInfo<const CSmartTimeClass*>& info) {
                             // The class name becomes part of the test's name, which GoogleTest
                             // requires to be unique and made of letters, digits and underscores.
                             return std::string(info.param->GetClassName().GetString());
                         });

} // namespace
