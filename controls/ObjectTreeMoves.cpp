/*
 * Moves objects between an available and a chosen tree, both held by reference and so required to
 * outlive this object. Prepare comes first, then Fill, then the moves. Each move adds to the
 * destination before it removes from the source.
 */
#include "controls/ObjectTreeMoves.h"

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinTreeView.h"

ObjectTreeMoves::ObjectTreeMoves(CGenericObjectTreeCtrlByType& available, CGenericObjectTreeCtrlByType& chosen)
    : m_available(available), m_chosen(chosen)
{
}

void ObjectTreeMoves::Prepare(CProjectDatabase* database)
{
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_chosen}) {
        tree->ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
        tree->Initialise(true);
        tree->SetDatabase(database);
        tree->AllowDropInsert(true);
        tree->SetSingleSelect(false);
    }
    m_available.AllowDelete(false);
    m_chosen.AllowDelete(true);
}

void ObjectTreeMoves::Fill(CGenericObjectArray& available, CGenericObjectArray& initial)
{
    m_available.AddObjects(&available);
    m_chosen.AddObjects(&initial);
    // Removal follows the adding, as there would be nothing to take out of the available tree
    // before it.
    m_available.RemoveObjects(&initial);
    m_available.ClearSelection();
    m_chosen.ClearSelection();
}

void ObjectTreeMoves::AddSelected()
{
    CGenericObjectArray selected;
    // The selection is noted before the transfer, so the removal takes out exactly what was
    // selected at the start.
    m_available.GetSelectedObjects(selected);
    m_available.AddSelectedToTarget(m_chosen);
    m_available.RemoveObjects(&selected);
}

void ObjectTreeMoves::AddAll()
{
    m_available.AddAllToTarget(m_chosen);
    m_available.RemoveAll();
}

// Pruned objects leave the chosen tree too: with A and B selected and B pruned, A returns to the
// available tree and B ends up in neither.
void ObjectTreeMoves::RemoveSelected(Prune prune)
{
    CGenericObjectArray selected;
    m_chosen.GetSelectedObjects(selected);
    // A flat copy: the selection may hold the chosen tree's own branch arrays, which pruning in place would put out
    // of step with their items, and which the removal below destroys.
    selected.Flatten();
    if (prune != nullptr) prune(&selected);
    m_available.AddObjects(&selected);
    m_chosen.RemoveSelected();
}

void ObjectTreeMoves::RemoveAll(Prune prune)
{
    CGenericObjectArray chosen;
    m_chosen.GetChosenObjects(chosen);
    // Pruning affects only what is offered again; the chosen tree is emptied regardless.
    if (prune != nullptr) prune(&chosen);
    m_available.AddObjects(&chosen);
    m_chosen.RemoveAll();
}
