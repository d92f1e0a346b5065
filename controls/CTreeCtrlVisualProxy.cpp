/*
 * Lets a tree item carry a visual element and its key as an object that can be copied, cloned and
 * compared; copies share the element pointer.
 */
#include "controls/CTreeCtrlVisualProxy.h"

KIVORA_IMPLEMENT_SMART_RECORD(CTreeCtrlVisualProxy, CGenericObject, "Tree Control Visual Proxy",
                              "Tree Control Visual Proxies", "TreeControlVisualProxy", false,
                              &CTreeCtrlVisualProxy::CreateObject)

CTreeCtrlVisualProxy::CTreeCtrlVisualProxy(VISUAL* element, Vantel::Visual::ElementKey key)
    : CGenericObject(DefaultName, true), m_element(element), m_key(key)
{
}

// The element is not deleted here, since the proxy does not own it.
CTreeCtrlVisualProxy::~CTreeCtrlVisualProxy() = default;

void CTreeCtrlVisualProxy::Copy(const CGenericObject& source)
{
    CGenericObject::Copy(source);
    if (const auto* proxy = dynamic_cast<const CTreeCtrlVisualProxy*>(&source)) {
        m_element = proxy->m_element;
        m_key = proxy->m_key;
    }
}

CGenericObject* CTreeCtrlVisualProxy::Clone() const
{
    auto* clone = new CTreeCtrlVisualProxy(m_element, m_key);
    // The constructor has already set the element and key, so just the base part is copied, by a
    // qualified call that bypasses the override.
    clone->CGenericObject::Copy(*this);
    return clone;
}

// Elements are compared by address, not content, and the key and base parts must match as well.
bool CTreeCtrlVisualProxy::IsEqualTo(const CGenericObject& other) const
{
    const auto* proxy = dynamic_cast<const CTreeCtrlVisualProxy*>(&other);
    return proxy != nullptr && CGenericObject::IsEqualTo(other) && proxy->m_element == m_element &&
           proxy->m_key == m_key;
}
