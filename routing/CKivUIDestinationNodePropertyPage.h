#pragma once
// The "Target Parameters" page of the sheets whose objects entities can target: whether entities navigating to the
// object on their own aim at its focal point, as a tri-state box so that a group can be edited together. Nodes that
// carry an entity filter keep their own setting.

#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"

namespace Vantel::UI::KivoraUI {

class CKivUIDestinationNodePropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIDestinationNodePropertyPage();

    // False for indeterminate; the undefined state throws std::invalid_argument.
    bool GetUseFocalPointNavigation() const;
    // The value, shown in the box as the state the user changes from.
    void SetUseFocalPointNavigation(bool use);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // Where an object keeps the flag the page edits; null for an object the page neither counts nor writes.
    using FlagLocator = bool* (*)(CGenericObject& object);
    // e_objectToControls loads the destination nodes among the objects, e_controlsToObject writes the user's
    // choice to those without a filter. Answers 1.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);
    // The same over the flags the locator finds, for objects that keep more than one.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction, FlagLocator locator);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CTriBool m_useFocalPoint;
    CIndeterminateCheckbox m_useFocalPointBox;

    DECLARE_DYNCREATE(CKivUIDestinationNodePropertyPage)
    DECLARE_MESSAGE_MAP()
};

} // namespace Vantel::UI::KivoraUI
