#pragma once
// The gate editor: a gate's parameters, its queue settings, and the delays and links of each side, for one gate or
// several edited together. A side the gate lacks is edited as a pending side (or a group's template side) until OK;
// the tabs of a side's pages are enabled only while the side exists and its options make them relevant.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CKivUIGateCommon.h"
#include "objects/CKivUIGateQueueProperties.h"
#include "objects/CKivUISingleGate.h"
#include "platform/kivora/GateDirection.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <map>
#include <memory>
#include <vector>

class CKivGate;
class CKivSingleGate;
class CLinkRoutingProperties;

class CKivUIGatePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CKivUIGatePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIGatePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIGatePropertySheet();
    ~CKivUIGatePropertySheet() override;

    // The parameters page and the target page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool CanGroupEdit() override { return true; }

    // Nothing for a page the sheet does not hold.
    void EnablePageTab(CPropertyPage* page, bool enable);
    void EnableQueuePropertiesTab(bool enable);
    void EnableLinkingTab(Vantel::Model::GateDirection direction, bool enable);
    void UpdateLinkRoutingProperties(Vantel::Model::GateDirection direction, const CLinkRoutingProperties& properties);
    void UpdateQueuePropertiesUI(bool in, bool out);
    // The tabs of the side pages and of the queue page for the type; e_typeMixed stands for a group of several types.
    void UpdateUIByGateType(CKivUIGateCommon::GateType type);
    // Repaints the sheet once the parameters page starts in group editing.
    void SetGroupEdition();

    // A side is edited through its gate; any other object throws StandardException. A save that the user stops at a
    // "Gate type change" question answers 0 and writes nothing.
    int TransObjectData(CGenericObject* object, int direction) override;
    // A side stands for its gate; other elements are passed over, as is a gate whose type change the user refused.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;

    // A one-sided gate takes the new side, drawn and placed as the CAD entity of the existing side says, and the data
    // factory adds it; a gate with both sides is left alone.
    void ConvertToTwoSidesGate(CKivGate& gate, CKivSingleGate* newSide);
    // A gate with both sides loses the one the chosen type has no place for, through the data factory; the gate's
    // CAD entity takes the chosen type either way.
    void ConverToOneSideGate(CKivGate& gate);

protected:
    BOOL OnInitDialog() override;
    // The "Gate type change" questions are asked here, before the sheet accepts OK: a No in single editing keeps the
    // sheet open with nothing written; in a group the answers are kept for the write-back.
    void OnOK() override;

private:
    void ConstructPages();
    CKivUISingleGate& DelaysPage(Vantel::Model::GateDirection direction);
    CLinkingPropertyPage& LinksPage(Vantel::Model::GateDirection direction);
    // The gate's side of the direction, or the pending side standing in for it.
    CKivSingleGate* EditedSide(const CKivGate& gate, Vantel::Model::GateDirection direction) const;
    void LoadOne(CKivGate& gate);
    // False when the user stopped at a question and nothing was written.
    bool StoreOne(CKivGate& gate);
    void LoadGroup(const std::vector<CKivGate*>& gates);
    // The gates written, in order.
    std::vector<CKivGate*> StoreGroup(const std::vector<CKivGate*>& gates);
    // The target page over every side of the gates, in the sheet's direction.
    void TransTargetPage(const std::vector<CKivGate*>& gates, int direction);
    // The side a save with the chosen type takes from the gate; null when it keeps both or has none to lose.
    CKivSingleGate* SideToRemove(const CKivGate& gate) const;
    // Whether the user lets the gate lose its side: the answer given at OK when there was one, else the questions.
    bool ConfirmRemoval(CKivGate& gate, CKivSingleGate& side);
    // The two "Gate type change" questions, each asked only when it has something to list; false once the user
    // stops at one.
    bool AskAboutSide(CKivSingleGate& side);
    // The gates the sheet edits now, each once.
    std::vector<CKivGate*> EditedGates();
    // The template side of the direction, cloned with a new identity, as a group's gate is given it.
    CKivSingleGate* CloneTemplateSide(Vantel::Model::GateDirection direction) const;

    // The rows of each side's delay list, owned here; declared before the pages, which point at them.
    CGenericObjectArray m_inDelayItems;
    CGenericObjectArray m_outDelayItems;
    CKivUIGateCommon m_parametersPage;
    CKivUIGateQueueProperties m_queuePage;
    CKivUISingleGate m_inDelaysPage{&m_inDelayItems};
    CKivUISingleGate m_outDelaysPage{&m_outDelayItems};
    CLinkingPropertyPage m_inLinksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    CLinkingPropertyPage m_outLinksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    // A group's shared values, its sides those the routing editors and delay pages show; the template sides are
    // listed by the template gate, which does not own them.
    std::unique_ptr<CKivGate> m_templateGate;
    std::unique_ptr<CKivSingleGate> m_templateIn;
    std::unique_ptr<CKivSingleGate> m_templateOut;
    // The side a one-sided gate lacks, made at its load so that the side's tabs have something to edit.
    std::unique_ptr<CKivSingleGate> m_pendingSide;
    // The answers given at OK, by gate, for the write-back that follows.
    std::map<const CKivGate*, bool> m_removalAnswers;
    // The selection's sides of each direction, which the routing editors edit together; not owned.
    CGenericObjectArray m_groupInSides;
    CGenericObjectArray m_groupOutSides;

    DECLARE_DYNCREATE(CKivUIGatePropertySheet)
};
