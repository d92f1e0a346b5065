#pragma once
// What the delay-point parameters page asks of the sheet it sits in: the delay-point sheet implements it. Group
// editing disables the "Dispersion" tab, and a link-option click hands the option to the Links page's routing editor.
// In any other sheet the page makes neither call.

class CLinkRoutingProperties;

class DelayPointPageSheet
{
public:
    // The tab the parameters page enables while links are specified.
    static constexpr int LinksTab = 2;

    virtual void ShowFocalDistributionTab(bool show) = 0;
    virtual void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) = 0;

protected:
    DelayPointPageSheet() = default;
    DelayPointPageSheet(const DelayPointPageSheet&) = default;
    DelayPointPageSheet& operator=(const DelayPointPageSheet&) = default;
    ~DelayPointPageSheet() = default;
};
