#pragma once
// The flow limit of destination nodes, a section that object pages share: a check box whether the flow through the
// node is limited and an edit for the limit in persons per minute, which follows the box. The page inherits the
// section beside its page base, names the controls of its own template and forwards its data exchange and transfers.

#include "framework/CCommonNumberEdit.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CObjectFields.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/mfc/CStatic.h"

#include <span>

class CDestinationNode;

class CFlowLimitingPageUI
{
public:
    CFlowLimitingPageUI(int limitCheckId, int flowEditId, int unitsLabelId, int captionLabelId);
    virtual ~CFlowLimitingPageUI() = default;
    CFlowLimitingPageUI(const CFlowLimitingPageUI&) = delete;
    CFlowLimitingPageUI& operator=(const CFlowLimitingPageUI&) = delete;

    // Only as part of a dialog's exchange.
    void DoDataExchange(CDataExchange* pDX);
    // enable: the box, and the edit while the box is not unchecked; otherwise all off.
    void EnableControls(bool enable);
    // Part of the page's BN_CLICKED of the box.
    void OnLimitClicked();

    // Objects that are no destination nodes are left alone; a null array answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);
    int TransObjectData(CGenericObject* object, UIObjectTransferDirection direction);

private:
    void Transfer(std::span<CDestinationNode* const> nodes, UIObjectTransferDirection direction);
    void EnableFlow(bool enable);

    CStatic m_captionLabel;
    CIndeterminateCheckbox m_limitCheck;
    CCommonNumberEdit m_flowEdit;
    CStatic m_unitsLabel;
    // The limited state and the limit, as loaded and as the user gave them.
    CObjectFields<CDestinationNode> m_fields;
    const int m_limitCheckId;
    const int m_flowEditId;
    const int m_unitsLabelId;
    const int m_captionLabelId;
};
