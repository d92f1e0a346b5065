/*
 * Shows two unsigned settings on sliders from 0 to 100 and takes them back when the page's data is
 * saved. A host sets the values before the exchange and reads them after it.
 */
#include "objects/CKivUIAutoMPZonePropertyPage.h"

#include "resources/tables/MultipathZoneEditor.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"

#include <algorithm>

namespace {

using namespace Resources::Control;

constexpr int SliderMaximum = 100;

// The value is capped while still unsigned, so a huge one cannot turn negative in the cast: 250 is
// shown as 100, and a save then stores 100. A load leaves the member itself unchanged.
void DDX_UnsignedSlider(CDataExchange* pDX, int nIDC, unsigned& value)
{
    int position = static_cast<int>(std::min<unsigned>(value, SliderMaximum));
    DDX_Slider(pDX, nIDC, position);
    if (pDX->m_bSaveAndValidate) value = static_cast<unsigned>(std::max(0, position));
}

} // namespace

IMPLEMENT_DYNCREATE(CKivUIAutoMPZonePropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIAutoMPZonePropertyPage, CKivUIDataClonesPropertyPage)
END_MESSAGE_MAP()

CKivUIAutoMPZonePropertyPage::CKivUIAutoMPZonePropertyPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_AUTO_MULTIPATH_ZONE)
{
}

CKivUIAutoMPZonePropertyPage::~CKivUIAutoMPZonePropertyPage() = default;

BOOL CKivUIAutoMPZonePropertyPage::OnInitDialog()
{
    const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
    // The ranges follow the base call, whose data exchange attaches both sliders.
    m_distanceSlider.SetRange(0, SliderMaximum);
    m_conformitySlider.SetRange(0, SliderMaximum);
    return result;
}

void CKivUIAutoMPZonePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AUTO_MULTIPATH_DISTANCE, m_distanceSlider);
    DDX_Control(pDX, IDC_AUTO_MULTIPATH_CONFORMITY, m_conformitySlider);
    DDX_UnsignedSlider(pDX, IDC_AUTO_MULTIPATH_DISTANCE, m_importanceOfDistance);
    DDX_UnsignedSlider(pDX, IDC_AUTO_MULTIPATH_CONFORMITY, m_levelOfConformity);
}
