/*
 * Turns a diffusion's weighted points into editable rows for a property page and rebuilds the
 * points from those rows, owning the row objects for as long as the page points at them.
 */
#include "objects/DispersalPointTransfer.h"

#include "objects/CDataEditPropertyPage.h"
#include "platform/kivora/CDiffusion.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <string>
#include <typeinfo>

void DispersalPointTransfer::Load(const CDiffusion& diffusion, CDataEditPropertyPage& page)
{
    Cleanup(page);
    CGenericObjectArray rows;
    int number = 1;
    for (const CDistributionPoint& point : diffusion.GetDistributionPoints()) {
        const CString name = ("N" + std::to_string(number++)).c_str();
        rows.Add(m_items.emplace_back(std::make_unique<CGenParam>(name, point.GetWeight(), point.GetPoint())).get());
    }
    page.SetItems(rows);
    rows.RemoveAll();
}

void DispersalPointTransfer::Save(CDataEditPropertyPage& page, CDiffusion& diffusion)
{
    // Every row is converted before the old points are released, because the cast can throw
    // halfway through the list.
    std::vector<CDistributionPoint> points;
    for (CGenericObject* row : page.GetItems()) {
        const CGenParam& item = dynamic_cast<const CGenParam&>(*row);
        points.emplace_back(item.m_point, item.m_weight);
    }
    diffusion.ReleaseDistributionPoints();
    for (const CDistributionPoint& point : points)
        diffusion.AddDistributionPoint(point);
    Cleanup(page);
}

void DispersalPointTransfer::Cleanup(CDataEditPropertyPage& page)
{
    // The page lets go of its pointers before the items behind them are destroyed.
    page.SetItems(CGenericObjectArray());
    m_items.clear();
}
