/*
 * Carries data between the sheet's pages and one gate or a group of gates. Both transfer methods
 * hand the gates to the parameters and queue pages first, then to two shared helpers for the link
 * options and each side's delays. A direction of e_objectIntoPages loads the pages, another one
 * stores them, and the helpers' group flag limits a store to what the user changed.
 */
#include "host/HostGateSheet.h"

#include "framework/ObjectAs.h"
#include "platform/kivora/CKivGate.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <optional>

namespace KivoraHost {

namespace {

constexpr Vantel::Model::GateDirection Directions[] = {Vantel::Model::e_gateIn, Vantel::Model::e_gateOut};

} // namespace

HostGateSheet::HostGateSheet()
{
    // A property page shows pszTitle only with PSP_USETITLE set; the two delay pages are of one
    // class, so these titles tell them apart.
    m_inDelays.m_psp.pszTitle = "IN Delays";
    m_inDelays.m_psp.dwFlags |= PSP_USETITLE;
    m_outDelays.m_psp.pszTitle = "OUT Delays";
    m_outDelays.m_psp.dwFlags |= PSP_USETITLE;
    AddPage(&m_page);
    AddPage(&m_queuePage);
    AddPage(&m_inDelays);
    AddPage(&m_outDelays);
}

HostGateSheet::~HostGateSheet()
{
    // The rows go while the pages still exist, since members are destroyed only after this body.
    m_inDelayItems.RecurseDestroy();
    m_outDelayItems.RecurseDestroy();
}

CPropertyPage* HostGateSheet::GetPropertyPage(PageIndex index)
{
    return index == e_main ? &m_page : nullptr;
}

int HostGateSheet::TransObjectData(CGenericObject* object, int direction)
{
    CKivGate& gate = ObjectAs<CKivGate>(object, "HostGateSheet::TransObjectData");
    m_page.TransObjectData(&gate, PageTransferDirection(direction));
    m_queuePage.TransObjectData(&gate, PageTransferDirection(direction));
    TransLinkOptions({&gate}, direction, false);
    TransSides({&gate}, direction, false);
    return 1;
}

int HostGateSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    TransPagesArrayData(objects, direction, m_page);
    // Objects that are not gates take no part in the sides' transfer, though the pages get the
    // whole array.
    std::vector<CKivGate*> gates;
    for (CGenericObject* object : *objects)
        if (auto* gate = dynamic_cast<CKivGate*>(object)) gates.push_back(gate);
    m_queuePage.TransObjectArrayData(objects, PageTransferDirection(direction));
    TransLinkOptions(gates, direction, true);
    TransSides(gates, direction, true);
    return 1;
}

void HostGateSheet::TransSides(const std::vector<CKivGate*>& gates, int direction, bool group)
{
    // The direction itself is the index, so this relies on the two enumerators being 0 and 1.
    bool has[2] = {false, false};
    for (const Vantel::Model::GateDirection side : Directions) {
        CKivUISingleGate& page = side == Vantel::Model::e_gateIn ? m_inDelays : m_outDelays;
        for (CKivGate* gate : gates) {
            CKivSingleGate* held = gate->GetSingleGate(side);
            if (held == nullptr) continue;
            has[side] = true;
            if (direction == e_objectIntoPages) {
                page.SetDelays(held->GetEntityDelays());
                break;
            }
            // Unlike a load, which stops at the first gate with the side, a store goes on to each
            // gate that has it.
            if (!group || page.HasListChanged()) held->SetEntityDelays(page.GetDelays());
        }
    }
    if (direction == e_objectIntoPages) m_queuePage.UpdateQueuePropertiesUI(has[0], has[1]);
}

void HostGateSheet::TransLinkOptions(const std::vector<CKivGate*>& gates, int direction, bool group)
{
    for (const Vantel::Model::GateDirection side : Directions) {
        if (direction == e_objectIntoPages) {
            // The option the gates' sides of the direction share; -1 where they differ.
            std::optional<std::int32_t> shared;
            for (const CKivGate* gate : gates) {
                CKivSingleGate* held = gate->GetSingleGate(side);
                const std::int32_t mode =
                    held != nullptr ? held->GetLinkPropertyMode(true) : CLinkRoutingProperties::e_specifyLinks;
                // Modes 1, 2, 2 give 1, then -1, then -1 again, because 2 does not equal the -1
                // already held.
                shared = !shared || *shared == mode ? mode : -1;
            }
            m_page.SetLinkRoutingProperties(side, shared.value_or(-1));
            continue;
        }
        const CLinkRoutingProperties chosen = m_page.GetLinkRoutingProperties(side);
        // A mode of -1 is no choice, so gates whose options differed keep their own.
        if (chosen.LinkPropertyMode == -1 || (group && !m_page.HasLinkRoutingPropertiesChanged(side))) continue;
        for (CKivGate* gate : gates)
            if (CKivSingleGate* held = gate->GetSingleGate(side)) held->SetLinkPropertyMode(chosen, true);
    }
}

} // namespace KivoraHost
