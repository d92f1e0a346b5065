/*
 * Adds and removes objects on both sides: the layer's list and the object's own layer pointer.
 */
#include "platform/kivora/CLayer.h"

#include "platform/kivora/CDatabaseObject.h"

#include <algorithm>

void CLayer::AddObject(CDatabaseObject* object)
{
    if (object == nullptr) return;
    if (std::find(m_objects.begin(), m_objects.end(), object) == m_objects.end()) m_objects.push_back(object);
    object->SetLayer(this);
}

void CLayer::RemoveObject(CDatabaseObject* object)
{
    std::erase(m_objects, object);
    // An object already moved to another layer keeps that one.
    if (object != nullptr && object->GetLayer() == this) object->SetLayer(nullptr);
}
