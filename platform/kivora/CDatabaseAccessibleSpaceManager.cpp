/*
 * Refuses a null space before taking ownership, so code that walks the list can dereference each
 * entry without a check.
 */
#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"

#include <stdexcept>
#include <utility>

CAccessibleSpace::~CAccessibleSpace() = default;

CAccessibleSpaceManager::~CAccessibleSpaceManager() = default;

void CDatabaseAccessibleSpaceManager::AddAccessibleSpace(std::unique_ptr<CAccessibleSpace> space)
{
    if (!space) throw std::invalid_argument("CDatabaseAccessibleSpaceManager::AddAccessibleSpace: no space given");
    m_spaces.push_back(std::move(space));
}
