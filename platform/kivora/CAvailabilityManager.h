#pragma once
// When a model object is available during a run: always or by an availability profile, optionally combined with its
// condition, and how often the condition may switch it.

#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/ModelReference.h"

#include <cstdint>

class CAvailabilityManager
{
public:
    enum TIMESCOPE
    {
        e_timescopeAlways = 1,
        e_timescopeProfile = 2,
    };
    enum COMBINECL
    {
        e_combineAnd = 1,
        e_combineOr = 2,
    };

    // Null for always available.
    void SetAvailabilityProfile(CAvailabilityProfile* profile) { m_availabilityProfile = profile; }
    TIMESCOPE GetTimescopeMode() const { return static_cast<TIMESCOPE>(m_timescopeMode); }
    void SetTimescopeMode(TIMESCOPE mode) { m_timescopeMode = mode; }
    COMBINECL GetCombineWithConditionalLogicMethod() const { return static_cast<COMBINECL>(m_combineMethod); }
    void SetCombineWithConditionalLogicMethod(COMBINECL method) { m_combineMethod = method; }

    // Seconds, all of them.
    std::int32_t GetSecondsBeforeAction() const { return m_secondsBeforeAction; }
    void SetSecondsBeforeAction(std::int32_t seconds) { m_secondsBeforeAction = seconds; }
    std::int32_t GetMinimumActivityPeriod() const { return m_minimumActivityPeriod; }
    void SetMinimumActivityPeriod(std::int32_t seconds) { m_minimumActivityPeriod = seconds; }
    std::int32_t GetMaximumActivityPeriod() const { return m_maximumActivityPeriod; }
    void SetMaximumActivityPeriod(std::int32_t seconds) { m_maximumActivityPeriod = seconds; }
    std::int32_t GetMinimumTimeBetweenActions() const { return m_minimumTimeBetweenActions; }
    void SetMinimumTimeBetweenActions(std::int32_t seconds) { m_minimumTimeBetweenActions = seconds; }

    CConditionStruct& GetCondition() { return m_condition; }
    const CConditionStruct& GetCondition() const { return m_condition; }

    // The values, declared by the class that holds the manager.
    void AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

    // Read and written directly by the availability page.
    ModelReference<CAvailabilityProfile> m_availabilityProfile;
    bool m_usesCondition = false;

private:
    std::int32_t m_timescopeMode = e_timescopeAlways;
    std::int32_t m_combineMethod = e_combineAnd;
    std::int32_t m_secondsBeforeAction = 0;
    std::int32_t m_minimumActivityPeriod = 0;
    std::int32_t m_maximumActivityPeriod = 0;
    std::int32_t m_minimumTimeBetweenActions = 0;
    CConditionStruct m_condition;
};
