#pragma once
// The project's visibility policy: conditional time analyses are hidden where the project asks, unless the listing
// shows them anyway (a chosen side keeps what was already chosen).

#include "framework/CObjectUIVisibilityInterface.h"

class CProjectDatabase;

class CTreeCtrlObjectVisibilityContext : public CObjectUIVisibilityInterface
{
public:
    CTreeCtrlObjectVisibilityContext(CProjectDatabase* database, bool showConditional);
    CTreeCtrlObjectVisibilityContext(const CTreeCtrlObjectVisibilityContext&) = default;
    CTreeCtrlObjectVisibilityContext& operator=(const CTreeCtrlObjectVisibilityContext&) = default;

    bool IsObjectVisibleInUIElement(const CGenericObject* object, int& contextHint) const override;

private:
    CProjectDatabase* m_database;
    bool m_showConditional;
};
