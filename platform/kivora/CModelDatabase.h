#pragma once
// The project database as the model's database: a project that offers its entity types as one array. Projects made
// as plain CProjectDatabase are not one; callers that need it cast with a check.

#include "platform/kivora/CProjectDatabase.h"

class CGenericObjectArray;
class Entity_Type;

class CModelDatabase : public CProjectDatabase
{
public:
    CModelDatabase();

    // Null outside 0 .. count - 1.
    Entity_Type* EntityTypes(INT_PTR index) const;

    // The live array of the project's entity types.
    CGenericObjectArray& m_EntityTypes;
};
