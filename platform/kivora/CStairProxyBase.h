#pragma once
// The ends of a stair as link targets and sources, one per way of travel: the up end is entered at the bottom and
// left at the top, the down end the other way round. Its name is the stair's with the end it is entered by: " BOTTOM"
// for the up end, " TOP" for the down end.

#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/ObjectPicture.h"

class CNewStairObject;

class CStairProxyBase : public CProxyObjectBase
{
    DECLARE_SMART_CLASS(CStairProxyBase)

public:
    CNewStairObject* GetAssociatedStair() const { return m_stair; }
    CString GetDescription() const override;
    // Links that leave the stair at the end this proxy's travel ends at; links that name no end leave from both.
    bool IsLinkFromRelevant(const CVantelUlvoLink& link) const override;
    // Travelling up: the top is where its links leave.
    virtual bool IsUp() const = 0;

protected:
    explicit CStairProxyBase(CNewStairObject* stair);

private:
    CNewStairObject* m_stair;
};

class CStairProxyUp : public CStairProxyBase
{
    DECLARE_SMART_CLASS(CStairProxyUp)

public:
    explicit CStairProxyUp(CNewStairObject* stair) : CStairProxyBase(stair) {}
    bool IsUp() const override { return true; }
    int GetLogicalId() const override { return e_pictureStairUp; }
};

class CStairProxyDown : public CStairProxyBase
{
    DECLARE_SMART_CLASS(CStairProxyDown)

public:
    explicit CStairProxyDown(CNewStairObject* stair) : CStairProxyBase(stair) {}
    bool IsUp() const override { return false; }
    int GetLogicalId() const override { return e_pictureStairDown; }
};
