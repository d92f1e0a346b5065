#pragma once
// The populated-zone editor: a zone's name (or an imported origin's), its demand lines by initial population, its
// link option and, on the "Links" page, its links; for one zone or several edited together.

#include "objects/OriginEditor.h"
#include "platform/kivora/CModelPopulatedZone.h"

// The "Parameters" page: names of any length, demand lines in the population basis.
class CPopulatedZoneDialog : public OriginPage<CModelPopulatedZone>
{
public:
    explicit CPopulatedZoneDialog(CEntityTypeProvider* provider);

    DECLARE_MESSAGE_MAP()
};

class CPopulatedZonePropertySheet : public OriginEditor<CPopulatedZoneDialog, CModelPopulatedZone>
{
public:
    using OriginEditor::OriginEditor;

    CPopulatedZoneDialog& GetPopulatedZonePage() { return m_originPage; }

    DECLARE_DYNCREATE(CPopulatedZonePropertySheet)
};
