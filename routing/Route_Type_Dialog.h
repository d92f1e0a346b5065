#pragma once
// The routing editor: edits the routing of one node of the network, or of several nodes at once, on a private copy
// of a CLinking that TransNode loads from a node's routing and writes back. It is embedded in links pages and the
// final-destination dialog; the sheet owning the node completes the edit. Sheets build and fill it before its window
// exists, so everything here works without one.

#include "controls/CGraphCtrl.h"
#include "platform/kivora/CLinking.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectListCtrl.h"
#include "platform/quendra/CGenericObjectReportCtrl.h"

#include <cstdint>
#include <memory>
#include <vector>

class CEntityTypeLink;
class CEntityTypeProvider;
class CLinkInfo;
class CFinalDestinationLink;
class CGenericObject;
class CKivUIDataFactory;
class CLowerLevelObject;
class CModelObject;
class CProjectDatabase;
class CProxyObjectBase;
class CRect;
struct NMHDR;

class Route_Type_Dialog : public CDialog
{
public:
    enum UsageMode : std::int32_t
    {
        e_nodeLinks = 0,
        e_finalDestinationPage = 1,
        e_finalDestinationDialog = 2,
    };
    enum RestrictionModes : std::int32_t
    {
        e_unrestricted = 0,
        // Entity choice only, to delay points, copying routing only from queues.
        e_entityChoiceOnly = 1,
    };
    // The method radio group's values; the routing's LinkMethod is the index + 1.
    static constexpr std::int32_t NoMethod = -1;
    static constexpr std::int32_t MethodPercentage = 0;
    static constexpr std::int32_t MethodEntityType = 1;
    static constexpr std::int32_t MethodEntityChoice = 2;
    static constexpr std::int32_t MethodFinalDestination = 3;
    // The decision radio group's values.
    static constexpr std::int32_t DecisionShortestDistance = 0;
    static constexpr std::int32_t DecisionFewestOccupants = 1;

    // The bar graph's control id, which it has beside the template's controls.
    static constexpr int PercentageGraphId = 1;

    static constexpr UINT NodeLinksTemplate = 159;
    static constexpr UINT FinalDestinationsTemplate = 29026;

    Route_Type_Dialog(UsageMode usage, CEntityTypeProvider* provider, bool* entityTypeSource);
    ~Route_Type_Dialog() override;

    // Creates the editor as a child of the parent over the rectangle and shows it; false, creating nothing, without
    // a parent or when the window cannot be made.
    bool Embed(CWnd* parent, const CRect& rect);
    // Embeds the editor where the parent's placeholder control lies, and hides the placeholder.
    bool EmbedOver(CWnd* parent, CWnd& placeholder);

    // Nonzero direction writes the working copy into the routing, zero loads the routing into the editor. A node
    // with ends (a stair) is only transferred with the end's proxy; objects are the group-edited nodes (null for one
    // node) and primary picks which of their routings the group comparison reads.
    void TransNode(int direction, CLinking* routing, CModelObject* node, CProxyObjectBase* proxy,
                   CGenericObjectArray* objects, bool primary);

    CLinking::LinkMethod GetRoutingMode() const;
    // Sets the method index only; the radios follow at the next exchange to the controls.
    void SetRoutingMode(CLinking::LinkMethod method);

    UsageMode GetUsageMode() const { return m_usageMode; }
    CKivUIDataFactory* GetDocument() const { return m_document; }
    void SetDocument(CKivUIDataFactory* document) { m_document = document; }
    void SetDatabaseObject(CGenericObject* object) { m_databaseObject = object; }
    void SetDatabaseArray(const CGenericObjectArray& objects) { m_databaseArray = objects; }
    void SetOriginalObjects(const CGenericObjectArray& objects) { m_editedObjects = objects; }
    void SetRestrictionMode(RestrictionModes mode) { m_restrictionMode = mode; }
    void SetRouteByEntityChoiceOnly(bool only) { m_routeByEntityChoiceOnly = only; }
    void SetAsPrimaryRoutingPage(bool primary) { m_primaryRoutingPage = primary; }
    void DisableAddLinkButton() { m_addLinkAllowed = false; }
    void DisableCopyRouting() { m_copyRoutingAllowed = false; }
    void SetUseTargetAvailability(bool use) { m_useTargetAvailability = use ? 1 : 0; }

