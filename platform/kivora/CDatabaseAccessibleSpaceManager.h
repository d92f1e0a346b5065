#pragma once
// The walkable space of the model as the object database keeps it: the accessible spaces the CAD layout gives, each
// answering whether a point lies in it, and the two states in which the spaces cannot be relied on. The project hands
// the manager out through its base, CAccessibleSpaceManager; callers cast to this class with a check.
//
// The states (named here, the library needs only their meaning): the number of spaces whose outlines could not be
// made into an area at the last update, and whether the layout is being changed, so the spaces are out of date.

#include <cstddef>
#include <memory>
#include <vector>

// One accessible space: its area with the point-inside test. The model's geometry library provides the area; the
// object database only keeps it.
class CAccessibleSpace
{
public:
    CAccessibleSpace() = default;
    CAccessibleSpace(const CAccessibleSpace&) = delete;
    CAccessibleSpace& operator=(const CAccessibleSpace&) = delete;
    virtual ~CAccessibleSpace();

    // World coordinates in metres, in the plan.
    virtual bool ContainsPoint(double x, double y) = 0;
};

class CAccessibleSpaceManager
{
public:
    CAccessibleSpaceManager() = default;
    CAccessibleSpaceManager(const CAccessibleSpaceManager&) = delete;
    CAccessibleSpaceManager& operator=(const CAccessibleSpaceManager&) = delete;
    virtual ~CAccessibleSpaceManager();
};

class CDatabaseAccessibleSpaceManager : public CAccessibleSpaceManager
{
public:
    // Brings the spaces up to date with the layout; callers update before every use.
    void Update() { ++m_updates; }
    std::size_t GetUpdateCount() const { return m_updates; }

    // Nonzero: spaces that could not be made into an area at the last update.
    int GetFailedSpaceCount() const { return m_failedSpaces; }
    void SetFailedSpaceCount(int count) { m_failedSpaces = count; }
    // True while the layout is being changed.
    bool IsLayoutChanging() const { return m_layoutChanging; }
    void SetLayoutChanging(bool changing) { m_layoutChanging = changing; }

    const std::vector<std::unique_ptr<CAccessibleSpace>>& GetAccessibleSpaces() const { return m_spaces; }
    // Takes ownership; null is refused (std::invalid_argument).
    void AddAccessibleSpace(std::unique_ptr<CAccessibleSpace> space);
    void RemoveAllAccessibleSpaces() { m_spaces.clear(); }

private:
    std::vector<std::unique_ptr<CAccessibleSpace>> m_spaces;
    std::size_t m_updates = 0;
    int m_failedSpaces = 0;
    bool m_layoutChanging = false;
};
