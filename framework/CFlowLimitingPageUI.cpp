/*
 * Binds a check box and a number edit to the flow limit of destination nodes through a field
 * table. Transfers pick the nodes out of the objects given and let the table load or save them,
 * while the enabling methods make the edit and its units label follow the box.
 */
#include "framework/CFlowLimitingPageUI.h"

#include "framework/ObjectAs.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/mfc/CDataExchange.h"

#include <limits>
#include <vector>

CFlowLimitingPageUI::CFlowLimitingPageUI(int limitCheckId, int flowEditId, int unitsLabelId, int captionLabelId)
    : m_flowEdit(false, true, 2, false), m_limitCheckId(limitCheckId), m_flowEditId(flowEditId),
      m_unitsLabelId(unitsLabelId), m_captionLabelId(captionLabelId)
{
    // Rows are added in the constructor body, where the control ids are already initialised; the
    // table is declared before them in the class.
    m_fields
        .Check(m_limitCheckId, m_limitCheck,
               Accessors(&CDestinationNode::IsFlowRateLimited, &CDestinationNode::LimitFlowRate))
        .Number(m_flowEditId, m_flowEdit,
                Accessors(&CDestinationNode::GetMaxFlowPerMinute, &CDestinationNode::SetMaxFlowPerMinute),
                {0.0, std::numeric_limits<double>::max()});
}

void CFlowLimitingPageUI::DoDataExchange(CDataExchange* pDX)
{
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
    DDX_Control(pDX, m_captionLabelId, m_captionLabel);
    m_fields.DoDataExchange(pDX);
    DDX_Control(pDX, m_unitsLabelId, m_unitsLabel);
}

// Switching the section on does not switch the edit on directly: OnLimitClicked decides that from
// the box.
void CFlowLimitingPageUI::EnableControls(bool enable)
{
    if (m_captionLabel.GetSafeHwnd() != nullptr) m_captionLabel.EnableWindow(enable);
    if (m_limitCheck.GetSafeHwnd() != nullptr) m_limitCheck.EnableWindow(enable);
    if (!enable) {
        EnableFlow(false);
        return;
    }
    OnLimitClicked();
}

// Reads the window and not the stored value, and changes nothing but the enabling, so
// EnableControls can call it without a click.
void CFlowLimitingPageUI::OnLimitClicked()
{
    if (m_limitCheck.GetSafeHwnd() == nullptr) return;
    // Checked or indeterminate: some of the nodes limit their flow.
    EnableFlow(m_limitCheck.SendMessage(BM_GETCHECK) != BST_UNCHECKED);
}

void CFlowLimitingPageUI::EnableFlow(bool enable)
{
    if (m_flowEdit.GetSafeHwnd() != nullptr) m_flowEdit.EnableWindow(enable);
    if (m_unitsLabel.GetSafeHwnd() != nullptr) m_unitsLabel.EnableWindow(enable);
}

// Answers 1 for any array, even when it holds no node and nothing is transferred.
int CFlowLimitingPageUI::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const std::vector<CGenericObject*> elements = ObjectAsDetail::ElementsOf(*objects);
    // A group led by another class keeps what the section showed.
    const bool ledByNode = !elements.empty() && dynamic_cast<CDestinationNode*>(elements.front()) != nullptr;
    // Only loading depends on the first object. An empty array counts as not led by a node, so
    // loading it also leaves the controls alone.
    if (direction == e_objectToControls && !ledByNode) return 1;
    // Other classes are dropped here: from node, other, node the table gets two nodes and treats
    // them as a group.
    std::vector<CDestinationNode*> nodes;
    for (CGenericObject* element : elements)
        if (auto* node = dynamic_cast<CDestinationNode*>(element)) nodes.push_back(node);
    Transfer(nodes, direction);
    return 1;
}

int CFlowLimitingPageUI::TransObjectData(CGenericObject* object, UIObjectTransferDirection direction)
{
    // The span covers the local pointer itself, so it is valid only during this call.
    if (auto* node = dynamic_cast<CDestinationNode*>(object)) Transfer(std::span(&node, 1), direction);
    return 1;
}

void CFlowLimitingPageUI::Transfer(std::span<CDestinationNode* const> nodes, UIObjectTransferDirection direction)
{
    // The table shows the loaded state in the box at once.
    if (direction == e_objectToControls)
        m_fields.Load(nodes, nodes.size() > 1);
    else
        m_fields.Save(nodes);
}
