#pragma once
// A host's policy of which objects its user-interface lists show; the data-clones editor asks it per object.

class CGenericObject;

class CObjectUIVisibilityInterface
{
public:
    virtual ~CObjectUIVisibilityInterface() = default;

    // object is null for an object created in the editor; contextHint counts the questions asked in one listing.
    virtual bool IsObjectVisibleInUIElement(const CGenericObject* object, int contextHint) const = 0;
};
