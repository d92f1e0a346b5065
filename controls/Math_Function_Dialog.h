#pragma once
// Collects a function's description: its type (quadratic, cubic, sine, cosine), coefficients, whether it gives y
// from x or x from y, an offset or multiplier, and the direction it is applied in. It evaluates nothing.

#include "platform/mfc/CDialog.h"

class Math_Function_Dialog : public CDialog
{
public:
    explicit Math_Function_Dialog(CWnd* pParent = nullptr);

    // d multiplies the cube, a the square, b the first power or the sine or cosine; c is the constant.
    float m_a = 0;
    float m_b = 0;
    float m_c = 0;
    float m_d = 0;
    int m_horizontalDirection = -1; // 0 left, 1 right
    int m_verticalDirection = -1;   // 0 top, 1 bottom
    int m_functionType = -1;        // 0 quadratic, 1 cubic, 2 sine, 3 cosine
    int m_equateAs = -1;            // 0 y from x, 1 x from y
    float m_adjustment = 0;
    int m_currentFunctionType = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void DoEnableDisable();
    void DrawArrows();

    afx_msg void OnPaint();
    afx_msg void OnQuadratic();
    afx_msg void OnCubic();
    afx_msg void OnSinusoidal();
    afx_msg void OnCosinusoidal();
    afx_msg void OnEquateY();
    afx_msg void OnEquateX();
    afx_msg void OnTop();
    afx_msg void OnBottom();
    afx_msg void OnLeft();
    afx_msg void OnRight();

private:
    int CheckedFunctionType() const;
    void PlaceEdit(int editId, int placeId);

    DECLARE_MESSAGE_MAP()
};
