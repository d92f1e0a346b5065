#pragma once
// What the choosers and the selection panel share about their available and chosen trees: the set-up, the first
// filling, and the four moves, the selection or everything, one way or back.

class CGenericObjectArray;
class CGenericObjectTreeCtrlByType;
class CProjectDatabase;

class ObjectTreeMoves
{
public:
    // Takes out of a collection what may not go back to the available tree (disabled analysis results).
    using Prune = void (*)(CGenericObjectArray* objects);

    ObjectTreeMoves(CGenericObjectTreeCtrlByType& available, CGenericObjectTreeCtrlByType& chosen);

    // After the windows exist: list styles, multi-selection, drops into both, deletion only from the chosen tree.
    void Prepare(CProjectDatabase* database);
    // An object both offered and already chosen shows on the chosen side only; nothing is selected.
    void Fill(CGenericObjectArray& available, CGenericObjectArray& initial);

    // ">": a selected branch moves all its objects.
    void AddSelected();
    // ">>"
    void AddAll();
    // "<"; prune may be null.
    void RemoveSelected(Prune prune);
    // "<<"; prune may be null.
    void RemoveAll(Prune prune);

private:
    CGenericObjectTreeCtrlByType& m_available;
    CGenericObjectTreeCtrlByType& m_chosen;
};
