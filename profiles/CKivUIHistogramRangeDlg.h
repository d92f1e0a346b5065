#pragma once
// Asks for a histogram's new range and bin count. The caller sets the three values before DoModal and reads them
// after IDOK; a range that is empty or reversed, or a bin count out of bounds, keeps the dialog open.

#include "platform/halvix/CNumberEdit.h"
#include "platform/mfc/CDialog.h"

class CKivUIHistogramRangeDlg : public CDialog
{
public:
    // Enough for any profile a person edits by hand, and few enough that the chart stays quick.
    static constexpr int MaximumBins = 10000;
    // Well inside what a two-place percentage histogram's bounds can hold.
    static constexpr double BoundLimit = 1000000;

    explicit CKivUIHistogramRangeDlg(CWnd* pParent = nullptr);

    double m_minimum = 0;
    double m_maximum = 1.0;
    int m_bins = 4;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNumberEdit m_minimumEdit;
    CNumberEdit m_maximumEdit;
    CNumberEdit m_binsEdit;

    DECLARE_DYNAMIC(CKivUIHistogramRangeDlg)
};
