#pragma once
// What a tree item stands for when it shows one visual element of an object (a stair's end) below the object's own
// item: the element and its key. The element is the object's; the proxy only points at it.

#include "platform/kivora/ElementKey.h"
#include "platform/pellix/CGenericObject.h"

class VISUAL;

class CTreeCtrlVisualProxy : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CTreeCtrlVisualProxy)

public:
    explicit CTreeCtrlVisualProxy(VISUAL* element = nullptr,
                                  Vantel::Visual::ElementKey key = Vantel::Visual::e_noElement);
    ~CTreeCtrlVisualProxy() override;

    // From another proxy the element and key too; from any other object only what the base classes share.
    void Copy(const CGenericObject& source) override;
    CGenericObject* Clone() const override;
    bool IsEqualTo(const CGenericObject& other) const override;

    VISUAL* GetVisualElement() const { return m_element; }
    Vantel::Visual::ElementKey GetElementKey() const { return m_key; }

private:
    VISUAL* m_element;
    Vantel::Visual::ElementKey m_key;
};
