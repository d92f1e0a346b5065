#pragma once
// The entrance editor: an entrance's name (or an imported origin's), its demand lines by arrival profile, its link
// option and, on the "Links" page, its links; for one entrance or several edited together.

#include "objects/OriginEditor.h"
#include "platform/kivora/Entrance.h"

// The "Parameters" page: names of at most 255 characters, demand lines in the profile basis.
class Entrance_Dialog : public OriginPage<Entrance>
{
public:
    explicit Entrance_Dialog(CEntityTypeProvider* provider);

    DECLARE_MESSAGE_MAP()
};

class CEntrancePropertySheet : public OriginEditor<Entrance_Dialog, Entrance>
{
public:
    using OriginEditor::OriginEditor;

    Entrance_Dialog& GetEntrancePage() { return m_originPage; }

    DECLARE_DYNCREATE(CEntrancePropertySheet)
};
