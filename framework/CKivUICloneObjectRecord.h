#pragma once
// The data-clones editor's record of one working copy: where it came from and what happened to it.

class CGenericObject;

class CKivUICloneObjectRecord
{
public:
    virtual ~CKivUICloneObjectRecord() = default;

    // Saved from the pages and different from its original; once set, it stays.
    bool modified = false;
    // Made from a database object when the list was built.
    bool existing = false;
    bool deleted = false;
    // Owned by the editor until it is committed as a new object.
    CGenericObject* workingCopy = nullptr;
    // Null for an object created in the editor.
    CGenericObject* original = nullptr;
};
