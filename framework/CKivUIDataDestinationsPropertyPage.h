#pragma once
// Base of the main pages of destinations (exits, waiting zones): on OK the host learns which name used by the
// imported data the destination released and which it took.

#include "framework/CKivUIDataClonesImportedDataPropertyPage.h"

class CKivUIDataDestinationsPropertyPage : public CKivUIDataClonesImportedDataPropertyPage
{
public:
    explicit CKivUIDataDestinationsPropertyPage(UINT nIDTemplate);
    ~CKivUIDataDestinationsPropertyPage() override;

    // The imported destination names.
    bool GetNameList(std::vector<CString>& names) override;
    // Whether OK tells the host of imported names taken and released.
    virtual bool NeedToUpdateDestinations();

protected:
    void OnOK() override;

    DECLARE_DYNAMIC(CKivUIDataDestinationsPropertyPage)
};
