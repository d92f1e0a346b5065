#pragma once
// One stop of a train service's timetable: when the train arrives, and who alights there and who stays on board.

#include "platform/kivora/PopulationGroup.h"

#include <cstdint>
#include <vector>

class CServiceProfileEvent
{
public:
    // Whole seconds from the model start.
    std::uint32_t GetTime() const { return m_time; }
    void SetTime(std::uint32_t seconds) { m_time = seconds; }
    const std::vector<PopulationGroup>& GetAlighters() const { return m_alighters; }
    void SetAlighters(const std::vector<PopulationGroup>& groups) { m_alighters = groups; }
    const std::vector<PopulationGroup>& GetStayers() const { return m_stayers; }
    void SetStayers(const std::vector<PopulationGroup>& groups) { m_stayers = groups; }

private:
    std::uint32_t m_time = 0;
    std::vector<PopulationGroup> m_alighters;
    std::vector<PopulationGroup> m_stayers;
};