    int GetPercentLeaders() const { return m_percentLeaders; }
    int GetPercentFollowers() const { return m_percentFollowers; }
    bool HasPercentLeadersChanged() const { return m_leadersChanged; }
    bool HasPercentFollowersChanged() const { return m_followersChanged; }
    bool RoutingHasChanged() const { return m_routingChanged; }
    bool EntityChoiceMethodHasChanged() const { return m_entityChoiceMethodChanged; }
    bool HasUseTargetAvailabilityChanged() const { return m_useTargetAvailabilityChanged; }
    bool GetUseTargetAvailability() const { return m_useTargetAvailability != 0; }
    bool DoesUseTargetAvailabilityDiffer() const { return m_useTargetAvailabilityDiffers; }
    // 0 shortest distance, 1 fewest occupants.
    std::int32_t GetDecisionMethod() const { return m_decisionRadio; }
    std::int32_t GetMethodIndex() const { return m_methodIndex; }
    bool IsEntityChoiceAllowed() const { return m_entityChoiceAllowed; }
    const CString& GetSecondDecisionCaption() const { return m_secondDecisionCaption; }
    CEntityTypeProvider* GetEntityTypeProvider() const { return m_entityTypeProvider; }
    bool* GetEntityTypeSourceFlag() const { return m_entityTypeSource; }
    const CGenericObjectArray& GetEditedObjects() const { return m_editedObjects; }

    // Stores the properties' mode into the working routing.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties);

    // The working routing, which every command edits, and the bar graph: hosting sheets read the links, the graph
    // data and its modified flag after a transfer out.
    CLinking& GetWorkingRouting() { return m_workingRouting; }
    CGraphCtrl& GetPercentageGraph() { return m_percentageGraph; }
    const std::vector<std::unique_ptr<CEntityTypeLink>>& GetEntityTypeRows() const { return m_entityTypeRows; }
    const std::vector<std::unique_ptr<CFinalDestinationLink>>& GetFinalDestinationRows() const
    {
        return m_finalDestinationRows;
    }
    // The targets of the shown links, as the target list lists them under entity-choice routing.
    const CGenericObjectArray& GetTargetRows() const { return m_targetRows; }

    // Rebuilds the bars, their labels and colours and the rows of the lists from the shown working links.
    void InitialiseGraphAndEntityLinks();
    // Every working link takes its bar's value, so values dragged on the graph survive a change of the links.
    void UpdateLinkPercentagesFromGraph();

    // The display rules: which controls show and which are enabled for the method checked, the restriction, the
    // usage and what the nodes allow; then the command buttons. Nothing before the window exists.
    void DoEnableDisable();
    // The command buttons, by what the commands could work on; nothing without a document and its project.
    void DoEnableDisableAddDeleteCopyLinks();
    // The percentage-total warning and, under the entity-type or final-destination method, their lists' rows.
    void UpdateInterface();
    // The bars into the links, then the graph and lists built again and shown.
    void RefreshControl();
    // Ends an open value edit on the graph with the typed value, then reads the controls; hosts call it from their
    // OK before they read the editor.
    void OnBnClickedOK();
    // Writes the links "Copy to" copied into other nodes' routings, telling the document of each node first. They
    // wait for this, called when the host writes the edit, so a cancelled edit writes nothing to any node.
    void WriteLinksCopiedTo();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter: the hosting page's OK in a page, nothing in the modal final-destination dialog.
    void OnOK() override;
    // Escape never closes the embedded editor.
    void OnCancel() override;

