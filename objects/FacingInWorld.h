#pragma once
// The facing direction as the editors show it: in world coordinates, while each object stores its angle in its own
// frame. Pages that show the facing section declare its rows with DeclareFields, so loading shows world angles
// (and a group compares world angles), saving turns the angle back into each object's frame, and every object
// saved has its visual brought into line.

#include "framework/CFacingDirectionPageUI.h"
#include "framework/CObjectFields.h"

class CModelObject;

namespace FacingInWorld {

// The stored angle turned through the object's world transform, degrees in [0, 360).
double WorldAngle(const CModelObject& object, double storedAngle);
// The world angle turned back through the inverse transform. An object whose transform has no inverse (a scale of
// zero) stores the angle as shown.
double StoredAngle(const CModelObject& object, double worldAngle);

// Object: a model object with GetFacingDirection.
template <class Object> void DeclareFields(CFacingDirectionPageUI& section, CObjectFields<Object>& fields)
{
    section.DeclareFields(
        fields,
        Accessors([](const Object& object) { return object.GetFacingDirection().m_apply; },
                  [](Object& object, bool apply) { object.GetFacingDirection().m_apply = apply; }),
        Accessors(
            [](const Object& object) { return WorldAngle(object, object.GetFacingDirection().m_angle); },
            [](Object& object, double angle) { object.GetFacingDirection().m_angle = StoredAngle(object, angle); }),
        Accessors([](const Object& object) { return object.GetFacingDirection().m_tolerance; },
                  [](Object& object, double tolerance) { object.GetFacingDirection().m_tolerance = tolerance; }));
    fields.Custom([](typename CObjectFields<Object>::Objects, bool) {}, [](CDataExchange*) {},
                  [](typename CObjectFields<Object>::Objects objects) {
                      for (Object* object : objects)
                          object->ExchangeVisual(true);
                  });
}

} // namespace FacingInWorld
