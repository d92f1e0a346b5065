#pragma once
// The "Capacity Calculator" the capacity section opens: a capacity from the circles of one social distance that fit
// in the object's outline (on a square grid, Estimate 1, or on hexagonal rows, Estimate 2), or from an occupancy
// rating times a capacity factor. Its parent is the hosting page, through which it reaches the section and the
// project's accessible spaces.

#include "objects/ICapacityCalculator.h"
#include "platform/halvix/CNumberEditModal.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/CString.h"

class CKivUISocialDistancingDialog : public CDialog, public ICapacityCalculator
{
public:
    explicit CKivUISocialDistancingDialog(CWnd* parent = nullptr, double socialDistance = 0.0,
                                          ULONG occupancyRating = 0, double capacityFactor = 100.0);
    ~CKivUISocialDistancingDialog() override;

    INT_PTR DoModal() override { return CDialog::DoModal(); }
    // Held to the accepted distances.
    double GetSDValue() const override;
    double GetSelectedCapacity() const override { return m_selectedCapacity; }
    double GetCapacityFactor() const override { return m_capacityFactor; }
    ULONG GetOccupancyRating() const override { return m_occupancyRating; }
    bool IsUsingSocialDistance() const override { return m_useSocialDistance; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnDistanceChanged();
    afx_msg void ValidateOccupancyRatingChanged();
    afx_msg void ValidateCapacityFactorChanged();
    afx_msg void OnCalculatePressed();
    afx_msg void OnUseUpperLimPressed();
    afx_msg void OnUseLowerLimPressed();
    afx_msg void OnUseORTimesCFPressed();
    afx_msg void OnUsingOccRatPressed();
    afx_msg void OnUnknownOccRatPressed();
    afx_msg void OnDeltaposSpinCapacityFactor(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaposSpinOccupancyRating(NMHDR* pNMHDR, LRESULT* pResult);

private:
    void Calculate();
    void CheckToDisableORTimesCF();
    // The distance the edit shows, in the display unit; 0 for a text that reads as none.
    double ShownDistance() const;
    bool IsAcceptedDistance(double distance) const;
    void ShowORTimesCF(double occupancyRating, double capacityFactor);
    static void EnableIfDisabled(CWnd& control);
    static void DisableIfEnabled(CWnd& control);

    CNumberEditModal m_distanceEdit;
    CNumberEditModal m_capacityFactorEdit;
    CNumberEditModal m_occupancyRatingEdit;
    CNumberEditModal m_estimate1Edit;
    CNumberEditModal m_estimate2Edit;
    CNumberEditModal m_orTimesCFEdit;
    CButton m_calculateButton;
    CButton m_occupancyRatingRadio;
    CButton m_unknownRadio;
    CButton m_useEstimate1Button;
    CButton m_useEstimate2Button;
    CButton m_useORTimesCFButton;
    CSpinButtonCtrl m_occupancyRatingSpin;
    CSpinButtonCtrl m_capacityFactorSpin;
    bool m_initialised = false;
    bool m_validateDistance = true;
    double m_socialDistance;
    double m_capacityFactor;
    int m_ratingChoice = 0;
    UINT m_estimate1 = 0;
    UINT m_estimate2 = 0;
    UINT m_orTimesCF = 0;
    UINT m_selectedCapacity = 0;
    ULONG m_occupancyRating;
    const ULONG m_maxOccupancyRating = 100'000'000;
    CWnd* m_parent;
    // The utility library's unit system when the dialog was made.
    const bool m_imperial;
    double m_minDistance;
    double m_maxDistance;
    CString m_promptText;
    bool m_useSocialDistance = false;

    DECLARE_MESSAGE_MAP()
};
