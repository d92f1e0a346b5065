#pragma once
// An escalator as it appears on its upper level; it belongs to the escalator, and links to it reach the escalator.
// Its name and name stub are the escalator's values, so they are stored and copied with it.

#include "platform/kivora/CModelObject.h"

class CLowerLevelObject;

class CUpperLevelObject : public CModelObject
{
    DECLARE_SMART_CLASS(CUpperLevelObject)

public:
    CUpperLevelObject(CLowerLevelObject* lower, CString& name, CString& nameStub)
        : m_lower(lower), m_name(name), m_nameStub(nameStub)
    {
    }

    CLowerLevelObject* GetLowerLevelObject() const { return m_lower; }
    CModelObject* GetLinkedNode() override;
    // The fixed front part of the name.
    CString GetNameStub() const { return m_nameStub; }
    CString GetDescription() const override { return m_name; }
    void SetDescription(const CString& description) override { m_name = description; }

private:
    CLowerLevelObject* m_lower;
    CString& m_name;
    CString& m_nameStub;
};
