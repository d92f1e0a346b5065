/*
 * Gives model objects their default behaviour: no proxies, no filter, one visual element, and a
 * frame whose matrix is one of the object's field values. Derived classes override the virtual
 * methods where they differ, and the defaults build on each other: the link test goes through
 * GetLinkedNode, so an override of that changes what counts as the object itself. AddFields hands
 * out the addresses of members, and FrameMatrix supplies the storing, copying and comparing behind
 * the "Frame" entry.
 */
#include "platform/kivora/CModelObject.h"

#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"

#include <array>

IMPLEMENT_SMART_CLASS(CModelObject, CDatabaseObject, "Model Object", "Model Objects", "ModelObject")

int CModelObject::GetProxyCount() const
{
    return 0;
}

CProxyObjectBase* CModelObject::GetProxyObject(int) const
{
    return nullptr;
}

bool CModelObject::IsProxy() const
{
    return false;
}

int CModelObject::Can_Link_To(int, CModelObject* target)
{
    // Mode plays no part here. An object that is no link source answers 1 for every target, while
    // a link source with a null target answers 0.
    if (dynamic_cast<const Vantel::UI::Kivora::ILinkSource*>(this) == nullptr) return 1;
    return target != nullptr && target->GetLinkedNode() == GetLinkedNode() ? 1 : 0;
}

CModelObject* CModelObject::GetLinkedNode()
{
    return this;
}

CModelTargets* CModelObject::GetFilter()
{
    return nullptr;
}

void CModelObject::ExchangeVisual(bool fromObject)
{
    m_exchangeVisualCalls.push_back(fromObject);
}

void CModelObject::EnumerateVisualElements(std::vector<Vantel::Visual::ElementKey>& keys) const
{
    keys.assign(1, Vantel::Visual::e_objectElement);
}

VISUAL* CModelObject::GetVisualElement(Vantel::Visual::ElementKey key)
{
    if (key != Vantel::Visual::e_objectElement) return nullptr;
    // Set on every request, so the name is current, but callers share one VISUAL.
    m_visual.SetName(GetDescription().GetString());
    return &m_visual;
}

bool CModelObject::AllowCapacityCalculator() const
{
    return true;
}

int CModelObject::GetVisualIconID(Vantel::Visual::ElementKey) const
{
    return GetLogicalId();
}

void CModelObject::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    m_availability.AddFields(classCModelObject, fields);
    fields.Add(classCModelObject, {{"Frame", &m_frame}});
}

void CModelObject::FrameMatrix::AddParts(ObjectFieldList& parts)
{
    static constexpr std::array<const char*, 16> Names = {"m0", "m1", "m2",  "m3",  "m4",  "m5",  "m6",  "m7",
                                                          "m8", "m9", "m10", "m11", "m12", "m13", "m14", "m15"};
    // The parts point into the frame's own matrix, so writing through them changes it.
    for (std::size_t i = 0; i < Names.size(); ++i)
        parts.AddPart(Names[i], &frame.GetMatrixValue().m[i]);
}

void CModelObject::FrameMatrix::Transfer(CVantelArchive& archive)
{
    // Most objects stand where they were drawn, so an identity matrix is written as its flag alone.
    bool identity = frame.GetMatrix() == MATRIX4::Identity();
    // On loading this overwrites the computed flag, so the branch follows the archive and
    // SetMatrix below clears a matrix left from before.
    archive.Transfer(identity);
    if (identity) {
        frame.SetMatrix(MATRIX4::Identity());
        return;
    }
    auto transfer = [&archive](const ObjectField& part) { ObjectFieldList::TransferField(part, archive); };
    ObjectFieldList parts = ObjectFieldList::Visiting(transfer);
    AddParts(parts);
}

void CModelObject::FrameMatrix::Assign(const CompoundValue& source)
{
    // Only the matrix is copied; the parent frame stays as it was. The source must be a
    // FrameMatrix, as the cast is unchecked.
    frame.SetMatrix(static_cast<const FrameMatrix&>(source).frame.GetMatrix());
}

bool CModelObject::FrameMatrix::IsEqualTo(const CompoundValue& other) const
{
    ObjectFieldList mine;
    ObjectFieldList theirs;
    // Only read through the pointers the lists hand out.
    const_cast<FrameMatrix&>(*this).AddParts(mine);
    const_cast<FrameMatrix&>(static_cast<const FrameMatrix&>(other)).AddParts(theirs);
    return ObjectFieldList::AreEqual(mine, theirs);
}
