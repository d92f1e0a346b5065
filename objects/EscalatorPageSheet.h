#pragma once
// What the escalator parameters page asks of the sheet it sits in: the escalator sheet implements it. A link-option
// click switches the sheet's Links tab and hands the option to the Links page's routing editor.

class CLinkRoutingProperties;

class EscalatorPageSheet
{
public:
    virtual void ShowLinkTab(bool show) = 0;
    virtual void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) = 0;

protected:
    EscalatorPageSheet() = default;
    EscalatorPageSheet(const EscalatorPageSheet&) = default;
    EscalatorPageSheet& operator=(const EscalatorPageSheet&) = default;
    ~EscalatorPageSheet() = default;
};
