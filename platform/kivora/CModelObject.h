#pragma once
// A database object that is part of the model's layout (nodes, zones, paths), as opposed to profiles, types and
// analyses.

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/ElementKey.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/zantor/FRAME.h"
#include "platform/zantor/VISUAL.h"

#include <vector>

class CModelTargets;
class CProxyObjectBase;

class CModelObject : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CModelObject)

public:
    // The objects that stand for parts of this one in links (a stair's ends); none for most objects.
    virtual int GetProxyCount() const;
    // Null outside 0..GetProxyCount() - 1.
    virtual CProxyObjectBase* GetProxyObject(int index) const;
    virtual bool IsProxy() const;
    // 0 when entities may leave the object by links (mode 0: by any link; with a target, by a link to it), nonzero
    // when they may not: objects without a routing, and a target that is the object itself.
    virtual int Can_Link_To(int mode, CModelObject* target);
    // The node a link to this object reaches: the object itself, or the stair that a stair end or a stair's upper
    // level belongs to.
    virtual CModelObject* GetLinkedNode();
    // When the object is available during a run, and its condition.
    CAvailabilityManager* GetAvailabilityManager() { return &m_availability; }
    const CAvailabilityManager* GetAvailabilityManager() const { return &m_availability; }
    // The entity filter of the classes that carry one; null for the others.
    virtual CModelTargets* GetFilter();
    // Where the object stands: its matrix is one of its values, its parent frame is set by whoever places it.
    FRAME& GetFrame() { return m_frame.frame; }
    const FRAME& GetFrame() const { return m_frame.frame; }
    // Brings the object's visual into line with its values (true) or its values with the visual (false). Visuals
    // here have only a name, so nothing is brought across: the calls are kept, so callers can be checked
    // (GetExchangeVisualCalls).
    virtual void ExchangeVisual(bool fromObject);
    const std::vector<bool>& GetExchangeVisualCalls() const { return m_exchangeVisualCalls; }
    // The keys of the elements the object is drawn with, replacing what keys held: its own element for most objects.
    virtual void EnumerateVisualElements(std::vector<Vantel::Visual::ElementKey>& keys) const;
    // The element drawn for the key; null for a key the object has no element for. The object owns it.
    virtual VISUAL* GetVisualElement(Vantel::Visual::ElementKey key);
    // Whether the capacity calculator may be offered for the object; true unless a class says otherwise.
    virtual bool AllowCapacityCalculator() const;
    // The picture in the object-type strip the element is shown with.
    virtual int GetVisualIconID(Vantel::Visual::ElementKey key) const;

protected:
    CModelObject() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    // The frame's matrix as one value; the parent is where the object stands, not one of its values.
    struct FrameMatrix : CompoundValue
    {
        void AddParts(ObjectFieldList& parts) override;
        bool CanHoldReferences() const override { return false; }
        void Transfer(CVantelArchive& archive) override;
        void Assign(const CompoundValue& source) override;
        bool IsEqualTo(const CompoundValue& other) const override;
        // Sixteen elements, always.
        void AppendElement() override {}

        FRAME frame;
    };

    CAvailabilityManager m_availability;
    FrameMatrix m_frame;
    std::vector<bool> m_exchangeVisualCalls;
    // Named after the object when handed out, so it follows renaming.
    VISUAL m_visual;
};
