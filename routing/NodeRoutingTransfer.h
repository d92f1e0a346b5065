#pragma once
// What every sheet with a links page does around the routing editor's transfer, written once: loading one node's
// routing (or an end's) into the editor, writing it back and telling the object database when the user changed the
// routing or moved a bar, and for nodes edited together writing back only what the user changed.

#include <memory>

class CGenericObjectArray;
class CKivUIDataFactory;
class CLinking;
class CModelObject;
class CProxyObjectBase;
class Route_Type_Dialog;

class NodeRoutingTransfer
{
public:
    // routing is the node's routing for the end the proxy stands for, or its primary routing without a proxy. For
    // nodes edited together, node and routing are what they share and group the nodes.
    static void Load(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing, CModelObject* node,
                     CProxyObjectBase* proxy, CGenericObjectArray* group = nullptr);
    static void Store(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing, CModelObject* node,
                      CProxyObjectBase* proxy);
    // Load into the editor, or Store from it, as the sheet's transfer goes.
    static void Exchange(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing, CModelObject* node,
                         CProxyObjectBase* proxy, bool intoPages);
    // The editor shows what the nodes share, on common: a node the caller owns (a copy of one of them) whose routing
    // (primary or not) this reduces to the shared values; it must outlive the edit. A node with ends is shown through
    // common's end.
    static void LoadGroup(Route_Type_Dialog& editor, CKivUIDataFactory* document, CGenericObjectArray& nodes,
                          CModelObject& common, bool primary = true, CProxyObjectBase* proxy = nullptr);
    // Into each node's primary routing, only what the user changed: the links (for nodes whose links are specified),
    // leaders, followers, the entity-choice decision and the use of target availability.
    static void StoreGroup(Route_Type_Dialog& editor, CGenericObjectArray& nodes);
    // LoadGroup on a new Node that takes what the nodes share and that common keeps for the edit, or StoreGroup, as
    // the sheet's group transfer goes.
    template <class Node>
    static void ExchangeGroup(Route_Type_Dialog& editor, CKivUIDataFactory* document, CGenericObjectArray& nodes,
                              std::unique_ptr<Node>& common, bool intoPages)
    {
        if (!intoPages) {
            StoreGroup(editor, nodes);
            return;
        }
        common = std::make_unique<Node>();
        common->CommonAttributeCopy(nodes);
        LoadGroup(editor, document, nodes, *common);
    }
    // The same into one routing of a node: the links only with writeLinks, through the proxy of the end they leave
    // by, and the use of target availability only with targetAvailability, each only when the user changed it. The
    // caller writes the links copied to other nodes once all are stored.
    static void StoreChanged(Route_Type_Dialog& editor, CLinking& routing, CModelObject* node, CProxyObjectBase* proxy,
                             bool writeLinks, bool targetAvailability = true);
    // An editor that already shows (the data-clones editor loads the next object into shown pages) shows what was
    // loaded, with the display rules for it; for a method set after the load too.
    static void ShowLoaded(Route_Type_Dialog& editor);

private:
    // The user chose another method or other links, or moved a bar.
    static bool LinksChanged(Route_Type_Dialog& editor);
    static void PostEdit(Route_Type_Dialog& editor, CLinking& routing, CModelObject* node, CProxyObjectBase* proxy);
};
