#pragma once
// The routing of a demand line: where its entities go, as links to their final destinations. It has a class record
// of its own, so objects that list it among their sub-items can name its class.

#include "platform/kivora/CLinking.h"
#include "platform/pellix/CGenericBaseClass.h"
#include "platform/pellix/CSmartTimeClass.h"

class CFinalDestinations : public CLinking, public CGenericBaseClass
{
public:
    CFinalDestinations() = default;
    CFinalDestinations(const CFinalDestinations&) = default;
    CFinalDestinations& operator=(const CFinalDestinations&) = default;
    ~CFinalDestinations() override;

    static const CSmartTimeClass classCFinalDestinations;
    static const CSmartTimeClass* GetThisSmartTimeClass() { return &classCFinalDestinations; }
    const CSmartTimeClass* GetSmartTimeClass() const override { return &classCFinalDestinations; }
    static CGenericBaseClass* CreateObject() { return new CFinalDestinations; }
};