    afx_msg void OnRoutePercentage();
    afx_msg void OnRouteType();
    afx_msg void OnRouteChoice();
    afx_msg void OnRouteFinalDestination();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnNMDblclkEntityList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNMDblclkFinalDestinationList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBnClickedAddLinkButton();
    afx_msg void OnBnClickedDeleteLinkButton();
    afx_msg void OnBnClickedMethodShortestDistance();
    afx_msg void OnBnClickedMethodFewestOccupants();
    afx_msg void OnEnChangeLeaders();
    afx_msg void OnEnChangeFollowers();
    afx_msg void OnCopyExistingRouting();
    afx_msg void OnBnClickedUniformPercentage();
    afx_msg void OnBnClickedCopyLinksTo();
    afx_msg void OnBnClickedUseTargetAvailability();

private:
    // A method radio's click: the method index and the working method, then the display rules and the warning.
    void ChooseMethod(std::int32_t index);
    bool IsChecked(int id) const;
    // Lists the targets of the shown links in the target list, once its window exists.
    void FillTargetList();
    // What the command buttons offer: objects that may become link targets, the current link targets, the nodes
    // whose routing may be copied in, and the nodes the links may be copied to.
    CGenericObjectArray GetViableTargets(CProjectDatabase& database) const;
    CGenericObjectArray GetCurrentLinks() const;
    CGenericObjectArray GetLinkSenders(CProjectDatabase& database) const;
    CGenericObjectArray GetViableSendersForCopyTo(CProjectDatabase& database) const;
    // Removes the edited objects, from nested arrays too, and with withProxies their ends: no node links to itself.
    void RemoveEditedObjects(CGenericObjectArray& objects, bool withProxies) const;
    CProjectDatabase* Database() const;
    // Opens the link dialog on the working link to the target; whether it was accepted.
    bool AddEditLink(CModelObject* target, bool editing);
    // The double-clicked row's link, edited in the link dialog.
    void EditRowLink(CModelObject* target);
    // The entity types a link may be for: the provider's when it is the source, else the project's the routing
    // allows.
    CGenericObjectArray EntityTypesOffered(CProjectDatabase& database);
    // A leaders or followers edit: the two may not exceed 100 together, and the one just edited gives way.
    void CheckLeadersAndFollowers(bool leadersEdited);
    // The graph and lists built again from the working links, and shown.
    void ShowWorkingLinks();
    // What "Copy to" will write into the routing so far, or the routing as it is.
    const CLinking& LinksToCopyInto(CLinking* routing) const;
    void KeepLinksCopiedTo(CModelObject* receiver, CLinking* routing, const CLinking& links);
    // The to side of a link info for a copy of the link: a stair's end stands for the stair and the way it is
    // entered.
    static void SetToInfoFor(CLinkInfo& info, const CVantelUlvoLink& link);

    // The working links the editor shows: all, or with a proxy those leaving by its end.
    bool IsShown(const CVantelUlvoLink& link) const;
    void LoadInto(CLinking& routing, CModelObject* node, CProxyObjectBase* proxy, CGenericObjectArray* objects,
                  bool primary);
    void StoreInto(CLinking& routing) const;
    void CompareUseTargetAvailability(const CGenericObjectArray& objects, bool primary);
    static std::int32_t MethodIndexFor(std::int32_t method);

    CGraphCtrl m_percentageGraph;
    CLinking m_workingRouting;
    std::int32_t m_decisionRadio = DecisionShortestDistance;
    CGenericObjectReportCtrl m_entityTypeList;
    CGenericObjectListCtrl m_targetList;
    CGenericObjectReportCtrl m_finalDestinationList;
    std::int32_t m_methodIndex = NoMethod;
    std::vector<std::unique_ptr<CEntityTypeLink>> m_entityTypeRows;
    std::vector<std::unique_ptr<CFinalDestinationLink>> m_finalDestinationRows;
    CGenericObjectArray m_targetRows;
    bool m_routingChanged = false;
    bool m_entityChoiceMethodChanged = false;
    bool m_entityChoiceAllowed = false;
    bool m_routeByEntityChoiceOnly = false;
    bool m_addLinkAllowed = true;
    bool m_copyRoutingAllowed = true;
    bool m_leadersChanged = false;
    bool m_followersChanged = false;
    CGenericObject* m_databaseObject = nullptr;
    CGenericObjectArray m_databaseArray;
    std::int32_t m_percentLeaders = 0;
    std::int32_t m_percentFollowers = 0;
    CString m_secondDecisionCaption;
    CProxyObjectBase* m_proxy = nullptr;
    CGenericObjectArray m_editedObjects;
    bool m_primaryRoutingPage = true;
    CModelObject* m_editedNode = nullptr;
    CLowerLevelObject* m_editedStair = nullptr;
    CEntityTypeProvider* m_entityTypeProvider;
    bool* m_entityTypeSource;
    RestrictionModes m_restrictionMode = e_unrestricted;
    UsageMode m_usageMode;
    CKivUIDataFactory* m_document = nullptr;
    std::int32_t m_useTargetAvailability = 1;
    bool m_useTargetAvailabilityChanged = false;
    bool m_useTargetAvailabilityDiffers = false;
    // Set while values go to the controls, whose change notifications are then no user's edits.
    bool m_showingValues = false;
    // What "Copy to" will write, per receiving routing, in the order the receivers were first chosen.
    struct LinksCopiedTo
    {
        CModelObject* receiver;
        CLinking* routing;
        CLinking links;
    };
    std::vector<LinksCopiedTo> m_linksCopiedTo;

    DECLARE_MESSAGE_MAP()
};
