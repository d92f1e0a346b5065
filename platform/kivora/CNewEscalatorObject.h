#pragma once
// An escalator between two levels: which way it runs, how fast and steep it is, and on which side standing entities
// keep. It may carry an entity filter, and may have a partner on its upper level.

#include "platform/kivora/CLowerLevelObject.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/CUpperLevelObject.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/simulator/EscalatorStandingSide.h"

#include <cstdint>

class CNewEscalatorObject : public CLowerLevelObject
{
    DECLARE_SMART_DYNCREATE(CNewEscalatorObject)

public:
    using EscalatorStandingSide = Vantel::Simulator::EscalatorStandingSide;

    CNewEscalatorObject() = default;
    // The partner belongs to this escalator: copies are made with Clone and Copy, which give the copy its own.
    CNewEscalatorObject(const CNewEscalatorObject&) = delete;
    CNewEscalatorObject& operator=(const CNewEscalatorObject&) = delete;

    int GetLogicalId() const override { return e_pictureEscalator; }

    // 1 up, 2 down.
    std::int32_t GetEscalatorDirection() const { return m_direction; }
    void SetEscalatorDirection(std::int32_t direction) { m_direction = direction; }
    // Metres per second.
    double GetEscalatorSpeed() const { return m_speed; }
    void SetEscalatorSpeed(double speed) { m_speed = speed; }
    // Degrees.
    double GetEscalatorSlope() const { return m_slope; }
    void SetEscalatorSlope(double slope) { m_slope = slope; }
    EscalatorStandingSide GetEscalatorStandingSide() const
    {
        return static_cast<EscalatorStandingSide>(m_standingSide);
    }
    void SetEscalatorStandingSide(EscalatorStandingSide side) { m_standingSide = side; }

    // How the links are chosen; -1 when none is.
    std::int32_t GetLinkPropertyMode() { return ILinkSource::GetLinkPropertyMode(true); }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties)
    {
        ILinkSource::SetLinkPropertyMode(properties, true);
    }
    bool HasSpecifyLinksEnabled() { return GetLinkPropertyMode() == CLinkRoutingProperties::e_specifyLinks; }

    bool HasFilter() const override { return m_hasFilter; }
    void SetHasFilter(bool hasFilter) { m_hasFilter = hasFilter; }
    // The entity filter while the escalator carries one; null otherwise.
    CModelTargets* GetFilter() override { return m_hasFilter ? &m_filter.Get() : nullptr; }

    // The partner on the upper level, when the escalator has one.
    CModelObject* GetUpperLevelObject() const override;
    void SetHasUpperLevel(bool has) { m_hasUpperLevel = has; }
    void SetUpperLevelNameStub(const CString& stub) { m_upperLevelNameStub = stub; }

    // The escalator an object stands for: the escalator itself or its upper-level partner; null for anything else.
    static CNewEscalatorObject* EscalatorLowerFromGenericObject(CGenericObject* object);

    // Metres of walking one metre of the escalator is worth.
    double m_distanceFactor = 1.0;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_direction = 1;
    double m_speed = 0.75;
    double m_slope = 30.0;
    std::int32_t m_standingSide = Vantel::Simulator::e_standBoth;
    bool m_hasFilter = false;
    CModelTargetsValue m_filter;
    bool m_hasUpperLevel = false;
    CString m_upperLevelName;
    CString m_upperLevelNameStub;
    CUpperLevelObject m_upperLevel{this, m_upperLevelName, m_upperLevelNameStub};
};
