#pragma once
// A node of the pedestrian network: a model object with a routing by which its entities leave it.

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/ILinkSource.h"

class CAbstractNode : public CModelObject, public Vantel::UI::Kivora::ILinkSource
{
    DECLARE_SMART_CLASS(CAbstractNode)

public:
    // The node's own routing; classes with a further one answer it for the other arguments.
    CLinking* GetLinking(bool primary, int which = 0) override;

protected:
    CAbstractNode() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    CLinking m_linking;
};
