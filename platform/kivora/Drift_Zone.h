#pragma once
// An area of the model that changes what entities inside it do: their speed, their walking direction, how they
// behave on stairs and escalators, how queuing entities face, and their special behaviour.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CModelTargetsValue.h"

#include <cstdint>

class Drift_Zone : public CModelObject
{
    DECLARE_SMART_DYNCREATE(Drift_Zone)

public:
    CModelTargets* GetFilter() override { return &m_filter.Get(); }

    // Read and written directly by the drift-zone editors, at the widths the simulator stores.
    // 0 linear, 1 random deviation, 2 circular.
    std::int8_t m_directionChangeKind = 0;
    // 1 clockwise, 2 counter-clockwise.
    std::int8_t m_rotation = 1;
    // 0 speed increases, 1 decreases.
    std::int8_t m_speedDirection = 0;
    float m_speedChangePercentage = 0.0f;
    // Degrees: the drift angle (linear, circular) or the maximum deviation (random deviation).
    float m_angle = 0.0f;
    // Percent.
    std::int16_t m_changeProbability = 0;
    // 0 flat ground, 1 stairs, 2 escalator, 3 stairs boarding area, 4 escalator boarding area.
    std::int32_t m_terrain = 0;
    // 0 up, 1 down.
    std::int32_t m_stairsDirection = 0;
    float m_centreX = 0.0f;
    float m_centreY = 0.0f;
    // Metres per second.
    float m_escalatorSpeed = 0.59f;
    // Degrees.
    float m_escalatorSlope = 30.0f;
    // 0 stand on the left, 1 on the right, 2 on both sides, 3 walk on both sides.
    std::int32_t m_standingSide = 2;
    // 1 when the zone changes the speed only, no direction.
    std::int32_t m_speedOnly = 0;
    // 0 no speed change, 1 modify speed, 2 start/stop probability.
    std::int16_t m_speedChangeKind = 0;
    // Kept equal to the speed-change percentage.
    float m_speedChangePercentage2 = 0.0f;
    float m_startStopPercentage = 0.0f;

    double m_distanceFactor = 1.0;
    // Degrees given to queuing entities when m_changeQueueOrientation is 1.
    float m_queueOrientation = 0.0f;
    std::int32_t m_changeQueueOrientation = 0;
    // 0 none, 1 entity step, 2 vehicle.
    std::int32_t m_specialBehaviour = 0;
    // 0 normal, 1 low, 2 high.
    std::int32_t m_entityPriority = 0;
    // 0 none, 1 left, 2 right.
    std::int32_t m_directionPreference = 0;
    // 0 none, 1 alighting, 2 late boarding; 0 unless the special behaviour is vehicle.
    std::int32_t m_vehicleBehaviour = 0;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CModelTargetsValue m_filter;
};
