#pragma once
// Checked casts from the generic objects a sheet hands its pages to the class a page edits, so that no page writes
// its own.

#include <vector>

class CGenericObject;
class CGenericObjectArray;

namespace ObjectAsDetail {

[[noreturn]] void ThrowNotOfClass(const char* function, const CGenericObject* object);
std::vector<CGenericObject*> ElementsOf(const CGenericObjectArray& objects);

} // namespace ObjectAsDetail

// The object as the page's class; a null object or one of another class throws StandardException with the function.
template <class Object> Object& ObjectAs(CGenericObject* object, const char* function)
{
    auto* typed = dynamic_cast<Object*>(object);
    if (typed == nullptr) ObjectAsDetail::ThrowNotOfClass(function, object);
    return *typed;
}

// Every element of the array as the page's class, in array order; the first of another class throws as ObjectAs.
template <class Object> std::vector<Object*> ObjectsAs(const CGenericObjectArray& objects, const char* function)
{
    std::vector<Object*> typed;
    for (CGenericObject* object : ObjectAsDetail::ElementsOf(objects))
        typed.push_back(&ObjectAs<Object>(object, function));
    return typed;
}
