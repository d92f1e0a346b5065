#pragma once
// The "Capacity" section of the delay-point and waiting-zone pages: a capacity as a head count or as a density over
// the object's outline, kept consistent while the user types, and a Calculate button that opens the capacity
// calculator. Not a window: the hosting page derives from its page base first and from this second, binds the
// capacity edit, and routes the messages here, so the calculator finds the section by casting its parent window.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "geometry/CPolyLine2D.h"
#include "objects/ICapacityCalculator.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CString.h"
#include "platform/welbric/DXF_PolyLine.h"
#include "platform/zantor/MATRIX4.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDataExchange;
class CDatabaseAccessibleSpaceManager;
class CDialog;
class CKivUIDataClonesPropertyPage;
class CWnd;

class CCapacityBySocialDistUI
{
public:
    static constexpr std::uint32_t MinCapacity = 1;
    static constexpr std::uint32_t MaxCapacity = 100'000'000;

    CCapacityBySocialDistUI(CWnd* parent, UINT countRadioId, UINT densityRadioId, UINT densityEditId,
                            UINT calculateButtonId, UINT unitsLabelId);
    virtual ~CCapacityBySocialDistUI();
    CCapacityBySocialDistUI(const CCapacityBySocialDistUI&) = delete;
    CCapacityBySocialDistUI& operator=(const CCapacityBySocialDistUI&) = delete;

    // 3 when the accessible spaces cannot be relied on now (nothing opens), else the calculator's modal result; on
    // IDOK the section takes the calculator's answers into its values and edits.
    INT_PTR SocialDist_OnCalculatePressed(const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager);
    // EN_CHANGE of the capacity edit and of the density edit.
    void SocialDist_OnCapacityChanged();
    void SocialDist_OnDensityChanged();
    // BN_CLICKED of the two mode radios.
    void SocialDist_OnRadioButtonCapacityByCount();
    void SocialDist_OnRadioButtonCapacityByDensity();
    // Last in the page's single-object load and save; nothing for null.
    void SocialDist_TransObjectDataIn(CDestinationNode* object);
    void SocialDist_TransObjectDataOut(CDestinationNode* object);

    // How many circles of the radius (metres) fit in the outline, laid out in the scheme, at centres where the
    // largest entity can stand; 0 without a manager.
    unsigned long CalcNCirclesInPolygon(double radius,
                                        const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager,
                                        Geo::CPolyLine2D::CircleTessellationScheme scheme);
    DXF_PolyLine GetPolygonSides() const { return m_outline; }
    // The accessible spaces of the project of the page's document; null without a page, document or project.
    static boost::shared_ptr<CDatabaseAccessibleSpaceManager>
    AccessibleSpacesOf(const CKivUIDataClonesPropertyPage* page);

protected:
    // Last in the page's exchange.
    void SocialDist_DoDataExchange(CDataExchange* pDX);
    // From the page's OnInitDialog, after the framework's initialisation.
    void SocialDist_InitDialog(const boost::shared_ptr<CDatabaseAccessibleSpaceManager>& manager, bool groupEdit);
    // The object's capacity from its own area and the density typed; for a group save in density mode.
    unsigned long CalcCapacityFromObject(CDestinationNode* object);
    // What a group save writes to the object: the count the user typed while "Count:" is checked, or the capacity
    // from the object's own area and the density the user typed while "Density:" is checked; nothing otherwise, or
    // while the objects differ in what was typed over.
    std::optional<std::uint32_t> SocialDist_GroupCapacity(CDestinationNode* object);
    // The calculator the Calculate button runs, started with the section's values.
    virtual std::unique_ptr<ICapacityCalculator> CreateCapacityCalculator(CWnd* parent, double socialDistanceMetres,
                                                                          ULONG occupancyRating, double capacityFactor);

    CCommonValue<double> m_density{0.0, true};
    CCommonValue<std::uint32_t> m_capacity{0, true};
    CCommonNumberEdit m_densityEdit;
    CCommonNumberEdit m_capacityEdit;
    CButton m_densityRadio;
    CButton m_countRadio;
    CButton m_calculateButton;

private:
    CDialog& Page() const;
    double OutlineArea() const;
    // Persons per square metre, capped at the maximum (which an empty outline gives), in the display unit.
    double ShownDensity(double capacity, double area) const;
    void ShowDensity(double density);
    // The calculator is offered only for an object whose outline and first link-to point were loaded.
    bool HasShape() const { return m_hasOutline && !m_linkToPoints.empty(); }
    static void EnableIfDiffers(CWnd& control, bool enable);

    CString m_unitsLabelText;
    DXF_PolyLine m_outline;
    MATRIX4 m_frameMatrix;
    std::vector<CDestinationNode::LinkToPoint> m_linkToPoints;
    int m_mode = 0;
    double m_socialDistance = 0.0;
    double m_capacityFactor = 100.0;
    ULONG m_occupancyRating = 1;
    HICON m_calculateIcon = nullptr;
    CWnd* m_parent;
    const double m_maxDensity = 15.0;
    UINT m_countRadioId;
    UINT m_densityRadioId;
    UINT m_densityEditId;
    UINT m_calculateButtonId;
    UINT m_unitsLabelId;
    bool m_allowCalculator = false;
    bool m_useSocialDistance = false;
    bool m_hasOutline = false;
};

// The first polyline of the object's visual element with the key, in the geometry's own order; null when the element
// is no CAD geometry or holds no polyline.
DXF_PolyLine* GetDestinationNodePolyLine(CDestinationNode* object, Vantel::Visual::ElementKey key);
