#pragma once
// What the direction modifier's parameters page asks of the sheet it sits in: the tabs its choices switch on and
// off, the target-change mode handed to the links editor, and the enable rules of the pages that depend on it.

class CLinkRoutingProperties;

class DirectionModifierSheetAccess
{
public:
    virtual ~DirectionModifierSheetAccess() = default;

    virtual void ShowConditionalTab(bool show) = 0;
    virtual void ShowFiltersTab(bool show) = 0;
    virtual void ShowRoutingTab(bool show) = 0;
    virtual void ShowTargetRulesTab(bool show) = 0;
    virtual void ShowFinalDestinationsTab(bool show) = 0;
    virtual void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) = 0;
    // Each only while that page has a window.
    virtual void EnableTargetRulesControls() = 0;
    virtual void EnableFinalDestinationsControls() = 0;
};
