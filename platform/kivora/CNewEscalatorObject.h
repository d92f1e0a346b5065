#pragma once
// An escalator between two levels: which way it runs, how fast and steep it is, and on which side standing entities
// keep.

#include "platform/kivora/CLowerLevelObject.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CNewEscalatorObject : public CLowerLevelObject
{
    DECLARE_SMART_DYNCREATE(CNewEscalatorObject)

public:
    enum EscalatorStandingSide : std::int32_t
    {
        e_standNone = 0,
        e_standLeft = 1,
        e_standRight = 2,
    };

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

    double m_distanceFactor = 1.0;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_direction = 1;
    double m_speed = 0.75;
    double m_slope = 30.0;
    std::int32_t m_standingSide = e_standRight;
};
