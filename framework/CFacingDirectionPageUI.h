#pragma once
// The facing direction of waiting entities, a section that object pages share: whether it applies, the angle they
// face at and its tolerance, in degrees. The page inherits the section beside its page base, declares the section's
// fields in its own field table with the objects' access, and forwards its data exchange and the box's click.

#include "framework/CCommonNumberEdit.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CObjectFields.h"
#include "platform/mfc/CStatic.h"

class CFacingDirectionPageUI
{
public:
    static constexpr int IDC_APPLY_FACING = 1012;
    static constexpr int IDC_FACING_ANGLE = 1013;
    static constexpr int IDC_FACE_AT_LABEL = 1014;
    static constexpr int IDC_TOLERANCE_LABEL = 1016;
    static constexpr int IDC_ANGLE_UNITS = 1017;
    static constexpr int IDC_FACING_TOLERANCE = 1015;
    static constexpr int IDC_TOLERANCE_UNITS = 1018;

    CFacingDirectionPageUI();
    virtual ~CFacingDirectionPageUI() = default;
    CFacingDirectionPageUI(const CFacingDirectionPageUI&) = delete;
    CFacingDirectionPageUI& operator=(const CFacingDirectionPageUI&) = delete;

    // The rows of the box and the two edits, angle 0 to 360 and tolerance 0 to 180 degrees; the table takes them
    // from the objects and writes back what the user changed.
    template <class Object, class Apply, class Angle, class Tolerance>
    void DeclareFields(CObjectFields<Object>& fields, Apply apply, Angle angle, Tolerance tolerance)
    {
        fields.Check(IDC_APPLY_FACING, m_applyFacingCheck, apply)
            .Number(IDC_FACING_ANGLE, m_angleEdit, angle, {0.0, 360.0})
            .Number(IDC_FACING_TOLERANCE, m_toleranceEdit, tolerance, {0.0, 180.0});
    }

    // After the table's exchange: the labels.
    void DoDataExchange(CDataExchange* pDX);
    // The labels and edits are on unless the box is unchecked.
    void EnableControls();
    // Part of the page's BN_CLICKED of the box.
    void OnApplyFacingClicked();

private:
    CIndeterminateCheckbox m_applyFacingCheck;
    CCommonNumberEdit m_angleEdit;
    CCommonNumberEdit m_toleranceEdit;
    CStatic m_faceAtLabel;
    CStatic m_angleUnitsLabel;
    CStatic m_toleranceLabel;
    CStatic m_toleranceUnitsLabel;
};
