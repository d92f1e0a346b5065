#pragma once
// A drawing layer of the host: the objects drawn on it, which it does not own. An object records the layer it is on.

#include "platform/mfc/CString.h"

#include <utility>

#include <vector>

class CDatabaseObject;

class CLayer
{
public:
    explicit CLayer(CString name) : m_name(std::move(name)) {}

    const CString& GetName() const { return m_name; }
    // Puts the object on the layer and records the layer as the object's; an object on it already stays once.
    void AddObject(CDatabaseObject* object);
    // Takes the object off the layer; an object that records this layer then records none.
    void RemoveObject(CDatabaseObject* object);
    const std::vector<CDatabaseObject*>& GetObjects() const { return m_objects; }

private:
    CString m_name;
    std::vector<CDatabaseObject*> m_objects;
};
