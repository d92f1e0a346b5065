#pragma once
// Base of the main pages of origins (entrances, populated zones): picking a name that the imported data gives an
// origin replaces the page's demand lines with that origin's imported ones.

#include "framework/CKivUIDataClonesImportedDataPropertyPage.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class IDemandData;

class CKivUIDataOriginsPropertyPage : public CKivUIDataClonesImportedDataPropertyPage
{
public:
    explicit CKivUIDataOriginsPropertyPage(UINT nIDTemplate);
    ~CKivUIDataOriginsPropertyPage() override;

    // The imported origin names an object may take.
    bool GetNameList(std::vector<CString>& names) override;
    void OnChangeDescription(const CString& description) override;

    // The concrete page's working list of demand lines.
    virtual std::vector<boost::shared_ptr<IDemandData>>* GetExistingDemandLines() = 0;
    virtual void RemoveExistingDemandLines() = 0;
    // Shows the working list's lines again.
    virtual void SetDemandLinesFromProvider() = 0;

protected:
    BOOL OnInitDialog() override;

    DECLARE_DYNAMIC(CKivUIDataOriginsPropertyPage)
};
