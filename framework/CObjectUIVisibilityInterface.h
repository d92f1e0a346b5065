#pragma once
// A host's policy of which objects its user-interface lists show; the data-clones editor and the graph tree ask it
// per object.

class CGenericObject;

class CObjectUIVisibilityInterface
{
public:
    // What the policy found the object to be; a listing places the object by it.
    static constexpr int c_contextHint_UndefinedContext = -1;
    static constexpr int c_contextHint_ReportingAnalysis = 1;
    static constexpr int c_contextHint_ConditionalAnalysis = 2;

    CObjectUIVisibilityInterface() = default;
    CObjectUIVisibilityInterface(const CObjectUIVisibilityInterface&) = default;
    CObjectUIVisibilityInterface& operator=(const CObjectUIVisibilityInterface&) = default;
    virtual ~CObjectUIVisibilityInterface() = default;

    // object is null for an object created in the editor. contextHint comes in as the caller's and goes out as one
    // of the constants above.
    virtual bool IsObjectVisibleInUIElement(const CGenericObject* object, int& contextHint) const = 0;
};
