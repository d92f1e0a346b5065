#pragma once
// How the delay-point and waiting-zone sheets move an object's dispersal points into the "Dispersion" page and back:
// one item per point, owned here; the page only points at them, so a deleted row is gone from the page at once and
// its item is destroyed once, with the others, after the save or with the sheet.

#include "objects/CGenParam.h"

#include <memory>
#include <vector>

class CDataEditPropertyPage;
class CDiffusion;

class DispersalPointTransfer
{
public:
    DispersalPointTransfer() = default;
    DispersalPointTransfer(const DispersalPointTransfer&) = delete;
    DispersalPointTransfer& operator=(const DispersalPointTransfer&) = delete;

    // The page lists the object's points, "N1", "N2" ... in order.
    void Load(const CDiffusion& diffusion, CDataEditPropertyPage& page);
    // The object's points become the page's rows in list order; then the items go. A row that is no item of this
    // transfer is a violated precondition: std::bad_cast, with the object's points left as they were.
    void Save(CDataEditPropertyPage& page, CDiffusion& diffusion);
    // The page lists nothing, and the items go.
    void Cleanup(CDataEditPropertyPage& page);

private:
    std::vector<std::unique_ptr<CGenParam>> m_items;
};
